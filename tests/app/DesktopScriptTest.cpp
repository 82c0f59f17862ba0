// The desktop host replaying input scripts headless: a script from the title to the hall and into
// a level tip passes its expect lines; what a scripted run records replays to the same frames,
// byte for byte, twice in a row; a line the host cannot read, or an expect that fails, ends the
// run with the line's number and nothing of the script carried out. A run from a saved game
// (--data) reaches a dish that a fresh game keeps locked, and leaves the saved game as it was; a
// saved game that cannot be copied ends the run before anything is played.
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Title: the start button slides in to (397, 570) in view points; the hall's first dish is at
// (200, 340).
constexpr const char* kTitleToTip = "wait 40\n"
                                    "expect VO_StartScene\n"
                                    "screenshot title\n"
                                    "tap 400 570\n"
                                    "wait 90\n"
                                    "expect VO_HallScene\n"
                                    "screenshot hall\n"
                                    "tap 200 340\n"
                                    "wait 60\n"
                                    "expect VO_SelectLevelTipLayer\n"
                                    "tilt 0.3 0 -1\n"
                                    "shake\n"
                                    "drag 100 100 300 300 5\n"
                                    "screenshot tip\n"
                                    "back\n"
                                    "wait 5\n"
                                    "screenshot after-back\n";

struct HostRun {
    int status = -1;
    std::string output;
};

// Runs the host headless with `arguments`; `environment` ("NAME='value' ...") goes in front.
HostRun runHost(const cooktest::TemporaryFolder& folder, const std::string& arguments,
                const std::string& environment = "") {
    const std::string log = folder.file("host-log.txt");
    const std::string command =
        environment + " '" + COOK_DESKTOP_HOST + "' --headless " + arguments + " > '" + log + "' 2>&1";
    HostRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

std::string write(const cooktest::TemporaryFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder.file(name);
    std::ofstream(path) << text;
    return path;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DesktopScriptTest, TitleToHallToLevelTipPassesItsExpectLines) {
    const cooktest::TemporaryFolder folder("desktop-script");
    const std::string script = write(folder, "play.txt", kTitleToTip);
    const HostRun run = runHost(folder, "--script '" + script + "' --shots '" + folder.file("shots") + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"title", "hall", "tip", "after-back"}) {
        EXPECT_GT(readBytes(folder.file("shots/" + std::string(shot) + ".png")).size(), 1000u) << shot;
    }
    // The frames differ from screen to screen.
    EXPECT_NE(readBytes(folder.file("shots/title.png")), readBytes(folder.file("shots/hall.png")));
    EXPECT_NE(readBytes(folder.file("shots/hall.png")), readBytes(folder.file("shots/tip.png")));
}

TEST(DesktopScriptTest, ARecordedRunReplaysToTheSameFramesTwiceInARow) {
    const cooktest::TemporaryFolder folder("desktop-record");
    const std::string script = write(folder, "play.txt", kTitleToTip);
    const std::string record = folder.file("recorded.txt");
    HostRun run = runHost(folder, "--script '" + script + "' --shots '" + folder.file("original") +
                                      "' --record '" + record + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The record holds every input at its frame: the tap's two halves, the tilt, the drag's steps.
    const std::string recorded = readBytes(record);
    EXPECT_NE(recorded.find("\n40 down 400 570\n41 up 400 570\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" tilt 0.3 0 -1\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" move 300 300\n"), std::string::npos) << recorded;

    for (const char* replay : {"first", "second"}) {
        run = runHost(folder, "--script '" + record + "' --shots '" + folder.file(replay) + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* shot : {"title", "hall", "tip", "after-back"}) {
            const std::string name = std::string("/") + shot + ".png";
            const std::string original = readBytes(folder.file("original") + name);
            ASSERT_FALSE(original.empty()) << shot;
            EXPECT_TRUE(original == readBytes(folder.file(replay) + name)) << replay << " " << shot;
        }
    }
}

TEST(DesktopScriptTest, ABadLineEndsTheRunWithItsLineNumberBeforeAnythingRuns) {
    const cooktest::TemporaryFolder folder("desktop-bad-script");
    const std::string script = write(folder, "bad.txt", "screenshot first\nwait 5\ntap 10\n");
    const HostRun run = runHost(folder, "--script '" + script + "' --shots '" + folder.file("shots") + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(script + ":3: \"tap X Y\""), std::string::npos) << run.output;
    // Nothing was half-applied: not even the first line's screenshot was taken.
    EXPECT_FALSE(std::filesystem::exists(folder.file("shots/first.png")));
    EXPECT_EQ(run.output.find("ran "), std::string::npos) << run.output;
}

TEST(DesktopScriptTest, AFailingExpectEndsTheRunNamingItsLineAndWhatTheScreenHolds) {
    const cooktest::TemporaryFolder folder("desktop-expect");
    const std::string script =
        write(folder, "expect.txt", "wait 10\nexpect VO_StartScene\nexpect VO_HallScene\n");
    const HostRun run = runHost(folder, "--script '" + script + "'");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find(script + ":3: expected a VO_HallScene before frame 10; the screen holds:"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("VO_StartScene"), std::string::npos);
}

TEST(DesktopScriptTest, AScreenshotLineNeedsAShotsFolder) {
    const cooktest::TemporaryFolder folder("desktop-no-shots");
    const std::string script = write(folder, "s.txt", "wait 1\nscreenshot x\n");
    const HostRun run = runHost(folder, "--script '" + script + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(script + ":2: \"screenshot x\" needs a folder given by --shots DIR"),
              std::string::npos)
        << run.output;
}

// From the title through the hall to the third dish, the donut, which opens only once the second
// dish (the cake) is passed: its button is at (180, 600), the tip's start button at (560, 50).
constexpr const char* kHallToDonut = "wait 40\n"
                                     "expect VO_StartScene\n"
                                     "tap 400 570\n"
                                     "wait 90\n"
                                     "expect VO_HallScene\n"
                                     "tap 180 600\n"
                                     "wait 60\n"
                                     "expect VO_SelectLevelTipLayer\n"
                                     "tap 560 50\n"
                                     "wait 90\n"
                                     "expect VO_MakeTianTianQuanScene\n"
                                     "screenshot donut\n";

// The key-value store of a game whose first two dishes are passed.
constexpr const char* kTwoDishesPassed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<plist version=\"1.0\">\n"
                                         "<dict>\n"
                                         "  <key>LEVEL_1_PASSED_1</key>\n"
                                         "  <true/>\n"
                                         "  <key>LEVEL_2_PASSED_1</key>\n"
                                         "  <true/>\n"
                                         "</dict>\n"
                                         "</plist>\n";

// The names and bytes of everything below `root`, one line each.
std::string describeFolder(const std::string& root) {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        lines.push_back(entry.path().string() +
                        (entry.is_regular_file() ? ": " + readBytes(entry.path()) : "/"));
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(DesktopScriptTest, AReplayFromASavedGameReachesTheDonutAndLeavesTheSavedGameAsItWas) {
    const cooktest::TemporaryFolder folder("desktop-data");
    const std::string script = write(folder, "donut.txt", kHallToDonut);
    const std::string saved = folder.file("saved");
    std::filesystem::create_directories(saved + "/kept");
    write(folder, "saved/UserDefault.xml", kTwoDishesPassed);
    write(folder, "saved/kept/notes.txt", "kept with the saved game");
    const std::string before = describeFolder(saved);

    // A fresh game keeps the donut locked: the tap on it opens nothing.
    HostRun run = runHost(folder, "--script '" + script + "' --shots '" + folder.file("fresh") + "'");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find(script + ":8: expected a VO_SelectLevelTipLayer"), std::string::npos)
        << run.output;

    // From the saved game it opens, and the same replay gives the same frame twice: the first run
    // changed only its own copy (the game writes its store at every launch).
    for (const char* replay : {"first", "second"}) {
        run = runHost(folder, "--script '" + script + "' --shots '" + folder.file(replay) + "' --data '" +
                                  saved + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(describeFolder(saved), before);
    }
    const std::string donut = readBytes(folder.file("first/donut.png"));
    EXPECT_GT(donut.size(), 1000u);
    EXPECT_TRUE(donut == readBytes(folder.file("second/donut.png")));
}

TEST(DesktopScriptTest, ADataFolderThatCannotBeCopiedEndsTheRunBeforeAnythingIsPlayed) {
    struct Case {
        const char* name;
        const char* data; // below the test's folder
        bool scripted;    // with --script, --shots and --record
        const char* message;
    };
    const std::array<Case, 4> cases{{
        {"missing", "nothing", true, "--data: FOLDER/nothing: no such folder"},
        {"a file", "donut.txt", true, "--data: FOLDER/donut.txt: not a folder"},
        {"holding a pipe", "piped", true, "--data: FOLDER/piped/pipe: neither a file nor a folder"},
        {"without a script", "saved", false, "--data DIR needs --record FILE or --script FILE"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cooktest::TemporaryFolder folder("desktop-bad-data");
        const std::string script = write(folder, "donut.txt", kHallToDonut);
        std::filesystem::create_directories(folder.file("saved"));
        std::filesystem::create_directories(folder.file("piped"));
        write(folder, "piped/UserDefault.xml", kTwoDishesPassed);
        ASSERT_EQ(::mkfifo(folder.file("piped/pipe").c_str(), 0600), 0);
        std::filesystem::create_directories(folder.file("tmp"));
        const std::string record = folder.file("recorded.txt");
        const std::string data = "--data '" + folder.file(c.data) + "'";
        const HostRun run =
            runHost(folder,
                    c.scripted ? "--script '" + script + "' --shots '" + folder.file("shots") +
                                     "' --record '" + record + "' " + data
                               : "--frames 5 " + data,
                    "TMPDIR='" + folder.file("tmp") + "'");
        EXPECT_EQ(run.status, 2);
        std::string message = c.message;
        if (const std::size_t at = message.find("FOLDER"); at != std::string::npos) {
            message.replace(at, 6, folder.path());
        }
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
        // Nothing ran, nothing was recorded or shot, and the run's writable folder is gone.
        EXPECT_EQ(run.output.find("ran "), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(record));
        EXPECT_FALSE(std::filesystem::exists(folder.file("shots")));
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("tmp")));
    }
}

} // namespace
