// Bird fly played in the running game by a scripted player with a seeded source: from the
// selection page through the instruction screen and the tap overlay; the player holds the finger
// to reach the hearts and balloons ahead, the catches move the frame limit by the band's kinds,
// control ends at the limit, the bird glides to the ground, and the result screen shows the
// distance score, which becomes the stored best.
#include "MiniGamePlay.h"

#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyElement.h"
#include "minigames/games/birdfly/BirdFlyGameLayer.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The height the player steers for: the nearest heart or balloon ahead within reach, else the
// middle of the window (storm clouds are not sought).
float targetHeight(const BirdFlyGameLayer& layer, const Bird& bird) {
    float best = 1e9f;
    float target = 480.f;
    for (engine::Node* child : layer.getChildren()) {
        auto* element = dynamic_cast<BirdFlyElement*>(child);
        if (element == nullptr || element->getKind() == BirdFlyElement::kStormCloud) {
            continue;
        }
        const float ahead = element->getPositionX() - bird.getPositionX();
        if (ahead > 0.f && ahead < best) {
            best = ahead;
            target = element->getPositionY() + element->getRisingSpeed() * ahead / 7.f;
        }
    }
    return target;
}

TEST(BirdFlyPlay, PlayedFromTheSelectionPageToTheResultScreen) {
    cooktest::GameDriverOptions options;
    options.randomSeed = 20;
    cooktest::GameDriver game(options);
    ASSERT_TRUE(game.launched());
    auto* scene = gamestest::openGame<MiniGameBirdFlyScene>(game, MiniGameBirdFlyScene::kGameId,
                                                            MiniGameBirdFlyScene::kWaiting);
    ASSERT_NE(scene, nullptr);
    BirdFlyGameLayer* layer = scene->getGameLayer();
    Bird* bird = layer->getBird();
    EXPECT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kWaiting);
    game.step(45);
    EXPECT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kWaiting) << "the tap overlay waits";
    EXPECT_LT(layer->getPositionX(), 0.f) << "the camera followed the gliding bird";

    game.tapAt({320.f, 480.f});
    ASSERT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kRunning);
    EXPECT_EQ(scene->getFrames(), 1);
    EXPECT_EQ(scene->getScore(), 17) << "the score starts a quarter width in (plus two steps)";

    std::set<int> changes;
    bool touching = false;
    int controlLostAt = -1;
    int frame = 0;
    for (; frame < 20000 && scene->getPlayState() == MiniGameBirdFlyScene::kRunning; ++frame) {
        const bool wantUp = bird->getPositionY() < targetHeight(*layer, *bird);
        if (wantUp != touching) {
            if (wantUp) {
                game.frames().touchBegan({100.f, 100.f});
            } else {
                game.frames().touchEnded({100.f, 100.f});
            }
            touching = wantUp;
        }
        const int limit = scene->getFrameLimit();
        const float birdX = bird->getPositionX();
        game.step();
        if (scene->getFrameLimit() != limit) {
            const int change = scene->getFrameLimit() - limit;
            changes.insert(change);
            // The kinds of each band: white balloons only past band 1, black past band 2.
            if (change == BirdFlyElement::kWhiteBalloonFrames) {
                EXPECT_GT(birdX, layer->getDistanceBand(1));
            }
            if (change == BirdFlyElement::kBlackBalloonFrames) {
                EXPECT_GT(birdX, layer->getDistanceBand(2));
            }
        }
        if (controlLostAt < 0 && !layer->hasControl()) {
            controlLostAt = frame;
            // At the frame limit, unless a storm cloud struck (which stops the bird).
            if (bird->getHorizontalSpeed() > 0.f) {
                EXPECT_GE(scene->getFrames(), scene->getFrameLimit()) << "control ends at the frame limit";
            }
        }
    }
    ASSERT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kOverlayShown) << "the bird reached the ground";
    EXPECT_GE(controlLostAt, 0);
    EXPECT_EQ(bird->getState(), Bird::kDown);
    for (int change : changes) {
        EXPECT_TRUE(change == 180 || change == 60 || change == -180) << change;
    }
    EXPECT_TRUE(changes.count(BirdFlyElement::kHeartFrames)) << "the player caught hearts";
    EXPECT_GT(layer->getDistanceBand(1) - scene->getStartOffset(), 0.f);

    const int score = scene->getScore();
    EXPECT_EQ(score, int((bird->getPositionX() - scene->getStartOffset()) / 10.f));
    EXPECT_GT(score, 120) << "the hearts kept the clock going";
    MiniGameResult* result = gamestest::confirmGameOver(game);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), score);
    EXPECT_EQ(result->getBest(), score);
    EXPECT_EQ(game.flushedKeyValueStore().at(MiniGameBirdFlyScene::kBestScoreKey), engine::Value(score));
}

} // namespace
