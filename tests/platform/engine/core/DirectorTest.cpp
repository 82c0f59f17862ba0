/*
 * Checks the director's scene stack, the order of work within a frame, its clock and the mapping
 * from frame pixels to design points. Scene changes are requested by a call and carried out at the
 * next frame, so the tests request, step the driver and then compare the journal, in which the
 * recorder nodes note enter and exit under their scene's label. Ending the director is the
 * exception and takes effect at once. The view tests swap in their own view and read sizes and
 * converted points back.
 */
#include "engine/core/Director.h"
#include "Recorder.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

using test::Journal;
using test::RecorderNode;

// The journal comes before the driver so that it is destroyed after it; the recorder nodes hold a
// pointer to it.
class DirectorTest : public ::testing::Test {
protected:
    // A scene holding one recorder node labelled after the scene.
    Scene* makeScene(const std::string& label) {
        Scene* scene = Scene::create();
        scene->addChild(RecorderNode::create(&journal, label));
        return scene;
    }
    Director* director() const { return driver.director(); }

    Journal journal;
    testing::FrameDriver driver;
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    Scene* first = makeScene("first");
    driver.runScene(first);
    Scene* second = makeScene("second");
    director()->replaceScene(second);
    // The call alone changes nothing: the first scene still runs and has not been told to exit.
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(journal, (Journal{"first:enter"}));
    driver.step();
    EXPECT_EQ(director()->getRunningScene(), second);
    // The old scene exits before the new one enters, so the two do not overlap.
    EXPECT_EQ(journal, (Journal{"first:enter", "first:exit", "second:enter"}));
}

// A scene that is replaced again before the frame starts leaves no trace in the journal, neither
// enter nor exit, so its start-up code does not run for nothing.
TEST_F(DirectorTest, SeveralChangesInOneFrameEnterOnlyTheLastScene) {
    driver.runScene(makeScene("first"));
    director()->replaceScene(makeScene("skipped"));
    director()->replaceScene(makeScene("last"));
    driver.step();
    EXPECT_EQ(journal, (Journal{"first:enter", "first:exit", "last:enter"}));
}

// A covered scene is exited but stays on the stack with its children, which is why the marker
// still has its parent and why the base scene enters twice.
TEST_F(DirectorTest, PushExitsTheCoveredSceneAndPopEntersItAgainAsItWas) {
    Scene* base = makeScene("base");
    driver.runScene(base);
    Node* marker = Node::create();
    base->addChild(marker);
    director()->pushScene(makeScene("pushed"));
    driver.step();
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    director()->popScene();
    driver.step();
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(marker->getParent(), base);
    EXPECT_EQ(journal, (Journal{"base:enter", "base:exit", "pushed:enter", "pushed:exit", "base:enter"}));
}

TEST_F(DirectorTest, CoveredSceneReplacedFromThePauseScreenIsCleanedUpWithoutEnteringAgain) {
    // Restart and quit from a pause screen: pop it, then replace the covered game (or pop twice
    // and replace what is below), all in one call-back.
    struct Case {
        const char* name;
        int pops;
    };
    // The stack is menu, game, pause. Restart pops one and replaces the game, leaving menu and
    // next, size 2. Quit pops two and replaces the menu, leaving only next, size 1.
    for (const Case& c : {Case{"restart", 1}, Case{"quit", 2}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        driver.runScene(makeScene("menu"));
        Scene* game = makeScene("game");
        // The reference keeps the player alive after its scene is dropped, so that its actions and
        // timers can still be questioned.
        RefPtr<Node> player(game->getChildren().at(0));
        player->runAction(CallFunc::create([] {})); // a call-back still waiting keeps a hold
        player->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(1.f, 0.f))));
        player->schedule([](float) {}, 0.5f, "clock");
        director()->pushScene(game);
        driver.step();
        director()->pushScene(makeScene("pause"));
        driver.step();
        // The pops and the replace come without a frame between them. If each pop took effect
        // separately, the game would enter again for a moment before being thrown away.
        for (int i = 0; i < c.pops; ++i) {
            director()->popScene();
        }
        director()->replaceScene(makeScene("next"));
        driver.step();
        EXPECT_EQ(director()->getSceneStackSize(), c.pops == 1 ? 2u : 1u);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "game:enter"), 1) << "never entered again";
        EXPECT_EQ(player->getNumberOfRunningActions(), 0u) << "its actions were stopped";
        EXPECT_FALSE(player->isScheduled("clock")) << "its timers were dropped";
        // After a restart this uncovers the menu for the next round. After a quit, next is the
        // only scene left and the pop is refused.
        director()->popScene();
        driver.step();
    }
}

// The stack may not become empty this way: the request is logged and the scene keeps running.
TEST_F(DirectorTest, PoppingTheLastSceneIsRefused) {
    Scene* only = makeScene("only");
    driver.runScene(only);
    director()->popScene();
    driver.step();
    EXPECT_EQ(director()->getRunningScene(), only);
    EXPECT_TRUE(driver.logContains("popScene"));
}

TEST_F(DirectorTest, FrameRunsInputSceneChangeActionsUpdatesTimersQueueRenderInOrder) {
    Journal order;
    Scene* first = Scene::create();
    driver.runScene(first);
    Scene* next = Scene::create();
    auto* probe = RecorderNode::create(nullptr, "probe");
    next->addChild(probe);
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&order](Touch*, Event*) {
        order.push_back("input");
        return false;
    };
    // A fixed priority ties the listener to no node, so it hears the touch whichever scene is
    // running at that moment.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(touch, 1);
    probe->onUpdate = [&order](RecorderNode*) { order.push_back("update"); };
    // The probe belongs to the scene that is still waiting. Its update, timer and action can only
    // run in the coming frame if the scene change happens before them.
    probe->scheduleUpdate();
    // An interval of 0 makes the timer due in the very first frame.
    probe->schedule([&order](float) { order.push_back("timer"); }, 0.f, "timer");
    probe->runAction(CallFunc::create([&order] { order.push_back("action"); }));
    director()->replaceScene(next);
    director()->getScheduler()->runOnFrameLoop([&order] { order.push_back("queue"); });
    // The hook notes which scene it is given, so the last entry also proves that the new scene is
    // the one drawn.
    director()->setRenderHook([&order, next](Node* running, Node*) {
        order.push_back(running == next ? "render next" : "render other");
    });
    driver.touchBegan(Vec2(5.f, 5.f));
    driver.step();
    // The hook refers to locals of this test, while the driver lives on in the fixture, so it is
    // taken out before they go.
    director()->setRenderHook(nullptr);
    EXPECT_EQ(order, (Journal{"input", "action", "update", "timer", "queue", "render next"}));
}

TEST_F(DirectorTest, HeadlessDirectorRunsFramesWithoutARenderer) {
    director()->setRenderHook(nullptr);
    Scene* scene = makeScene("headless");
    driver.runScene(scene);
    driver.step(100);
    // runScene runs one frame itself, which makes 101 with the 100 steps.
    EXPECT_EQ(driver.frames(), 101u);
    EXPECT_EQ(director()->getTotalFrames(), 101u);
}

TEST_F(DirectorTest, FirstDeltaAfterRestartDoesNotCountTheTimeAway) {
    driver.runScene(makeScene("s"));
    std::vector<float> deltas;
    // Registered after the scene is running, so the deltas start with the next frame.
    director()->getScheduler()->scheduleUpdate(
        director()->getRunningScene(), [&deltas](float dt) { deltas.push_back(dt); }, false);
    // mainLoopAt takes a point in time and derives the delta from the frame before. The first
    // delta here depends on the earlier frame and is therefore left unchecked.
    director()->mainLoopAt(10.0);
    director()->mainLoopAt(10.5);
    director()->stopAnimation();
    director()->mainLoopAt(20.0); // stopped: no frame
    director()->startAnimation();
    director()->mainLoopAt(50.0);
    director()->mainLoopAt(50.25);
    // Five calls, four deltas: the one made while stopped ran no frame. The first frame after the
    // restart counts as 0 rather than 50 - 10.5 = 39.5 s, which would make actions and timers leap
    // ahead.
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[1], 0.5f);
    EXPECT_FLOAT_EQ(deltas[2], 0.f);
    EXPECT_FLOAT_EQ(deltas[3], 0.25f);

    // The same with host-measured deltas.
    director()->stopAnimation();
    director()->startAnimation();
    // Even a delta handed in by the host is dropped on the first frame after a restart.
    director()->mainLoop(30.f);
    EXPECT_FLOAT_EQ(deltas.back(), 0.f);
}

TEST_F(DirectorTest, ShowAllFitsTheDesignSizeIntoTheFrame) {
    struct Case {
        Size frame;
        Size design;
        float scale;
        Rect viewPort;
    };
    // Design sizes as the game computes them from the frame's aspect ratio.
    const std::array<Case, 3> cases{{
        {{640.f, 960.f}, {640.f, 960.f}, 1.f, {0.f, 0.f, 640.f, 960.f}},
        {{1536.f, 2048.f}, {720.f, 960.f}, 2048.f / 960.f, {0.f, 0.f, 1536.f, 2048.f}},
        {{1000.f, 1000.f},
         {640.f, 960.f},
         1000.f / 960.f,
         {(1000.f - 640.f * 1000.f / 960.f) / 2.f, 0.f, 640.f * 1000.f / 960.f, 1000.f}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        GLView* view = GLView::createWithFrameSize("test", c.frame);
        view->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        EXPECT_EQ(director()->getWinSize(), c.design);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        Rect vp = view->getViewPortRect();
        EXPECT_NEAR(vp.origin.x, c.viewPort.origin.x, 1e-3f);
        EXPECT_NEAR(vp.size.width, c.viewPort.size.width, 1e-3f);
        EXPECT_NEAR(vp.size.height, c.viewPort.size.height, 1e-3f);
        // The frame's top-left pixel of the view port is the design area's top-left corner.
        Vec2 view00 = view->frameToView(Vec2(vp.origin.x, 0.f));
        EXPECT_NEAR(view00.x, 0.f, 1e-3f);
        // View coordinates run downwards from the top and GL coordinates upwards from the bottom,
        // so y = 0 turns into the full design height.
        EXPECT_NEAR(director()->convertToGL(view00).y, c.design.height, 1e-3f);
    }
}

TEST_F(DirectorTest, ContentScaleFactorScalesThePixelSize) {
    director()->setContentScaleFactor(0.5f);
    // The window is 640 x 960 points, and half of that is expected in pixels.
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(320.f, 480.f));
    // Zero is refused with a log line and the earlier factor stays in force.
    director()->setContentScaleFactor(0.f);
    EXPECT_EQ(director()->getContentScaleFactor(), 0.5f);
    EXPECT_TRUE(driver.logContains("content scale factor"));
}

TEST_F(DirectorTest, TouchesReportedInFramePixelsArriveInDesignPoints) {
    GLView* view = GLView::createWithFrameSize("test", Size(1280.f, 1920.f));
    view->setDesignResolutionSize(640.f, 960.f, ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(view);
    Scene* scene = Scene::create();
    driver.runScene(scene);
    Vec2 seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&seen](Touch* t, Event*) {
        seen = t->getLocation();
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // The frame is twice the design size. The touch at (200, 1520) from the top left becomes (100,
    // 760), and turning y upwards gives 960 - 760 = 200.
    view->handleTouches(EventTouch::EventCode::BEGAN, {{1, Vec2(200.f, 1920.f - 400.f)}});
    driver.step();
    EXPECT_EQ(seen, Vec2(100.f, 200.f));
}

// The running scene is exited within the call itself, without waiting for a frame, and later steps
// no longer count as frames.
TEST_F(DirectorTest, EndExitsTheRunningSceneAndStopsTheLoop) {
    driver.runScene(makeScene("s"));
    director()->end();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(journal, (Journal{"s:enter", "s:exit"}));
    const auto frames = director()->getTotalFrames();
    driver.step(3);
    EXPECT_EQ(director()->getTotalFrames(), frames);
}

} // namespace
} // namespace engine
