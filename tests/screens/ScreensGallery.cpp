// The screens gallery's check, run by ctest after every screen test of the run (label screens):
// every screen listed in the gallery (tests/screens/gallery.txt, in order of play) whose program
// ran in this run must have been saved, and the contact sheet is written again in the gallery's
// order, with any screen the list does not name after the listed ones.
//
//   screens_gallery_check LIST FOLDER [PROGRAM...]
//
// PROGRAM... are the screen programs this build has. A listed screen of a program that ran and
// did not save it fails the check (exit 1); screens of programs this build lacks (the JVM ones in
// the sanitizer build) or that did not run (ctest -R picked others) are only counted. A list
// with a line it cannot read, or with two screens that share a name (GalleryList.h), fails it
// before anything is checked (exit 2).
#include "GalleryList.h"
#include "ScreenShots.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LIST FOLDER [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    std::vector<cooktest::GalleryEntry> entries;
    std::string error;
    if (!cooktest::readGalleryList(argv[1], entries, error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 2;
    }
    // Each screen must say something of its own: no two share a name, even with their numbers
    // in order of play taken out.
    const std::vector<std::string> shared = cooktest::sharedScreenNames(entries);
    for (const std::string& line : shared) {
        std::fprintf(stderr, "gallery: %s\n", line.c_str());
    }
    if (!shared.empty()) {
        return 2;
    }
    const std::set<std::string> built(argv + 3, argv + argc);

    // What this run saved, by program.
    std::set<std::string> ran;
    std::ifstream saved(fs::path(folder) / ".saved");
    for (std::string program, screen; saved >> program >> screen;) {
        ran.insert(program);
    }

    int missing = 0;
    int notBuilt = 0;
    int notRun = 0;
    std::vector<std::string> order;
    std::set<std::string> listed;
    for (const cooktest::GalleryEntry& entry : entries) {
        order.push_back(entry.screen);
        listed.insert(entry.screen);
        if (built.count(entry.program) == 0) {
            ++notBuilt;
        } else if (ran.count(entry.program) == 0) {
            ++notRun;
        } else if (!fs::exists(fs::path(folder) / (entry.screen + ".png"))) {
            std::printf("gallery: MISSING %s (%s, gallery.txt line %d): the screen was not reached\n",
                        entry.screen.c_str(), entry.program.c_str(), entry.line);
            ++missing;
        }
    }
    std::error_code ec;
    int unlisted = 0;
    for (const auto& file : fs::directory_iterator(folder, ec)) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() == ".png" && stem.rfind("contact-sheet", 0) != 0 &&
            listed.count(stem) == 0) {
            std::printf("gallery: %s is not in the gallery list; it goes after the listed screens\n",
                        stem.c_str());
            ++unlisted;
        }
    }
    const bool sheet = cooktest::writeContactSheet(folder, order);
    std::printf(
        "gallery: %zu screens listed: %zu reached in this run, %d missing, %d of programs not run, %d of "
        "programs this build lacks; %d unlisted\n",
        entries.size(), entries.size() - missing - notRun - notBuilt, missing, notRun, notBuilt, unlisted);
    if (sheet) {
        std::printf("gallery: contact sheet %s\n", (fs::path(folder) / "contact-sheet.png").c_str());
    }
    return missing == 0 ? 0 : 1;
}
