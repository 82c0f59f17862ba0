// Fishing's rules on the frame driver: the layout of sea, boat, line and hook, the seeded draws,
// the pendulum, the shot and its end, hooking and landing fish and shells (points, reel speed,
// one landing per catch), the special fish's time bonus, shells and bubbles on their own, the
// reel sound and its return after a pause, and the end of the frame clock.
#include "RulesFixture.h"

#include "minigames/games/fishing/BubbleTag.h"
#include "minigames/games/fishing/FishTag.h"
#include "minigames/games/fishing/MiniGameFishingScene.h"
#include "minigames/games/fishing/ShellTag.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Fishing = MiniGameFishingScene;

// The first node below root of class T (depth first), or null.
template <class T> T* findBelow(engine::Node* root) {
    // Lets a caller pass a scene or child that may be null, and ends the search there.
    if (root == nullptr) {
        return nullptr;
    }
    // The root itself is tested before its children, so a node of class T passed in is its own
    // answer; gameOvers() relies on this when the overlay is a direct child.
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

constexpr float kW = 640.f;
constexpr float kWaterLine = 640.f;                               // the sea picture is 640 high
constexpr engine::Vec2 kLineOrigin{322.f, 640.f + 0.63f * 120.f}; // the boat is 240 x 120
constexpr float kLineUnit = 4.f;                                  // the line picture is 4 high
constexpr float kFishHeight = 60.f;

// Tests choose between two set-ups. start() gives the bare layer, quick and without fish, but with
// no status bar; startScene() runs the whole scene, which the tests of the timer and of the pause
// need. The other helpers work on whichever layer was made last.
class FishingRulesTest : public gamestest::RulesTest {
protected:
    // The layer alone on the stage: running from its first frame, no fish until some are added.
    Fishing* start(std::uint32_t seed = 1) {
        // The seed has to be set before create(), because the layer draws its delays for special
        // fish, shells and bubbles while it is being made.
        engine::Random::setSeed(seed);
        layer = Fishing::create();
        stage->addChild(layer);
        return layer;
    }
    // The game's own scene (status bar, count-down), run and waited until it started.
    Fishing* startScene(std::uint32_t seed = 1) {
        engine::Random::setSeed(seed);
        engine::Scene* scene = Fishing::scene();
        if (scene == nullptr) {
            return nullptr;
        }
        driver->runScene(scene);
        layer = findBelow<Fishing>(scene);
        // The loop stops right after the frame in which the state turned to running, so that frame
        // is already counted: getFrames() is 1 when this returns. The bound of 300 keeps a
        // count-down that never ends from hanging the test.
        for (int frame = 0; frame < 300 && layer->getPlayState() != Fishing::kRunning; ++frame) {
            driver->step();
        }
        return layer;
    }
    // A touch whose press reaches the layer in the next frame.
    void touch() {
        // The frame is stepped between press and release, so a touch costs one frame of the game.
        // Tests that count frames or predict the hook's place have to include it.
        driver->touchBegan({320.f, 300.f});
        driver->step();
        driver->touchEnded({320.f, 300.f});
    }
    // Steps until the condition holds; false after maxFrames.
    template <class F> bool stepUntil(F done, int maxFrames = 3000) {
        // The condition is tested before each step, so nothing is stepped when it already holds,
        // and the game stands at the first frame that fulfils it.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            driver->step();
        }
        return done();
    }
    // A new fish of the kind, held still at the point.
    FishTag* addFish(int kind, const engine::Vec2& at) {
        // The new fish is the last in the list. Its drawn kind, speed and place are overwritten
        // here, but its direction is not: it may still be mirrored, so a test that depends on the
        // box sets the scale itself.
        layer->addOneFishToScene();
        FishTag* fish = layer->getFish().back();
        fish->setSpecial(false); // a late spawn may be special: no time bonus here
        fish->setKind(kind);
        // Without this the fish would swim on in the next frame and leave the point the test
        // chose.
        fish->setSpeed(0.f);
        fish->setPosition(at);
        return fish;
    }
    // Shoots and puts a still fish of the kind onto the hook; it is hooked in the next frame.
    FishTag* hookFish(int kind, int depthFrames = 0) {
        // The touch's frame already lengthens the stretch from 25 to 26, and each further frame
        // adds 1. With depthFrames 20 the stretch is 46, which puts the hook 46 x 4 = 184 points
        // from the line's origin.
        touch();
        driver->step(depthFrames);
        // The fish is laid on the hook's present place. The hook moves 4 points further in the
        // next frame, which is little against a box of 100 x 60, so they still overlap when the
        // layer tests them.
        return addFish(kind, layer->getHook()->getPosition());
    }
    // One game without a touch, watching the shells come and go; adds the lifetimes seen.
    void playShells(std::set<int>& lifetimes);
    // Waits for a shell to open, shoots and holds it at the hook until it is hooked; null when
    // none comes.
    ShellTag* hookShell() {
        // The first shell is due after 180 to 480 frames, so 600 are enough for it to appear.
        if (!stepUntil([&] { return !layer->getShells().empty(); }, 600)) {
            return nullptr;
        }
        ShellTag* shell = layer->getShells().front();
        // Brings the shell's counter to one past kOpenFrame, counting from whatever it had reached
        // when the wait ended.
        driver->step(ShellTag::kOpenFrame + 1 - shell->getCounter());
        for (int frame = 0; frame < 60 && shell->getState() == ShellTag::kLying; ++frame) {
            // The two swing states are numbered below kShooting, and reeling is not. This
            // comparison thus means that the hook is back and free to be shot.
            if (layer->getHookState() < Fishing::kShooting) {
                touch();
            }
            // Repeated each frame because the hook moves on; a shell placed once would be left
            // behind.
            shell->setPosition(layer->getHook()->getPosition());
            driver->step();
        }
        return shell->getState() == ShellTag::kOnHook ? shell : nullptr;
    }
    // Looks through the layer's siblings, as the overlay is added beside the layer and not below
    // it. Each child of the parent counts once at most.
    [[nodiscard]] int gameOvers() const {
        int n = 0;
        for (engine::Node* child : layer->getParent()->getChildren()) {
            n += findBelow<MiniGameGameOver>(child) != nullptr ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] int popUps(const std::string& picture) const {
        // A pop-up is recognised by its texture. The lookup does not load the picture, so it may
        // give null when the pop-up was never shown; the null test below then keeps sprites
        // without a texture from being counted.
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->getTextureForKey(MiniGameUtil::getFishingPath(picture));
        int n = 0;
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            n += sprite != nullptr && texture != nullptr && sprite->getTexture() == texture ? 1 : 0;
        }
        return n;
    }

    Fishing* layer = nullptr;
};

TEST_F(FishingRulesTest, SeaBoatLineAndHookStandWhereTheGameNeedsThem) {
    start();
    // The scene is 960 high, so H - 300 would be 660; the sea's 640 is the smaller.
    EXPECT_FLOAT_EQ(layer->getWaterLine(), kWaterLine) << "the sea's height, below H - 300";
    EXPECT_EQ(layer->getScaleFactor(), 1);
    EXPECT_FLOAT_EQ(layer->getLineSpeed(), 1.f);
    EXPECT_NEAR(layer->getLineOrigin().x, kLineOrigin.x, 1e-4f);
    EXPECT_NEAR(layer->getLineOrigin().y, kLineOrigin.y, 1e-4f);
    // 715.6 - 100 = 615.6. The end of reeling is measured against this height.
    EXPECT_NEAR(layer->getHookRestY(), kLineOrigin.y - 100.f, 1e-4f);
    // The catch flies over this point on its way to the boat: 322 - 64 = 258 across and 715.6 + 96
    // = 811.6 up.
    EXPECT_NEAR(layer->getMidPoint().x, kLineOrigin.x - 64.f, 1e-4f);
    EXPECT_NEAR(layer->getMidPoint().y, kLineOrigin.y + 96.f, 1e-4f);
    // The boat's left edge at the middle, a fifth of it under water; the target in the boat.
    EXPECT_NEAR(layer->getBoatTarget().x, 320.f + 96.f, 1e-4f);
    EXPECT_NEAR(layer->getBoatTarget().y, kWaterLine, 1e-4f);
    // The line picture is 4 high, so a scale of 25 makes the 100 points between the line's origin
    // and the hook.
    EXPECT_FLOAT_EQ(layer->getLine()->getScaleY(), 25.f);
    EXPECT_NEAR(layer->getHook()->getPositionY(), kLineOrigin.y - 100.f, 1e-4f);
    // The fish's height range for its y draw is never empty.
    EXPECT_LE(96.f, kWaterLine - 2.f * kFishHeight);
}

// The test replays the generator: it sets the seed again and makes the same draws in the same
// order as the layer. An added, dropped or reordered draw in the game shifts the later values and
// fails here.
TEST_F(FishingRulesTest, DrawsComeFromTheSeededSourceInTheirOrder) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        start(seed);
        // start() has used up draws from this seed, so it is set again before the expected values
        // are drawn.
        engine::Random::setSeed(seed);
        // The draw is in seconds and the delay in frames at 60 a second, giving 300 to 900 frames
        // here.
        EXPECT_EQ(layer->getSpecialDelay(), createRandomInt(5, 15) * 60);
        EXPECT_EQ(layer->getShellDelay(), createRandomInt(3, 8) * 60);
        EXPECT_EQ(layer->getBubbleDelay(), createRandomInt(3, 6) * 60);

        // A fish: kind, direction, speed, height, distance off the side.
        engine::Random::setSeed(seed + 100);
        const int kind = createRandomInt(1, 16);
        // Five of the ten values mean leftward, so both directions are equally likely.
        const bool leftward = createRandomInt(0, 9) < 5;
        // Speeds run from 1.0 to 2.0 in steps of a tenth.
        const float speed = static_cast<float>(createRandomInt(0, 10)) / 10.f + 1.f;
        const int y = createRandomInt(96, static_cast<int>(kWaterLine - 2.f * kFishHeight));
        const float away = static_cast<float>(createRandomInt(0, 5)) / 10.f + 1.f;
        // Set back once more, so that the layer draws the very numbers just taken for the
        // expectation.
        engine::Random::setSeed(seed + 100);
        layer->addOneFishToScene();
        FishTag* fish = layer->getFish().back();
        EXPECT_EQ(fish->getKind(), kind);
        // No frame has been stepped, so the special fish's delay cannot have passed.
        EXPECT_FALSE(fish->isSpecial());
        EXPECT_FLOAT_EQ(fish->getSpeed(), leftward ? -speed : speed);
        EXPECT_FLOAT_EQ(fish->getPositionY(), static_cast<float>(y));
        // A fish starts 1.0 to 1.5 widths outside the edge it comes from. For a distance of 1.3
        // that is x = 770 when swimming left and -130 when swimming right.
        EXPECT_FLOAT_EQ(fish->getPositionX(), leftward ? kW + 100.f * away : -100.f * away);
        EXPECT_FLOAT_EQ(fish->getScaleX(), leftward ? 1.f : -1.f) << "a fish swimming right is mirrored";
        EXPECT_EQ(fish->getSize(), engine::Size(100.f, 60.f));
        // The next round puts a new layer on the same stage; the old one would otherwise go on
        // running beside it.
        layer->removeFromParent();
    }
}

// The frames are counted from the start of the game, not from the row before.
struct SwingCase {
    int frames;
    float angle;
    int state;
};
// The angle changes by one degree a frame and turns at 60 and -60, so a full swing takes 240
// frames. The rows stand on both sides of the upper turn, at the lower turn, and one whole swing
// after the first turn.
constexpr SwingCase kSwing[] = {{1, 1.f, Fishing::kSwingRising},     {59, 59.f, Fishing::kSwingRising},
                                {60, 60.f, Fishing::kSwingFalling},  {61, 59.f, Fishing::kSwingFalling},
                                {180, -60.f, Fishing::kSwingRising}, {240, 0.f, Fishing::kSwingRising},
                                {300, 60.f, Fishing::kSwingFalling}};

TEST_F(FishingRulesTest, HookSwingsAsAPendulumAtTheLinesLowerEnd) {
    start();
    int stepped = 0;
    for (const SwingCase& row : kSwing) {
        SCOPED_TRACE(row.frames);
        // Steps the difference to the row before, as one game runs through all rows; the rows
        // therefore have to be in rising order.
        driver->step(row.frames - stepped);
        stepped = row.frames;
        EXPECT_FLOAT_EQ(layer->getSwingAngle(), row.angle);
        EXPECT_EQ(layer->getHookState(), row.state);
        EXPECT_FLOAT_EQ(layer->getLine()->getRotation(), row.angle);
        EXPECT_FLOAT_EQ(layer->getHook()->getRotation(), row.angle);
        // Degrees to radians, pi / 180.
        const float a = row.angle * 0.017453292f;
        // The hook keeps 100 points from the line's origin. At 60 degrees it stands at 322 - 86.6
        // = 235.4 across and 715.6 - 50 = 665.6 up.
        EXPECT_NEAR(layer->getHook()->getPositionX(), kLineOrigin.x - std::sin(a) * 100.f, 1e-3f);
        EXPECT_NEAR(layer->getHook()->getPositionY(), kLineOrigin.y - std::cos(a) * 100.f, 1e-3f);
    }
    // A positive angle puts the hook to the left of the line's origin.
    driver->step(30);
    // The last row ended at 60 degrees and falling, so 30 frames later the angle is 30, still
    // positive.
    EXPECT_LT(layer->getHook()->getPositionX(), kLineOrigin.x);
}

struct ShotCase {
    const char* name;
    int swingFrames; // frames of swing before the touch
    // The direction of swing at the moment of the shot. The layer keeps it while the hook is out
    // and takes it up again afterwards.
    int savedState;
};
// Angles 0, 60 and -60 (seen by the touch's frame): down, to the left, to the right.
constexpr ShotCase kShots[] = {{"down", 0, Fishing::kSwingRising},
                               {"left", 60, Fishing::kSwingFalling},
                               {"right", 180, Fishing::kSwingRising},
                               {"down while falling", 120, Fishing::kSwingFalling}};

TEST_F(FishingRulesTest, AShotEndsWhereThePreviousFrameLeftTheHookOutsideAndReelsBack) {
    for (const ShotCase& row : kShots) {
        SCOPED_TRACE(row.name);
        start();
        driver->step(row.swingFrames);
        // Read before the touch on purpose: the frame that receives the press no longer swings the
        // hook, so the shot goes out at this angle.
        const float angle = layer->getSwingAngle();
        touch();
        EXPECT_EQ(layer->getHookState(), Fishing::kShooting);
        EXPECT_EQ(layer->getSavedSwingState(), row.savedState);
        // The resting stretch of 25 plus the first frame's line speed of 1.
        EXPECT_FLOAT_EQ(layer->getLineStretch(), 26.f);
        // A second touch while shooting changes nothing.
        touch();
        EXPECT_EQ(layer->getHookState(), Fishing::kShooting);
        EXPECT_EQ(layer->getSavedSwingState(), row.savedState);

        std::vector<engine::Vec2> path{layer->getHook()->getPosition()};
        // Straight down is the longest way: the hook is below 0 once the stretch reaches 179 (179
        // x 4 = 716, more than 715.6), some 150 frames after the touch, well within the bound.
        while (layer->getHookState() == Fishing::kShooting && path.size() < 400) {
            driver->step();
            path.push_back(layer->getHook()->getPosition());
        }
        ASSERT_EQ(layer->getHookState(), Fishing::kReeling);
        EXPECT_FLOAT_EQ(layer->getSwingAngle(), angle) << "the angle holds while shooting";
        // Only the left, right and lower edges count, as a shot never goes upwards.
        const auto outside = [](const engine::Vec2& p) { return p.x < 0.f || p.x > kW || p.y < 0.f; };
        ASSERT_GE(path.size(), 3u);
        // The last entry belongs to the frame that switched to reeling. That frame judged the
        // position left by the one before it, so the hook is outside in the second last entry and
        // still inside in the third last.
        EXPECT_TRUE(outside(path[path.size() - 2])) << "left outside by the previous frame";
        EXPECT_FALSE(outside(path[path.size() - 3]));
        const engine::Vec2 out = path[path.size() - 2];
        if (angle == 0.f) {
            EXPECT_LT(out.y, 0.f);
        } else {
            // A positive angle leads to the left edge, a negative one to the right.
            EXPECT_TRUE(angle > 0.f ? out.x < 0.f : out.x > kW);
        }
        // Reeling: the stretch falls by the line speed until the hook is above its rest height.
        const float stretch = layer->getLineStretch();
        driver->step();
        EXPECT_FLOAT_EQ(layer->getLineStretch(), stretch - 1.f);
        ASSERT_TRUE(stepUntil([&] { return layer->getHookState() < Fishing::kShooting; }, 400));
        EXPECT_EQ(layer->getHookState(), row.savedState) << "the swing goes on in its direction";
        // Back above its rest height; the stretch left depends on the angle (not reset).
        EXPECT_GT(layer->getHook()->getPositionY(), layer->getHookRestY());
        // The end of reeling is a height, not a length. Straight down, the hook rises above 615.6
        // once 4 x stretch is under 100, so the stretch is below 25. At 60 degrees the height is
        // only half the length, so reeling already ends when the stretch falls below 50.
        EXPECT_EQ(layer->getLineStretch() < 25.f, angle == 0.f);
        EXPECT_FALSE(layer->isCatching());
        layer->removeFromParent();
    }
}

struct KindCase {
    int kind;
    int points;
    float reelSpeed;
};
// The kinds on both sides of the border (5 and 6) and at both ends of the range (1 and 16). The
// fish worth more comes in at half speed.
constexpr KindCase kKinds[] = {{1, 2, 1.f}, {5, 2, 1.f}, {6, 5, 0.5f}, {16, 5, 0.5f}};

TEST_F(FishingRulesTest, AHookedFishIsReeledInByItsKindFliesToTheBoatAndLandsOnce) {
    for (const KindCase& row : kKinds) {
        SCOPED_TRACE(row.kind);
        start();
        driver->clearAudioCalls();
        FishTag* fish = hookFish(row.kind, 20);
        // Mirrored by hand, so that the check after hooking does not depend on the drawn
        // direction.
        fish->setScaleX(-1.f);
        driver->step();
        EXPECT_EQ(fish->getCatchState(), FishTag::kOnHook);
        EXPECT_TRUE(layer->isCatching());
        EXPECT_EQ(layer->getHookState(), Fishing::kReeling);
        EXPECT_FLOAT_EQ(layer->getLineSpeed(), row.reelSpeed);
        EXPECT_FLOAT_EQ(fish->getScaleX(), 1.f) << "no longer mirrored";
        // The shot was made from the first frame, at angle 0, so the fish is turned by 90 degrees.
        EXPECT_FLOAT_EQ(fish->getRotation(), layer->getSwingAngle() + 90.f);
        EXPECT_EQ(effectsPlayed(Fishing::kReelSound), 1);
        // It hangs below the hook while the line comes in.
        driver->step();
        EXPECT_FLOAT_EQ(fish->getPositionX(), layer->getHook()->getPositionX());
        EXPECT_FLOAT_EQ(fish->getPositionY(), layer->getHook()->getPositionY() - 40.f);

        // The heavier kinds need two frames for each unit of stretch, about 44 frames from this
        // depth, so the bound holds for both speeds.
        ASSERT_TRUE(stepUntil([&] { return layer->getHookState() < Fishing::kShooting; }, 400));
        EXPECT_FALSE(layer->isCatching());
        EXPECT_FLOAT_EQ(layer->getLineSpeed(), 1.f);
        // The hook's return and the start of the flight are one frame apart; the catch is not yet
        // flying in the frame in which the swing resumes.
        driver->step();
        EXPECT_EQ(fish->getCatchState(), FishTag::kFlying);
        EXPECT_EQ(layer->getScore(), 0) << "points come when it lands";
        // Landing removes the fish from its parent, which could destroy it. The reference keeps
        // the pointer valid for the checks that follow.
        engine::RefPtr<FishTag> held(fish);
        // Long enough for a flight of two moves of one second, 120 frames, and the frames around
        // it.
        driver->step(125);
        EXPECT_EQ(fish->getParent(), nullptr) << "landed and removed";
        EXPECT_EQ(layer->getScore(), row.points);
        EXPECT_EQ(layer->getFish().size(), 1u) << "a new fish took its place";
        EXPECT_EQ(popUps("j" + std::to_string(row.points) + ".png"), 1);
        EXPECT_EQ(effectsPlayed(Fishing::kLandingSound), 1);
        // A second landing of the same catch would show up here as more points or another sound.
        driver->step(60);
        EXPECT_EQ(layer->getScore(), row.points) << "a catch lands once";
        EXPECT_EQ(effectsPlayed(Fishing::kLandingSound), 1);
        layer->removeFromParent();
    }
}

TEST_F(FishingRulesTest, TheCatchFlightEndsExactlyOnTheBoatTarget) {
    // The engine's moves end on their target whatever the start, so the landing's equality test
    // holds at the end of the flight.
    start();
    // Fractions that binary floats cannot hold exactly, so that a rounding error added up along
    // the way would show.
    const engine::Vec2 starts[] = {{322.1f, 511.37f}, {17.3f, 333.33f}, {633.9f, 1.f / 3.f}};
    for (const engine::Vec2& from : starts) {
        // A plain sprite instead of a fish or shell: the layer does not treat it as a catch, so it
        // stays on the target and can be measured.
        engine::Sprite* sprite = engine::Sprite::create(MiniGameUtil::getFishingPath("y1.png"));
        sprite->setPosition(from);
        layer->addChild(sprite);
        sprite->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(1.f, layer->getMidPoint()),
                                  engine::ScaleTo::create(1.f, 0.6f), engine::RotateBy::create(1.f, 360.f)),
            engine::Spawn::create(engine::MoveTo::create(1.f, layer->getBoatTarget()),
                                  engine::ScaleTo::create(1.f, 0.1f), engine::RotateBy::create(1.f, 480.f))));
        driver->step(121);
        // Exact equality is intended, as a tolerance would hide the very error this test looks
        // for.
        EXPECT_TRUE(sprite->getPosition() == layer->getBoatTarget())
            << sprite->getPositionX() << ", " << sprite->getPositionY();
    }
}

TEST_F(FishingRulesTest, AFlightKeptOffTheBoatTargetStillLandsOnceAtItsEnd) {
    // Both kinds of catch go through the same steps, as fish and shells are kept in lists of their
    // own.
    for (const bool shell : {false, true}) {
        SCOPED_TRACE(shell ? "shell" : "fish");
        start();
        driver->clearAudioCalls();
        engine::RefPtr<engine::Sprite> caught;
        if (shell) {
            ShellTag* tag = hookShell();
            ASSERT_NE(tag, nullptr);
            caught = tag;
            ASSERT_TRUE(stepUntil([&] { return tag->getState() == ShellTag::kFlying; }, 400));
        } else {
            FishTag* tag = hookFish(3, 10);
            caught = tag;
            ASSERT_TRUE(stepUntil([&] { return tag->getCatchState() == FishTag::kFlying; }, 400));
        }
        const int points = shell ? ShellTag::kPoints : 2;
        // The flying fish is still in the list, so the number has to be the same once it has
        // landed and been replaced. In the shell's round no fish may be added.
        const std::size_t fish = layer->getFish().size();
        // Something else moves the catch during the flight's second half: that move ends off
        // its target.
        driver->step(70);
        // After 70 frames the first move of 60 is over. The quarter of a point is enough to fail
        // an exact comparison with the boat target, so the landing has to come from the end of the
        // flight.
        caught->setPositionX(caught->getPositionX() + 0.25f);
        driver->step(55);
        EXPECT_EQ(caught->getParent(), nullptr);
        EXPECT_EQ(layer->getScore(), points);
        EXPECT_EQ(layer->getFish().size(), fish) << "a landed fish is replaced one for one";
        // The counter and the list are kept separately. Landing has to lower the counter once: not
        // at all would block later shells, and twice would let too many in.
        EXPECT_EQ(layer->getShellsOnScreen(), static_cast<int>(layer->getShells().size()));
        EXPECT_EQ(effectsPlayed(Fishing::kLandingSound), 1);
        driver->step(60);
        EXPECT_EQ(layer->getScore(), points) << "it lands once";
        EXPECT_EQ(effectsPlayed(Fishing::kLandingSound), 1);
        EXPECT_EQ(layer->getShellsOnScreen(), static_cast<int>(layer->getShells().size()));
        layer->removeFromParent();
    }
}

TEST_F(FishingRulesTest, EveryFishPictureHasOneSizeThatFitsUnderTheWaterLine) {
    // A special fish keeps the box of its kind while its picture and frames change, and the
    // height range of a new fish is never empty.
    start();
    // 24 pictures in all: one for each of the 16 kinds and four animation frames each for numbers
    // 11 and 12.
    std::vector<std::string> pictures;
    for (int kind = 1; kind <= 16; ++kind) {
        pictures.push_back("y" + std::to_string(kind) + ".png");
    }
    for (int n = 11; n <= 12; ++n) {
        for (int frame = 1; frame <= 4; ++frame) {
            pictures.push_back("y" + std::to_string(n) + "_" + std::to_string(frame) + ".png");
        }
    }
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        engine::Sprite* sprite = engine::Sprite::create(MiniGameUtil::getFishingPath(picture));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size(100.f, kFishHeight));
        // 120 against 640 - 96 = 544.
        EXPECT_LE(2.f * sprite->getContentSize().height, layer->getWaterLine() - 96.f);
    }
}

TEST_F(FishingRulesTest, TwoCatchesCanBeInFlightAtOnceAndEachLandsWithItsOwnPopUp) {
    start();
    driver->clearAudioCalls();
    FishTag* first = hookFish(2, 5);
    ASSERT_TRUE(stepUntil([&] { return first->getCatchState() == FishTag::kFlying; }, 200));
    // Shot as soon as the first catch has left the hook. With no added depth the second one is
    // back long before the first flight of about 120 frames is over.
    FishTag* second = hookFish(9);
    ASSERT_TRUE(stepUntil([&] { return second->getCatchState() == FishTag::kFlying; }, 200));
    EXPECT_EQ(first->getCatchState(), FishTag::kFlying) << "both fly to the boat";
    engine::RefPtr<FishTag> heldFirst(first);
    engine::RefPtr<FishTag> heldSecond(second);
    // Counted from the start of the second flight, so the first has landed by then as well.
    driver->step(125);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(layer->getScore(), 2 + 5);
    EXPECT_EQ(effectsPlayed(Fishing::kLandingSound), 2);
    EXPECT_EQ(popUps("j2.png"), 1);
    EXPECT_EQ(popUps("j5.png"), 1);
    // Two fish were added and each was replaced once.
    EXPECT_EQ(layer->getFish().size(), 2u);
}

TEST_F(FishingRulesTest, AFadingShellCannotBeHooked) {
    start();
    ASSERT_TRUE(stepUntil([&] { return !layer->getShells().empty(); }, 600));
    ShellTag* shell = layer->getShells().front();
    // A shell lies for at most 360 frames, so 400 reach its fading.
    ASSERT_TRUE(stepUntil([&] { return shell->getState() == ShellTag::kFading; }, 400));
    // Fading takes 90 frames, so in these 60 the shell is still there and its state may not
    // change, though it lies on a shot or reeling hook throughout.
    for (int frame = 0; frame < 60; ++frame) {
        if (layer->getHookState() < Fishing::kShooting) {
            touch();
        }
        shell->setPosition(layer->getHook()->getPosition());
        driver->step();
        ASSERT_EQ(shell->getState(), ShellTag::kFading);
    }
    EXPECT_FALSE(layer->isCatching());
}

TEST_F(FishingRulesTest, AFishHookedByAnEmptyReelingHookIsCaught) {
    start();
    touch();
    // Nothing is in the water, so the hook runs to the edge and turns back empty.
    ASSERT_TRUE(stepUntil([&] { return layer->getHookState() == Fishing::kReeling; }, 400));
    driver->step(5);
    FishTag* fish = addFish(2, layer->getHook()->getPosition());
    driver->step();
    EXPECT_EQ(fish->getCatchState(), FishTag::kOnHook);
    // Only one catch at a time: a second fish on the hook's way is passed by.
    FishTag* other = addFish(2, layer->getHook()->getPosition());
    // The second fish lies on the hook just as the first did, so the catch already there is the
    // one thing that keeps it swimming.
    driver->step();
    EXPECT_EQ(other->getCatchState(), FishTag::kSwimming);
}

TEST_F(FishingRulesTest, HookingTestsTheAxisAlignedBoxesOfMirroredAndRotatedNodes) {
    start();
    // Anchored at 0.3 of its width: a mirrored fish reaches 70 points behind its position.
    struct BoxCase {
        float scaleX;
        float minX;
        float maxX;
    };
    // With the anchor at 30 of 100 points, a fish at 200 covers 170 to 270. Mirrored, the 70
    // points lie on the other side and it covers 130 to 230.
    for (const BoxCase& row : {BoxCase{1.f, 170.f, 270.f}, BoxCase{-1.f, 130.f, 230.f}}) {
        SCOPED_TRACE(row.scaleX);
        FishTag* fish = addFish(1, {200.f, 300.f});
        fish->setScaleX(row.scaleX);
        const engine::Rect box = fish->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), row.minX);
        EXPECT_FLOAT_EQ(box.getMaxX(), row.maxX);
        EXPECT_FLOAT_EQ(box.getMinY(), 270.f);
        // Taken out by hand, so that it is not in the hook's way later in the test.
        fish->removeFromParent();
    }
    // The hook swung to 60 degrees: its box is that of the turned picture, wider than 30.
    driver->step(60);
    const engine::Rect hook = layer->getHook()->getBoundingBox();
    const float a = 60.f * 0.017453292f;
    // The sides of the upright box around a turned 30 x 40 picture. At 60 degrees that is 15 +
    // 34.6 = 49.6 wide and 26 + 20 = 46 high.
    EXPECT_NEAR(hook.size.width, 30.f * std::cos(a) + 40.f * std::sin(a), 1e-3f);
    EXPECT_NEAR(hook.size.height, 30.f * std::sin(a) + 40.f * std::cos(a), 1e-3f);
    // A fish overlapping only the box's top right corner, where the turned picture is not, is
    // hooked: the box after the hook's next step, 4 points further along the line.
    touch();
    // One frame of shooting: a stretch of 1 times the line picture's 4 points, split along the
    // line's direction. The layer tests the hook after moving it, so the corner has to be
    // predicted.
    const engine::Vec2 along{-std::sin(a) * 4.f, -std::cos(a) * 4.f};
    const engine::Rect out = layer->getHook()->getBoundingBox();
    const engine::Vec2 corner{out.getMaxX() + along.x, out.getMaxY() + along.y};
    // A fish's box begins 30 points left of and 30 below its position. Adding 30 to both puts its
    // lower left corner 2 points inside the hook's upper right one.
    FishTag* fish = addFish(1, {corner.x - 2.f + 30.f, corner.y - 2.f + 30.f});
    // A fish that was drawn swimming right is mirrored and would reach 70 points to the left,
    // overlapping far more than the corner.
    fish->setScaleX(1.f);
    driver->step();
    EXPECT_EQ(fish->getCatchState(), FishTag::kOnHook);
}

TEST_F(FishingRulesTest, AFishIsReplacedOnceItIsTwoWidthsBeyondTheFarEdge) {
    start();
    // The limit is 640 + 200 = 840. From 838.5 the fish is at 839.5 after one frame and at 840.5
    // after two, so the limit is crossed in the second.
    FishTag* fish = addFish(1, {kW + 200.f - 1.5f, 300.f});
    fish->setSpeed(1.f);
    engine::RefPtr<FishTag> held(fish);
    driver->step();
    EXPECT_NE(fish->getParent(), nullptr) << "at W + 2 widths it is still there";
    driver->step();
    EXPECT_EQ(fish->getParent(), nullptr);
    ASSERT_EQ(layer->getFish().size(), 1u);
    // The old fish is still held, so its address cannot have been given to the new one and the
    // comparison is meaningful.
    EXPECT_NE(layer->getFish().front(), fish);
}

TEST_F(FishingRulesTest, ASpecialFishComesAfterItsDelayAndItsHookAddsFiveSeconds) {
    ASSERT_NE(startScene(), nullptr);
    ASSERT_EQ(layer->getFish().size(), 5u) << "five fish released by the start";
    MiniGameImageLabelSprite* timer = layer->getStatusBar()->getTimerLabel();
    // Late enough for the clock to show a two-digit number after the bonus, with the delay passed.
    ASSERT_TRUE(stepUntil(
        [&] {
            // Both conditions have to hold in the same frame, directly before the fish is added: a
            // special fish released by the game itself in the meantime starts the count again.
            return layer->getFrames() >= 1200 && layer->getFramesSinceSpecial() > layer->getSpecialDelay();
        },
        2200));
    layer->addOneFishToScene();
    FishTag* fish = layer->getFish().back();
    ASSERT_TRUE(fish->isSpecial());
    // The special fish starts the count again and a new delay is drawn, again 5 to 15 seconds.
    EXPECT_EQ(layer->getFramesSinceSpecial(), 0);
    EXPECT_GE(layer->getSpecialDelay(), 300);
    EXPECT_LE(layer->getSpecialDelay(), 900);
    // The direction is still drawn, so the sign is left out.
    EXPECT_FLOAT_EQ(std::fabs(fish->getSpeed()), 4.2f);
    EXPECT_EQ(fish->getSize(), engine::Size(100.f, 60.f));
    driver->step(3); // its animation runs
    EXPECT_EQ(fish->getBoundingBox().size, engine::Size(100.f, 60.f)) << "the box of its kind's picture";
    const int kind = fish->getKind();
    touch();
    // Taken after the touch, because the touch steps a frame of its own.
    const int before = layer->getFrames();
    // The fish is held still and laid on the hook only now, so that it is not hooked before the
    // frame count has been noted.
    fish->setSpeed(0.f);
    fish->setPosition(layer->getHook()->getPosition());
    driver->step();
    ASSERT_EQ(fish->getCatchState(), FishTag::kOnHook);
    // The frame counts itself first and the bonus is taken off afterwards: from 1201 the count
    // goes to 1202 and then to 902.
    EXPECT_EQ(layer->getFrames(), before + 1 - 300) << "the bonus comes when it is hooked";
    // The label is written before the fish is hooked in that frame. With 1201 before, it still
    // shows 1498 / 60 = 24, and in the next frame, at 903, it shows 1797 / 60 = 29.
    EXPECT_EQ(timer->getText(), std::to_string((2700 - before - 1) / 60)) << "shown from the next frame";
    EXPECT_EQ(popUps("j5s.png"), 1);
    driver->step();
    EXPECT_EQ(timer->getText(), std::to_string((2700 - (before + 2 - 300)) / 60));
    ASSERT_TRUE(stepUntil([&] { return fish->getCatchState() == FishTag::kFlying; }, 400));
    // Only the difference made by the landing is compared.
    const int score = layer->getScore();
    driver->step(125);
    EXPECT_EQ(layer->getScore(), score + FishTag::pointsOfKind(kind)) << "points by its kind";
}

TEST_F(FishingRulesTest, TheClockMovesBackFromTenToFifteenSeconds) {
    // The frame clock as the status bar shows it: 10 s left, then 300 frames back.
    for (const int frames : {2041, 2059}) {
        // Pure arithmetic, with no layer involved. The cast cuts off the fraction: at 2041 frames
        // 659 / 60 gives 10, and after the bonus 958 / 60 gives 15.
        EXPECT_EQ(static_cast<int>((2700.f - static_cast<float>(frames)) / 60.f), 10);
        EXPECT_EQ(static_cast<int>((2700.f - static_cast<float>(frames + 1 - 300)) / 60.f), 15);
    }
}

TEST_F(FishingRulesTest, TheTimerShows44AfterTheFirstFrameAndTheGameEndsAt2700) {
    ASSERT_NE(startScene(), nullptr);
    MiniGameImageLabelSprite* timer = layer->getStatusBar()->getTimerLabel();
    // The start signal comes in an action, before the frame's update: that frame is the first.
    EXPECT_EQ(layer->getFrames(), 1);
    // 2699 frames are left, and 2699 / 60 = 44.98 is cut to 44, so 45 is not seen once the game
    // runs.
    EXPECT_EQ(timer->getText(), "44");
    driver->step(2698 - layer->getFrames());
    EXPECT_EQ(layer->getFrames(), 2698);
    EXPECT_EQ(layer->getPlayState(), Fishing::kRunning);
    EXPECT_EQ(gameOvers(), 0);
    // The last frame shows 0, brings the overlay and still moves the hook.
    const float angle = layer->getSwingAngle();
    driver->step();
    EXPECT_EQ(layer->getFrames(), 2699);
    driver->step();
    EXPECT_EQ(layer->getFrames(), 2700);
    EXPECT_EQ(timer->getText(), "0");
    EXPECT_EQ(layer->getPlayState(), Fishing::kEnded);
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_NE(layer->getSwingAngle(), angle);
    const float stoppedAngle = layer->getSwingAngle();
    // Noted after the end, to tell the fish, which go on, from the hook, which stops.
    std::vector<float> xs;
    for (FishTag* fish : layer->getFish()) {
        xs.push_back(fish->getPositionX());
    }
    driver->step(30);
    EXPECT_EQ(layer->getFrames(), 2700);
    EXPECT_FLOAT_EQ(layer->getSwingAngle(), stoppedAngle) << "the hook stops";
    EXPECT_EQ(gameOvers(), 1);
    EXPECT_FALSE(layer->getFish().empty());
    bool moved = false;
    // Compared by place in the list. A fish replaced in between may shift the others, which does
    // no harm: one changed position is enough.
    const std::vector<FishTag*> fish = layer->getFish();
    for (std::size_t i = 0; i < fish.size() && i < xs.size(); ++i) {
        moved = moved || fish[i]->getPositionX() != xs[i];
    }
    EXPECT_TRUE(moved) << "fish keep swimming";
}

TEST_F(FishingRulesTest, ACatchFlyingWhenTheTimeRunsOutStillLandsAndScores) {
    start();
    // Leaves 100 frames. The catch has to be reeled in and start its flight within them, and the
    // flight of about 120 frames then reaches past the end.
    ASSERT_TRUE(stepUntil([&] { return layer->getFrames() == 2600; }, 2700));
    FishTag* fish = hookFish(8, 5);
    ASSERT_TRUE(stepUntil([&] { return fish->getCatchState() == FishTag::kFlying; }, 90));
    ASSERT_TRUE(stepUntil([&] { return layer->getPlayState() == Fishing::kEnded; }, 100));
    // Confirms that the end came first, so the 5 points below can only come from a landing after
    // it.
    EXPECT_EQ(layer->getScore(), 0);
    engine::RefPtr<FishTag> held(fish);
    driver->step(125);
    EXPECT_EQ(fish->getParent(), nullptr);
    EXPECT_EQ(layer->getScore(), 5);
}

TEST_F(FishingRulesTest, ReelSoundRepeatsEveryTwoSecondsWhileReelingAndStopsAtRest) {
    start();
    driver->clearAudioCalls();
    // The stretch reaches 166, which is 664 points straight down and still on the screen. At 0.5 a
    // frame the way back to 25 takes about 282 frames, enough for repeats after 120 and 240.
    hookFish(6, 140); // deep down, reeled in at half speed: well over 4 s
    driver->step();
    ASSERT_TRUE(layer->isCatching());
    EXPECT_EQ(effectsPlayed(Fishing::kReelSound), 1);
    // A handle of 0 or more means that a reel sound is held; -1, as checked after the catch, means
    // none.
    EXPECT_GE(layer->getReelSound(), 0);
    driver->step(120);
    EXPECT_EQ(effectsPlayed(Fishing::kReelSound), 2);
    driver->step(120);
    EXPECT_EQ(effectsPlayed(Fishing::kReelSound), 3);
    ASSERT_TRUE(stepUntil([&] { return !layer->isCatching(); }, 600));
    EXPECT_EQ(layer->getReelSound(), -1);
    const int played = effectsPlayed(Fishing::kReelSound);
    // More than two periods of the repeat, so a timer left running would be heard.
    driver->step(300);
    EXPECT_EQ(effectsPlayed(Fishing::kReelSound), played) << "no repeat once the hook is back";
}

TEST_F(FishingRulesTest, AfterAPauseTheReelSoundStartsAgainOnTheSecondFrameOnlyDuringACatch) {
    ASSERT_NE(startScene(), nullptr);
    // The round with a catch comes first. The second one shows that the return from the pause
    // alone does not start the sound.
    for (const bool catching : {true, false}) {
        SCOPED_TRACE(catching);
        if (catching) {
            hookFish(16, 30);
            driver->step();
            ASSERT_TRUE(layer->isCatching());
        }
        layer->getStatusBar()->Pause(nullptr);
        driver->step(10);
        ASSERT_NE(driver->runningScene(), layer->getParent()) << "the pause screen is up";
        // Drops the sound played on hooking, so that only what follows the return is counted.
        driver->clearAudioCalls();
        engine::Director::getInstance()->popScene();
        // In the first frame back the pause flag is still set and the layer stays silent; the
        // second frame clears the flag and starts the sound.
        driver->step();
        EXPECT_EQ(effectsPlayed(Fishing::kReelSound), 0);
        EXPECT_TRUE(layer->getStatusBar()->isPausePressed());
        driver->step();
        EXPECT_EQ(effectsPlayed(Fishing::kReelSound), catching ? 1 : 0);
        EXPECT_FALSE(layer->getStatusBar()->isPausePressed());
        // The line has to be in before the next round, which needs a hook with nothing on it.
        ASSERT_TRUE(stepUntil([&] { return !layer->isCatching(); }, 600));
    }
}

TEST_F(FishingRulesTest, ShellsComeAtMostTwoAtATimeAndLiveTheirLifetimes) {
    std::set<int> lifetimes;
    // Several seeds, because one game has too few shells to be sure of meeting all the lifetimes.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        start(seed);
        playShells(lifetimes);
        layer->removeFromParent();
    }
    // An equality of sets: each of 4, 5 and 6 seconds has to turn up, and nothing else may.
    EXPECT_EQ(lifetimes, (std::set<int>{240, 300, 360}));
}

// Returns nothing, as the ASSERT macros used in it require. A failed one ends this function but
// not the calling test.
void FishingRulesTest::playShells(std::set<int>& lifetimes) {
    // Shells are told apart by address. Holding them keeps a removed shell's memory from being
    // used for a new one, which would then pass as known.
    std::vector<engine::RefPtr<ShellTag>> seen;
    std::vector<int> born;
    // Runs parallel to seen and born; -1 stands for a shell that is still on the stage.
    std::vector<int> gone;
    int ended = 0;
    // Stops one frame short of the limit, so the whole watch falls within the running game.
    for (int frame = 1; frame < Fishing::kFrameLimit; ++frame) {
        driver->step();
        const std::vector<ShellTag*> shells = layer->getShells();
        ASSERT_LE(shells.size(), 2u);
        // The counter is compared in every frame, so a slip at any spawning or removal is found at
        // once.
        ASSERT_EQ(layer->getShellsOnScreen(), static_cast<int>(shells.size()));
        for (ShellTag* shell : shells) {
            bool known = false;
            for (const auto& old : seen) {
                known = known || old.get() == shell;
            }
            if (!known) {
                seen.emplace_back(shell);
                born.push_back(frame);
                gone.push_back(-1);
                lifetimes.insert(shell->getLifetime());
                EXPECT_EQ(shell->getOpacity(), 0) << "it fades in";
                EXPECT_GE(shell->getPositionY(), 25.f);
                EXPECT_LT(shell->getPositionY(), 25.f + 96.f);
            }
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (gone[i] < 0 && seen[i]->getParent() == nullptr) {
                gone[i] = frame;
            }
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Shells still there when the watch ends are left out, as their time is not complete.
        if (gone[i] > 0) {
            // Lying for its lifetime counted from its spawning, then 90 frames of fading out.
            EXPECT_EQ(gone[i] - born[i], seen[i]->getLifetime() + 90);
            ++ended;
        }
    }
    // Keeps the test from passing because no shell ever went through its whole life.
    EXPECT_GT(ended, 2);
}

TEST_F(FishingRulesTest, AShellCanBeHookedOnlyOnceOpenAndScoresTenAtFullSpeed) {
    start();
    ASSERT_TRUE(stepUntil([&] { return !layer->getShells().empty(); }, 600));
    ShellTag* shell = layer->getShells().front();
    touch();
    // Closed (its first 90 frames): the hook passes over it.
    while (shell->getCounter() < 89) {
        // Laid on the hook before each frame, so that being closed is the one thing that keeps the
        // shell from being hooked.
        shell->setPosition(layer->getHook()->getPosition());
        driver->step();
        EXPECT_EQ(shell->getState(), ShellTag::kLying);
        // The hook may come back while the shell is still closed; it is shot again, as a swinging
        // hook would prove nothing.
        if (layer->getHookState() < Fishing::kShooting) {
            touch();
        }
    }
    shell->setPosition(layer->getHook()->getPosition());
    driver->step();
    ASSERT_EQ(shell->getCounter(), 90);
    // If the hook returned in exactly this frame, the shell could not be caught in it, so one more
    // shot is made with the shell on the hook.
    if (layer->getHookState() < Fishing::kShooting) {
        touch();
        shell->setPosition(layer->getHook()->getPosition());
        driver->step();
    }
    ASSERT_EQ(shell->getState(), ShellTag::kOnHook);
    // Fully visible, whatever its fading in had reached.
    EXPECT_EQ(shell->getOpacity(), 255);
    EXPECT_FLOAT_EQ(layer->getLineSpeed(), 1.f);
    driver->step();
    EXPECT_TRUE(shell->getPosition() == layer->getHook()->getPosition()) << "it hangs on the hook";
    ASSERT_TRUE(stepUntil([&] { return shell->getState() == ShellTag::kFlying; }, 400));
    engine::RefPtr<ShellTag> held(shell);
    driver->step(125);
    EXPECT_EQ(shell->getParent(), nullptr);
    EXPECT_EQ(layer->getScore(), ShellTag::kPoints);
    EXPECT_EQ(popUps("j10.png"), 1);
    EXPECT_EQ(layer->getShellsOnScreen(), static_cast<int>(layer->getShells().size()));
}

TEST_F(FishingRulesTest, AfterTheEndShellsCannotBeHookedButFishCan) {
    start();
    // With 10 frames left, the shot cannot reach an edge before the end: it covers about 40
    // points.
    ASSERT_TRUE(stepUntil([&] { return layer->getFrames() == 2690; }, 2700));
    // The hook left shooting at the end stays out.
    touch();
    ASSERT_TRUE(stepUntil([&] { return layer->getPlayState() == Fishing::kEnded; }, 20));
    ASSERT_EQ(layer->getHookState(), Fishing::kShooting);
    const engine::Vec2 hook = layer->getHook()->getPosition();
    // Made by the test and not by the layer, so that its age and lifetime are known.
    ShellTag* shell = ShellTag::create(MiniGameUtil::getFishingPath("beike1.png"));
    // Longer than all the frames stepped below, so the shell does not begin to fade during the
    // test.
    shell->setLifetime(600);
    // The counter advances in the shell's own update; without this it would stay closed and the
    // check would prove nothing.
    shell->scheduleUpdate();
    layer->addChild(shell, 2);
    driver->step(100);
    EXPECT_TRUE(layer->getHook()->getPosition() == hook) << "the hook stands still";
    // Only now, after 100 frames, is the shell laid on the hook. By then it is open, so the end of
    // the game alone prevents the catch.
    shell->setPosition(hook);
    driver->step(10);
    EXPECT_GT(shell->getCounter(), 90);
    EXPECT_EQ(shell->getState(), ShellTag::kLying) << "open, on the hook, but the game is over";
    // A fish swimming into it is hooked all the same, and hangs there.
    FishTag* fish = addFish(4, hook);
    driver->step();
    EXPECT_EQ(fish->getCatchState(), FishTag::kOnHook);
    // Nothing reels the line in after the end, so the fish neither flies nor lands.
    driver->step(200);
    EXPECT_EQ(fish->getCatchState(), FishTag::kOnHook);
    shell->removeFromParent();
}

TEST_F(FishingRulesTest, BubblesRiseToTheirTopFadeAndGo) {
    start();
    std::vector<engine::RefPtr<BubbleTag>> seen;
    std::set<float> scales;
    int bursts = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        // Read before the step: a timer that falls from above 0 to 0 marks the frame of a new
        // burst.
        const int timer = layer->getBubbleTimer();
        driver->step();
        if (layer->getBubbleTimer() == 0 && timer > 0) {
            ++bursts;
            // Bubbles of earlier bursts may still be rising, so only those not seen before are
            // counted.
            int fresh = 0;
            for (BubbleTag* bubble : layer->getBubbles()) {
                bool known = false;
                for (const auto& old : seen) {
                    known = known || old.get() == bubble;
                }
                if (!known) {
                    seen.emplace_back(bubble);
                    scales.insert(bubble->getScale());
                    ++fresh;
                    // A bubble's top lies more than 30 points below the water line, under 610.
                    EXPECT_LT(bubble->getTopY(), kWaterLine - 30.f);
                    EXPECT_LT(bubble->getPositionY(), 0.f) << "it starts below the screen";
                }
            }
            EXPECT_GE(fresh, 1);
            EXPECT_LE(fresh, 4);
        }
    }
    EXPECT_GT(bursts, 4);
    for (float scale : scales) {
        // Scales are whole tenths, such as 0.7, which gives 7 when multiplied by 10; the tolerance
        // takes up the float's rounding.
        EXPECT_NEAR(scale * 10.f, std::round(scale * 10.f), 1e-4f);
        EXPECT_LE(scale, 1.f);
    }
    // Follow one bubble: it stops at its top, fades for 60 frames and is removed.
    driver->step();
    // The next burst is at most 360 frames away. The step before this keeps a timer already at 0
    // from being taken for it.
    ASSERT_TRUE(stepUntil([&] { return layer->getBubbleTimer() == 0; }, 400));
    // The last in the list is the newest, so it is followed from its start.
    BubbleTag* bubble = layer->getBubbles().back();
    engine::RefPtr<BubbleTag> held(bubble);
    ASSERT_TRUE(stepUntil([&] { return bubble->getState() == BubbleTag::kFading; }, 2000));
    const float top = bubble->getPositionY();
    // The bubble may pass its top by part of a step before it stops, so its resting place is
    // tested with a lower bound.
    EXPECT_GE(top, bubble->getTopY());
    // 59 and then one more frame pin the fading to exactly 60: still there after the first, gone
    // after the second.
    driver->step(59);
    EXPECT_NE(bubble->getParent(), nullptr);
    EXPECT_FLOAT_EQ(bubble->getPositionY(), top) << "it stops rising";
    driver->step();
    EXPECT_EQ(bubble->getParent(), nullptr);
}

} // namespace
