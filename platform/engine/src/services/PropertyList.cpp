#include "engine/services/PropertyList.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Deeper nesting than this is taken as a malformed (or hostile) document, not a stack overflow.
constexpr int kMaxDepth = 256;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '.' || c == '-';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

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

struct Tag {
    std::string name;
    bool selfClosing = false;
};

// Recursive-descent reader over the document text. Every parse function returns false after
// recording the first error; nothing is kept from a failed parse.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool parseDocument(Value& root) {
        if (startsWith("\xEF\xBB\xBF")) {
            pos_ = 3;
        }
        skipMisc();
        size_t start = pos_;
        Tag tag;
        if (!parseStartTag(tag)) {
            return false;
        }
        if (tag.name == "plist") {
            if (tag.selfClosing) {
                return fail("<plist> holds no value");
            }
            if (!parseValue(root, 0)) {
                return false;
            }
            skipComments();
            if (!parseEndTag("plist")) {
                return false;
            }
        } else {
            pos_ = start;
            if (!parseValue(root, 0)) {
                return false;
            }
        }
        skipMisc();
        if (pos_ != text_.size()) {
            return fail("content after the root element");
        }
        return true;
    }

    [[nodiscard]] std::string error() const { return error_ + " (offset " + std::to_string(errorAt_) + ")"; }

private:
    bool fail(const std::string& reason) {
        if (error_.empty()) {
            error_ = reason;
            errorAt_ = pos_;
        }
        return false;
    }

    [[nodiscard]] bool startsWith(std::string_view prefix) const {
        return text_.substr(pos_, prefix.size()) == prefix;
    }

    bool skipPast(std::string_view terminator) {
        size_t end = text_.find(terminator, pos_);
        if (end == std::string_view::npos) {
            return fail("unterminated markup, expected \"" + std::string(terminator) + "\"");
        }
        pos_ = end + terminator.size();
        return true;
    }

    void skipSpaces() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) {
            ++pos_;
        }
    }

    // Whitespace and comments, as allowed between elements.
    bool skipComments() {
        for (;;) {
            skipSpaces();
            if (!startsWith("<!--")) {
                return true;
            }
            if (!skipPast("-->")) {
                return false;
            }
        }
    }

    // Whitespace, comments, processing instructions and the DOCTYPE, as allowed around the root.
    bool skipMisc() {
        for (;;) {
            if (!skipComments()) {
                return false;
            }
            if (startsWith("<?")) {
                if (!skipPast("?>")) {
                    return false;
                }
            } else if (startsWith("<!DOCTYPE")) {
                int brackets = 0;
                while (pos_ < text_.size() && !(text_[pos_] == '>' && brackets == 0)) {
                    brackets += text_[pos_] == '[' ? 1 : text_[pos_] == ']' ? -1 : 0;
                    ++pos_;
                }
                if (pos_ == text_.size()) {
                    return fail("unterminated DOCTYPE");
                }
                ++pos_;
            } else {
                return true;
            }
        }
    }

    bool parseStartTag(Tag& tag) {
        if (pos_ >= text_.size() || text_[pos_] != '<') {
            return fail(pos_ >= text_.size() ? "unexpected end of document" : "expected an element");
        }
        ++pos_;
        size_t nameStart = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) {
            ++pos_;
        }
        if (pos_ == nameStart) {
            return fail("expected an element name");
        }
        tag.name = std::string(text_.substr(nameStart, pos_ - nameStart));
        // Attributes are skipped; a quoted value may hold '>' or '/'.
        char quote = 0;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                ++pos_;
                return true;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '>') {
                pos_ += 2;
                tag.selfClosing = true;
                return true;
            } else if (c == '<') {
                return fail("unterminated tag <" + tag.name + ">");
            }
            ++pos_;
        }
        return fail("unterminated tag <" + tag.name + ">");
    }

    bool parseEndTag(const std::string& name) {
        if (!startsWith("</")) {
            return fail("expected </" + name + ">");
        }
        pos_ += 2;
        if (text_.substr(pos_, name.size()) != name) {
            return fail("expected </" + name + ">");
        }
        pos_ += name.size();
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '>') {
            return fail("expected </" + name + ">");
        }
        ++pos_;
        return true;
    }

    bool parseEntity(std::string& out) {
        size_t end = text_.find(';', pos_);
        if (end == std::string_view::npos || end - pos_ > 12) {
            return fail("unterminated character reference");
        }
        std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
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
            std::string_view digits = name.substr(hex ? 2 : 1);
            unsigned long code = 0;
            auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (digits.empty() || result.ptr != digits.data() + digits.size() || code > 0x10FFFF) {
                return fail("bad character reference &" + std::string(name) + ";");
            }
            // &#0; is not XML, but the writer uses it for a NUL in a stored text; read it back.
            appendUtf8(out, code);
        } else {
            return fail("unknown entity &" + std::string(name) + ";");
        }
        return true;
    }

    // Character data up to the end tag of the element named; entities and CDATA decoded.
    bool parseText(const std::string& element, std::string& out) {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '&') {
                if (!parseEntity(out)) {
                    return false;
                }
            } else if (c != '<') {
                out += c;
                ++pos_;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (startsWith("<![CDATA[")) {
                size_t start = pos_ + 9;
                if (!skipPast("]]>")) {
                    return false;
                }
                out.append(text_.substr(start, pos_ - 3 - start));
            } else {
                return parseEndTag(element);
            }
        }
        return fail("unexpected end of document in <" + element + ">");
    }

    bool parseScalar(const Tag& tag, Value& out) {
        std::string text;
        if (!tag.selfClosing && !parseText(tag.name, text)) {
            return false;
        }
        if (tag.name == "string" || tag.name == "date" || tag.name == "data") {
            out = Value(std::move(text));
            return true;
        }
        std::string_view number = trimmed(text);
        const char* first = number.data();
        const char* last = number.data() + number.size();
        if (tag.name == "integer") {
            long long v = 0;
            auto result = std::from_chars(first + (!number.empty() && *first == '+'), last, v);
            if (number.empty() || result.ec != std::errc() || result.ptr != last) {
                return fail("bad integer \"" + text + "\"");
            }
            bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
            out = fits ? Value(static_cast<int>(v)) : Value(static_cast<double>(v));
            return true;
        }
        // <real>: strtod also takes "inf" and "nan", which the writer produces for such numbers.
        std::string copy(number);
        char* end = nullptr;
        double v = std::strtod(copy.c_str(), &end);
        if (copy.empty() || end != copy.c_str() + copy.size()) {
            return fail("bad real \"" + text + "\"");
        }
        out = Value(v);
        return true;
    }

    bool parseChildren(const Tag& tag, int depth, Value& out) {
        bool isDict = tag.name == "dict";
        ValueMap map;
        ValueVector vector;
        if (!tag.selfClosing) {
            for (;;) {
                if (!skipComments()) {
                    return false;
                }
                if (startsWith("</")) {
                    if (!parseEndTag(tag.name)) {
                        return false;
                    }
                    break;
                }
                if (!isDict) {
                    vector.emplace_back();
                    if (!parseValue(vector.back(), depth + 1)) {
                        return false;
                    }
                    continue;
                }
                Tag keyTag;
                std::string key;
                if (!parseStartTag(keyTag)) {
                    return false;
                }
                if (keyTag.name != "key") {
                    return fail("expected <key> in <dict>, found <" + keyTag.name + ">");
                }
                if (!keyTag.selfClosing && !parseText("key", key)) {
                    return false;
                }
                if (!skipComments()) {
                    return false;
                }
                if (startsWith("</")) {
                    return fail("key \"" + key + "\" has no value");
                }
                Value item;
                if (!parseValue(item, depth + 1)) {
                    return false;
                }
                map[key] = std::move(item);
            }
        }
        out = isDict ? Value(std::move(map)) : Value(std::move(vector));
        return true;
    }

    bool parseValue(Value& out, int depth) {
        if (depth > kMaxDepth) {
            return fail("nesting deeper than " + std::to_string(kMaxDepth));
        }
        if (!skipComments()) {
            return false;
        }
        Tag tag;
        if (!parseStartTag(tag)) {
            return false;
        }
        if (tag.name == "dict" || tag.name == "array") {
            return parseChildren(tag, depth, out);
        }
        if (tag.name == "true" || tag.name == "false") {
            if (!tag.selfClosing) {
                skipSpaces();
                if (!parseEndTag(tag.name)) {
                    return false;
                }
            }
            out = Value(tag.name == "true");
            return true;
        }
        if (tag.name == "string" || tag.name == "date" || tag.name == "data" || tag.name == "integer" ||
            tag.name == "real") {
            return parseScalar(tag, out);
        }
        return fail("unknown element <" + tag.name + ">");
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
    size_t errorAt_ = 0;
};

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (u < 0x20 && c != '\n' && c != '\t') {
            out += "&#" + std::to_string(u) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

void writeValue(const Value& value, int depth, std::string& out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    switch (value.getType()) {
    case Value::Type::None:
        out += indent + "<string/>\n";
        break;
    case Value::Type::Boolean:
        out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
    case Value::Type::Integer:
        out += indent + "<integer>" + value.asString() + "</integer>\n";
        break;
    case Value::Type::Float:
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
            out += indent + "  <key>" + escaped(key) + "</key>\n";
            writeValue(item, depth + 1, out);
        }
        out += indent + "</dict>\n";
        break;
    }
}

} // namespace

bool parsePropertyList(std::string_view document, Value& root, std::string* error) {
    Parser parser(document);
    Value parsed;
    if (!parser.parseDocument(parsed)) {
        if (error) {
            *error = parser.error();
        }
        return false;
    }
    root = std::move(parsed);
    return true;
}

std::string writePropertyList(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\">\n";
    writeValue(root, 0, out);
    return out + "</plist>\n";
}

} // namespace engine
