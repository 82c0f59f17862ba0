#pragma once
// A fixture holding a dish's cook skeleton as the pack ships it, on a drawing frame driver, with
// the checks every dish's skeleton test makes: the animations and bones its scene names are there
// and last, and the cook is drawn where her scene stands her.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace cooktest {

class DishCookSkeletonTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // The skeleton's files, loaded at `scale`.
    DishCookSkeletonTest(const char* json, const char* atlas, float scale = 0.9f)
        : json_(json), atlas_(atlas), scale_(scale) {}

    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = true;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        cook = engine::spine::SkeletonAnimation::create(json_, atlas_, scale_);
        ASSERT_NE(cook.get(), nullptr);
    }
    void TearDown() override {
        cook = nullptr;
        driver.reset();
    }

    [[nodiscard]] const engine::spine::Animation* animation(const char* name) const {
        return cook->getSkeleton().getData().findAnimation(name);
    }
    // Every animation is there and lasts; stops (fatally) at the first missing one.
    template <class Names> void expectAnimationsLast(const Names& names) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const engine::spine::Animation* found = animation(name);
            ASSERT_NE(found, nullptr);
            EXPECT_GT(found->getDuration(), 0.f);
        }
    }
    void expectBones(std::initializer_list<const char*> bones) {
        for (const char* bone : bones) {
            EXPECT_NE(cook->findBone(bone), nullptr) << bone;
        }
    }

    // The cook alone on a running scene at `position`, looping `idle` on `track`, one frame drawn.
    void drawCook(engine::Vec2 position, const char* idle, int track = 0) {
        engine::Scene* scene = engine::Scene::create();
        cook->setPosition(position);
        scene->addChild(cook.get());
        cook->setAnimation(track, idle, true);
        cook->update(0.f);
        driver->runScene(scene);
        driver->step();
    }
    // The drawn frame differs from its empty corner at each point (design points, y up; the frame
    // is 640 x 960). The frame goes to the PNG file the environment variable `pngVariable` names,
    // when it is set.
    void expectDrawnAt(std::initializer_list<engine::Vec2> points, const char* pngVariable) {
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        ASSERT_GT(frame.width(), 0);
        if (const char* file = std::getenv(pngVariable)) {
            frame.savePng(file);
        }
        const engine::Color4B empty = frame.pixelAt(5, 5);
        for (const engine::Vec2 point : points) {
            SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
            const engine::Color4B pixel =
                frame.pixelAt(static_cast<int>(point.x), static_cast<int>(960.f - point.y));
            EXPECT_FALSE(pixel.r == empty.r && pixel.g == empty.g && pixel.b == empty.b);
        }
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::RefPtr<engine::spine::SkeletonAnimation> cook;

private:
    const char* json_;
    const char* atlas_;
    float scale_;
};

} // namespace cooktest
