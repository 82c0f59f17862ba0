// The desktop host run headless: it starts the JVM and loads the game library, whose start-up
// entry creates the application; the launch hook runs the title scene, and the frame the host
// saves shows it.
#include "EngineTestSupport.h"
#include "TemporaryFolder.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(DesktopHostTest, HeadlessRunStartsTheGameThroughItsEntryAndSavesTheTitleScene) {
    const cooktest::TemporaryFolder folder("desktop-host");
    const std::string shot = folder.file("start.png");
    const std::string command = std::string("'") + COOK_DESKTOP_HOST +
                                "' --headless --frames 2 --screenshot '" + shot + "' > '" +
                                folder.file("log.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(shot, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image frame;
    std::string error;
    ASSERT_TRUE(frame.loadPng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error)) << error;
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 960);
    // The title's background picture "pt1.png" (the pack draws it in one colour), which a host
    // without the game's start-up never draws.
    EXPECT_EQ(frame.pixelAt(5, 5), engine::Color4B(0xf4, 0xc8, 0xd8, 255));
}

// A headless start loads the music and, a tenth of a second apart, every effect the launch
// preloads, through the mixer on its silent output; by frame 120 the last one is in. Neither the
// mixer nor its decoders complain about a file.
TEST(DesktopHostTest, HeadlessStartLoadsTheMusicAndThePreloadedEffectsWithoutComplaint) {
    const cooktest::TemporaryFolder folder("desktop-host-sound");
    const std::string log = folder.file("log.txt");
    const std::string command =
        std::string("'") + COOK_DESKTOP_HOST + "' --headless --frames 120 > '" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* complaint : {"cannot load", "sound is off", "mpg123", "Warning:"}) {
        EXPECT_EQ(text.find(complaint), std::string::npos) << complaint << " in:\n" << text;
    }
    EXPECT_NE(text.find("ran 120 frames"), std::string::npos) << text;
}

// --scene NAME opens a sample scene in place of the title once the game has launched (the
// hello-world skeleton scene logs its state table); an unknown name stops the host.
TEST(DesktopHostTest, SceneOptionOpensASampleSceneAndRefusesAnUnknownName) {
    const cooktest::TemporaryFolder folder("desktop-host-scene");
    const std::string log = folder.file("log.txt");
    const auto runWith = [&](const std::string& scene) {
        const std::string command = std::string("'") + COOK_DESKTOP_HOST +
                                    "' --headless --frames 3 --scene " + scene + " > '" + log + "' 2>&1";
        return std::system(command.c_str());
    };
    ASSERT_EQ(runWith("HelloWorld2"), 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("none: {start: idle}"), std::string::npos) << text;

    EXPECT_NE(runWith("NoSuchScene"), 0);
}

} // namespace
