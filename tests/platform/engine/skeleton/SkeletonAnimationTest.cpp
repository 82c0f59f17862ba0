#include "engine/spine/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SkeletonTestSupport.h"
#include "TemporaryFolder.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/FrameDriver.h"

using namespace engine;
using engine::spine::Bone;
using engine::spine::SkeletonAnimation;
using engine::spine::Slot;
using engine::spine::TrackEntry;

namespace {

namespace fs = std::filesystem;

const Color4B kTorso{255, 0, 0, 255};
const Color4B kHandLeft{0, 255, 0, 255};
const Color4B kHandRight{255, 255, 255, 255};
const Color4B kCapeTop{0, 0, 255, 255};
const Color4B kCapeBottom{0, 128, 128, 255};
const Color4B kDress1{255, 255, 0, 255};
const Color4B kDress2{255, 0, 255, 255};
const Color4B kDressRed{0, 255, 255, 255};
const Color4B kBackground{0, 0, 0, 255};

// A 64 x 96 design-sized headless frame, a resource folder holding the test skeleton "walker"
// with its atlas and a page picture painted here (flat colours per region; the hand's picture
// green on its left half and white on its right, stored turned in the page; the cape's blue on
// its top half and teal on its bottom; the cape is additive, the rest normal), the renderer installed, and a
// running scene. The skeleton node stands at (20, 10).
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "anim");
        fs::copy_file(skeleton_test::dataPath("walker.json"), root / "anim" / "walker.json");
        fs::copy_file(skeleton_test::dataPath("walker.atlas"), root / "anim" / "walker.atlas");
        writePage(root / "anim" / "walker.png");

        engine::testing::DriverOptions options;
        options.frameSize = Size(64.f, 96.f);
        options.designSize = Size(64.f, 96.f);
        options.resourceRoot = root.string() + "/";
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        TextureCache::getInstance()->removeAllTextures();
        Renderer::installIntoDirector();
        Renderer::getInstance()->setClearColor(kBackground);
        scene = Scene::create();
        driver->runScene(scene);
    }

    void TearDown() override {
        driver.reset();
        TextureCache::getInstance()->removeAllTextures();
    }

    static void paint(Image& page, int x0, int y0, int w, int h, const Color4B& c) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                page.setPixel(x, y, c);
            }
        }
    }

    static void writePage(const fs::path& path) {
        Image page(64, 64);
        paint(page, 0, 0, 16, 32, kTorso);
        // The hand is stored turned a quarter counter-clockwise: its picture's left half lies in
        // the footprint's lower half.
        paint(page, 16, 0, 4, 4, kHandRight);
        paint(page, 16, 4, 4, 4, kHandLeft);
        paint(page, 32, 0, 16, 8, kCapeTop);
        paint(page, 32, 8, 16, 8, kCapeBottom);
        paint(page, 0, 32, 8, 8, kDress1);
        paint(page, 8, 32, 8, 8, kDress2);
        paint(page, 16, 32, 8, 8, kDressRed);
        ASSERT_TRUE(page.savePng(path.string()));
    }

    SkeletonAnimation* addWalker() {
        SkeletonAnimation* node = SkeletonAnimation::create("anim/walker.json", "anim/walker.atlas", 1.f);
        EXPECT_NE(node, nullptr);
        if (node) {
            node->setPosition(20.f, 10.f);
            scene->addChild(node);
        }
        return node;
    }

    // Pixel of the last frame, y counted up from the bottom like the design space.
    [[nodiscard]] Color4B pixel(int x, int y) const {
        const Image& frame = Renderer::getInstance()->getFrame();
        return frame.pixelAt(x, frame.height() - 1 - y);
    }

    cooktest::TemporaryFolder folder{"skeleton"};
    fs::path root{folder.path()};
    std::unique_ptr<engine::testing::FrameDriver> driver;
    Scene* scene = nullptr;
};

} // namespace

TEST_F(SkeletonAnimationTest, CreateReturnsNullWithALogLineForMissingOrMalformedFiles) {
    std::ofstream(root / "anim" / "broken.json") << "{ \"bones\": [ { \"name\": ";
    std::ofstream(root / "anim" / "broken.atlas") << "page.png\nregion\n  size: 1, 1\n";
    std::ofstream(root / "anim" / "nopicture.atlas") << "missing.png\ntorso\n  xy: 0, 0\n  size: 1, 1\n";
    struct Case {
        const char* json;
        const char* atlas;
        const char* logged;
    };
    const std::array<Case, 5> cases = {{
        {"anim/none.json", "anim/walker.atlas", "none.json"},
        {"anim/walker.json", "anim/none.atlas", "none.atlas"},
        {"anim/broken.json", "anim/walker.atlas", "broken.json"},
        {"anim/walker.json", "anim/broken.atlas", "broken.atlas"},
        {"anim/walker.json", "anim/nopicture.atlas", "missing.png"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " + " + c.atlas);
        driver->clearLog();
        EXPECT_EQ(SkeletonAnimation::create(c.json, c.atlas, 1.f), nullptr);
        EXPECT_TRUE(driver->logContains(c.logged));
    }
}

TEST_F(SkeletonAnimationTest, AdvancesOnlyByHandUntilItsPerFrameUpdateIsScheduled) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    driver->step(30);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.f);

    node->update(0.25f);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.25f);

    node->scheduleUpdate();
    driver->step(15);
    EXPECT_NEAR(walk->getTrackTime(), 0.5f, 1e-4f);

    // Paused: frames stop advancing it, a hand-made update still does.
    node->pause();
    driver->step(15);
    EXPECT_NEAR(walk->getTrackTime(), 0.5f, 1e-4f);
    node->update(0.1f);
    EXPECT_NEAR(walk->getTrackTime(), 0.6f, 1e-4f);
    node->resume();
    driver->step(6);
    EXPECT_NEAR(walk->getTrackTime(), 0.7f, 1e-4f);

    node->unscheduleUpdate();
    driver->step(6);
    EXPECT_NEAR(walk->getTrackTime(), 0.7f, 1e-4f);

    // The node's time scale applies to every update.
    node->setTimeScale(0.5f);
    node->update(0.2f);
    EXPECT_NEAR(walk->getTrackTime(), 0.8f, 1e-4f);

    // Switched on again (twice over, as a step machine restarting it may do): one update a frame.
    node->setTimeScale(1.f);
    node->scheduleUpdate();
    node->scheduleUpdate();
    driver->step(12);
    EXPECT_NEAR(walk->getTrackTime(), 1.f, 1e-4f);
}

// A node that is never switched on stays where the hand puts it, whatever runs around it: a
// skeleton driven by a slider or a crank moves only by the advances the gesture makes.
TEST_F(SkeletonAnimationTest, NodeDrivenOnlyByHandNeverMovesByItself) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    int completes = 0;
    node->setCompleteListener([&](int, int) { ++completes; });
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    node->update(0.f);
    float rotationAtStart = node->findBone("body")->rotation;
    driver->step(600);
    EXPECT_FLOAT_EQ(walk->getTrackTime(), 0.f);
    EXPECT_FLOAT_EQ(node->findBone("body")->rotation, rotationAtStart);
    EXPECT_EQ(completes, 0);
    // Sweeps of 0.5 s each, in steps of the gesture.
    for (int sweep = 0; sweep < 4; ++sweep) {
        for (int i = 0; i < 10; ++i) {
            node->update(0.05f);
        }
    }
    EXPECT_NEAR(walk->getTrackTime(), 2.f, 1e-4f);
    EXPECT_EQ(completes, 2);
}

TEST_F(SkeletonAnimationTest, FindBoneGivesWorldValuesInTheNodesOwnSpace) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    node->setScale(0.5f);
    node->setAnimation(0, "walk", false);
    node->update(0.f);
    node->update(0.75f);
    // Skeleton space, whatever the node's position and scale: root at (15, 2), body turned 157.5.
    Bone* arm = node->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_NEAR(arm->getWorldX(), 25.f - 46.19397f, 1e-3f);
    EXPECT_NEAR(arm->getWorldY(), 22.f + 19.13417f, 1e-3f);
    EXPECT_NEAR(arm->getWorldRotation(), 67.5f, 1e-3f);
    EXPECT_NEAR(arm->getWorldScaleX(), 2.f, 1e-4f);

    Slot* hand = node->findSlot("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(&hand->getBone(), arm);
    EXPECT_EQ(hand->getAttachment()->getType(), engine::spine::AttachmentType::Region);
    EXPECT_EQ(hand->getAttachment()->computeWorldVertices(*hand).size(), 4u);

    driver->clearLog();
    EXPECT_EQ(node->findBone("gunTip"), nullptr);
    EXPECT_EQ(node->findSlot("gunTip"), nullptr);
    EXPECT_FALSE(node->setAttachment("dress", "dress_9"));
    EXPECT_FALSE(node->setSkin("rw1"));
    EXPECT_EQ(node->setAnimation(0, "swim", true), nullptr);
    EXPECT_EQ(driver->logLines().size(), 5u);
}

TEST_F(SkeletonAnimationTest, AutomaticAndManualUpdatesCountLoopsAndEventsAlike) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    int completes = 0, lastLoopCount = 0, steps = 0;
    node->setCompleteListener([&](int, int loops) {
        ++completes;
        lastLoopCount = loops;
    });
    node->setEventListener(
        [&](int, const engine::spine::Event& e) { steps += e.getName() == "step" ? 1 : 0; });
    node->setAnimation(0, "walk", true);
    node->scheduleUpdate();
    driver->step(600); // 10 s at 60 frames a second
    EXPECT_EQ(completes, 10);
    EXPECT_EQ(lastLoopCount, 10);
    EXPECT_EQ(steps, 20);
    node->unscheduleUpdate();
    for (int i = 0; i < 40; ++i) {
        node->update(0.125f); // 5 s more by hand
    }
    EXPECT_EQ(completes, 15);
    EXPECT_EQ(lastLoopCount, 15);
    EXPECT_EQ(steps, 30);
}

TEST_F(SkeletonAnimationTest, StepMachineListenerMayResetClearAndAdvanceFromInsideComplete) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    std::vector<std::string> completed;
    node->setCompleteListener([&](int track, int) {
        TrackEntry* e = node->getCurrent(track);
        std::string name = e ? e->getAnimationName() : "";
        completed.push_back(name);
        if (name == "jump") {
            node->clearTracks();
            node->setToSetupPose();
            node->setAnimation(0, "idle", false);
            node->update(0.f);
        }
    });
    node->scheduleUpdate();
    node->setAnimation(0, "jump", false);
    node->update(0.f);
    driver->step(60);
    EXPECT_EQ(completed, (std::vector<std::string>{"jump"}));
    ASSERT_NE(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), 0.5f, 0.02f);
    driver->step(120);
    EXPECT_EQ(completed, (std::vector<std::string>{"jump", "idle"}));
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "idle"); // finished, still current
}

TEST_F(SkeletonAnimationTest, HeadlessFrameShowsTheSkeletonsAttachments) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    driver->step();
    // Torso quad (2..18, 29..61), hand (2..18, 68..72), dress (-4..4, -4..4), all offset by the
    // node's position (20, 10). The torso's slot is tinted orange (ff8000) over a red picture.
    EXPECT_EQ(pixel(35, 65), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(20, 10), kDress1);
    // The hand's picture runs left to right along the arm although the page holds it turned.
    EXPECT_EQ(pixel(25, 80), kHandLeft);
    EXPECT_EQ(pixel(35, 80), kHandRight);
    // The cape mesh, a square (14..30, 30..46) on the screen, shows its picture turned a quarter:
    // the picture's bottom edge along x 30, its top edge along x 14.
    EXPECT_EQ(pixel(28, 34), kCapeBottom);
    EXPECT_EQ(pixel(16, 34), kCapeTop);
    EXPECT_EQ(pixel(5, 5), kBackground);
    EXPECT_EQ(pixel(60, 90), kBackground);
}

TEST_F(SkeletonAnimationTest, EmptiedSlotDisappearsAndSetupPoseBringsItBack) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->setAttachment("torso", nullptr));
    driver->step();
    EXPECT_EQ(pixel(35, 65), kBackground);
    node->setToSetupPose();
    driver->step();
    EXPECT_EQ(pixel(35, 65), (Color4B{255, 0, 0, 255}));

    ASSERT_TRUE(node->setAttachment("dress", "dress_2"));
    driver->step();
    EXPECT_EQ(pixel(20, 10), kDress2);
    node->setSlotsToSetupPose();
    ASSERT_TRUE(node->setSkin("red"));
    driver->step();
    EXPECT_EQ(pixel(20, 10), kDressRed);
}

TEST_F(SkeletonAnimationTest, AnimatedSlotColourAndNodeOpacityTintTheDrawing) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    node->setAnimation(0, "fade", false);
    node->update(0.f);
    node->update(0.5f); // torso colour half way from white to transparent black
    driver->step();
    Color4B torso = pixel(35, 65);
    EXPECT_NEAR(torso.r, 64, 2); // 0.5 x 0.5 of full red over black
    EXPECT_EQ(torso.g, 0);
    node->setOpacity(0);
    driver->step();
    EXPECT_EQ(pixel(20, 10), kBackground);
}

TEST_F(SkeletonAnimationTest, ChildrenDrawInSkeletonSpace) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    node->setAttachment("torso", nullptr);
    LayerColor* marker = LayerColor::create(Color4B(255, 255, 255, 255), 2.f, 2.f);
    ASSERT_NE(marker, nullptr);
    node->addChild(marker);
    node->update(0.f);
    Bone* body = node->findBone("body");
    marker->setPosition(body->getWorldX() - 1.f, body->getWorldY() + 30.f);
    driver->step();
    EXPECT_EQ(pixel(30, 60), (Color4B{255, 255, 255, 255}));
}

TEST_F(SkeletonAnimationTest, DebugDrawingShowsBonesAndSlotOutlines) {
    SkeletonAnimation* node = addWalker();
    ASSERT_NE(node, nullptr);
    // Between the torso's top (61) and the hand (68) only the body bone passes, at x 10.
    driver->step();
    EXPECT_EQ(pixel(30, 74), kBackground);
    node->setDebugBonesEnabled(true);
    driver->step();
    Color4B bone = pixel(30, 74);
    EXPECT_GT(bone.r, 200);
    EXPECT_LT(bone.g, 50);

    node->setDebugBonesEnabled(false);
    node->setAttachment("torso", nullptr);
    node->setDebugSlotsEnabled(true);
    // The emptied torso shows no outline; the hitbox on the tip (30..38, 70..72) does.
    driver->step();
    EXPECT_EQ(pixel(35, 50), kBackground);
    Color4B outline = pixel(54, 80);
    EXPECT_GT(outline.b, 200);
}
