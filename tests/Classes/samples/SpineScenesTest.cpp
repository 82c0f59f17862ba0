// The skeleton test scenes run headless over the generated asset pack: the queued walk, jump and
// run of the boy with its cross-fades, log lines and gun-tip picture; the swimmer's skin and
// stroke buttons; the hug with its random dresses; the debug toggle; the slider and the crank that
// drive "run" by hand; and a screen of each.
#include "ScreenShots.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/Random.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/testing/FrameDriver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "samples/SampleScenes.h"
#include "samples/SpineTestA.h"
#include "samples/SpineTestB.h"
#include "samples/SpineTestC.h"
#include "samples/SpineTestD.h"
#include "samples/SpineTestE.h"
#include "template/KXDesignSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::spine::SkeletonAnimation;
using engine::spine::TrackEntry;

// Drives skeleton scenes frame by frame and compares the node's track, bones, attachments and log
// lines with figures worked out from the animations. The base fixture owns the driver and supplies
// the helpers: run() shows a scene and returns its layer, trackTime() and linesStartingWith() read
// results, and dragThrough() plays a gesture with frames in between. The slider and crank fixtures
// build on it, and their tests call open() first, because it fills the pointers and measures the
// other helpers use. Those pointers are borrowed from the running scene and are good only while it
// lives.
constexpr float kPi = 3.14159265f;

class SpineScenes : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = true;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        engine::Random::setSeed(7);
        // kSizeDevice is a global that the slider tests overwrite, so its value is kept for
        // TearDown.
        savedDesignSize = kSizeDevice;
    }
    void TearDown() override {
        // Put back here and not at the end of a test, so that a failed ASSERT cannot leave a
        // changed design width to the tests that follow.
        kSizeDevice = savedDesignSize;
        driver.reset();
    }

    // Runs the scene and returns its layer of class T.
    template <class T> T* run(engine::Scene* scene) {
        // This already plays one frame, so the layer has been updated once when it is returned.
        // Tests that need the pose before any frame take the layer from the scene instead.
        driver->runScene(scene);
        for (engine::Node* child : driver->runningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // The log lines that start with `prefix`, in order.
    [[nodiscard]] std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : driver->logLines()) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a plain "starts with" test. Text after the prefix is allowed, so "0 end" would
            // also pick up a longer line beginning that way.
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Seconds played by the current entry of track 0, or -1 when the track is empty, which no real
    // time can equal. A difference of two readings means something only while the same entry is
    // current, since a new entry counts from 0 again.
    [[nodiscard]] static float trackTime(SkeletonAnimation* node) {
        const TrackEntry* entry = node->getCurrent(0);
        return entry != nullptr ? entry->getTrackTime() : -1.f;
    }

    // A drag along the points (a frame after each): began at the first, moved through the rest,
    // ended at the last.
    void dragThrough(const std::vector<Vec2>& points) {
        // Needs at least one point, because front() and back() of an empty vector are undefined. A
        // single point gives a press and a release without a move.
        driver->touchBegan(points.front());
        driver->step();
        for (size_t i = 1; i < points.size(); ++i) {
            driver->touchMoved(points[i]);
            driver->step();
        }
        driver->touchEnded(points.back());
        driver->step();
    }

    // Held by pointer so that the missing-skeleton test can swap in a driver with another resource
    // root.
    std::unique_ptr<engine::testing::FrameDriver> driver;
    engine::Size savedDesignSize;
};

// ---- shared by the skeleton scenes --------------------------------------------------------

TEST_F(SpineScenes, EveryScenePlaysItsSkeletonAndOpensByName) {
    struct Case {
        const char* name;
        const char* animation;
        // False where the node's own update is switched off and a gesture has to advance it.
        bool playsByItself;
    };
    for (const Case& c : {Case{"SpineTestA", "walk", true}, Case{"SpineTestB", "yongyi_0_normal", true},
                          Case{"SpineTestC", "hug", true}, Case{"SpineTestD", "run", false},
                          Case{"SpineTestE", "run", false}}) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = samples::createSampleScene(c.name);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildren().size(), 1u);
        driver->runScene(scene);
        SkeletonAnimation* node = nullptr;
        for (engine::Node* child : scene->getChildren().at(0)->getChildren()) {
            node = node != nullptr ? node : dynamic_cast<SkeletonAnimation*>(child);
        }
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->isUpdateScheduled(), c.playsByItself);
        // Read after runScene(), so the frame played there does not count among the 30 below.
        const float before = trackTime(node);
        driver->step(30);
        ASSERT_NE(node->getCurrent(0), nullptr);
        EXPECT_EQ(node->getCurrent(0)->getAnimationName(), c.animation);
        EXPECT_TRUE(node->getCurrent(0)->isLooping());
        if (c.playsByItself) {
            // At 60 frames a second this is 0.5 s. That is well inside the first entry of
            // SpineTestA, whose walk lasts 3 s, so both readings come from the same entry there.
            EXPECT_NEAR(trackTime(node) - before, 30 * driver->frameDelta(), 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(trackTime(node), 0.f) << "only the player's gesture advances it";
        }
        EXPECT_TRUE(driver->logContains(std::string("0 start: ") + c.animation));
    }
}

TEST_F(SpineScenes, AMissingSkeletonLeavesAnEmptySceneWithALogLine) {
    // The path has to be read while the first driver still exists, as it is let go a few lines
    // below.
    const std::string empty = driver->writablePath() + "no-assets/";
    std::filesystem::create_directories(empty);
    engine::testing::DriverOptions options;
    options.resourceRoot = empty;
    // Assigning the new driver directly would build it while the old one was still alive, since
    // the right-hand side is evaluated first.
    driver.reset();
    driver = std::make_unique<engine::testing::FrameDriver>(options);
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case& c :
         {Case{"SpineTestA", "ipad/armature/spineboy.json"},
          Case{"SpineTestB", "Skeletal_animation/swim/skeleton.json"},
          Case{"SpineTestC", "ipad/armature/skeleton_2.json"}, Case{"SpineTestD", "armature/spineboy.json"},
          Case{"SpineTestE", "armature/spineboy.json"}}) {
        SCOPED_TRACE(c.name);
        driver->clearLog();
        engine::Scene* scene = samples::createSampleScene(c.name);
        ASSERT_NE(scene, nullptr);
        // A failed load still yields a scene, only one without a layer, so taking its first child
        // without a check would fail here.
        EXPECT_TRUE(scene->getChildren().empty());
        EXPECT_TRUE(
            driver->logContains(std::string(c.name) + ": the skeleton " + c.file + " cannot be loaded"));
        // The empty scene must also get through its frames, not just be created.
        driver->runScene(scene);
        driver->step(3);
    }
}

TEST_F(SpineScenes, TheHandDrivenScenesShowTheFirstPoseOfRunBeforeAnyFrame) {
    // "run" leans the chest 14 degrees forward from its first key on; the node's own update is off,
    // so only the advance by 0 s in init can have put it there.
    for (const char* name : {"SpineTestD", "SpineTestE"}) {
        SCOPED_TRACE(name);
        engine::Scene* scene = samples::createSampleScene(name);
        ASSERT_EQ(scene->getChildren().size(), 1u);
        SkeletonAnimation* node = nullptr;
        if (auto* d = dynamic_cast<SpineTestD*>(scene->getChildren().at(0))) {
            node = d->getSkeletonNode();
        } else if (auto* e = dynamic_cast<SpineTestE*>(scene->getChildren().at(0))) {
            node = e->getSkeletonNode();
        }
        ASSERT_NE(node, nullptr);
        engine::spine::Bone* chest = node->findBone("chest");
        ASSERT_NE(chest, nullptr);
        // The bone's data holds the setup angle and the key is an offset from it. The forward lean
        // counts as negative, so the expected angle is the setup angle less 14.
        EXPECT_NEAR(chest->rotation, chest->getData().rotation - 14.f, 1e-3f);
        // An advance by 0 s applies the first key without using up any play time, so the first
        // gesture still starts at the beginning of "run".
        EXPECT_FLOAT_EQ(trackTime(node), 0.f);
    }
}

TEST_F(SpineScenes, TapsCycleTheDebugDrawingAndTheTimeScale) {
    struct State {
        bool bones;
        float timeScale;
    };
    // Plain -> bones -> bones slowed -> plain -> bones again.
    const std::vector<State> afterTaps = {{true, 1.f}, {true, 0.3f}, {false, 1.f}, {true, 1.f}};
    for (const char* name : {"SpineTestA", "SpineTestC"}) {
        SCOPED_TRACE(name);
        engine::Scene* scene = samples::createSampleScene(name);
        // Each name gets a new scene, so the cycle starts from plain again.
        driver->runScene(scene);
        SkeletonAnimation* node = nullptr;
        if (auto* a = dynamic_cast<SpineTestA*>(scene->getChildren().at(0))) {
            node = a->getSkeletonNode();
        } else if (auto* c = dynamic_cast<SpineTestC*>(scene->getChildren().at(0))) {
            node = c->getSkeletonNode();
        }
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->getDebugBonesEnabled());
        EXPECT_FLOAT_EQ(node->getTimeScale(), 1.f);
        for (const State& expected : afterTaps) {
            driver->tap(Vec2(100.f, 500.f));
            EXPECT_EQ(node->getDebugBonesEnabled(), expected.bones);
            EXPECT_FLOAT_EQ(node->getTimeScale(), expected.timeScale);
        }
        // A time scale that is not exactly 1 while bones are drawn goes back to plain.
        node->setTimeScale(0.999f);
        // The node stands at bones with 0.999 here. Only a scale of exactly 1 leads on to the
        // slowed state, so this tap ends the cycle and sets the scale back to 1.
        driver->tap(Vec2(100.f, 500.f));
        EXPECT_FALSE(node->getDebugBonesEnabled());
        EXPECT_FLOAT_EQ(node->getTimeScale(), 1.f);
        // The slowed state plays at 0.3 of the frame time.
        driver->tap(Vec2(100.f, 500.f));
        // From plain, the first tap turns the bones on at normal speed and this second one slows
        // them.
        driver->tap(Vec2(100.f, 500.f));
        const float before = trackTime(node);
        driver->step(10);
        // Ten frames at 60 a second with scale 0.3 add 0.05 s to the track.
        EXPECT_NEAR(trackTime(node) - before, 10 * driver->frameDelta() * 0.3f, 1e-4f);
    }
}

// ---- SpineTestA ---------------------------------------------------------------------------

TEST_F(SpineScenes, TestAPlaysItsQueueWithCrossFadesAndEndsRunning) {
    SpineTestA* layer = run<SpineTestA>(SpineTestA::createScene());
    ASSERT_NE(layer, nullptr);
    SkeletonAnimation* node = layer->getSkeletonNode();
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_TRUE(driver->logContains("0 start: walk"));

    // Each entry takes over at the queue's delays: "jump" after 3 s of walking, the entries
    // queued with delay 0 when the one before is 0.2 s (the mix) from its end, "walk" after 5 s
    // of running. Durations: walk 1 s, jump 1 s, run 0.6 s.
    struct Start {
        const char* animation;
        float at; // seconds since the scene started
        bool loop;
    };
    // Each start follows from the one before. The first run starts at 3.0 + 1.0 - 0.2 = 3.8 s, and
    // the walk 5 s later at 8.8 s. The next run comes at 8.8 + 1.0 - 0.2 = 9.6 s and, being 0.6 s
    // long, gives way at 9.6 + 0.6 - 0.2 = 10.0 s. The last two add 0.8 s each. A change of the
    // mix time or of an animation's length shifts all the starts that depend on it.
    const std::vector<Start> expected = {
        {"jump", 3.0f, false},  {"run", 3.8f, true},    {"walk", 8.8f, false}, {"run", 9.6f, false},
        {"jump", 10.0f, false}, {"walk", 10.8f, false}, {"run", 11.6f, true}};
    std::vector<Start> seen;
    const TrackEntry* current = node->getCurrent(0);
    float elapsed = driver->frameDelta(); // runScene stepped one frame
    const float frame = driver->frameDelta();
    // Runs more than 3 s beyond the last expected start, so an entry too many would be seen and
    // fail the size check.
    while (elapsed < 15.f) {
        driver->step();
        elapsed += frame;
        // Tells a change by the entry and not by its name, so an animation queued twice in a row
        // would count as two starts.
        if (node->getCurrent(0) != current) {
            current = node->getCurrent(0);
            ASSERT_NE(current, nullptr);
            seen.push_back({current->getAnimationName().c_str(), elapsed, current->isLooping()});
            EXPECT_FLOAT_EQ(current->getMixDuration(), 0.2f) << current->getAnimationName();
        }
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(seen[i].animation, expected[i].animation) << i;
        // A start shows only at the end of a frame, so it can be seen up to one frame late; the
        // extra half leaves room for rounding in the summed time.
        EXPECT_NEAR(seen[i].at, expected[i].at, frame * 1.5f) << i;
        EXPECT_EQ(seen[i].loop, expected[i].loop) << i;
    }
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "run");
    EXPECT_TRUE(node->getCurrent(0)->isLooping());

    // "jumped!" once, when the first jump starts, just before the node's own start line.
    const std::vector<std::string>& log = driver->logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "jumped!"), 1);
    const auto jumped = std::find(log.begin(), log.end(), "jumped!");
    ASSERT_NE(jumped, log.end());
    // Makes sure a line follows before the next check reads it.
    ASSERT_NE(jumped + 1, log.end());
    EXPECT_EQ(*(jumped + 1), "0 start: jump");
    // The first walk started before the loop and is not in the table: 1 + 7 = 8 start lines.
    EXPECT_EQ(linesStartingWith("0 start: ").size(), 1u + expected.size());
}

TEST_F(SpineScenes, TestALogsTheSkeletonsEventsEndsAndCompletions) {
    SpineTestA* layer = run<SpineTestA>(SpineTestA::createScene());
    ASSERT_NE(layer, nullptr);
    // Long enough for three rounds of the walk, the jump that starts at 3.0 s and the cross-fade
    // into the run from 3.8 to 4.0 s. The run itself goes on to 8.8 s, so its end is not yet in
    // the log.
    driver->stepSeconds(4.5f);
    // The walk's footsteps (the event's own integer and float, the key's string), its loop ends,
    // and the jump's landing with the key's own values.
    EXPECT_TRUE(driver->logContains("0 event: footstep, 1, 0.500000, front"));
    EXPECT_TRUE(driver->logContains("0 event: footstep, 1, 0.500000, back"));
    // The number counts finished rounds of the looping walk, which is 1 s long.
    EXPECT_TRUE(driver->logContains("0 complete: 1"));
    EXPECT_TRUE(driver->logContains("0 complete: 2"));
    EXPECT_TRUE(driver->logContains("0 event: footstep, 2, 1.000000, land"));
    const std::vector<std::string> ends = linesStartingWith("0 end");
    EXPECT_EQ(ends, (std::vector<std::string>{"0 end", "0 end"})) << "walk and jump have ended";
}

TEST_F(SpineScenes, TestAKeepsThePictureOnTheGunTipThroughTheQueue) {
    SpineTestA* layer = run<SpineTestA>(SpineTestA::createScene());
    ASSERT_NE(layer, nullptr);
    engine::spine::Bone* tip = layer->getGunTipBone();
    engine::Sprite* sprite = layer->getGunTipSprite();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(sprite, nullptr);
    // As a child of the skeleton node the sprite shares the skeleton's space, so the bone's world
    // coordinates can serve as its position unconverted.
    EXPECT_EQ(sprite->getParent(), layer->getSkeletonNode());
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);

    // The layer's update runs before the skeleton's in each frame, so the picture sits where the
    // tip was at the end of the frame before. Through every change of animation and cross-fade
    // (to 12 s) the picture keeps to the tip and the tip moves.
    Vec2 tipBefore(tip->getWorldX(), tip->getWorldY());
    // Length of the tip's path. Without it the position checks would also pass for a tip that
    // never moved.
    float travelled = 0.f;
    // 720 frames at 60 a second reach 12 s, just past the last change of animation at 11.6 s.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        driver->step();
        // Compares with the tip of the frame before. If the skeleton were updated ahead of the
        // layer, the picture would sit on the new tip and this would fail while the tip moves.
        EXPECT_NEAR(sprite->getPosition().x, tipBefore.x, 1e-3f) << frame;
        EXPECT_NEAR(sprite->getPosition().y, tipBefore.y, 1e-3f) << frame;
        const Vec2 tipNow(tip->getWorldX(), tip->getWorldY());
        travelled += std::hypot(tipNow.x - tipBefore.x, tipNow.y - tipBefore.y);
        // Moved on only after the checks, which need the older position.
        tipBefore = tipNow;
    }
    EXPECT_GT(travelled, 500.f);
}

TEST_F(SpineScenes, TestAScreens) {
    SpineTestA* layer = run<SpineTestA>(SpineTestA::createScene());
    ASSERT_NE(layer, nullptr);
    driver->stepSeconds(0.4f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-a"));
    driver->tap(Vec2(100.f, 500.f));
    // Brings the scene to a little over 3.6 s, inside the first jump, which runs from 3.0 to 3.8
    // s. The one tap before it turned the bones on without slowing the time.
    driver->stepSeconds(3.2f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-a-bones-jump"));
}

// ---- SpineTestB ---------------------------------------------------------------------------

engine::Menu* firstMenu(engine::Node* layer) {
    // Looks at direct children only, in order, and gives null when none is a menu, so callers
    // assert the result.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
            return menu;
        }
    }
    return nullptr;
}

TEST_F(SpineScenes, TestBWearsSkinRw1AndStartsInItsFirstPose) {
    // The scene is built but not yet run, so the skin and the pose checked below come from
    // creation alone.
    engine::Scene* scene = SpineTestB::createScene();
    auto* layer = dynamic_cast<SpineTestB*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    SkeletonAnimation* node = layer->getSkeletonNode();
    engine::spine::Skeleton& skeleton = node->getSkeleton();
    ASSERT_NE(skeleton.getSkin(), nullptr);
    EXPECT_EQ(skeleton.getSkin()->getName(), "rw1");
    // The slots show rw1's attachments (the skeleton has a second skin whose suit is green).
    const engine::spine::Skin* rw1 = skeleton.getData().findSkin("rw1");
    ASSERT_NE(rw1, nullptr);
    const int trunk = skeleton.getData().findSlotIndex("trunk");
    // Both skins hold an attachment named "suit" for this slot, so the name cannot tell them
    // apart; the pointers can.
    EXPECT_EQ(node->findSlot("trunk")->getAttachment(), rw1->getAttachment(trunk, "suit"));
    EXPECT_NE(node->findSlot("trunk")->getAttachment(),
              skeleton.getData().findSkin("rw2")->getAttachment(trunk, "suit"));

    // Before any frame the float's first pose is on (it holds the near arm 20 degrees off its
    // setup angle).
    engine::spine::Bone* arm = node->findBone("near_arm");
    ASSERT_NE(arm, nullptr);
    // Like the chest of the running boy, the arm is keyed as an offset from its setup angle, here
    // 20 degrees to the negative side.
    EXPECT_NEAR(arm->rotation, arm->getData().rotation - 20.f, 1e-3f);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "yongyi_0_normal");
    EXPECT_FLOAT_EQ(node->getPosition().y, 300.f);

    driver->runScene(scene);
    driver->step(20);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-b"));
}

TEST_F(SpineScenes, TestBButtonsShowTheStrokeNamesAndSwitchTheStroke) {
    SpineTestB* layer = run<SpineTestB>(SpineTestB::createScene());
    ASSERT_NE(layer, nullptr);
    engine::Menu* menu = firstMenu(layer);
    ASSERT_NE(menu, nullptr);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(menu->getPosition().y, window.height - 140);
    // Above the default order of 0, so the buttons stay in front of siblings left at that order.
    EXPECT_EQ(menu->getLocalZOrder(), 1);

    struct Button {
        const char* text;
        const char* stroke;
    };
    // The place in this list is also the item's tag, by which the callback picks the stroke. A new
    // button has to keep list, tags and strokes in step.
    const std::vector<Button> buttons = {{"自由泳", "swim_ziyouyong"},
                                         {"蛙泳", "swim_wayong"},
                                         {"仰泳", "swim_yangyong"},
                                         {"蝶泳", "swim_dieyong"}};
    ASSERT_EQ(menu->getChildren().size(), buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i].text);
        auto* item = dynamic_cast<engine::MenuItemLabel*>(menu->getChildren().at(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), static_cast<int>(i));
        engine::Label* label = nullptr;
        for (engine::Node* part : item->getChildren()) {
            label = label != nullptr ? label : dynamic_cast<engine::Label*>(part);
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), buttons[i].text);
        // The CJK glyphs are drawn (each a full em wide), not missing-glyph boxes.
        const float chars = static_cast<float>(engine::decodeUtf8(buttons[i].text).size());
        // The characters are counted after decoding, because each takes three bytes in UTF-8. The
        // first text has 3 characters, so its label must be wider than 3 * 32 * 0.9 = 86.4 points.
        EXPECT_GT(label->getContentSize().width, chars * 32.f * 0.9f);

        driver->tap(item->convertToWorldSpace(
            Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2)));
        const TrackEntry* entry = layer->getSkeletonNode()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), buttons[i].stroke);
        EXPECT_TRUE(entry->isLooping());
        EXPECT_TRUE(driver->logContains(std::string("0 start: ") + buttons[i].stroke));
    }

    driver->stepSeconds(0.3f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-b-butterfly"));

    // A sender with another tag only resets the pose.
    const TrackEntry* before = layer->getSkeletonNode()->getCurrent(0);
    // The node has no parent to own it, so the RefPtr keeps it alive for the call.
    engine::RefPtr<engine::Node> other(engine::Node::create());
    // The first value past the four buttons, whose tags run from 0 to 3.
    other->setTag(4);
    layer->menuChangeClothesCallback(other.get());
    // The same entry shows that the stroke plays on and was not restarted.
    EXPECT_EQ(layer->getSkeletonNode()->getCurrent(0), before);
}

TEST_F(SpineScenes, TestBEveryStrokeStartsFromTheSetupPose) {
    SpineTestB* layer = run<SpineTestB>(SpineTestB::createScene());
    ASSERT_NE(layer, nullptr);
    SkeletonAnimation* node = layer->getSkeletonNode();
    engine::spine::Bone* trunk = node->findBone("trunk");
    ASSERT_NE(trunk, nullptr);
    // Plain nodes do as senders, since the callback goes by the tag. This allows checks right
    // after the call, before a frame has applied the new stroke.
    engine::RefPtr<engine::Node> backstroke(engine::Node::create());
    backstroke->setTag(2);
    engine::RefPtr<engine::Node> freestyle(engine::Node::create());
    freestyle->setTag(0);

    // The backstroke turns the swimmer over (the trunk's y scale is -1 while it plays).
    layer->menuChangeClothesCallback(backstroke.get());
    driver->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(trunk->scaleY, -1.f);
    const float played = trackTime(node);
    // Makes sure the stroke is well under way; otherwise the zero expected after the second call
    // would prove little.
    EXPECT_GT(played, 0.4f);

    // The same button again restarts the stroke from the setup pose.
    layer->menuChangeClothesCallback(backstroke.get());
    // No frame has run since the call, so the bone shows the bare setup pose: scale 1 and its
    // setup angle.
    EXPECT_FLOAT_EQ(trunk->scaleY, 1.f);
    EXPECT_FLOAT_EQ(trunk->rotation, trunk->getData().rotation);
    EXPECT_FLOAT_EQ(trackTime(node), 0.f);
    driver->step();
    // One frame is enough to apply the backstroke again, which shows that the restart really
    // plays.
    EXPECT_FLOAT_EQ(trunk->scaleY, -1.f);

    // The freestyle does not key the trunk's scale: the reset turns the swimmer back.
    layer->menuChangeClothesCallback(freestyle.get());
    driver->stepSeconds(0.5f);
    // An animation writes only the values it has keys for. Without the reset the -1 left by the
    // backstroke would stay and the swimmer would do the freestyle upside down.
    EXPECT_FLOAT_EQ(trunk->scaleY, 1.f);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "swim_ziyouyong");
}

// ---- SpineTestC ---------------------------------------------------------------------------

TEST_F(SpineScenes, TestCPutsARandomDressOnEachTap) {
    SpineTestC* layer = run<SpineTestC>(SpineTestC::createScene());
    ASSERT_NE(layer, nullptr);
    SkeletonAnimation* node = layer->getSkeletonNode();
    engine::spine::Slot* dress = node->findSlot("dress_5");
    ASSERT_NE(dress, nullptr);
    ASSERT_NE(dress->getAttachment(), nullptr);
    EXPECT_EQ(dress->getAttachment()->getName(), "dress_1");
    ASSERT_NE(firstMenu(layer), nullptr) << "the close button";
    driver->stepSeconds(0.9f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-c"));

    // The dresses follow the seeded source: the same seed, the same dresses.
    constexpr int kTaps = 12;
    // The expected list is drawn first from the same seed. That works because a tap takes exactly
    // one number from the source; one more draw during a tap or a frame would shift the dresses
    // after it.
    engine::Random::setSeed(2024);
    std::vector<std::string> expected;
    for (int i = 0; i < kTaps; ++i) {
        expected.push_back(SpineTestC::dressFor(engine::Random::nextInt31()));
    }
    // Sets the source back to the start of the same sequence, which the loop above has used up.
    engine::Random::setSeed(2024);
    std::vector<std::string> worn;
    for (int i = 0; i < kTaps; ++i) {
        driver->tap(Vec2(500.f, 700.f));
        ASSERT_NE(dress->getAttachment(), nullptr);
        worn.push_back(dress->getAttachment()->getName());
        // The named dress is the one shown, a repeat included.
        EXPECT_EQ(dress->getAttachment(),
                  node->getSkeleton().getAttachment(dress->getData().index, worn.back()));
    }
    EXPECT_EQ(worn, expected);
    // The comparison above would also hold if dressFor() gave the same dress for any number; this
    // rules that out.
    EXPECT_GE(std::set<std::string>(worn.begin(), worn.end()).size(), 3u) << "a few different dresses";
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "hug") << "the hug goes on";
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-c-dressed"));

    struct Case {
        std::int32_t value;
        const char* dress;
    };
    // The dress number is the remainder by 4, plus 1: 4 leaves 0 and gives dress_1, and 2147483647
    // leaves 3 and gives dress_4. For -1 the % operator of C++ yields -1, yet the result must be
    // dress_4, so the remainder has to be brought into 0 to 3.
    for (const Case& c : {Case{0, "dress_1"}, Case{1, "dress_2"}, Case{2, "dress_3"}, Case{3, "dress_4"},
                          Case{4, "dress_1"}, Case{2147483647, "dress_4"}, Case{-1, "dress_4"}}) {
        EXPECT_EQ(SpineTestC::dressFor(c.value), c.dress) << c.value;
    }
}

// ---- SpineTestD ---------------------------------------------------------------------------

class SliderTest : public SpineScenes {
protected:
    // Anything that affects the layout, such as the content scale, has to be set before this call,
    // because the margin comes from the handle as it was created.
    void open() {
        layer = run<SpineTestD>(SpineTestD::createScene());
        ASSERT_NE(layer, nullptr);
        handle = layer->getHandle();
        node = layer->getSkeletonNode();
        margin = layer->getEndMargin();
    }
    // Drags the handle from where it is by (dx, dy) in `moves` moves.
    void slide(float dx, float dy = 0.f, int moves = 4) {
        // Starting at the handle's present position makes sure the touch lands on it, wherever an
        // earlier drag left it.
        const Vec2 from = handle->getPosition();
        driver->drag(from, from + Vec2(dx, dy), moves);
    }

    SpineTestD* layer = nullptr;
    LMTouchableSprite* handle = nullptr;
    SkeletonAnimation* node = nullptr;
    // Half the handle's width: how far its centre stays from either side of the design width.
    float margin = 0.f;
};

TEST_F(SliderTest, SweepsRightThenLeftAdvanceRunByHalfTheProgress) {
    open();
    const float width = kSizeDevice.width;
    EXPECT_FLOAT_EQ(margin, handle->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(handle->getPositionX(), margin);
    EXPECT_FLOAT_EQ(handle->getPositionY(), 100.f);
    EXPECT_EQ(layer->getDirection(), SpineTestD::kRightward);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-d"));
    // The centre can move between margin and width - margin, so a full sweep is the width less
    // both margins.
    const float travel = width - 2 * margin;

    struct Step {
        const char* what;
        float dx, dy;
        float x;        // handle x afterwards
        float progress; // afterwards
        // A full sweep is worth 0.5 s, so this is half the change in progress, and it counts
        // forward in both directions.
        float advanced; // seconds of "run" this drag adds
        int direction;
    };
    // Each row starts where the one before left the handle. The second row goes 120 points to the
    // right: progress 120 / travel, and 60 / travel seconds of run. The fourth row covers the rest
    // of the sweep, which completes the first 0.5 s. On the way back the progress falls from 1 to
    // 0.5 to 0 while run still gains 0.25 s each time.
    const std::vector<Step> steps = {
        {"left at the start is held at the left end", -120.f, 0.f, margin, 0.f, 0.f, SpineTestD::kRightward},
        {"right, and up: only sideways", 120.f, 60.f, margin + 120.f, 120.f / travel, 60.f / travel,
         SpineTestD::kRightward},
        {"left against the direction is undone", -60.f, 0.f, margin + 120.f, 120.f / travel, 0.f,
         SpineTestD::kRightward},
        {"past the right end is held there and turns", 2000.f, -30.f, width - margin, 1.f,
         0.5f * (1.f - 120.f / travel), SpineTestD::kLeftward},
        {"right again is held", 100.f, 0.f, width - margin, 1.f, 0.f, SpineTestD::kLeftward},
        {"left by half the travel", -travel / 2, 0.f, width / 2, 0.5f, 0.25f, SpineTestD::kLeftward},
        {"to the left end turns again", -2000.f, 0.f, margin, 0.f, 0.25f, SpineTestD::kRightward},
    };
    float played = trackTime(node);
    EXPECT_FLOAT_EQ(played, 0.f);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        slide(step.dx, step.dy);
        EXPECT_NEAR(handle->getPositionX(), step.x, 1e-3f);
        EXPECT_FLOAT_EQ(handle->getPositionY(), 100.f);
        EXPECT_NEAR(layer->getProgress(), step.progress, 1e-5f);
        EXPECT_NEAR(trackTime(node) - played, step.advanced, 1e-4f);
        EXPECT_EQ(layer->getDirection(), step.direction);
        // The next row then measures only what its own drag adds.
        played = trackTime(node);
    }
    // Two full sweeps: 1 s of "run"; frames alone never move it.
    EXPECT_NEAR(played, 1.f, 1e-4f);
    // The node's update is off, so half a second of frames must leave the track where it is.
    driver->step(30);
    EXPECT_FLOAT_EQ(trackTime(node), played);
}

TEST_F(SliderTest, EverySliderStepLogsItsProgress) {
    open();
    driver->clearLog();
    const float travel = kSizeDevice.width - 2 * margin;
    const Vec2 from = handle->getPosition();
    // A quarter of the travel in four moves makes 1/16, or 0.0625, a move.
    driver->drag(from, from + Vec2(travel / 4, 0.f), 4);
    // The start of the touch, then each of the four moves.
    EXPECT_EQ(linesStartingWith(">>>: "),
              (std::vector<std::string>{">>>: 0.000000", ">>>: 0.062500", ">>>: 0.125000", ">>>: 0.187500",
                                        ">>>: 0.250000"}));
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-d-quarter"));
}

TEST_F(SliderTest, AHandleAtTheRightEndTurnsWhateverTheDivisionRoundsTo) {
    // A content scale that makes the margin fractional, and a design width for which the plain
    // division (W - m - m) / (W - 2 m) gives just below 1 at the right end.
    engine::Director::getInstance()->setContentScaleFactor(0.6f);
    open();
    float width = 0.f;
    // Tries widths from 640 up to about 1040 in steps of 0.001 with the margin the layer really
    // uses, and stops at the first one whose quotient falls short of 1.
    for (int i = 0; i < 400000 && width == 0.f; ++i) {
        volatile float w = 640.f + static_cast<float>(i) * 0.001f;
        // The volatile floats force each intermediate result to be stored in single precision, so
        // that extra precision in a register cannot hide the rounding.
        volatile float atEnd = w - margin;
        volatile float plain = (atEnd - margin) / (w - 2 * margin);
        if (plain < 1.f) {
            width = w;
        }
    }
    ASSERT_GT(width, 0.f) << "margin " << margin;
    // Set after open(), so the layer has to read the design width during the drag and not keep the
    // one it was created with.
    kSizeDevice.width = width;
    slide(5000.f);
    EXPECT_FLOAT_EQ(handle->getPositionX(), width - margin);
    // Compared exactly on purpose: a tolerance would accept a value just below 1, the very case
    // searched for above.
    EXPECT_EQ(layer->getProgress(), 1.f);
    EXPECT_EQ(layer->getDirection(), SpineTestD::kLeftward);
    EXPECT_NEAR(trackTime(node), 0.5f, 1e-5f);
}

TEST_F(SliderTest, ADesignWidthWithNoTravelLeavesTheHandleAndTheRunStill) {
    open();
    // With twice the margin the travel is 0 and the progress would be 0 / 0; the two smaller
    // widths make the travel negative.
    for (float width : {2 * margin, margin, 0.f}) {
        SCOPED_TRACE(width);
        kSizeDevice.width = width;
        const Vec2 start = handle->getPosition();
        driver->clearLog();
        slide(150.f, 20.f);
        EXPECT_FLOAT_EQ(handle->getPositionX(), start.x);
        EXPECT_FLOAT_EQ(handle->getPositionY(), 100.f);
        EXPECT_EQ(layer->getProgress(), 0.f);
        EXPECT_FLOAT_EQ(trackTime(node), 0.f);
        // One line for the start of the touch and one for each of the four moves, the same as on a
        // normal width.
        EXPECT_EQ(linesStartingWith(">>>: ").size(), 5u);
        EXPECT_TRUE(driver->logContains(">>>: 0.000000"));
        EXPECT_FALSE(driver->logContains("nan"));
    }
}

TEST_F(SliderTest, TheSelectionPageOpensOverTheSceneAndPopsBackToIt) {
    open();
    // Gives the scene a state that differs from a new one, so that coming back to a rebuilt scene
    // would show.
    slide(120.f);
    const float progress = layer->getProgress();
    const float played = trackTime(node);
    engine::Scene* own = driver->runningScene();

    // Called without a sender, so the method has to work without looking at it.
    layer->toMiniMainPage(nullptr);
    driver->step(2);
    engine::Scene* page = driver->runningScene();
    ASSERT_NE(page, own);
    bool hasPage = false;
    for (engine::Node* child : page->getChildren()) {
        hasPage = hasPage || dynamic_cast<MiniGameMainPage*>(child) != nullptr;
    }
    EXPECT_TRUE(hasPage);

    engine::Director::getInstance()->popScene();
    driver->step(2);
    // The same scene object is back, not a new one of the same kind, which is why progress and
    // track time are as they were.
    EXPECT_EQ(driver->runningScene(), own);
    EXPECT_FLOAT_EQ(layer->getProgress(), progress);
    EXPECT_FLOAT_EQ(trackTime(node), played);
    EXPECT_NEAR(handle->getPositionX(), margin + 120.f, 1e-3f);
}

// ---- SpineTestE ---------------------------------------------------------------------------

class CrankTest : public SpineScenes {
protected:
    void open() {
        layer = run<SpineTestE>(SpineTestE::createScene());
        ASSERT_NE(layer, nullptr);
        knob = layer->getKnob();
        node = layer->getSkeletonNode();
        centre = layer->getCircleCentre();
    }
    // Angles run counter-clockwise from the right: 90 degrees is straight above the centre, where
    // the knob starts.
    [[nodiscard]] Vec2 onCircle(float degrees, float radius = SpineTestE::kRadius) const {
        const float r = degrees * kPi / 180.f;
        return centre + Vec2(std::cos(r), std::sin(r)) * radius;
    }
    // A finger going round the centre from one angle to another in steps of `stepDegrees`.
    void turn(float fromDegrees, float toDegrees, float stepDegrees = 5.f) {
        std::vector<Vec2> points;
        const float sign = toDegrees >= fromDegrees ? 1.f : -1.f;
        // The small allowance keeps the last angle in when summed steps overshoot it slightly; 90
        // to 150 in steps of 5 gives 13 points. The sign lets one loop go either way. stepDegrees
        // has to be positive, since with 0 the angle would never reach the end.
        for (float a = fromDegrees; sign * (toDegrees - a) > -1e-3f; a += sign * stepDegrees) {
            points.push_back(onCircle(a));
        }
        dragThrough(points);
    }
    [[nodiscard]] float knobAngle() const {
        // atan2 gives -180 to 180 degrees, so a knob turned on to 450 reads as 90, and one just
        // past 180 reads as negative.
        const Vec2 v = knob->getPosition() - centre;
        return std::atan2(v.y, v.x) * 180.f / kPi;
    }
    [[nodiscard]] float knobRadius() const {
        const Vec2 v = knob->getPosition() - centre;
        return std::hypot(v.x, v.y);
    }

    SpineTestE* layer = nullptr;
    LMTouchableSprite* knob = nullptr;
    SkeletonAnimation* node = nullptr;
    Vec2 centre;
};

TEST_F(CrankTest, ACounterClockwiseTurnMovesTheKnobRoundAndAdvancesRun) {
    open();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(knob->getPositionX(), window.width / 2);
    EXPECT_FLOAT_EQ(knob->getPositionY(), window.height / 2);
    EXPECT_FLOAT_EQ(centre.y, window.height / 2 - 150.f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-e"));

    turn(90.f, 150.f);
    EXPECT_NEAR(knobAngle(), 150.f, 0.5f);
    EXPECT_NEAR(knobRadius(), 150.f, 1e-2f);
    // Run gains 0.1 s for each radian: 60 degrees are 1.047 radians and give about 0.105 s.
    EXPECT_NEAR(trackTime(node), (60.f * kPi / 180.f) * 0.1f, 1e-3f);

    // On round through a whole turn: about 0.63 s of "run".
    turn(150.f, 450.f);
    // The second turn adds 300 degrees to the first 60, so the knob is back at the top after one
    // full round.
    EXPECT_NEAR(knobAngle(), 90.f, 0.5f);
    EXPECT_NEAR(knobRadius(), 150.f, 1e-2f);
    EXPECT_NEAR(trackTime(node), 2 * kPi * 0.1f, 2e-3f);
    EXPECT_TRUE(cooktest::saveScreen("samples-spine-test-e-turned"));
    driver->step(30);
    EXPECT_NEAR(trackTime(node), 2 * kPi * 0.1f, 2e-3f) << "frames alone never move it";
}

TEST_F(CrankTest, AClockwiseOrStraightDragPutsTheKnobBackAndAdvancesNothing) {
    open();
    // Moves the knob off its starting place first, so that being put back means the last accepted
    // position and not the place it was created at.
    turn(90.f, 120.f);
    const Vec2 accepted = knob->getPosition();
    const float played = trackTime(node);

    struct Case {
        const char* what;
        std::vector<Vec2> path;
    };
    const Vec2 start = accepted;
    // The knob lies on the circle, so dividing its offset by the radius gives a direction of
    // length 1, and the drags below are 40 and 80 points long.
    const Vec2 outward = (accepted - centre) * (1.f / SpineTestE::kRadius);
    // Drags along the radius do not change the angle, and at the centre itself there is no angle
    // to measure. Each path begins at the accepted position, which holds from row to row because
    // the knob is put back every time.
    const std::vector<Case> cases = {
        {"clockwise", {onCircle(120.f), onCircle(110.f), onCircle(100.f), onCircle(90.f)}},
        {"toward the centre", {start, start - outward * 40.f, start - outward * 80.f}},
        {"away from the centre", {start, start + outward * 40.f, start + outward * 80.f}},
        {"straight onto the centre", {start, centre}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragThrough(c.path);
        EXPECT_NEAR(knob->getPositionX(), accepted.x, 1e-2f);
        EXPECT_NEAR(knob->getPositionY(), accepted.y, 1e-2f);
        // A straight drag can leave rounding noise just above the epsilon in both angles.
        EXPECT_NEAR(trackTime(node), played, 1e-5f);
    }
}

TEST_F(CrankTest, SignedAnglesAreCounterClockwisePositiveAndTinyOnesZero) {
    struct Case {
        Vec2 from, to;
        float angle;
    };
    // The target just above the negative x axis fixes the sign of a half turn as positive. A
    // vector of length 0 has no direction and must give 0. The pair (0.6, 0.8) is a vector against
    // itself, whose product may round to just above 1, where an arc cosine would have no value.
    const std::vector<Case> cases = {
        {Vec2(1, 0), Vec2(0, 1), kPi / 2},  {Vec2(0, 1), Vec2(1, 0), -kPi / 2},
        {Vec2(1, 0), Vec2(-1, 1e-6f), kPi}, {Vec2(1, 0), Vec2(1, 1e-9f), 0.f},
        {Vec2(0, 0), Vec2(0, 1), 0.f},      {Vec2(0.6f, 0.8f), Vec2(0.6f, 0.8f), 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SpineTestE::signedAngle(c.from, c.to), c.angle, 1e-5f)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
    // Checked again without a tolerance, because the table would accept an angle of 1e-9 as well
    // as a true zero.
    EXPECT_EQ(SpineTestE::signedAngle(Vec2(1, 0), Vec2(1, 1e-9f)), 0.f);
}

} // namespace
