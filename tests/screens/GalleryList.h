#pragma once
// The screens gallery's list (tests/screens/gallery.txt): the screens of the game in order of
// play, one line a screen, "<test program> <screen name>"; '#' starts a comment and blank lines
// are skipped. The gallery check and its tests read it through here.
#include <string>
#include <vector>

namespace cooktest {

struct GalleryEntry {
    std::string program;
    std::string screen;
    int line = 0; // in the list, from 1
};

// Reads the list into `entries`. False, with `error` naming the file and the line, when the file
// cannot be read or a line is neither a comment nor two words; `entries` then holds the lines
// read before it.
bool readGalleryList(const std::string& path, std::vector<GalleryEntry>& entries, std::string& error);

// What a screen's name says once its place in order is taken out: the name without the number
// that stands as its second word ("milkshake-00-apron" says "milkshake-apron"); a name without
// such a number says itself.
[[nodiscard]] std::string screenSubject(const std::string& name);

// One line for each screen whose name, or what its name says, an earlier screen of the list
// already has: "gallery.txt line N: <screen> says what line M (<screen>) says". Empty when every
// screen says something of its own.
[[nodiscard]] std::vector<std::string> sharedScreenNames(const std::vector<GalleryEntry>& entries);

} // namespace cooktest
