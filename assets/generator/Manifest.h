#pragma once
// The asset manifest: a plain text list of the files of the placeholder asset pack.
//
// One entry per line: a kind, the file's path inside the pack (quoted when it holds blanks), then
// key=value attributes (values quoted when they hold blanks). '#' starts a comment line.
//
//   picture "common/jiantou 2.png" size=60x40 look=arrow color=#ff8800
//   pictures "common/ui_qiqiu_%d.png" range=1..8 size=120x160
//   sound bite.mp3 pitch=440 length=0.2
//   music game.mp3 length=3
//   particles eat.plist duration=0.6 color=#ffcc00
//   font "fonts/Marker Felt.ttf" from=DejaVuSans-Bold.ttf
//   bitmapfont bmfonts/fnt.fnt glyphs=0123456789m height=48
//   file Configs/JSON/appconfig.json from=appconfig.json
//   folder Configs/Images
//
// Sizes are in points; pictures are written at half that many pixels, the content scale factor
// the game runs at.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Entry {
    std::string kind;
    std::string path;
    std::map<std::string, std::string> attributes;
    std::string source; // "file:line", for error messages

    [[nodiscard]] bool has(const std::string& key) const { return attributes.count(key) != 0; }
    [[nodiscard]] std::string get(const std::string& key, const std::string& fallback = "") const;
};

// Parses one manifest file. Throws std::runtime_error naming the file and line on a malformed line.
std::vector<Entry> parseManifest(const std::string& text, const std::string& fileName);

// Expands "pictures" entries ("%d" over range=A..B) into one "picture" entry per number; other
// entries pass through unchanged.
std::vector<Entry> expandSequences(const std::vector<Entry>& entries);

} // namespace assetgen
