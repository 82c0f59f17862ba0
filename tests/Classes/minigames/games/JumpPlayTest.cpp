// Tilt jump played in the running game by a scripted player with a seeded source: from the
// selection page through the instruction screen and the tap overlay; the player tilts the device
// to steer the jumper onto the platforms ahead, climbs past the heights where the patterns
// change, then lets the jumper fall; the game-over overlay and the result screen show the
// greatest height, which becomes the stored best (also when it only equals the best), and the
// result's quit leads back to a fresh selection page.
#include "MiniGamePlay.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/games/jump/GameElement.h"
#include "minigames/games/jump/JumpGameLayer.h"
#include "minigames/games/jump/Jumper.h"
#include "minigames/games/jump/MiniGameJumpScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float W = 640.f;
constexpr float H = 960.f;
constexpr float kClimbTo = 9000.f; // past both heights where the pattern choice changes

// The shortest way across from the jumper to x, the sides wrapping.
float across(float from, float to) {
    float dx = std::fmod(to - from + 1.5f * W, W) - 0.5f * W;
    return dx;
}

// The x the player steers for: climbing, the highest platform the jumper can still reach (while
// rising) or the nearest one below it (while falling); giving up, the place farthest from every
// platform below.
float targetX(const JumpGameLayer& layer, const Jumper& jumper, bool climbing) {
    const float x = jumper.getPositionX();
    const float y = jumper.getPositionY();
    const float speed = jumper.getVerticalSpeed();
    const float reach = speed > 0.f ? speed * speed : 0.f; // the rise left at 0.5 a frame per frame
    if (!climbing) {
        float best = x;
        float widest = -1.f;
        for (float candidate = 10.f; candidate < W; candidate += 10.f) {
            float nearest = W;
            for (engine::Node* child : layer.getChildren()) {
                auto* element = dynamic_cast<GameElement*>(child);
                if (element != nullptr && element->getKind() == GameElement::kPlatform &&
                    element->getPositionY() < y && element->getPositionY() > y - 2.f * H) {
                    nearest = std::min(nearest, std::fabs(across(candidate, element->getPositionX())));
                }
            }
            if (nearest > widest) {
                widest = nearest;
                best = candidate;
            }
        }
        return best;
    }
    std::optional<float> target;
    float targetY = 0.f;
    for (engine::Node* child : layer.getChildren()) {
        auto* element = dynamic_cast<GameElement*>(child);
        if (element == nullptr || element->getKind() != GameElement::kPlatform ||
            element->getPositionX() < 0.f || element->getPositionX() > W) {
            continue;
        }
        const float py = element->getPositionY();
        if (speed > 0.f) {
            if (py > y && py < y + reach - 40.f && (!target || py > targetY)) {
                target = element->getPositionX();
                targetY = py;
            }
        } else if (py < y && (!target || py > targetY)) {
            target = element->getPositionX();
            targetY = py;
        }
    }
    return target.value_or(x);
}

struct Played {
    int score = -1;
    float greatest = 0.f;
    int bounces = 0;
    float highestMark = 0.f;
    float lowestCamera = 0.f;
    float fallBelowApex = 0.f;
    int barBehind = 0; // running frames whose score the bar did not show
};

// One whole seeded game from the selection page to its result screen.
Played playToTheResult(cooktest::GameDriver& game) {
    Played played;
    auto* scene =
        gamestest::openGame<MiniGameJumpScene>(game, MiniGameJumpScene::kGameId, MiniGameJumpScene::kRunning);
    if (scene == nullptr) {
        return played;
    }
    JumpGameLayer* layer = scene->getGameLayer();
    Jumper* jumper = layer->getJumper();
    auto track = [&] { played.greatest = std::max(played.greatest, jumper->getPositionY()); };

    // While the overlay waits the jumper bounces in place, and tilting already steers it.
    for (int frame = 0; frame < 40; ++frame) {
        game.tilt(frame < 20 ? 0.4 : -0.4, 0.0, -0.9);
        track();
    }
    EXPECT_EQ(jumper->getState(), Jumper::kBouncing) << "the tap overlay waits";
    EXPECT_FLOAT_EQ(jumper->getHorizontalSpeed(), -10.f);
    game.tilt(0.0, 0.0, -1.0);
    game.tapAt({W / 2.f, H / 2.f});
    EXPECT_EQ(jumper->getState(), Jumper::kStartPressed);
    if (!game.waitUntil(
            [&] {
                track();
                return jumper->getState() == Jumper::kJumping;
            },
            80)) {
        ADD_FAILURE() << "the jumper was not launched";
        return played;
    }
    EXPECT_GE(played.greatest, 0.08f * H + 248.f) << "the bounces in place count";

    bool climbing = true;
    for (int frame = 0; frame < 30000 && scene->getPlayState() == MiniGameJumpScene::kRunning; ++frame) {
        const float dx = across(jumper->getPositionX(), targetX(*layer, *jumper, climbing));
        const float before = jumper->getVerticalSpeed();
        game.tilt(std::clamp(double(dx) / 25.0, -0.6, 0.6), 0.0, -0.9);
        track();
        if (before < 18.f && jumper->getVerticalSpeed() == 18.f) {
            ++played.bounces;
        }
        played.highestMark = std::max(played.highestMark, layer->getPatternMark());
        played.lowestCamera = std::min(played.lowestCamera, layer->getPositionY());
        if (climbing && played.greatest > kClimbTo) {
            climbing = false;
        }
        if (scene->getPlayState() == MiniGameJumpScene::kRunning &&
            scene->getStatusBar()->getScoreLabel()->getText() != std::to_string(scene->getScore())) {
            ++played.barBehind;
        }
    }
    EXPECT_EQ(played.barBehind, 0) << "the bar shows the score of every frame";
    EXPECT_EQ(scene->getPlayState(), MiniGameJumpScene::kOverlayShown) << "the jumper fell";
    played.fallBelowApex = jumper->getApex() - jumper->getPositionY();
    played.score = scene->getScore();
    if (gamestest::gameOverShown(game) == nullptr) {
        ADD_FAILURE() << "no game-over overlay";
        return played;
    }
    EXPECT_NE(gamestest::confirmGameOver(game), nullptr);
    return played;
}

TEST(JumpPlay, PlayedFromTheSelectionPageToTheResultAndBack) {
    cooktest::GameDriverOptions options;
    options.randomSeed = 11;
    cooktest::GameDriver game(options);
    ASSERT_TRUE(game.launched());
    const Played played = playToTheResult(game);
    ASSERT_GE(played.score, 0);
    EXPECT_GT(played.bounces, 20) << "the player steered onto platforms";
    EXPECT_GT(played.highestMark, JumpGameLayer::kThirdStageHeight) << "patterns of every stage were placed";
    EXPECT_LT(played.lowestCamera, -kClimbTo + H) << "the camera followed the jumper up";
    EXPECT_GT(played.fallBelowApex, H);
    EXPECT_EQ(played.score, int(played.greatest)) << "the score is the greatest height";

    MiniGameResult* result = gamestest::findBelow<MiniGameResult>(game.runningScene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), played.score);
    EXPECT_EQ(result->getBest(), played.score);
    const engine::ValueMap flushed = game.flushedKeyValueStore();
    ASSERT_TRUE(flushed.count(MiniGameJumpScene::kBestScoreKey));
    EXPECT_EQ(flushed.at(MiniGameJumpScene::kBestScoreKey), engine::Value(played.score));

    // Quit, once armed: back on a fresh selection page.
    game.step(32);
    ASSERT_TRUE(game.tapPicture(MiniGameUtil::getUICommonPath("quit1.png")));
    ASSERT_TRUE(game.waitForScreen<MiniGameMainPage>(10));
    EXPECT_EQ(gamestest::findBelow<MiniGameJumpScene>(game.runningScene()), nullptr);
}

TEST(JumpPlay, AnEqualScoreIsWrittenAgainAHigherBestStays) {
    // The same seeded game against a stored best equal to its score and one above it; the best
    // is stored as a real number, so a write by the game shows as an integer.
    int score = -1;
    {
        cooktest::GameDriverOptions options;
        options.randomSeed = 11;
        cooktest::GameDriver game(options);
        score = playToTheResult(game).score;
    }
    ASSERT_GT(score, 0);
    struct Case {
        const char* name;
        int storedOffset;
        bool written;
    };
    for (const Case& c : {Case{"equal best stored", 0, true}, Case{"higher best stored", 1, false}}) {
        SCOPED_TRACE(c.name);
        cooktest::GameDriverOptions options;
        options.randomSeed = 11;
        options.storedValues.emplace_back(MiniGameJumpScene::kBestScoreKey,
                                          engine::Value(static_cast<float>(score + c.storedOffset)));
        cooktest::GameDriver game(options);
        ASSERT_EQ(playToTheResult(game).score, score) << "the seeded game plays the same every time";
        MiniGameResult* result = gamestest::findBelow<MiniGameResult>(game.runningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getBest(), score + c.storedOffset);
        const engine::Value entry = game.flushedKeyValueStore().at(MiniGameJumpScene::kBestScoreKey);
        if (c.written) {
            EXPECT_EQ(entry.getType(), engine::Value::Type::Integer) << "written again";
            EXPECT_EQ(entry.asInt(), score);
        } else {
            EXPECT_NE(entry.getType(), engine::Value::Type::Integer) << "left as it was";
        }
    }
}

} // namespace
