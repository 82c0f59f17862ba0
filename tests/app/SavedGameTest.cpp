// Copying a saved game into a run's fresh writable folder: everything arrives (nested folders,
// bytes as they were, links as the files they point to, read-only files made writable) while the
// saved game itself stays as it was; a folder that is missing, not a folder, or holds what cannot
// be copied is refused with its path named.
#include "SavedGame.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a folder holds, by path below it: "dir", "link to TARGET" or the file's bytes, with the
// mode bits. `followLinks` reads through links as the game would.
std::map<std::string, std::string> listFolder(const fs::path& root, bool followLinks) {
    std::map<std::string, std::string> entries;
    const auto options =
        followLinks ? fs::directory_options::follow_directory_symlink : fs::directory_options::none;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, options)) {
        const fs::file_status status = followLinks ? entry.status() : entry.symlink_status();
        std::string what;
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            what = "dir";
        } else {
            what = readFile(entry.path());
        }
        entries[entry.path().lexically_relative(root).string()] =
            what + " mode " + std::to_string(static_cast<unsigned>(status.permissions()));
    }
    return entries;
}

TEST(SavedGameTest, CopiesEveryFileAndFolderAndLeavesTheSavedGameAsItWas) {
    const cooktest::TemporaryFolder folder("saved-game");
    const fs::path saved = folder.file("saved");
    const fs::path outside = folder.file("outside");
    writeFile(saved / "UserDefault.xml", "<plist><dict><key>LEVEL_2_PASSED_1</key><true/></dict></plist>\n");
    writeFile(saved / "screen.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeFile(saved / "kept" / "deeper" / "notes.txt", "three levels down");
    fs::create_directories(saved / "empty");
    writeFile(saved / "read-only.xml", "<plist/>");
    fs::permissions(saved / "read-only.xml", fs::perms::owner_read | fs::perms::group_read);
    writeFile(outside / "shared.xml", "kept elsewhere");
    writeFile(outside / "pictures" / "a.png", "a picture kept elsewhere");
    fs::create_symlink(outside / "shared.xml", saved / "linked.xml");
    fs::create_directory_symlink(outside / "pictures", saved / "pictures");
    const std::map<std::string, std::string> before = listFolder(saved, false);
    const fs::path run = folder.file("run");
    fs::create_directory(run);

    std::string error;
    ASSERT_TRUE(copySavedGame(saved.string(), run.string(), error)) << error;

    // The run's folder holds what the game reads through the saved game's links, as plain files.
    const std::map<std::string, std::string> seen = listFolder(saved, true);
    std::map<std::string, std::string> copied = listFolder(run, false);
    ASSERT_EQ(copied.size(), seen.size());
    for (const auto& [path, what] : seen) {
        SCOPED_TRACE(path);
        ASSERT_EQ(copied.count(path), 1u);
        EXPECT_EQ(copied[path].find("link to "), std::string::npos) << copied[path];
        if (fs::is_regular_file(run / path)) {
            EXPECT_EQ(readFile(run / path), readFile(saved / path));
            EXPECT_NE(fs::status(run / path).permissions() & fs::perms::owner_write, fs::perms::none);
        }
    }
    // A write in the run's folder stays there.
    writeFile(run / "linked.xml", "changed by the run");
    writeFile(run / "pictures" / "a.png", "changed by the run");
    writeFile(run / "UserDefault.xml", "changed by the run");
    EXPECT_EQ(readFile(outside / "shared.xml"), "kept elsewhere");
    EXPECT_EQ(readFile(outside / "pictures" / "a.png"), "a picture kept elsewhere");
    EXPECT_EQ(listFolder(saved, false), before);
}

TEST(SavedGameTest, RefusesAFolderItCannotCopyNamingThePath) {
    struct Case {
        const char* name;
        // Makes the saved game below `root`; answers its path.
        std::function<fs::path(const fs::path& root)> make;
        const char* error; // follows the path the message names
        const char* named; // that path, below `root`
    };
    const std::array<Case, 5> cases{{
        {"missing", [](const fs::path& root) { return root / "nothing"; }, ": no such folder", "nothing"},
        {"a file",
         [](const fs::path& root) {
             writeFile(root / "UserDefault.xml", "<plist/>");
             return root / "UserDefault.xml";
         },
         ": not a folder", "UserDefault.xml"},
        {"a pipe inside",
         [](const fs::path& root) {
             writeFile(root / "saved" / "UserDefault.xml", "<plist/>");
             ::mkfifo((root / "saved" / "pipe").c_str(), 0600);
             return root / "saved";
         },
         ": neither a file nor a folder", "saved/pipe"},
        {"a link to nothing inside",
         [](const fs::path& root) {
             fs::create_directories(root / "saved");
             fs::create_symlink(root / "gone.xml", root / "saved" / "UserDefault.xml");
             return root / "saved";
         },
         ": cannot be copied (", "saved/UserDefault.xml"},
        {"the run's folder inside", [](const fs::path& root) { return root; },
         ": holds the run's writable folder ", ""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cooktest::TemporaryFolder folder("saved-game-refused");
        const fs::path root = fs::canonical(folder.path());
        const fs::path source = c.make(root);
        const fs::path run = root / "run";
        fs::create_directory(run);
        std::string error;
        EXPECT_FALSE(copySavedGame(source.string(), run.string(), error));
        const std::string named = c.named[0] == '\0' ? root.string() : (root / c.named).string();
        EXPECT_EQ(error.rfind(named + c.error, 0), 0u) << error;
    }
}

} // namespace
} // namespace desktop
