#pragma once
// Finds the asset file names that the game's sources write as string literals, so that a test can
// check each against the generated pack.
//
// A literal counts as an asset name when it ends in an asset extension (.png .jpg .mp3 .wav .ogg
// .plist .ttf .fnt .txt .json .atlas). Literals in comments are ignored. A literal that is the
// direct argument of a folder getter (MiniGameUtil::getBirdFlyPath("n1.png"),
// KXUtilities::getBonusPath("box1.png"), ...) lies in that getter's folder; any other literal lies
// at the pack's root or in the folder of a getter that the same file calls.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assettest {

struct SourceName {
    std::string file;
    int line = 0;
    std::string literal;
    std::string getterFolder;             // set when the literal is a getter's direct argument
    std::vector<std::string> fileFolders; // folders of every getter the file calls
};

// Folder of each getter, with its trailing slash.
[[nodiscard]] const std::map<std::string, std::string>& folderGetters();

// The asset-name literals of one source text, in order.
[[nodiscard]] std::vector<SourceName> scanSource(const std::string& text, const std::string& fileName);

// The asset-name literals of every C++ source and header (.cpp .cc .h .hpp) below `root`, files in
// name order, each named by its path relative to `base`. `filesRead` counts the files scanned.
[[nodiscard]] std::vector<SourceName> scanTree(const std::string& root, const std::string& base,
                                               int& filesRead);

// One line per name that is not in the pack, as "file:line: "name" ...". Names that are
// formats ("%d" and the like) must be listed in `patterns` (the formats the pattern table of the
// test covers); formats with "%s" are built from other names and are skipped, as are the files the
// game writes itself (`outputs`).
[[nodiscard]] std::vector<std::string> checkNames(const std::vector<SourceName>& names,
                                                  const std::function<bool(const std::string&)>& inPack,
                                                  const std::vector<std::string>& patterns,
                                                  const std::vector<std::string>& outputs);

} // namespace assettest
