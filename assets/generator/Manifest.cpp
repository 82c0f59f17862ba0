#include "Manifest.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string Entry::get(const std::string& key, const std::string& fallback) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? fallback : it->second;
}

namespace {

// Splits a line into words; a double-quoted run (also after "key=") is one word without its quotes.
std::vector<std::string> splitWords(const std::string& line, const std::string& where) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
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
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

} // namespace

std::vector<Entry> parseManifest(const std::string& text, const std::string& fileName) {
    std::vector<Entry> entries;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string where = fileName + ":" + std::to_string(lineNumber);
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
            size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                throw std::runtime_error(where + ": expected key=value, got '" + words[i] + "'");
            }
            entry.attributes[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        }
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
        size_t dots = range.find("..");
        if (pattern == std::string::npos || dots == std::string::npos) {
            throw std::runtime_error(entry.source + ": pictures need a %d path and range=A..B");
        }
        int from = std::stoi(range.substr(0, dots));
        int to = std::stoi(range.substr(dots + 2));
        for (int n = from; n <= to; ++n) {
            Entry one = entry;
            one.kind = "picture";
            one.path = entry.path.substr(0, pattern) + std::to_string(n) + entry.path.substr(pattern + 2);
            one.attributes.erase("range");
            out.push_back(std::move(one));
        }
    }
    return out;
}

} // namespace assetgen
