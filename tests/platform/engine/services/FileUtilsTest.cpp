/*
 * Checks how file names become full paths and how files are then read as bytes, text or property
 * lists. A relative name is tried against the search paths in order, and relative search paths
 * hang below the resource root, so changing either one can change which file is found. The read
 * functions use the same lookup. Failures give an empty result and a log line instead of an
 * exception.
 */
#include "engine/services/FileUtils.h"

#include "ServicesFixture.h"

#include <array>

using engine::FileUtils;
using engine::SearchPathPosition;

class FileUtilsTest : public ServicesTest {
protected:
    FileUtils* files() { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndIpadCanGoEitherEnd) {
    writeFile("res/both.png", "root");
    writeFile("res/ipad/both.png", "ipad");
    writeFile("res/ipad/only-ipad.png", "ipad");

    // The file exists, but only below ipad, which is not searched yet. The lookup does not descend
    // into folders by itself.
    EXPECT_EQ(files()->fullPathForFilename("only-ipad.png"), "");
    EXPECT_TRUE(logged("only-ipad.png"));

    files()->addSearchPath("ipad");
    // The empty entry stands for the resource root itself. Other entries are stored with a
    // trailing slash, so "ipad" becomes "ipad/". New paths go to the end by default, so the root's
    // both.png still wins.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"", "ipad/"}));
    EXPECT_EQ(files()->fullPathForFilename("both.png"), resourceRoot() + "both.png");
    EXPECT_EQ(files()->fullPathForFilename("only-ipad.png"), resourceRoot() + "ipad/only-ipad.png");

    // This replaces the whole list, so the empty entry has to be given again to keep the root
    // searched.
    files()->setSearchPaths({"ipad", ""});
    EXPECT_EQ(files()->fullPathForFilename("both.png"), resourceRoot() + "ipad/both.png");

    files()->setSearchPaths({""});
    files()->addSearchPath("ipad/", SearchPathPosition::Front);
    // Without its slash this names the entry added just before. It counts as a duplicate after
    // normalising, so the list does not grow and the entry keeps its place at the front.
    files()->addSearchPath("ipad");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"ipad/", ""}));
    EXPECT_EQ(files()->getStringFromFile("both.png"), "ipad");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndAbsoluteSearchPathsBypassTheResourceRoot) {
    std::string outside = writeFile("elsewhere/sound.mp3", "x");
    // An absolute name comes back unchanged when the file exists, even though this one lies
    // outside the resource root.
    EXPECT_EQ(files()->fullPathForFilename(outside), outside);

    files()->addSearchPath(root_ + "elsewhere");
    EXPECT_EQ(files()->fullPathForFilename("sound.mp3"), outside);
    // Absolute names are still checked for existence, so a missing one gives an empty string and
    // not the path that was passed in.
    EXPECT_EQ(files()->fullPathForFilename(root_ + "elsewhere/missing.mp3"), "");
}

TEST_F(FileUtilsTest, ChangingTheResourceRootMovesRelativeSearchPaths) {
    writeFile("other/pic.png", "other");
    files()->setResourceRootPath(root_ + "other");
    EXPECT_EQ(files()->getResourceRootPath(), root_ + "other/");
    EXPECT_EQ(files()->fullPathForFilename("pic.png"), root_ + "other/pic.png");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersGiveEmptyResultsAndALogLine) {
    // A folder with a file's name exists on disk but must still count as missing. The empty name
    // in the cases below is a similar trap, because joined to the root it names a folder.
    std::filesystem::create_directories(resourceRoot() + "folder.png");
    struct Case {
        const char* name;
    };
    const std::array<Case, 3> cases{{{"missing.txt"}, {"folder.png"}, {""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the counts below belong to this name alone.
        logLines_.clear();
        EXPECT_FALSE(files()->isFileExist(c.name));
        EXPECT_TRUE(logLines_.empty()) << "isFileExist must not log";
        EXPECT_TRUE(files()->getDataFromFile(c.name).empty());
        EXPECT_EQ(files()->getStringFromFile(c.name), "");
        // One line from each of the two reads. The existence check adds none, since asking about
        // an absent file is a normal question and not an error.
        EXPECT_EQ(logLines_.size(), 2u);
        EXPECT_TRUE(logged("file not found"));
    }
}

TEST_F(FileUtilsTest, WholeFileReadsKeepEveryByte) {
    // The explicit length of 6 keeps the zero byte and what follows it; without it the string
    // would end after "a". The carriage return, newline and 0xFF would expose text-mode or
    // character conversion.
    const std::string bytes("a\0b\r\n\xFF", 6);
    writeFile("res/data.bin", bytes);
    EXPECT_TRUE(files()->isFileExist("data.bin"));
    std::vector<unsigned char> data = files()->getDataFromFile("data.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files()->getStringFromFile("data.bin"), bytes);
}

TEST_F(FileUtilsTest, PropertyListFilesAreReadThroughTheSearchPaths) {
    writeFile("res/ipad/StateChange.plist",
              "<plist version=\"1.0\"><dict><key>none</key><dict><key>go</key><string>run</string></dict>"
              "</dict></plist>");
    writeFile("res/list.plist", "<plist><array><integer>1</integer><integer>2</integer></array></plist>");
    files()->addSearchPath("ipad");

    engine::ValueMap table = files()->getValueMapFromFile("StateChange.plist");
    EXPECT_EQ(table.at("none").asValueMap().at("go").asString(), "run");
    EXPECT_EQ(files()->getValueVectorFromFile("list.plist").size(), 2u);
}

TEST_F(FileUtilsTest, UnusablePropertyListFilesGiveEmptyResultsAndALogLine) {
    writeFile("res/broken.plist", "<plist><dict><key>a</key>");
    writeFile("res/list.plist", "<plist><array/></plist>");
    writeFile("res/map.plist", "<plist><dict><key>a</key><true/></dict></plist>");
    struct Case {
        const char* file;
        bool asMap;
        const char* logText;
    };
    // Each file fails at a different stage: lookup, parsing, and the final check of the root's
    // kind. The last two are valid documents, but an array is requested as a map and a dictionary
    // as a vector.
    const std::array<Case, 4> cases{{
        {"missing.plist", true, "file not found"},
        {"broken.plist", true, "malformed property list"},
        {"list.plist", true, "wrong kind"},
        {"map.plist", false, "wrong kind"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        logLines_.clear();
        if (c.asMap) {
            EXPECT_TRUE(files()->getValueMapFromFile(c.file).empty());
        } else {
            EXPECT_TRUE(files()->getValueVectorFromFile(c.file).empty());
        }
        EXPECT_TRUE(logged(c.logText));
    }
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithASlash) {
    // Tried without and with the slash: one is added when absent and not doubled when present, so
    // callers can append a file name directly.
    files()->setWritablePath(root_ + "save");
    EXPECT_EQ(files()->getWritablePath(), root_ + "save/");
    files()->setWritablePath(root_ + "save2/");
    EXPECT_EQ(files()->getWritablePath(), root_ + "save2/");
}
