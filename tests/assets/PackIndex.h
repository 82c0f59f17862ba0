#pragma once
// Reads the generated pack's index, <Resources>/asset-index.txt: one file a line, written by
// asset-gen as `kind widthPx heightPx path` (the path may hold blanks; sizes are 0 for files that
// are not pictures).
#include <string>
#include <vector>

namespace assettest {

struct IndexEntry {
    std::string kind; // picture, fontpage, sound, music, particles, font, bitmapfont, file, folder
    int width = 0;
    int height = 0;
    std::string path; // relative to the pack's root
};

// The pack's root folder (the build's Resources folder).
[[nodiscard]] std::string packRoot();

// Every line of the index, in file order. Throws std::runtime_error on a missing index or a line
// that does not have the four fields.
[[nodiscard]] std::vector<IndexEntry> readIndex();

// The entries of one kind.
[[nodiscard]] std::vector<IndexEntry> entriesOfKind(const std::string& kind);

} // namespace assettest
