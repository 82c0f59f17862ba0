// Tilt jump's rules on the fixed-step frame driver: the bounces in place while the tap overlay
// waits, the launch, steering by accelerometer readings and the wrap around the sides, platform
// touches, the fall that ends the game, the camera and the sky, the pattern layouts and their
// choice and gaps by height, the clouds, the best score, and the sky strip repeating in pixels.
#include "minigames/games/jump/BRFollow.h"
#include "minigames/games/jump/GameElement.h"
#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/Jumper.h"
#include "minigames/games/jump/MiniGameJumpScene.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/services/UserDefault.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Window size in points. The expected values below are written as shares of it, so 0.4 H is 384
// and 0.8 H is 768.
constexpr float W = 640.f;
constexpr float H = 960.f;
// 0.08 * 960 gives 76.8, so a height measured from here has a fraction, which the int score cuts
// off.
constexpr float kGround = 0.08f * H; // the jumper's start height

// Depth-first search that tests the root itself before its children and returns the first match in
// child order. A null root gives null, so the running scene can be passed in without a check.
template <class T> T* findBelow(engine::Node* root) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* match = dynamic_cast<T*>(root)) {
        return match;
    }
    for (engine::Node* child : root->getChildren()) {
        if (T* match = findBelow<T>(child)) {
            return match;
        }
    }
    return nullptr;
}

// The fixture holds one running game. The three raw pointers point into the scene tree that
// start() builds, so a new start() replaces them, and elements collected from the earlier game
// must not be used after it.
class JumpRulesTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // A new game from the scene table (status bar and tap overlay included); running after the
    // driver's first frame.
    void start(std::uint32_t seed = 1, std::optional<double> storedBest = std::nullopt) {
        // The old driver has to be gone before the new one is built. With the assignment below
        // alone, make_unique would construct the second driver while the first still lived.
        driver.reset();
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.randomSeed = seed;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        if (storedBest) {
            // Stored before the scene is created, so the game finds this best from its beginning.
            // Writing it as a double lets a later integer write by the game be told apart by its
            // type.
            engine::UserDefault::getInstance()->setDoubleForKey(MiniGameJumpScene::kBestScoreKey,
                                                                *storedBest);
        }
        engine::Scene* built = MiniGameSceneTable::createScene(MiniGameJumpScene::kGameId);
        // A failed ASSERT leaves start() but not its caller. From SetUp gtest then skips the test
        // body; a test that calls start() itself runs on.
        ASSERT_NE(built, nullptr);
        scene = findBelow<MiniGameJumpScene>(built);
        ASSERT_NE(scene, nullptr);
        // Layer and jumper exist as soon as the scene is created, so they can be fetched before
        // the scene runs.
        layer = scene->getGameLayer();
        jumper = layer->getJumper();
        driver->runScene(built);
    }

    // The tap overlay's first touch: the start is pressed in the frame it arrives.
    void pressStart() {
        driver->touchBegan({W / 2.f, H / 2.f});
        driver->step();
        driver->touchEnded({W / 2.f, H / 2.f});
        // The touch does not launch the jumper at once: it stays in this state until its bounce in
        // place lands, which stepToLaunch() waits for.
        ASSERT_EQ(jumper->getState(), Jumper::kStartPressed);
    }

    // Steps until the jumper is launched (at most one bounce in place).
    void stepToLaunch() {
        // A bounce in place takes 64 frames from landing to landing, so 70 leaves a small reserve
        // and still ends the loop if the launch never comes.
        for (int frame = 0; frame < 70 && jumper->getState() != Jumper::kJumping; ++frame) {
            driver->step();
        }
        ASSERT_EQ(jumper->getState(), Jumper::kJumping);
    }

    // Every platform gone and none placed any more: the jumper moves freely.
    void clearPlatforms() {
        // elements() returns its own vector, so removing platforms here does not disturb the child
        // list being walked.
        for (GameElement* platform : elements(GameElement::kPlatform)) {
            platform->removeFromParentAndCleanup(true);
        }
        // Patterns are placed while the mark is less than a window height above the jumper. A mark
        // of 1e9 is out of reach, so the next frames add none. A test that wants patterns again
        // must set the mark itself afterwards.
        layer->setPatternMark(1e9f);
    }

    // Collects the layer's direct children of one kind, in child order. Children that are not a
    // GameElement fail the cast and are passed over. The result is a snapshot: it keeps no element
    // alive and does not see later additions.
    [[nodiscard]] std::vector<GameElement*> elements(int kind) const {
        std::vector<GameElement*> found;
        for (engine::Node* child : layer->getChildren()) {
            auto* element = dynamic_cast<GameElement*>(child);
            if (element != nullptr && element->getKind() == kind) {
                found.push_back(element);
            }
        }
        return found;
    }

    // A platform of "d10.png" placed by hand, stepping like the placed ones.
    GameElement* placePlatform(engine::Vec2 at) {
        GameElement* platform = GameElement::create();
        engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png"));
        platform->setPicture(picture);
        // The picture is both registered with the element and added as its child; the first call
        // makes it known to the element, the second puts it in the scene tree.
        platform->addChild(picture);
        platform->setPosition(at);
        // Order 1 is the one the pattern platforms have; clouds lie at 0.
        layer->addChild(platform, 1);
        platform->scheduleUpdate();
        return platform;
    }

    // Where the jumper stands after its next step (no steering, not a landing frame).
    [[nodiscard]] engine::Vec2 nextPosition() const {
        // The speed drops by 0.5 first and the move uses the new speed. At height 76.8 with speed
        // 36 the next height is 76.8 + 35.5 = 112.3. A platform placed at this point is therefore
        // met in the coming step.
        return {jumper->getPositionX(), jumper->getPositionY() + jumper->getVerticalSpeed() - 0.5f};
    }

    // Counts since the last clearAudioCalls(), so a test clears the calls just before the steps it
    // wants to measure.
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        const std::vector<engine::AudioCall> calls = driver->audioCalls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        }));
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    MiniGameJumpScene* scene = nullptr;
    JumpGameLayer* layer = nullptr;
    Jumper* jumper = nullptr;
};

// Follows the jumper through one full bounce before the start and then through the launch,
// checking speed and height frame by frame. The two rises are sums of the falling speeds, so they
// pin down the start speed and the loss of 0.5 a frame together.
TEST_F(JumpRulesTest, WhileWaitingTheJumperBouncesInPlaceAndAlreadyScores) {
    EXPECT_EQ(scene->getPlayState(), MiniGameJumpScene::kRunning) << "running while the overlay waits";
    EXPECT_EQ(jumper->getState(), Jumper::kBouncing);
    EXPECT_FLOAT_EQ(jumper->getBounceSpeed(), 16.f);
    const std::string barBefore = scene->getStatusBar()->getScoreLabel()->getText();
    // To the first landing.
    for (int frame = 0; frame < 70 && jumper->getVerticalSpeed() != 16.f; ++frame) {
        driver->step();
    }
    // An exact comparison works because the speeds are multiples of 0.5, which a float holds
    // without rounding. The value 16 shows up on the landing frame and is 15.5 one frame later.
    ASSERT_FLOAT_EQ(jumper->getVerticalSpeed(), 16.f);
    EXPECT_NEAR(jumper->getPositionY(), kGround, 1e-3f);

    // One whole bounce: 15.5 down to -15.5 by 0.5, then the landing frame without a move.
    const std::size_t platforms = elements(GameElement::kPlatform).size();
    // Stands right on the jumper for the whole bounce, so any reaction to platforms before the
    // launch would remove it.
    GameElement* atJumper = placePlatform(jumper->getPosition());
    // Cleared on a landing frame, after its sound, so that the count of 1 below belongs to the
    // landing at frame 64.
    driver->clearAudioCalls();
    float top = 0.f;
    for (int frame = 1; frame <= 64; ++frame) {
        const float y = jumper->getPositionY();
        driver->step();
        if (frame < 64) {
            // Frame 1 gives 15.5, frame 32 gives 0 and frame 63 gives -15.5. At frame 64 the speed
            // would reach -16, the bounce speed downward, and that counts as the landing.
            ASSERT_FLOAT_EQ(jumper->getVerticalSpeed(), 16.f - 0.5f * float(frame)) << frame;
            ASSERT_FLOAT_EQ(jumper->getPositionY(), y + jumper->getVerticalSpeed());
        } else {
            EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), 16.f) << "landed: a new bounce";
            EXPECT_FLOAT_EQ(jumper->getPositionY(), y) << "no move on the landing frame";
        }
        top = std::max(top, jumper->getPositionY());
    }
    // The rise is 15.5 + 15 + ... + 0.5, which is 31 steps adding up to 248. The fall takes the
    // same steps back, which is why the height ends at the start height again.
    EXPECT_NEAR(top - kGround, 248.f, 1e-3f);
    EXPECT_NEAR(jumper->getPositionY(), kGround, 1e-3f) << "lands where it took off";
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1);
    EXPECT_GT(jumper->getPicture()->getNumberOfRunningActions(), 0u) << "the landing animation";
    // The score is the height with its fraction cut off: 76.8 + 248 = 324.8 gives 324.
    EXPECT_EQ(scene->getScore(), int(top)) << "the greatest height, also before the start";
    EXPECT_GE(scene->getScore(), int(kGround + 248.f));
    EXPECT_EQ(atJumper->getParent(), layer) << "no platform reacts before the launch";
    EXPECT_EQ(elements(GameElement::kPlatform).size(), platforms + 1);
    EXPECT_EQ(scene->getStatusBar()->getScoreLabel()->getText(), barBefore) << "no score shown yet";

    // The start: still bouncing, launched at the next landing at 36 points a frame.
    atJumper->removeFromParentAndCleanup(true);
    pressStart();
    EXPECT_EQ(scene->getPlayState(), MiniGameJumpScene::kRunning);
    // Platforms on the way up could renew the jump once it has slowed down, and the 1278 measured
    // below would no longer be the launch alone.
    clearPlatforms();
    int frames = 0;
    while (jumper->getState() != Jumper::kJumping && frames < 70) {
        const float y = jumper->getPositionY();
        driver->step();
        ++frames;
        if (jumper->getState() == Jumper::kJumping) {
            EXPECT_FLOAT_EQ(jumper->getPositionY(), y) << "no move on the launch frame";
        }
    }
    ASSERT_EQ(jumper->getState(), Jumper::kJumping);
    EXPECT_NEAR(jumper->getPositionY(), kGround, 1e-3f);
    // The launch speed is used once; later jumps from platforms start at the bounce speed, which
    // changes from 16 to 18 at the same moment.
    EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), 36.f);
    EXPECT_FLOAT_EQ(jumper->getBounceSpeed(), 18.f);
    top = 0.f;
    while (jumper->getVerticalSpeed() > 0.f) {
        driver->step();
        top = std::max(top, jumper->getPositionY());
    }
    // 35.5 + 35 + ... + 0.5 is 71 steps adding up to 1278. The tolerance is wider than for the
    // small bounce because more float additions go into the height.
    EXPECT_NEAR(top - kGround, 1278.f, 1e-2f) << "the launch";
    EXPECT_EQ(scene->getStatusBar()->getScoreLabel()->getText(), std::to_string(scene->getScore()))
        << "the score display runs from the launch on";
    EXPECT_EQ(scene->getScore(), int(top));
}

// Runs a table of readings, one step for each row, and checks the speed, the new x and the logged
// line. The jumper is still bouncing in place here, so steering does not depend on the launch.
TEST_F(JumpRulesTest, ReadingsSteerUpToFifteenPointsAFrameAndTheJumperWraps) {
    EXPECT_FLOAT_EQ(jumper->getHorizontalSpeed(), 0.f) << "no reading, no steering";
    struct Case {
        double reading;
        float startX;
        float speed;
        float endX;
    };
    // Speed is the reading times 25, limited to 15 either way: 0.3 gives 7.5, and 0.6 already
    // reaches the limit. A jumper that passes a side is set on the opposite edge without the
    // overshoot: 630 + 15 = 645 becomes 0, not 5. Reaching an edge exactly, as 635 + 5 = 640, does
    // not wrap.
    const Case cases[] = {
        {0.0, 320.f, 0.f, 320.f},   {0.3, 320.f, 7.5f, 327.5f}, {-0.2, 320.f, -5.f, 315.f},
        {0.6, 320.f, 15.f, 335.f},  {0.9, 320.f, 15.f, 335.f},  {-3.0, 320.f, -15.f, 305.f},
        {0.6, W - 10.f, 15.f, 0.f}, {-0.6, 10.f, -15.f, W},     {0.2, W - 5.f, 5.f, W},
        {-0.2, 5.f, -5.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        SCOPED_TRACE(c.startX);
        // Not on a landing frame, where the jumper does not move.
        while (jumper->getVerticalSpeed() - 0.5f <= -jumper->getBounceSpeed()) {
            // At -15.5 the next step would reach -16 and land. Stepping once more puts the landing
            // here, and the case then starts from a speed of 16.
            driver->step();
        }
        jumper->setPositionX(c.startX);
        // Some readings come up twice in the table; without clearing, the line of an earlier case
        // could satisfy the log check.
        driver->clearLog();
        driver->accelerate(c.reading, 0.25, -0.9);
        driver->step();
        EXPECT_DOUBLE_EQ(layer->getReading().x, c.reading);
        EXPECT_DOUBLE_EQ(layer->getReading().z, -0.9);
        EXPECT_FLOAT_EQ(jumper->getHorizontalSpeed(), c.speed);
        EXPECT_FLOAT_EQ(jumper->getPositionX(), c.endX) << "steered in the same frame";
        char line[128];
        // The text must match the game's log exactly, six decimals included: "acc: x = 0.300000, y
        // = 0.250000, z = -0.900000".
        std::snprintf(line, sizeof line, "acc: x = %lf, y = %lf, z = %lf", c.reading, 0.25, -0.9);
        EXPECT_TRUE(driver->logContains(line)) << line;
    }
    // The last reading holds until the next one.
    const float x = jumper->getPositionX();
    driver->step();
    // The last case left a reading of -0.2, which gives -5 again although no new reading came. It
    // also left the jumper at x 0, so this step passes the left side.
    EXPECT_FLOAT_EQ(jumper->getHorizontalSpeed(), -5.f);
    EXPECT_NE(jumper->getPositionX(), x);
}

// Meets platforms in three situations: rising fast, falling, and two in the same frame. Each
// platform is placed at nextPosition() right before the step in which it should be touched.
TEST_F(JumpRulesTest, APlatformTouchedIsConsumedAndRenewsTheBounce) {
    pressStart();
    clearPlatforms();
    stepToLaunch();

    // Rising faster than the bounce speed: consumed, the speed unchanged.
    driver->clearAudioCalls();
    const engine::RefPtr<GameElement> early = placePlatform(nextPosition()); // held past its removal
    // 36 - 0.5 = 35.5, the speed of a step without any touch. It stays at that value because a
    // touch never brings a faster rise down to 18.
    const float fast = jumper->getVerticalSpeed() - 0.5f;
    driver->step();
    EXPECT_EQ(early->getParent(), nullptr);
    EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), fast);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1);

    // Falling: the bounce speed, the short animation and the sound; then a rise of 315.
    while (jumper->getVerticalSpeed() > -4.f) {
        driver->step();
    }
    driver->clearAudioCalls();
    // Ends whatever an earlier touch or landing left running, so that the single action counted
    // after the step comes from this platform.
    jumper->getPicture()->stopAllActions();
    placePlatform(nextPosition());
    driver->step();
    EXPECT_TRUE(elements(GameElement::kPlatform).empty());
    EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), 18.f);
    EXPECT_EQ(jumper->getPicture()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1);
    const float from = jumper->getPositionY();
    float top = from;
    while (jumper->getVerticalSpeed() > 0.f) {
        driver->step();
        top = std::max(top, jumper->getPositionY());
    }
    // 17.5 + 17 + ... + 0.5 is 35 steps adding up to 315, the rise gained from a platform.
    EXPECT_NEAR(top - from, 315.f, 1e-2f);

    // Two platforms in one frame: both consumed, the second finds the speed raised.
    while (jumper->getVerticalSpeed() > -4.f) {
        driver->step();
    }
    driver->clearAudioCalls();
    // The offsets keep both platforms within the jumper's touch box after the same step. The speed
    // ends at 18 rather than being raised twice, while the sound is played for each of the two.
    placePlatform(nextPosition() + engine::Vec2(-20.f, 0.f));
    placePlatform(nextPosition() + engine::Vec2(20.f, 5.f));
    driver->step();
    EXPECT_TRUE(elements(GameElement::kPlatform).empty());
    EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), 18.f);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 2);
}

// Places platforms half a point to either side of the touch limits, then one point to either side
// of the drop limit. Whether a platform still has a parent after the step tells the outcome.
TEST_F(JumpRulesTest, TheTouchBoxesAreThePicturesAndFarPlatformsAreDropped) {
    pressStart();
    clearPlatforms();
    stepToLaunch();
    // The sprite is made just to read the picture's size; it is not added to the scene.
    const engine::Size platform =
        engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png"))->getContentSize();
    const engine::Size picture = jumper->pictureSize();
    // Two boxes placed by their centres overlap when the centres are less than half the summed
    // widths apart, and likewise for the heights. The cases vary these distances from the jumper's
    // next position.
    const float hw = (platform.width + picture.width) / 2.f;
    const float hh = (platform.height + picture.height) / 2.f;
    struct Case {
        const char* name;
        engine::Vec2 offset;
        bool touched;
    };
    const Case cases[] = {
        {"just inside across", {hw - 0.5f, 0.f}, true},      {"just outside across", {hw + 0.5f, 0.f}, false},
        {"just inside above", {0.f, hh - 0.5f}, true},       {"just outside below", {0.f, -hh - 0.5f}, false},
        {"corner inside", {-(hw - 1.f), -(hh - 1.f)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference keeps the element alive after the layer has let go of it; reading its
        // parent afterwards would otherwise touch a deleted object.
        const engine::RefPtr<GameElement> element = placePlatform(nextPosition() + c.offset);
        driver->step();
        EXPECT_EQ(element->getParent() == nullptr, c.touched);
        // Takes away a platform that was not touched, so it cannot be met during the next case.
        clearPlatforms();
    }
    // Below 0.8 window heights under the jumper a platform is dropped, touching or not.
    while (jumper->getPositionY() < 0.9f * H) {
        driver->step();
    }
    const engine::RefPtr<GameElement> far = placePlatform(nextPosition() - engine::Vec2(0.f, 0.8f * H + 1.f));
    // The limit is 0.8 * 960 = 768 points under the jumper after its step. The platform 769 below
    // goes, and this one at 767 stays. A raw pointer is enough because it is expected to remain in
    // the layer.
    GameElement* near = placePlatform(nextPosition() - engine::Vec2(0.f, 0.8f * H - 1.f));
    const float speed = jumper->getVerticalSpeed() - 0.5f;
    driver->step();
    EXPECT_EQ(far->getParent(), nullptr);
    EXPECT_EQ(near->getParent(), layer);
    EXPECT_FLOAT_EQ(jumper->getVerticalSpeed(), speed);
}

// Drops the jumper twice. The first fall is caught by a platform, the second runs on to the end,
// which shows that the limit counts from the latest apex and not from the greatest height of the
// game.
TEST_F(JumpRulesTest, TheGameEndsOnAFallOfMoreThanAWindowHeightBelowTheApex) {
    pressStart();
    clearPlatforms();
    stepToLaunch();
    float top = 0.f;
    // Falling back: a platform caught before the limit renews the jump, and the apex with it.
    while (jumper->getVerticalSpeed() > 0.f || jumper->getPositionY() > top - 0.9f * H) {
        // The loop goes on through the rise and until the jumper is 864 points below its top,
        // still inside the limit of 960.
        driver->step();
        top = std::max(top, jumper->getPositionY());
        ASSERT_EQ(scene->getPlayState(), MiniGameJumpScene::kRunning);
    }
    EXPECT_FLOAT_EQ(jumper->getApex(), top);
    placePlatform(nextPosition());
    driver->step();
    ASSERT_FLOAT_EQ(jumper->getVerticalSpeed(), 18.f);
    driver->step();
    // The apex is kept while the jumper falls and goes back to 0 on a rise, so a fall after a
    // catch is measured afresh.
    EXPECT_FLOAT_EQ(jumper->getApex(), 0.f) << "rising again: no apex";

    // Fetched before the end, so the same clouds can be compared after the game has stopped.
    const std::vector<GameElement*> clouds = elements(GameElement::kCloud);
    float apex = 0.f;
    float previousY = 0.f;
    for (int frame = 0; frame < 600 && scene->getPlayState() == MiniGameJumpScene::kRunning; ++frame) {
        previousY = jumper->getPositionY();
        driver->step();
        apex = std::max(apex, jumper->getPositionY());
    }
    // The loop stops at the first frame that is no longer running. Finding the overlay already
    // shown here means that the end and the overlay fall into one frame.
    ASSERT_EQ(scene->getPlayState(), MiniGameJumpScene::kOverlayShown) << "the overlay in the same frame";
    EXPECT_NE(findBelow<MiniGameGameOver>(driver->runningScene()), nullptr);
    // Together with the next check this brackets the limit: the last running frame was at most 960
    // below the apex, the ending one more than that.
    EXPECT_GT(apex - jumper->getPositionY(), H);
    EXPECT_LE(apex - previousY, H) << "the first frame beyond the limit ends it";
    EXPECT_FLOAT_EQ(jumper->getApex(), apex);
    // The second jump began far below the first top and its rise of 315 did not reach it, so the
    // score still comes from the first.
    EXPECT_EQ(scene->getScore(), int(top)) << "the greatest height of the game";

    // Ended: the jumper and the clouds stand still.
    const engine::Vec2 at = jumper->getPosition();
    std::vector<engine::Vec2> cloudsAt;
    for (GameElement* cloud : clouds) {
        cloudsAt.push_back(cloud->getPosition());
    }
    // If the jumper were still steered, this reading would move it 12.5 points a frame.
    driver->accelerate(0.5, 0.0, -1.0);
    driver->step(30);
    EXPECT_EQ(jumper->getPosition(), at);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        EXPECT_EQ(clouds[i]->getPosition(), cloudsAt[i]);
    }
    EXPECT_EQ(scene->getPlayState(), MiniGameJumpScene::kOverlayShown);
}

// Steers hard while the jumper rises and falls and compares the camera and both sky nodes in every
// step with a height worked out from the jumper's position before the move.
TEST_F(JumpRulesTest, TheCameraHoldsTheJumperAtFourTenthsAndTheSkyScrollsAtAQuarter) {
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0.f, 0.f)) << "placed once at the start: no move";
    pressStart();
    clearPlatforms();
    stepToLaunch();
    bool moved = false;
    while (jumper->getVerticalSpeed() > -20.f) {
        const float y = jumper->getPositionY();
        // 15 points a frame sideways, wrapping at the sides, so the check for a layer x of 0 has
        // something to catch.
        driver->accelerate(0.6, 0.0, -1.0);
        driver->step();
        // The camera stepped before the jumper's move: it holds the previous height.
        const float expected = std::clamp(0.4f * H - y, H - 100.f * H, 0.f);
        // A jumper at height 1000 gives 384 - 1000 = -616 for the layer and -154 for the sky.
        // Below a height of 384 the result is held at 0, so the view never drops under the world's
        // bottom.
        ASSERT_FLOAT_EQ(layer->getPositionY(), expected);
        ASSERT_FLOAT_EQ(layer->getPositionX(), 0.f) << "never sideways";
        ASSERT_FLOAT_EQ(scene->getSkyStrip()->getPositionY(), 0.25f * expected);
        ASSERT_FLOAT_EQ(scene->getSkyPicture()->getPositionY(), 0.25f * expected);
        ASSERT_FLOAT_EQ(scene->getSkyStrip()->getPositionX(), 0.f);
        // Records that the camera left 0 at least once; otherwise the loop could pass on the lower
        // limit alone.
        moved = moved || expected < 0.f;
    }
    EXPECT_TRUE(moved);
    // The world ends at 100 window heights: above 99.4 the camera stops.
    jumper->setPositionY(99.6f * H);
    // At 99.6 * 960 = 95616 the jumper alone would ask for -95232, but the layer stops at 960 -
    // 96000 = -95040.
    driver->step();
    EXPECT_FLOAT_EQ(layer->getPositionY(), H - 100.f * H);
    EXPECT_FLOAT_EQ(scene->getSkyStrip()->getPositionY(), 0.25f * (H - 100.f * H));
    EXPECT_FLOAT_EQ(scene->getSkyStrip()->getContentSize().height, 100.f * H);
}

// The grids as rows from row 0 upward, "k x row" for k equal rows.
struct PatternCase {
    // Points left free between neighbouring columns and rows; a platform's own width or height is
    // added to get the step from one cell to the next.
    int disX;
    int disY;
    // Sideways shift of each row against the one below it, as a share of the platform width. With
    // 0.5 and 20 rows the top row stands 9.5 widths to the right of row 0.
    float offX;
    // Width of the range from which the start x is drawn. Pattern 8, which leans to the left,
    // measures it from the right edge, the others from the left.
    int randomMax;
    // Number of X cells in the rows, written out as a check on the row text itself.
    int platforms;
    const char* rows;
};
// The index in this table is the pattern number given to getMatrixInfo() and InitOneMatrix(), so
// the order of the entries matters.
const PatternCase kPatterns[21] = {
    {10, 10, 0.f, 90, 57,
     "XXXXXXXX .XXXXXXX ..XXXXXX ...XXXXX ....XXXX .....XXX ......XX .......X X....... XX...... XXX..... "
     "XXXX.... XXXXX... XXXXXX.."},
    {20, 25, 0.f, 340, 80, "20xXXXX"},
    {5, 200, 0.f, 4, 30, "XXXXXXXXXX .XXXXXXXX. ..XXXXXX.. ...XXXX... ....XX...."},
    {50, 50, 0.f, 360, 5, "X.X .X. X.X"},
    {5, 50, 0.f, 320, 26, "XX... .XX.. ..XX. ...XX ..XX. .XX.. XX... .XX.. ..XX. ...XX ..XX. .XX.. XX..."},
    {5, 50, 0.f, 320, 26, "...XX ..XX. .XX.. XX... .XX.. ..XX. ...XX ..XX. .XX.. XX... .XX.. ..XX. ...XX"},
    {5, 5, 0.f, 190, 25, "...X... ..XXX.. .XXXXX. XXXXXXX .XXXXX. ..XXX.. ...X..."},
    {0, 40, 0.5f, 10, 20, "20xX"},
    {0, 40, -0.5f, 10, 20, "20xX"},
    {200, 160, 0.f, 60, 15, "5xX.. 5x.X. 5x..X"},
    {200, 160, 0.f, 60, 15, "5x..X 5x.X. 5xX.."},
    {300, 200, 0.f, 220, 8, "X. .X X. .X X. .X X. .X"},
    {0, 0, 0.f, 580, 1, "X"},
    {120, 0, 0.f, 40, 2, "X..X"},
    {20, 200, 0.f, 100, 7, "...X... ..X.X.. .X...X. X.....X"},
    {35, 200, 0.f, 10, 10, ".XX.... ....XX. ..XX... .....XX XX....."},
    {350, 0, 0.f, 170, 2, "XX"},
    {230, 200, 0.f, 0, 13, "..X .X. 4xX.. .X. ..X .X. 4xX.."},
    {40, 200, 0.f, 30, 4, ".X.... .....X X..... ....X."},
    {225, 0, 0.f, 10, 24, "6x.X. 3x... 6xX.X 3x... 6x..X"},
    {225, 0, 0.f, 10, 24, "6x.X. 3x... 6xX.X 3x... 6xX.."},
};

// Splits the text at blanks and unfolds the repeats. The small x separates the count from the row
// while the capital X is a platform, so "3x.X" becomes three rows of ".X".
std::vector<std::string> expandRows(const char* rows) {
    std::vector<std::string> out;
    std::istringstream in(rows);
    std::string word;
    while (in >> word) {
        const std::size_t x = word.find('x');
        // A word counts as a repeat when it starts with a digit and has a small x after it; any
        // other word is taken as a row as it stands.
        if (x != std::string::npos && x > 0 && std::isdigit(static_cast<unsigned char>(word[0]))) {
            out.insert(out.end(), std::size_t(std::stoi(word.substr(0, x))), word.substr(x + 1));
        } else {
            out.push_back(word);
        }
    }
    return out;
}

// Checks the stored grid cell by cell, then lays the pattern out 30 times and works back from the
// platform positions to rows, columns and start x. The start is random, so it is derived from the
// first platform and not predicted.
TEST_F(JumpRulesTest, EachPatternIsLaidOutFromItsGridSpacingShiftAndStart) {
    const engine::Size size = engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png"))->getContentSize();
    const float w = size.width;
    const float h = size.height;
    for (int p = 0; p < 21; ++p) {
        SCOPED_TRACE(p);
        const PatternCase& c = kPatterns[p];
        const std::vector<std::string> rows = expandRows(c.rows);
        // Ordered by row and then column, so the first entry is the lowest row's leftmost cell,
        // matching the order in which platforms are placed.
        std::set<std::pair<int, int>> cells;
        int topRow = -1;
        for (int i = 0; i < int(rows.size()); ++i) {
            for (int j = 0; j < int(rows[std::size_t(i)].size()); ++j) {
                if (rows[std::size_t(i)][std::size_t(j)] == 'X') {
                    cells.insert({i, j});
                    topRow = i;
                }
                EXPECT_EQ(layer->getMatrixInfo(p, i, j), rows[std::size_t(i)][std::size_t(j)] == 'X' ? 1 : 0);
            }
        }
        ASSERT_EQ(int(cells.size()), c.platforms);
        std::set<float> starts;
        for (int draw = 0; draw < 30; ++draw) {
            clearPlatforms();
            // Has to follow clearPlatforms(), which leaves the mark at 1e9. The pattern's row 0 is
            // placed at this height.
            layer->setPatternMark(1000.f);
            layer->InitOneMatrix(p);
            const std::vector<GameElement*> placed = elements(GameElement::kPlatform);
            ASSERT_EQ(int(placed.size()), c.platforms);
            // The first platform placed is the first cell in row order: it gives the start x.
            const auto [i0, j0] = *cells.begin();
            const float rowShift = c.offX * w;
            const float startX =
                placed[0]->getPositionX() - float(j0) * (w + float(c.disX)) - float(i0) * rowShift;
            starts.insert(startX);
            std::set<std::pair<int, int>> seen;
            for (GameElement* platform : placed) {
                // Solves the layout for the row and, below, for the column. Rounding gives the
                // cell, and the two EXPECT_NEAR checks make sure the position really was on the
                // grid and not just near it.
                const int i = int(std::lround((platform->getPositionY() - 1000.f) / (h + float(c.disY))));
                const float column =
                    (platform->getPositionX() - startX - float(i) * rowShift) / (w + float(c.disX));
                const int j = int(std::lround(column));
                EXPECT_NEAR(platform->getPositionY(), 1000.f + float(i) * (h + float(c.disY)), 1e-3f);
                EXPECT_NEAR(column, float(j), 1e-3f);
                seen.insert({i, j});
                EXPECT_EQ(platform->getLocalZOrder(), 1);
            }
            // The number of platforms was checked above, so equal sets also rule out two platforms
            // in the same cell.
            EXPECT_EQ(seen, cells);
            // The mark ends at the top row's height, plus a platform and the gap.
            const float top = 1000.f + float(topRow) * (h + float(c.disY));
            const float gap = layer->getPatternMark() - top - h;
            // A mark of 1000 lies in the lowest stage, where the gap is one of these two values.
            EXPECT_TRUE(std::fabs(gap - 80.f) < 1e-3f || std::fabs(gap - 160.f) < 1e-3f) << gap;
        }
        for (float s : starts) {
            if (p == 8) {
                // Pattern 8 has a range of 10, so its start lies between 630 and 640, less half a
                // platform width.
                EXPECT_GE(s, float(int(W - float(c.randomMax))) - w / 2.f) << "from the right edge";
                EXPECT_LE(s, W - w / 2.f);
            } else {
                EXPECT_GE(s, w / 2.f);
                EXPECT_LE(s, float(c.randomMax) + w / 2.f);
            }
        }
        if (p == 17) {
            EXPECT_EQ(starts, std::set<float>{w / 2.f}) << "a start range of 0";
        } else if (c.randomMax >= 10) {
            // Pattern 2 has a range of just 4 and is left out of this check; the range limits
            // above still apply to it.
            EXPECT_GT(starts.size(), 1u) << "a random start";
        }
    }
}

// For a mark on either side of the two stage limits, 3840 and 8640, collects the gaps from 200
// layouts and the shares from many pattern choices. The random source is seeded, so the counts
// repeat from run to run.
TEST_F(JumpRulesTest, GapsAndChoicesFollowThePatternMark) {
    const float h = engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png"))->getContentSize().height;
    struct Stage {
        float mark;
        std::set<int> gaps;
        std::map<int, double> shares; // pattern -> expected share; patterns absent never come
        // A group of patterns checked by its summed share; each member has to turn up, but how the
        // share is divided among them is not tested.
        std::pair<std::set<int>, double> shared;
    };
    std::map<int, double> second;
    for (int p = 6; p <= 11; ++p) {
        // Six patterns at 1/7 leave 1/7 for the group of earlier ones; in the third stage nine at
        // 1/10 leave 1/10.
        second[p] = 1.0 / 7.0;
    }
    std::map<int, double> third;
    for (int p = 12; p <= 20; ++p) {
        third[p] = 1.0 / 10.0;
    }
    const Stage stages[] = {
        {1000.f, {80, 160}, {}, {{0, 1, 2, 3, 4, 5}, 1.0}},
        {3839.f, {80, 160}, {}, {{0, 1, 2, 3, 4, 5}, 1.0}},
        {3840.f, {160, 200}, second, {{0, 1, 2, 3, 4, 5}, 1.0 / 7.0}},
        {8639.f, {160, 200}, second, {{0, 1, 2, 3, 4, 5}, 1.0 / 7.0}},
        {8640.f, {200, 220, 240}, third, {{6, 7, 8, 9, 10, 11}, 1.0 / 10.0}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.mark);
        // Pattern 12 is one platform: its top row stands at the mark.
        std::set<int> gaps;
        for (int draw = 0; draw < 200; ++draw) {
            clearPlatforms();
            layer->setPatternMark(stage.mark);
            layer->InitOneMatrix(12);
            // With a single row, the new mark is the old one plus the platform height plus the
            // gap, so subtracting the first two leaves the gap.
            gaps.insert(int(std::lround(layer->getPatternMark() - stage.mark - h)));
        }
        EXPECT_EQ(gaps, stage.gaps);

        // Set again because the layouts above moved the mark up, and from 3839 or 8639 that leads
        // into the next stage.
        layer->setPatternMark(stage.mark);
        // A share of 1/7 means about 2000 hits with a spread of roughly 41, or 0.003 as a share,
        // so the tolerance of 0.015 is about five times the spread.
        constexpr int kDraws = 14000;
        std::map<int, int> counts;
        for (int draw = 0; draw < kDraws; ++draw) {
            ++counts[layer->choosePattern()];
        }
        int sharedCount = 0;
        for (const auto& [pattern, count] : counts) {
            if (stage.shared.first.count(pattern) != 0) {
                sharedCount += count;
                continue;
            }
            ASSERT_TRUE(stage.shares.count(pattern) != 0) << "pattern " << pattern << " never comes here";
            EXPECT_NEAR(double(count) / kDraws, stage.shares.at(pattern), 0.015) << pattern;
        }
        EXPECT_NEAR(double(sharedCount) / kDraws, stage.shared.second, 0.015);
        for (int pattern : stage.shared.first) {
            // The index operator adds a missing pattern with a count of 0, so a pattern that never
            // came fails here by name.
            EXPECT_GT(counts[pattern], 0) << pattern;
        }
    }
}

// Looks at the platforms placed at the start, then moves the mark around the limit of one window
// height above the jumper and calls the pattern step by hand.
TEST_F(JumpRulesTest, TheFirstPatternsFillAWindowHeightAndLaterOnesComeOneAFrame) {
    float lowest = 1e9f;
    for (GameElement* platform : elements(GameElement::kPlatform)) {
        lowest = std::min(lowest, platform->getPositionY());
    }
    EXPECT_FLOAT_EQ(lowest, 0.5f * H) << "the first pattern begins at half the window height";
    EXPECT_GE(layer->getPatternMark() - kGround, H);

    // A pattern step places one pattern when the mark is less than a window height above.
    layer->setPatternMark(jumper->getPositionY() + H + 50.f);
    std::size_t count = elements(GameElement::kPlatform).size();
    // The mark is 1010 points above the jumper, more than 960, so nothing may be added; 910 points
    // above, further down, it must be.
    layer->MatrixUpdate();
    EXPECT_EQ(elements(GameElement::kPlatform).size(), count);
    layer->setPatternMark(jumper->getPositionY() + H - 50.f);
    const float mark = layer->getPatternMark();
    layer->MatrixUpdate();
    EXPECT_GT(elements(GameElement::kPlatform).size(), count);
    EXPECT_GT(layer->getPatternMark(), mark);
    count = elements(GameElement::kPlatform).size();
    // Far below: one pattern a frame, not all at once.
    layer->setPatternMark(jumper->getPositionY() - 5000.f);
    const float lowMark = layer->getPatternMark();
    driver->step();
    const std::size_t afterOne = elements(GameElement::kPlatform).size();
    EXPECT_GT(afterOne, count);
    // Closing the distance of nearly 6000 points would take several patterns; a rise of less than
    // 2500 shows that the frame did not catch up at once.
    EXPECT_LT(layer->getPatternMark() - lowMark, 2500.f);
}

// Checks the clouds' start places for six seeds, then uses the last of these games to follow them
// before the launch, during the rise and the first part of the fall, and after one is moved out of
// view.
TEST_F(JumpRulesTest, CloudsDriftWithTheJumperAndComeBackAhead) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        start(seed);
        const std::vector<GameElement*> clouds = elements(GameElement::kCloud);
        EXPECT_GE(clouds.size(), 2u);
        EXPECT_LE(clouds.size(), 4u);
        // Clouds are stacked: each one lies above the one before by its own picture height plus a
        // random part of up to 480 points, counted from 480 for the first.
        float y = 0.5f * H;
        for (GameElement* cloud : clouds) {
            EXPECT_EQ(cloud->getLocalZOrder(), 0);
            EXPECT_GE(cloud->getPositionX(), 0.3f * W);
            EXPECT_LT(cloud->getPositionX(), 0.7f * W);
            const float height = cloud->getPicture()->getContentSize().height;
            EXPECT_GE(cloud->getPositionY(), y + height);
            EXPECT_LT(cloud->getPositionY(), y + height + 0.5f * H);
            y = cloud->getPositionY();
        }
    }
    std::vector<GameElement*> clouds = elements(GameElement::kCloud);
    const engine::Vec2 first = clouds[0]->getPosition();
    driver->step(40);
    EXPECT_EQ(clouds[0]->getPosition(), first) << "still before the launch";
    pressStart();
    clearPlatforms();
    stepToLaunch();
    int drifting = 0;
    while (jumper->getVerticalSpeed() > -10.f) {
        std::vector<float> before;
        for (GameElement* cloud : clouds) {
            before.push_back(cloud->getPositionY());
        }
        driver->step();
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            // Taken from the jumper's height after the step. A cloud that was lower before the
            // step may have been moved ahead, so the drift check does not fit it.
            const float lowLimit = jumper->getPositionY() - 0.6f * H;
            if (before[i] < lowLimit) {
                continue; // moved ahead, below
            }
            // Below half the window height the clouds stand still. Above it they move by half the
            // jumper's speed: at 20 they rise 10 points, and during a fall they sink along.
            if (jumper->getPositionY() >= 0.5f * H) {
                ASSERT_FLOAT_EQ(clouds[i]->getPositionY(), before[i] + jumper->getVerticalSpeed() / 2.f);
                ++drifting;
            } else {
                ASSERT_FLOAT_EQ(clouds[i]->getPositionY(), before[i]);
            }
        }
    }
    EXPECT_GT(drifting, 0);
    // Out of view below: ahead again by 1.2 window heights and a random part of half the width.
    GameElement* cloud = clouds[0];
    // 100 points past the limit of 576 below the jumper, enough that the jumper's own move in the
    // coming step does not bring the cloud back within it.
    const float low = jumper->getPositionY() - 0.6f * H - 100.f;
    cloud->setPositionY(low);
    driver->step();
    EXPECT_GE(cloud->getPositionX(), 0.3f * W);
    EXPECT_LT(cloud->getPositionX(), 0.7f * W);
    // The jump ahead is counted from the cloud's own height: 1152 points plus a random part of
    // less than 320.
    EXPECT_GE(cloud->getPositionY(), low + 1.2f * H);
    EXPECT_LT(cloud->getPositionY(), low + 1.2f * H + 0.5f * W);
}

TEST_F(JumpRulesTest, TheBestScoreIsWrittenWhenBeatenOrEqualled) {
    // The same seeded game, ended after the same frames, against a stored best below, equal to
    // and above its score. The best is stored as a real number, so a write shows as an integer.
    auto playAndEnd = [this](std::optional<double> storedBest) {
        // The same seed and the same number of frames give the same score every time, which lets
        // the later cases choose a stored best relative to it.
        start(7, storedBest);
        pressStart();
        // The launch comes within 64 of these frames and leaves at least 36 for the rise. Those
        // add 963 points to the start height of 76.8, enough for the score above 1000 that is
        // asserted below.
        driver->step(100);
        // Ends the game by hand instead of waiting for a fall; the next step turns this state into
        // the overlay.
        scene->setPlayState(MiniGameJumpScene::kEnded);
        driver->step();
        EXPECT_EQ(scene->getPlayState(), MiniGameJumpScene::kOverlayShown);
        scene->ToResult();
        return scene->getScore();
    };
    const int score = playAndEnd(std::nullopt);
    ASSERT_GT(score, 1000) << "launched";
    EXPECT_EQ(driver->keyValueStore().at(MiniGameJumpScene::kBestScoreKey), engine::Value(score));
    struct Case {
        const char* name;
        int storedOffset;
        bool written;
    };
    const Case cases[] = {{"lower", -1, true}, {"equal", 0, true}, {"higher", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double stored = double(score + c.storedOffset);
        // Also shows that the stored best has no influence on the play itself.
        ASSERT_EQ(playAndEnd(stored), score);
        const engine::Value entry = driver->keyValueStore().at(MiniGameJumpScene::kBestScoreKey);
        EXPECT_EQ(entry, c.written ? engine::Value(score) : engine::Value(stored));
        auto* result = findBelow<MiniGameResult>(driver->runningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getScore(), score);
        // The result shows the higher of the two values, also when nothing was written.
        EXPECT_EQ(result->getBest(), std::max(score, score + c.storedOffset));
    }
    // Nothing stored and a score of 0 still writes the 0.
    start(7);
    // The bounce in place has already scored by now, so the score has to be put back to 0 by hand.
    scene->setScore(0);
    scene->ToResult();
    EXPECT_EQ(driver->keyValueStore().at(MiniGameJumpScene::kBestScoreKey), engine::Value(0));
}

// Draws the sky strip alone and compares pixel rows that are one picture height apart; if the
// strip repeats, they show the same colours. It builds its own driver because the fixture's has no
// renderer installed.
TEST(JumpSkyTest, TheSkyStripRepeatsUpwardInPixels) {
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    options.installRenderer = true;
    engine::testing::FrameDriver driver(options);
    engine::Director::getInstance()->setContentScaleFactor(0.5f);
    engine::Scene* stage = engine::Scene::create();
    MiniGameJumpScene* scene = MiniGameJumpScene::create();
    ASSERT_NE(scene, nullptr);
    stage->addChild(scene);
    // The strip alone: no picture over it, no play layer.
    scene->getSkyPicture()->setVisible(false);
    scene->getGameLayer()->setVisible(false);
    // No step follows, so the frame read below is the one drawn here, and the other nodes must be
    // hidden before this call.
    driver.runScene(stage);
    engine::Sprite* strip = scene->getSkyStrip();
    const float tile = strip->getTexture()->getContentSize().height;
    // With a picture as high as the window there would be no second copy in view and no rows to
    // compare.
    ASSERT_LT(tile, H) << "the window shows the picture and its repeat";
    EXPECT_FLOAT_EQ(strip->getContentSize().width, strip->getTexture()->getContentSize().width);
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    // Image rows run from the top; the strip's rows from the bottom, one pixel a point.
    int equal = 0;
    int compared = 0;
    std::set<std::uint32_t> colours;
    // Row y is paired with row y + tile, so the loop ends where the upper partner would come
    // within two rows of the frame's top. Steps of 3 and 4 pixels sample the area instead of
    // reading it whole.
    for (int y = 2; y + int(tile) < frame.height() - 2; y += 3) {
        for (int x = 0; x < frame.width(); x += 4) {
            // Turns a row counted from the bottom into an image row: y 2 in a frame 960 high is
            // row 957.
            const engine::Color4B low = frame.pixelAt(x, frame.height() - 1 - y);
            const engine::Color4B high = frame.pixelAt(x, frame.height() - 1 - y - int(tile));
            ++compared;
            equal += low == high ? 1 : 0;
            // Packs red, green and blue into one number so that a set can count the distinct
            // colours.
            colours.insert(std::uint32_t(low.r) << 16 | std::uint32_t(low.g) << 8 | low.b);
        }
    }
    // A strip of one colour would pass the comparison without repeating anything.
    EXPECT_GT(colours.size(), 1u) << "the picture has features that a clamp would not repeat";
    // Up to one pair in twenty may differ, so single pixels that are drawn a little differently in
    // the two copies do not fail the test.
    EXPECT_GE(equal, compared * 95 / 100);
}

} // namespace
