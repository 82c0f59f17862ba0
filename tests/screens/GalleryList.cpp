/*
 * Reads the ordered list of screens and finds those whose names repeat one another. Each entry
 * keeps its line number from the reading, so that the later comparison can point back to both
 * lines. Names are compared after their order number is removed.
 */
#include "GalleryList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace cooktest {

bool readGalleryList(const std::string& path, std::vector<GalleryEntry>& entries, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        const std::size_t hash = text.find('#');
        if (hash != std::string::npos) {
            text.erase(hash);
        }
        std::istringstream words(text);
        GalleryEntry entry{{}, {}, line};
        std::string extra;
        // No word is left on a blank or comment-only line; it is skipped but still counted, so
        // line numbers match the file.
        if (!(words >> entry.program)) {
            continue;
        }
        if (!(words >> entry.screen) || (words >> extra)) {
            error = path + ":" + std::to_string(line) + ": expected \"<program> <screen>\"";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

std::string screenSubject(const std::string& name) {
    const std::size_t first = name.find('-');
    if (first == std::string::npos) {
        return name;
    }
    const std::size_t second = name.find('-', first + 1);
    const std::size_t end = second == std::string::npos ? name.size() : second;
    // In "milkshake-00-apron" the dashes are at 9 and 12, so "00" is tested and "milkshake" +
    // "-apron" remains. An empty second word, as in "a--b", is not a number.
    const bool number =
        end > first + 1 && std::all_of(name.begin() + long(first + 1), name.begin() + long(end),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    return number ? name.substr(0, first) + name.substr(end) : name;
}

std::vector<std::string> sharedScreenNames(const std::vector<GalleryEntry>& entries) {
    std::vector<std::string> shared;
    std::map<std::string, const GalleryEntry*> said;
    for (const GalleryEntry& entry : entries) {
        // emplace keeps the first entry for a name, so a third repeat is also reported against the
        // first. The pointers stay valid because the list is not changed here.
        const auto [earlier, added] = said.emplace(screenSubject(entry.screen), &entry);
        if (!added) {
            shared.push_back("gallery.txt line " + std::to_string(entry.line) + ": " + entry.screen +
                             " says what line " + std::to_string(earlier->second->line) + " (" +
                             earlier->second->screen + ") says");
        }
    }
    return shared;
}

} // namespace cooktest
