#pragma once
// Shared set-up of the pack tests: the engine driven by the test driver, reading its resources from
// the generated pack, with the content scale factor the game sets on Android (0.5: a picture of
// w x h pixels is 2w x 2h points).
#include "PackIndex.h"

#include "engine/core/Director.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace assettest {

class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.frameSize = engine::Size(64.f, 96.f);
        options.resourceRoot = packRoot() + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        driver->director()->setContentScaleFactor(0.5f);
    }
    void TearDown() override { driver.reset(); }

    std::unique_ptr<engine::testing::FrameDriver> driver;
};

} // namespace assettest
