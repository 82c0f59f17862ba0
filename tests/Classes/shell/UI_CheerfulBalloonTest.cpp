// The cheering balloons: four balloons rising out of the screen in their own times, the delegate
// told once after the fourth (about 1.7 s), touches swallowed meanwhile, and a delegate that
// replaces the scene or removes the balloon layer in its call.
#include "shell/UI_CheerfulBalloon.h"

#include "ShellSceneTest.h"

#include "engine/render/TextureCache.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using shelltest::kOverlayZ;

// Steps a balloon layer through its whole life and checks it through the node tree and the calls
// its delegate receives. The recorder plays the delegate: addBalloons points it at the layer and
// registers it before a frame runs, and its call counts itself, notes whether the pop layer is
// still attached and then runs an optional hook. The tests read these notes after stepping the
// driver, because balloons, removal and call-back advance only with its frames. The fixture's
// touch counter shows whether taps got past the pop layer.
struct BalloonRecorder : UI_CheerfulBalloonDelegate {
    void CheerfulBalloonActionEnd() override {
        ++calls;
        // Sampled before the hook runs, since a hook may remove the very nodes looked at here.
        popLayerPresentWhenCalled = balloons->getBalloonPopLayer() != nullptr &&
                                    balloons->getBalloonPopLayer()->getParent() == balloons;
        if (then) {
            then();
        }
    }
    // Has to be set before the balloons end: the call-back dereferences it without a null check.
    // addBalloons sets it.
    UI_CheerfulBalloon* balloons = nullptr;
    int calls = 0;
    bool popLayerPresentWhenCalled = false;
    // Empty unless a test sets it, and tested before use because calling an empty std::function
    // throws.
    std::function<void()> then;
};

class CheerfulBalloonTest : public shelltest::ShellSceneTest {
protected:
    // Passing nullptr leaves the layer without a delegate, which is a case of its own below.
    UI_CheerfulBalloon* addBalloons(BalloonRecorder* recorder) {
        UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create();
        if (recorder != nullptr) {
            recorder->balloons = balloons;
            balloons->setCheerfulBalloonDelegate(recorder);
        }
        scene->addChild(balloons, kOverlayZ);
        return balloons;
    }
    // The balloons in creation order.
    static std::vector<engine::RefPtr<engine::Node>> balloonsOf(UI_CheerfulBalloon* layer) {
        // Counted references keep each balloon readable after it has left the tree, so a test can
        // still ask for its parent.
        std::vector<engine::RefPtr<engine::Node>> balloons;
        for (engine::Node* child : layer->getBalloonPopLayer()->getChildren()) {
            balloons.emplace_back(child);
        }
        return balloons;
    }
};

TEST_F(CheerfulBalloonTest, FourBalloonsRiseOutOfTheScreenAndTheDelegateIsToldOnceAfterTheFourth) {
    BalloonRecorder recorder;
    UI_CheerfulBalloon* layer = addBalloons(&recorder);
    EXPECT_EQ(effectsPlayed("cheer.mp3"), 1);
    EXPECT_FALSE(layer->getBalloonPopLayer()->getIsSelfDismiss());
    const std::vector<engine::RefPtr<engine::Node>> balloons = balloonsOf(layer);
    ASSERT_EQ(balloons.size(), 4u);

    struct Expected {
        float x;
        const char* picture;
        float endsAt; // wait + rise time
    };
    // The balloons do not end in creation order: the third goes first at 1.3 s and the fourth last
    // at 1.7 s, which is also when the delegate is told.
    const std::array<Expected, 4> expected = {{
        {0.14f * 640.f, "common/ui_qiqiu_1.png", 1.5f},
        {0.35f * 640.f, "common/ui_qiqiu_3.png", 1.5f},
        {0.6f * 640.f, "common/ui_qiqiu_5.png", 1.3f},
        {0.86f * 640.f, "common/ui_qiqiu_7.png", 1.7f},
    }};
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        SCOPED_TRACE("balloon " + std::to_string(i + 1));
        // With the anchor at the top middle, y = -100 puts the balloon's upper edge 100 points
        // below the screen, so it starts out of sight.
        EXPECT_EQ(balloons[i]->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
        EXPECT_EQ(balloons[i]->getPosition(), engine::Vec2(expected[i].x, -100.f));
        EXPECT_EQ(static_cast<engine::Sprite*>(balloons[i].get())->getTexture(),
                  cache->addImage(expected[i].picture));
    }

    // Balloon 1 halfway up at 1.0 s: from -100 to 960 + its 150 points of height.
    driver->stepSeconds(1.0f);
    driver->step(); // an action's first frame shows its start
    // The target is 505. The other half of the way, 605 points, takes the 30 frames up to 1.5 s,
    // about 20 points a frame, so a tolerance of 12 is roughly half a frame.
    EXPECT_NEAR(balloons[0]->getPositionY(), -100.f + 0.5f * 1210.f, 12.f);

    // Zero stands for "not yet", so only the first frame that shows an end is noted, here and for
    // toldAt.
    std::array<float, 4> endedAt{};
    float toldAt = 0.f;
    // Starts one frame past 1.0 s to count the extra step taken above.
    float seconds = 1.0f + 1.f / 60.f;
    while (seconds < 2.5f) {
        driver->step();
        seconds += 1.f / 60.f;
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            if (endedAt[i] == 0.f && balloons[i]->getParent() == nullptr) {
                endedAt[i] = seconds;
            }
        }
        if (toldAt == 0.f && recorder.calls > 0) {
            toldAt = seconds;
        }
    }
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        SCOPED_TRACE("balloon " + std::to_string(i + 1));
        // 2.5 frames are about 0.042 s, well under the 0.2 s between the different end times, so
        // an end in another balloon's time would fail.
        EXPECT_NEAR(endedAt[i], expected[i].endsAt, 2.5f / 60.f);
    }
    // The loop ran 0.8 s beyond the last end, long enough for a repeated call to be counted.
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_NEAR(toldAt, 1.7f, 2.5f / 60.f);
    EXPECT_TRUE(recorder.popLayerPresentWhenCalled) << "told before the pop layer goes";
    EXPECT_EQ(layer->getBalloonPopLayer(), nullptr);
    EXPECT_EQ(layer->getEndedBalloonCount(), 4);
    EXPECT_EQ(layer->getParent(), scene) << "the empty layer stays";
}

TEST_F(CheerfulBalloonTest, TouchesWhileRisingReachNothingBelowAndDoNotCloseThePopLayer) {
    BalloonRecorder recorder;
    UI_CheerfulBalloon* layer = addBalloons(&recorder);
    // Two opposite corners and the centre of the 640 x 960 screen, so the claim is not limited to
    // the balloons' own places.
    for (const engine::Vec2 point :
         {engine::Vec2(10.f, 10.f), engine::Vec2(320.f, 480.f), engine::Vec2(630.f, 950.f)}) {
        driver->tap(point);
    }
    EXPECT_EQ(touchesBelow, 0);
    ASSERT_NE(layer->getBalloonPopLayer(), nullptr);
    EXPECT_EQ(layer->getBalloonPopLayer()->getParent(), layer);
    driver->stepSeconds(2.f);
    driver->tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 1) << "the scene below is free again once the pop layer is gone";
}

TEST_F(CheerfulBalloonTest, WithoutADelegateThePopLayerStaysAndKeepsSwallowingTouches) {
    UI_CheerfulBalloon* layer = addBalloons(nullptr);
    driver->stepSeconds(2.f);
    // The ends are counted without a delegate too; what does not happen then is the removal of the
    // pop layer, which stays behind empty.
    EXPECT_EQ(layer->getEndedBalloonCount(), 4);
    ASSERT_NE(layer->getBalloonPopLayer(), nullptr);
    EXPECT_TRUE(layer->getBalloonPopLayer()->getChildren().empty());
    driver->tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(CheerfulBalloonTest, ADelegateMayReplaceTheSceneOrRemoveTheBalloonLayerInItsCall) {
    struct Case {
        const char* what;
        std::function<void(UI_CheerfulBalloon*)> then;
    };
    const std::array<Case, 3> cases = {{
        {"replaces the scene",
         [](UI_CheerfulBalloon*) { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }},
        {"removes the balloon layer", [](UI_CheerfulBalloon* balloons) { balloons->removeFromParent(); }},
        {"removes the balloon layer's children",
         [](UI_CheerfulBalloon* balloons) { balloons->removeAllChildren(); }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own running scene, since the case before may have replaced or
        // emptied the last one.
        scene = engine::Scene::create();
        driver->runScene(scene);
        BalloonRecorder recorder;
        UI_CheerfulBalloon* layer = addBalloons(&recorder);
        // Set after addBalloons because the hook needs the layer; nothing has been stepped yet, so
        // the call cannot come earlier.
        recorder.then = [&c, layer] { c.then(layer); };
        // Runs about 0.3 s past the call, so frames after the hook's removal are exercised as
        // well. From here the layer may be gone and only the recorder is read.
        driver->stepSeconds(2.f);
        EXPECT_EQ(recorder.calls, 1);
    }
}

} // namespace
