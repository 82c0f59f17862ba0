#pragma once
// The asset manifest: a plain text list of the files of the placeholder asset pack.
//
// One entry per line: a kind, the file's path inside the pack (quoted when it holds blanks), then
// key=value attributes (values quoted when they hold blanks). '#' starts a comment line.
//
//   picture "common/jiantou 2.png" size=60x40 look=arrow dir=down color=#ff8800
//   pictures "common/ui_qiqiu_%d.png" range=1..8 size=120x160 text=%d
//   sound bite.mp3 pitch=440 length=0.2
//   music game.mp3 length=3
//   particles eat.plist duration=0.6 color=#ffcc00
//   font "fonts/Marker Felt.ttf" from=DejaVuSans-Bold.ttf
//   bitmapfont bmfonts/fnt.fnt glyphs=0123456789m height=48
//   file Configs/JSON/appconfig.json from=appconfig.json
//   folder Configs/Images
//
// Kinds and their attributes (anything else is an error, so a misspelt key fails the build):
//   picture, pictures  size=WxH (points, required), look=box|solid|round|ring|frame|arrow|brush|clear|figure,
//                      dir=up|down|left|right (arrow), color=#rrggbb, opacity=0..255, text=..., label=...
//                      (label=none: no name written); pictures also range=A..B (required), and "%d"
//                      in text or label becomes the number, plus textshift=N added to it first
//   sound, music       pitch (Hz), length (seconds); the path ends in .wav or .mp3, the format written
//   particles          duration (finite, seconds), life, count, speed, gravity, startsize, endsize,
//                      color, texture
//   font               from (a file of the fonts folder)
//   bitmapfont         glyphs, height (pixels)
//   file               from (a file of the files folder; default: the path's file name)
//   folder             (none)
//
// Sizes are in points; pictures are written at half that many pixels, the content scale factor
// the game runs at (an atlas page of 512 x 512 pixels is size=1024x1024). Skeleton JSON and atlas
// texts are hand-written "file" entries. Every error names the manifest file and line.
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
    // The attribute as a number; `fallback` when absent. Throws naming the entry's file and line
    // when the value is not a number.
    [[nodiscard]] float number(const std::string& key, float fallback) const;
};

// Parses one manifest file: the kind must be known and every attribute allowed for it. Throws
// std::runtime_error naming the file and line on a malformed line.
std::vector<Entry> parseManifest(const std::string& text, const std::string& fileName);

// Expands "pictures" entries ("%d" over range=A..B) into one "picture" entry per number; other
// entries pass through unchanged. Throws naming the file and line on a bad pattern or range.
std::vector<Entry> expandSequences(const std::vector<Entry>& entries);

} // namespace assetgen
