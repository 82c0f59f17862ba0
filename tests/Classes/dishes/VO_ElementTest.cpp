// The fading sprite of the milk shake's scene: its flags, a picture it cannot load, and a fade
// that removes it at opacity 0 unless paused.
#include "dishes/VO_Element.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class VO_ElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        root = engine::Scene::create();
        driver->runScene(root);
        driver->step();
    }
    void TearDown() override { driver.reset(); }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Scene* root = nullptr;
};

TEST_F(VO_ElementTest, StartsShownWithoutAChildAndRefusesAMissingPicture) {
    VO_Element* element = VO_Element::spriteWithFileName("diban.png");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->getShow());
    EXPECT_FALSE(element->getHaveChild());
    EXPECT_EQ(VO_Element::spriteWithFileName("no-such-picture.png"), nullptr);
    EXPECT_EQ(VO_Element::spriteWithFileName(nullptr), nullptr);
}

TEST_F(VO_ElementTest, AFadeLowersTheOpacityByOneATickAndRemovesTheSpriteAtZero) {
    engine::RefPtr<VO_Element> element = VO_Element::spriteWithFileName("diban.png");
    ASSERT_NE(element.get(), nullptr);
    element->setOpacity(30);
    root->addChild(element.get());
    element->startFadeout();
    // 0.01 s ticks: at most one a 1/60 s frame, so 10 frames take at most 10 off.
    driver->step(10);
    EXPECT_GE(element->getOpacity(), 20);
    EXPECT_LT(element->getOpacity(), 30);
    element->pauseFadeout();
    const auto paused = element->getOpacity();
    driver->step(30);
    EXPECT_EQ(element->getOpacity(), paused);
    EXPECT_EQ(element->getParent(), root);
    element->startFadeout();
    driver->step(60);
    EXPECT_EQ(element->getOpacity(), 0);
    EXPECT_EQ(element->getParent(), nullptr);
}

} // namespace
