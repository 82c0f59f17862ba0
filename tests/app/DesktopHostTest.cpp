// The desktop host run headless: the game's start-up entry creates the application, its launch
// hook runs the start scene, and the frame the host saves shows that scene.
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

TEST(DesktopHostTest, HeadlessRunStartsTheGameThroughItsEntryAndSavesTheStartScene) {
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
    // The start scene's background, which a host without the game's start-up never draws.
    EXPECT_EQ(frame.pixelAt(5, 5), engine::Color4B(255, 236, 200, 255));
}

} // namespace
