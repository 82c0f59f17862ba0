/*
 * Turns the text index into IndexEntry values, stopping with the line number at the first bad
 * line. The filter by kind reads the index afresh on each call, so it throws in the same cases.
 */
#include "PackIndex.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assettest {

std::string packRoot() {
    return COOK_RESOURCE_DIR;
}

std::vector<IndexEntry> readIndex() {
    std::ifstream in(packRoot() + "/asset-index.txt");
    if (!in) {
        throw std::runtime_error("no asset-index.txt in " + packRoot());
    }
    std::vector<IndexEntry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        IndexEntry entry;
        if (!(words >> entry.kind >> entry.width >> entry.height)) {
            throw std::runtime_error("asset-index.txt:" + std::to_string(number) + ": malformed line");
        }
        // Takes the rest of the line, so "font 0 0 fonts/Marker Felt.ttf" keeps the blank in its
        // path. With nothing after the height the path stays empty and is rejected below.
        std::getline(words >> std::ws, entry.path);
        if (entry.path.empty()) {
            throw std::runtime_error("asset-index.txt:" + std::to_string(number) + ": no path");
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<IndexEntry> entriesOfKind(const std::string& kind) {
    std::vector<IndexEntry> some;
    for (const IndexEntry& entry : readIndex()) {
        if (entry.kind == kind) {
            some.push_back(entry);
        }
    }
    return some;
}

} // namespace assettest
