/*
 * Turns manifest text into checked entries, then turns numbered picture series into single
 * pictures. parseManifest cuts a line into words, builds an Entry from them and passes it to
 * checkEntry, which holds it against a table of kinds and their attributes. expandSequences takes
 * that list afterwards and replaces each "pictures" entry with numbered copies, keeping the order
 * of the list. The first problem ends the work with an exception that starts with the entry's file
 * and line, so no partial list is returned. Attribute values stay text until Entry::number or
 * parseInteger reads them.
 */
#include "Manifest.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string Entry::get(const std::string& key, const std::string& fallback) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? fallback : it->second;
}

namespace {

// Reads the whole of `text` as a finite decimal number that a float holds; false when anything
// else is in it ("inf" and "nan" included).
bool parseNumber(const std::string& text, double& value) {
    // strtod reads nothing from an empty text and leaves `end` at its start, which is also its
    // end, so the test below would take "" for 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // `end` must have reached the last character, so "12px" fails. The float limit matters because
    // Entry::number narrows the result: 1e39 is a finite double but too large for a float.
    return end == text.c_str() + text.size() && std::isfinite(value) &&
           std::fabs(value) <= std::numeric_limits<float>::max();
}

// More pictures than any sequence of the game needs: a larger range is a typing error, and would
// expand without end.
constexpr int64_t kMostPicturesPerRange = 1000;

// Goes through parseNumber, so "8.0" and "1e2" count as whole numbers while "2.5" fails the floor
// test. The size is tested before the cast because converting a double that int cannot hold is
// undefined. `value` is left alone on failure.
bool parseInteger(const std::string& text, int& value) {
    double number = 0;
    if (!parseNumber(text, number) || std::fabs(number) > std::numeric_limits<int>::max() ||
        number != std::floor(number)) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

// Built on the first call and shared by later ones. "pictures" starts from a copy of the "picture"
// keys, so a key added there is allowed for both kinds. "folder" has an empty set: it is a known
// kind, but any attribute on it is an error.
const std::map<std::string, std::set<std::string>>& allowedAttributes() {
    static const std::set<std::string> picture{"size", "look", "dir", "color", "opacity", "text", "label"};
    static const std::map<std::string, std::set<std::string>> table{
        {"picture", picture},
        {"pictures",
         [] {
             auto keys = picture;
             keys.insert({"range", "textshift"});
             return keys;
         }()},
        {"sound", {"pitch", "length"}},
        {"music", {"pitch", "length"}},
        {"particles",
         {"duration", "life", "count", "speed", "gravity", "startsize", "endsize", "color", "texture"}},
        {"font", {"from"}},
        {"bitmapfont", {"glyphs", "height"}},
        {"file", {"from"}},
        {"folder", {}},
    };
    return table;
}

// Looks up the kind first, since the attribute test needs its set. Apart from the duration, values
// are not examined here: size=abc passes and fails only when the size is read.
void checkEntry(const Entry& entry) {
    const auto& table = allowedAttributes();
    auto kind = table.find(entry.kind);
    if (kind == table.end()) {
        throw std::runtime_error(entry.source + ": unknown kind '" + entry.kind + "'");
    }
    for (const auto& [key, value] : entry.attributes) {
        if (kind->second.count(key) == 0) {
            throw std::runtime_error(entry.source + ": '" + key + "' is no attribute of " + entry.kind);
        }
    }
    if ((entry.kind == "picture" || entry.kind == "pictures") && !entry.has("size")) {
        throw std::runtime_error(entry.source + ": pictures need size=WxH (points)");
    }
    // number() itself throws for duration=abc, so this condition rejects both text and values of 0
    // or less. An absent duration is accepted.
    if (entry.kind == "particles" && entry.has("duration") && entry.number("duration", 0) <= 0) {
        throw std::runtime_error(entry.source + ": a particle file needs a finite duration above 0");
    }
}

// Replaces every "%d" of `text` with `number`.
std::string fillNumber(std::string text, int number) {
    // Numbers go in without padding: "a%d_%d" with 7 becomes "a7_7". The search resumes behind the
    // inserted digits.
    for (size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at)) {
        std::string digits = std::to_string(number);
        text.replace(at, 2, digits);
        at += digits.size();
    }
    return text;
}

// Splits a line into words; a double-quoted run (also after "key=") is one word without its quotes.
std::vector<std::string> splitWords(const std::string& line, const std::string& where) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    // A closing quote does not end the word, it only makes blanks count as separators again: a"b
    // c"d is the single word ab cd. There is no escape, so a word cannot contain a double quote.
    for (char ch : line) {
        if (quoted) {
            if (ch == '"') {
                quoted = false;
            } else {
                word += ch;
            }
            continue;
        }
        if (ch == '"') {
            quoted = true;
            // Set at the quote itself, not at the first character inside it, so that "" still
            // yields a word, an empty one.
            inWord = true;
        } else if (std::isspace(static_cast<unsigned char>(ch))) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) {
        throw std::runtime_error(where + ": unterminated quote");
    }
    // The last word has no blank behind it to push it, so it is added here.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

} // namespace

// The fallback covers an absent key only: "pitch=" is present with an empty value and throws.
float Entry::number(const std::string& key, float fallback) const {
    auto it = attributes.find(key);
    if (it == attributes.end()) {
        return fallback;
    }
    double value = 0;
    if (!parseNumber(it->second, value)) {
        throw std::runtime_error(source + ": " + key + "=" + it->second + " is not a number");
    }
    return static_cast<float>(value);
}

std::vector<Entry> parseManifest(const std::string& text, const std::string& fileName) {
    std::vector<Entry> entries;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string where = fileName + ":" + std::to_string(lineNumber);
        // Skipped lines have already been counted, so the numbers in messages match the file. Only
        // a '#' that opens the line makes it a comment, which is why color=#ff8800 can be written
        // unquoted.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::vector<std::string> words = splitWords(line, where);
        if (words.size() < 2) {
            throw std::runtime_error(where + ": expected a kind and a path");
        }
        Entry entry;
        entry.kind = words[0];
        entry.path = words[1];
        entry.source = where;
        for (size_t i = 2; i < words.size(); ++i) {
            // The first '=' separates key and value, so a value may contain more of them. Position
            // 0 would mean an empty key.
            size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                throw std::runtime_error(where + ": expected key=value, got '" + words[i] + "'");
            }
            // emplace leaves an existing key as it is and reports false, which is how a repeated
            // key is noticed.
            if (!entry.attributes.emplace(words[i].substr(0, eq), words[i].substr(eq + 1)).second) {
                throw std::runtime_error(where + ": '" + words[i].substr(0, eq) + "' is given twice");
            }
        }
        checkEntry(entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Entry> expandSequences(const std::vector<Entry>& entries) {
    std::vector<Entry> out;
    for (const Entry& entry : entries) {
        if (entry.kind != "pictures") {
            out.push_back(entry);
            continue;
        }
        size_t pattern = entry.path.find("%d");
        std::string range = entry.get("range");
        // For "1..8" `dots` is 1, so the bounds are read from "1" and "8". A missing range arrives
        // as an empty string, has no dots and is refused together with a path lacking "%d".
        size_t dots = range.find("..");
        if (pattern == std::string::npos || dots == std::string::npos) {
            throw std::runtime_error(entry.source + ": pictures need a %d path and range=A..B");
        }
        int from = 0, to = 0, shift = 0;
        if (!parseInteger(range.substr(0, dots), from) || !parseInteger(range.substr(dots + 2), to) ||
            from > to) {
            throw std::runtime_error(entry.source + ": range=" + range + " is not A..B with A <= B");
        }
        if (entry.has("textshift") && !parseInteger(entry.get("textshift"), shift)) {
            throw std::runtime_error(entry.source + ": textshift must be a whole number");
        }
        // Counted in 64 bits: a range or shift near the int limits must fail here, not overflow.
        if (int64_t(to) - from + 1 > kMostPicturesPerRange) {
            throw std::runtime_error(entry.source + ": range=" + range + " names more than " +
                                     std::to_string(kMostPicturesPerRange) + " pictures");
        }
        // Testing the two ends is enough, as every number between them gives a sum between theirs.
        // It keeps `n + shift` below within int.
        if (int64_t(from) + shift < std::numeric_limits<int>::min() ||
            int64_t(to) + shift > std::numeric_limits<int>::max()) {
            throw std::runtime_error(entry.source + ": textshift=" + entry.get("textshift") +
                                     " takes range=" + range + " beyond the whole numbers a text holds");
        }
        for (int n = from; n <= to; ++n) {
            // The copy keeps `source`, so a later error in any picture of the series still names
            // the manifest line it came from.
            Entry one = entry;
            one.kind = "picture";
            // The path takes the plain number and only the texts take the shift: with range=1..8
            // and textshift=10 the first picture has 1 in its path and 11 in its text.
            one.path = fillNumber(entry.path, n);
            // These two keys belong to "pictures" alone; what remains is a valid set for
            // "picture".
            one.attributes.erase("range");
            one.attributes.erase("textshift");
            for (const char* key : {"text", "label"}) {
                if (one.has(key)) {
                    one.attributes[key] = fillNumber(one.get(key), n + shift);
                }
            }
            out.push_back(std::move(one));
        }
    }
    return out;
}

} // namespace assetgen
