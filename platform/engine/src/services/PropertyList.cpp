/*
 * Converts between property list XML and Value trees. Reading goes in stages: the library parses
 * the text into a tree, the nesting depth is checked, and only then does a recursive descent turn
 * elements into values and decode entities. The first error stops the reading and is reported with
 * its byte offset in the document. Writing is a single recursive walk that escapes text in a form
 * the reader can decode again.
 */
#include "engine/services/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Deeper nesting than this is taken as a malformed (or hostile) document, not a stack overflow.
constexpr int kMaxDepth = 256;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Returns a view into the same characters, so the result is valid only as long as the original
// text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Picks the shortest form for the code point. U+20AC falls in the three-byte range: the top four
// bits give 0xE2, the middle six 0x82 and the low six 0xAC. The caller has already limited the
// value to 0x10FFFF.
void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Character data of the XML library's reading, left raw (entities are decoded here, so a NUL
// written as &#0; comes back and an unknown entity is an error, not dropped text). Comments,
// processing instructions, the declaration and the DOCTYPE are skipped; blank text is kept so a
// string of spaces keeps its spaces; top-level text is kept so text around the root is an error.
constexpr unsigned kXmlOptions = pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_fragment;

bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}

// Reads the library's tree of a document into values; every function returns false after
// recording the first error. Nesting is checked before the (recursive) reading starts.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool read(Value& root) {
        // The byte order mark is cut off before parsing; its three bytes are remembered so that
        // reported offsets still count from the start of the caller's document.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            text_.remove_prefix(3);
            skipped_ = 3;
        }
        // The library hands out text as C strings, so a raw NUL would silently cut a value short.
        // A NUL in a value has to be written as a character reference.
        if (size_t nul = text_.find('\0'); nul != std::string_view::npos) {
            return failAt("NUL byte in the document", nul);
        }
        pugi::xml_parse_result parsed =
            document_.load_buffer(text_.data(), text_.size(), kXmlOptions, pugi::encoding_utf8);
        // The library keeps what it read before an error, so too deep a nesting is reported the
        // same whether the document ends well or not.
        if (!checkDepth()) {
            return false;
        }
        if (!parsed) {
            // Reported only after the depth check has passed, so a document that is both too deep
            // and broken is reported as too deep.
            return failAt(syntaxError(parsed), size_t(parsed.offset));
        }
        return readDocument(root);
    }

    [[nodiscard]] std::string error() const { return error_ + " (offset " + std::to_string(errorAt_) + ")"; }

private:
    bool failAt(const std::string& reason, size_t offset) {
        // The first error wins, as it lies closest to the cause. The constant false result lets
        // callers report and return in one statement.
        if (error_.empty()) {
            error_ = reason;
            errorAt_ = offset + skipped_;
        }
        return false;
    }

    bool fail(const std::string& reason, const pugi::xml_node& at) {
        const ptrdiff_t offset = at.offset_debug();
        // The library gives a negative offset when it does not know the position; the error then
        // points at the start.
        return failAt(reason, offset < 0 ? 0 : size_t(offset));
    }

    // Elements inside <plist> start one level down: the value under it is at depth 0.
    bool checkDepth() {
        struct DepthWalker : pugi::xml_tree_walker {
            int deepest = 0;
            pugi::xml_node at;
            bool for_each(pugi::xml_node& node) override {
                // Only elements count, not text, and the strict comparison keeps the first node
                // found at the deepest level, which becomes the position of the error.
                if (node.type() == pugi::node_element && depth() > deepest) {
                    deepest = depth();
                    at = node;
                }
                // Returning false ends the walk once the depth exceeds the limit in either form,
                // with or without the plist wrapper.
                return deepest <= kMaxDepth + 1;
            }
        } walker;
        document_.traverse(walker);
        pugi::xml_node root = document_.first_child();
        while (root && root.type() != pugi::node_element) {
            root = root.next_sibling();
        }
        const bool wrapped = std::string_view(root.name()) == "plist";
        // The walker puts top-level elements at depth 0. Under plist the value starts at 1, so a
        // deepest level of 257 still passes and 258 fails; without the wrapper 256 passes and 257
        // fails.
        if (walker.deepest - (wrapped ? 1 : 0) > kMaxDepth) {
            return fail("nesting deeper than " + std::to_string(kMaxDepth), walker.at);
        }
        return true;
    }

    // The library's syntax errors, in the words the reader has always used where they match.
    std::string syntaxError(const pugi::xml_parse_result& parsed) {
        const size_t at = size_t(parsed.offset);
        switch (parsed.status) {
        case pugi::status_end_element_mismatch:
            // At the end (the library points at the last byte) an element was left open.
            if (at + 1 >= text_.size()) {
                return "unexpected end of document";
            }
            // The mismatch lies in a closing tag, so the search goes backwards from the reported
            // offset to its "</" and asks which element was open just before it.
            return "expected </" + openElementAt(text_.rfind("</", at)) + ">";
        case pugi::status_bad_comment:
            return "unterminated markup, expected \"-->\"";
        case pugi::status_bad_cdata:
            return "unterminated markup, expected \"]]>\"";
        case pugi::status_bad_pi:
            return "unterminated markup, expected \"?>\"";
        case pugi::status_bad_doctype:
            return "unterminated DOCTYPE";
        case pugi::status_unrecognized_tag:
        case pugi::status_bad_start_element:
            return "expected an element name";
        default:
            return std::string("malformed XML: ") + parsed.description();
        }
    }

    // The name of the element still open at `offset`: the parent of a marker element put there.
    [[nodiscard]] std::string openElementAt(size_t offset) const {
        if (offset == std::string_view::npos) {
            return "";
        }
        // Parses the text before the offset again with a marker element added. For "<dict><key>a"
        // the marker lands inside key, so the answer is "key". The prefix is cut off mid-document,
        // so its parse status is ignored and the partial tree is used.
        std::string prefix(text_.substr(0, offset));
        prefix += "<open-element-marker/>";
        pugi::xml_document partial;
        static_cast<void>(
            partial.load_buffer(prefix.data(), prefix.size(), kXmlOptions, pugi::encoding_utf8));
        pugi::xml_node node = partial;
        // The marker is the last thing in the text, so following the last child at each level
        // leads to it.
        while (node.last_child()) {
            node = node.last_child();
        }
        // A marker directly under the document means that no element was open.
        return node.parent() == partial ? std::string() : std::string(node.parent().name());
    }

    // The one element among the children of `parent` (blank text around it is skipped); any other
    // content after it fails with `second`.
    bool onlyElement(const pugi::xml_node& parent, const std::string& second, pugi::xml_node& element) {
        for (pugi::xml_node node : parent.children()) {
            if (node.type() == pugi::node_pcdata && isBlank(node.value())) {
                continue;
            }
            // Tested before the node type, so that both text and a further element after the first
            // report `second`. With no element at all the function succeeds and leaves `element`
            // null, which the callers check.
            if (element) {
                return fail(second, node);
            }
            if (node.type() != pugi::node_element) {
                return fail("expected an element", node);
            }
            element = node;
        }
        return true;
    }

    bool readDocument(Value& root) {
        pugi::xml_node element;
        if (!onlyElement(document_, "content after the root element", element)) {
            return false;
        }
        // Reached for a document that is empty or holds only blank text and skipped markup.
        if (!element) {
            return failAt("unexpected end of document", text_.size());
        }
        // The plist wrapper is optional: a bare value element is accepted as the root.
        if (std::string_view(element.name()) != "plist") {
            return readValue(element, 0, root);
        }
        pugi::xml_node value;
        if (!onlyElement(element, "expected </plist>", value)) {
            return false;
        }
        if (!value) {
            return fail("<plist> holds no value", element);
        }
        return readValue(value, 0, root);
    }

    // Entities of raw character data: the five named ones and numeric references.
    bool decodeText(const pugi::xml_node& node, std::string& out) {
        std::string_view raw = node.value();
        for (size_t i = 0; i < raw.size();) {
            if (raw[i] != '&') {
                // Everything up to the next ampersand is copied in one piece; only references need
                // decoding.
                size_t amp = raw.find('&', i);
                size_t end = amp == std::string_view::npos ? raw.size() : amp;
                out.append(raw.substr(i, end - i));
                i = end;
                continue;
            }
            size_t end = raw.find(';', i);
            // The limit keeps a stray ampersand from pairing with a semicolon far away. The
            // longest usual form, "&#x10FFFF;", has its semicolon 9 characters after the
            // ampersand.
            if (end == std::string_view::npos || end - i > 12) {
                return fail("unterminated character reference", node);
            }
            std::string_view name = raw.substr(i + 1, end - i - 1);
            // The position moves past the semicolon before the name is looked at, so decoded text
            // is not scanned again: "&amp;lt;" gives "&lt;" and not "<".
            i = end + 1;
            if (name == "amp") {
                out += '&';
            } else if (name == "lt") {
                out += '<';
            } else if (name == "gt") {
                out += '>';
            } else if (name == "quot") {
                out += '"';
            } else if (name == "apos") {
                out += '\'';
            } else if (name.size() > 1 && name[0] == '#') {
                bool hex = name[1] == 'x' || name[1] == 'X';
                // Both "&#65;" and "&#x41;" give the letter A; the prefix to drop is one or two
                // characters.
                std::string_view digits = name.substr(hex ? 2 : 1);
                unsigned long code = 0;
                auto result =
                    std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
                // from_chars stops at the first character that is not a digit, so the end pointer
                // shows whether everything was used: "&#6z;" is refused.
                if (digits.empty() || result.ptr != digits.data() + digits.size() || code > 0x10FFFF) {
                    return fail("bad character reference &" + std::string(name) + ";", node);
                }
                // &#0; is not XML, but the writer uses it for a NUL in a stored text; read it back.
                appendUtf8(out, code);
            } else {
                return fail("unknown entity &" + std::string(name) + ";", node);
            }
        }
        return true;
    }

    // The text of an element: its character data and CDATA sections; an element inside is an error.
    bool readText(const pugi::xml_node& element, std::string& out) {
        for (pugi::xml_node node : element.children()) {
            // An element may hold several pieces of text, for example around a comment, so the
            // pieces are appended to one string.
            if (node.type() == pugi::node_pcdata) {
                if (!decodeText(node, out)) {
                    return false;
                }
            } else if (node.type() == pugi::node_cdata) {
                // CDATA is taken literally: "&amp;" inside it stays five characters.
                out += node.value();
            } else {
                return fail("expected </" + std::string(element.name()) + ">", node);
            }
        }
        return true;
    }

    bool readScalar(const pugi::xml_node& element, Value& out) {
        const std::string_view name = element.name();
        std::string text;
        if (!readText(element, text)) {
            return false;
        }
        // Dates and data are kept as the text in the file, neither parsed nor decoded. The text is
        // not trimmed, so spaces at the ends of a string survive.
        if (name == "string" || name == "date" || name == "data") {
            out = Value(std::move(text));
            return true;
        }
        std::string_view number = trimmed(text);
        const char* first = number.data();
        const char* last = number.data() + number.size();
        if (name == "integer") {
            long long v = 0;
            // from_chars does not accept a leading plus sign, so it is stepped over: "+7" reads as
            // 7.
            auto result = std::from_chars(first + (!number.empty() && *first == '+'), last, v);
            // Three cases fail here: no digits, a number too large for long long, and characters
            // left over, as in "12a".
            if (number.empty() || result.ec != std::errc() || result.ptr != last) {
                return fail("bad integer \"" + text + "\"", element);
            }
            bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
            // A number outside the int range is kept as a double instead of failing: 3000000000
            // becomes 3000000000.0.
            out = fits ? Value(static_cast<int>(v)) : Value(static_cast<double>(v));
            return true;
        }
        // <real>: strtod also takes "inf" and "nan", which the writer produces for such numbers.
        std::string copy(number);
        char* end = nullptr;
        // strtod needs a terminated string, which a view does not promise, hence the copy.
        double v = std::strtod(copy.c_str(), &end);
        // The end pointer must reach the end of the copy, so "1.5x" is refused instead of being
        // read as 1.5.
        if (copy.empty() || end != copy.c_str() + copy.size()) {
            return fail("bad real \"" + text + "\"", element);
        }
        out = Value(v);
        return true;
    }

    // The elements inside a container; blank text between them is skipped, other text is an error.
    bool childElements(const pugi::xml_node& container, std::vector<pugi::xml_node>& out) {
        for (pugi::xml_node node : container.children()) {
            if (node.type() == pugi::node_element) {
                out.push_back(node);
            } else if (node.type() != pugi::node_pcdata || !isBlank(node.value())) {
                return fail("expected an element", node);
            }
        }
        return true;
    }

    bool readContainer(const pugi::xml_node& element, int depth, Value& out) {
        std::vector<pugi::xml_node> children;
        if (!childElements(element, children)) {
            return false;
        }
        if (std::string_view(element.name()) == "array") {
            // The vector gets its full size first, so each child is read straight into its own
            // slot and the order of the document is kept.
            ValueVector vector(children.size());
            for (size_t i = 0; i < children.size(); ++i) {
                if (!readValue(children[i], depth + 1, vector[i])) {
                    return false;
                }
            }
            out = Value(std::move(vector));
            return true;
        }
        ValueMap map;
        // Children of a dict alternate between key and value, so each step takes two. The values
        // may be any element, while the even positions must be keys.
        for (size_t i = 0; i < children.size(); i += 2) {
            const pugi::xml_node& keyElement = children[i];
            if (std::string_view(keyElement.name()) != "key") {
                return fail("expected <key> in <dict>, found <" + std::string(keyElement.name()) + ">",
                            keyElement);
            }
            std::string key;
            // The key text is read before the check for a missing value so that the error can name
            // the key.
            if (!readText(keyElement, key)) {
                return false;
            }
            // An odd number of children leaves the last key alone: with a single child, i is 0 and
            // i + 1 equals the size.
            if (i + 1 == children.size()) {
                return fail("key \"" + key + "\" has no value", keyElement);
            }
            Value item;
            if (!readValue(children[i + 1], depth + 1, item)) {
                return false;
            }
            // A key that appears twice keeps its last value.
            map[key] = std::move(item);
        }
        out = Value(std::move(map));
        return true;
    }

    bool readValue(const pugi::xml_node& element, int depth, Value& out) {
        // The root value has depth 0 and each container adds one for its items, the same count
        // that checkDepth uses.
        if (depth > kMaxDepth) {
            return fail("nesting deeper than " + std::to_string(kMaxDepth), element);
        }
        const std::string_view name = element.name();
        if (name == "dict" || name == "array") {
            return readContainer(element, depth, out);
        }
        if (name == "true" || name == "false") {
            std::string text;
            if (!readText(element, text)) {
                return false;
            }
            // Blank text inside the element is tolerated, so "<true> </true>" reads as true, while
            // any other text is an error.
            if (!isBlank(text)) {
                return fail("expected </" + std::string(name) + ">", element);
            }
            out = Value(name == "true");
            return true;
        }
        if (name == "string" || name == "date" || name == "data" || name == "integer" || name == "real") {
            return readScalar(element, out);
        }
        return fail("unknown element <" + std::string(name) + ">", element);
    }

    std::string_view text_;
    size_t skipped_ = 0;
    pugi::xml_document document_;
    // An empty string means that no error has been recorded yet; failAt relies on this to keep the
    // first one.
    std::string error_;
    size_t errorAt_ = 0;
};

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed, and then the bytes of non-ASCII UTF-8 would be negative and
        // pass the test for control characters below. As unsigned values they are 0x80 or more and
        // are copied unchanged.
        auto u = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (u < 0x20 && c != '\n' && c != '\t') {
            // A NUL becomes "&#0;" and a carriage return "&#13;", which decodeText turns back into
            // the same bytes. Newline and tab are written as they are. Quotes need no escape,
            // because the text goes between tags and not into attributes.
            out += "&#" + std::to_string(u) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

// Appends one value as complete lines, indented two spaces per level, and calls itself for nested
// items, so the recursion is as deep as the value.
void writeValue(const Value& value, int depth, std::string& out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    switch (value.getType()) {
    case Value::Type::None:
        // The format has no element for an empty value, so it is written as an empty string and
        // comes back as a string when read.
        out += indent + "<string/>\n";
        break;
    case Value::Type::Boolean:
        out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
    case Value::Type::Integer:
        out += indent + "<integer>" + value.asString() + "</integer>\n";
        break;
    case Value::Type::Float:
    // Both widths share one element, so a float that is written comes back as a double.
    case Value::Type::Double:
        out += indent + "<real>" + value.asString() + "</real>\n";
        break;
    case Value::Type::String:
        out += indent + "<string>" + escaped(value.asString()) + "</string>\n";
        break;
    case Value::Type::Vector:
        out += indent + "<array>\n";
        for (const Value& item : value.asValueVector()) {
            writeValue(item, depth + 1, out);
        }
        out += indent + "</array>\n";
        break;
    case Value::Type::Map:
        out += indent + "<dict>\n";
        for (const auto& [key, item] : value.asValueMap()) {
            // The key stands one level deeper than the dict tag, in line with its value, which
            // follows directly as the reader expects.
            out += indent + "  <key>" + escaped(key) + "</key>\n";
            writeValue(item, depth + 1, out);
        }
        out += indent + "</dict>\n";
        break;
    }
}

} // namespace

bool parsePropertyList(std::string_view document, Value& root, std::string* error) {
    Reader reader(document);
    // Reading goes into a local value, so after an error the caller's root still holds what it
    // held before. The error text is optional, and a null pointer skips it.
    Value parsed;
    if (!reader.read(parsed)) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    root = std::move(parsed);
    return true;
}

std::string writePropertyList(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\">\n";
    // The root starts at depth 0, level with the plist tag, which matches the depth the reader
    // gives to the value under it.
    writeValue(root, 0, out);
    return out + "</plist>\n";
}

} // namespace engine
