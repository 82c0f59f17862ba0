// Bird fly's rules on the fixed-step frame driver: the glide and camera while the tap overlay
// waits, the start offset, the finger hold and ceiling, the pick-ups by distance band and their
// effects on the frame limit and the bird, the storm strike, the clock running out, the ground,
// the scenery recycling, the best score, and the ground strip repeating in pixels.
#include "minigames/games/birdfly/Bird.h"
#include "minigames/games/birdfly/BirdFlyElement.h"
#include "minigames/games/birdfly/BirdFlyGameLayer.h"
#include "minigames/games/birdfly/BirdFollow.h"
#include "minigames/games/birdfly/MiniGameBirdFlyScene.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/UserDefault.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr float W = 640.f;
constexpr float H = 960.f;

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

class BirdFlyRulesTest : public ::testing::Test {
protected:
    void SetUp() override { start(false); }

    void start(bool render, std::uint32_t seed = 1, std::optional<double> storedBest = std::nullopt) {
        driver.reset();
        engine::testing::DriverOptions options;
        options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
        options.installRenderer = render;
        options.randomSeed = seed;
        driver = std::make_unique<engine::testing::FrameDriver>(options);
        engine::Director::getInstance()->setContentScaleFactor(0.5f);
        if (storedBest) {
            engine::UserDefault::getInstance()->setDoubleForKey(MiniGameBirdFlyScene::kBestScoreKey,
                                                                *storedBest);
        }
        engine::Scene* built = MiniGameSceneTable::createScene(MiniGameBirdFlyScene::kGameId);
        ASSERT_NE(built, nullptr);
        scene = findBelow<MiniGameBirdFlyScene>(built);
        ASSERT_NE(scene, nullptr);
        layer = scene->getGameLayer();
        bird = layer->getBird();
        // Placed once before the first frame by the plain follow step: bird at 0.4 W, held at 0.25 W.
        EXPECT_FLOAT_EQ(layer->getPositionX(), 0.25f * W - 0.4f * W);
        EXPECT_FLOAT_EQ(scene->getSceneryLayer()->getPositionX(), 0.f) << "the first step leaves the scenery";
        driver->runScene(built);
    }

    // The tap overlay's first touch, which starts the game in the frame it arrives; the next
    // frame is the first of the clock.
    void startGame() {
        driver->touchBegan({W / 2.f, H / 2.f});
        driver->step();
        ASSERT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kRunning);
        driver->touchEnded({W / 2.f, H / 2.f});
    }

    // Frames of flight around mid-height: a touch whenever the bird sinks below 0.45 H, lifted
    // above 0.55 H. Stops early when the game leaves the running state.
    void flyLevel(int frames) {
        for (int frame = 0; frame < frames && scene->getPlayState() == MiniGameBirdFlyScene::kRunning;
             ++frame) {
            if (bird->getPositionY() < 0.45f * H && !layer->isTouching()) {
                driver->touchBegan({100.f, 100.f});
            } else if (bird->getPositionY() > 0.55f * H && layer->isTouching()) {
                driver->touchEnded({100.f, 100.f});
            }
            driver->step();
        }
    }

    int countPickUps(int kind) const {
        return int(
            std::count_if(layer->getChildren().begin(), layer->getChildren().end(), [&](engine::Node* child) {
                auto* element = dynamic_cast<BirdFlyElement*>(child);
                return element != nullptr && element->getKind() == kind;
            }));
    }

    int effectsPlayed(const std::string& file) const {
        const std::vector<engine::AudioCall> calls = driver->audioCalls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.operation == "playEffect" && call.file == file;
        }));
    }

    // A pick-up of the kind placed by hand at the offset from the bird (its picture as spawned).
    BirdFlyElement* placePickUp(int kind, engine::Vec2 offset) {
        const char* pictures[] = {"xin.png", "qiqiu1.png", "qiqiu2.png", "wuyun.png"};
        BirdFlyElement* element = BirdFlyElement::create();
        engine::Sprite* picture = engine::Sprite::create(MiniGameUtil::getBirdFlyPath(pictures[kind]));
        element->setKind(kind);
        element->setPicture(picture);
        element->addChild(picture);
        element->setPosition(bird->getPosition() + offset);
        layer->addChild(element, 1);
        element->scheduleUpdate();
        return element;
    }

    std::unique_ptr<engine::testing::FrameDriver> driver;
    MiniGameBirdFlyScene* scene = nullptr;
    BirdFlyGameLayer* layer = nullptr;
    Bird* bird = nullptr;
};

TEST_F(BirdFlyRulesTest, WhileWaitingTheBirdGlidesUnderTheCameraAndTheStartCountsFromThere) {
    EXPECT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kWaiting);
    const float height = bird->getPositionY();
    for (int frame = 0; frame < 90; ++frame) {
        const float x = bird->getPositionX();
        driver->step();
        ASSERT_FLOAT_EQ(bird->getPositionX(), x + 4.f);
        ASSERT_FLOAT_EQ(bird->getPositionY(), height);
        // The camera stepped before the bird: it holds the bird's previous x at a quarter width.
        ASSERT_FLOAT_EQ(layer->getPositionX(), 0.25f * W - x);
        ASSERT_FLOAT_EQ(layer->getPositionY(), 0.f);
        ASSERT_FLOAT_EQ(scene->getSceneryLayer()->getPositionX(), 0.25f * layer->getPositionX());
    }
    EXPECT_EQ(scene->getFrames(), 0) << "no clock while waiting";
    EXPECT_EQ(countPickUps(BirdFlyElement::kHeart), 0);

    startGame();
    // The camera placed the layer in the starting frame before the overlay started the game.
    const float offset = -layer->getPositionX();
    EXPECT_FLOAT_EQ(scene->getStartOffset(), offset);
    EXPECT_FLOAT_EQ(layer->getSpawnMark(), 800.f + offset);
    EXPECT_FLOAT_EQ(layer->getDistanceBand(1), 4000.f + offset);
    EXPECT_FLOAT_EQ(layer->getDistanceBand(2), 6000.f + offset);
    EXPECT_FLOAT_EQ(layer->getDistanceBand(3), 10000.f + offset);
    driver->step();
    EXPECT_EQ(scene->getFrames(), 1);
    // The bird sat a quarter width in when the camera last placed it; since then it glided 4
    // and flew 7: the score starts at (160 + 11) / 10.
    EXPECT_EQ(scene->getScore(), int((bird->getPositionX() - offset) / 10.f));
    EXPECT_EQ(scene->getScore(), 17);
}

TEST_F(BirdFlyRulesTest, AHeldFingerClimbsFivePointsAFrameUntilTheCeilingCancelsIt) {
    startGame();
    driver->touchBegan({100.f, 100.f});
    driver->step();
    ASSERT_TRUE(layer->isTouching());
    const float ceiling = H - 200.f - 0.5f * layer->getBirdPictureSize().height;
    int climbing = 0;
    while (layer->isTouching() && climbing < 200) {
        const float y = bird->getPositionY();
        driver->step();
        ++climbing;
        if (layer->isTouching()) {
            ASSERT_FLOAT_EQ(bird->getPositionY(), y + 5.f) << climbing;
        }
    }
    EXPECT_GT(bird->getPositionY(), ceiling);
    EXPECT_FALSE(layer->isTouching()) << "the hold is cancelled above the ceiling";
    EXPECT_TRUE(layer->hasControl());
    // Still pressed, yet gravity brings the bird back down: a new touch is needed.
    const float top = bird->getPositionY();
    driver->step(10);
    EXPECT_LT(bird->getPositionY(), top);
    EXPECT_FALSE(layer->isTouching());
    while (bird->getPositionY() > ceiling) {
        driver->step();
    }
    driver->touchEnded({100.f, 100.f});
    driver->step();
    driver->touchBegan({100.f, 100.f});
    driver->step();
    EXPECT_TRUE(layer->isTouching());
}

TEST_F(BirdFlyRulesTest, EachPickUpMovesTheFrameLimitOrStrikesTheBird) {
    struct Case {
        int kind;
        int limitChange;
        std::optional<float> verticalSpeed; // after the catch frame's gravity step of the next frame
        const char* picture;
        const char* sound;
        bool stays;
    };
    const Case cases[] = {
        {BirdFlyElement::kHeart, 180, std::nullopt, "add3.png", "WhackBoo_time.mp3", false},
        {BirdFlyElement::kWhiteBalloon, 60, 18.f, "add1.png", "WhackBoo_normal.mp3", false},
        {BirdFlyElement::kBlackBalloon, -180, 18.f, "reduce3.png", "WhackBoo_baohu.mp3", false},
        {BirdFlyElement::kStormCloud, 0, std::nullopt, nullptr, "WhackBoo_boom.mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        start(false);
        startGame();
        driver->clearAudioCalls();
        const int limit = scene->getFrameLimit();
        placePickUp(c.kind, {0.f, 0.f}); // a caught pick-up is gone once the frame ends
        driver->step();
        EXPECT_EQ(scene->getFrameLimit(), limit + c.limitChange);
        EXPECT_EQ(effectsPlayed(c.sound), 1);
        EXPECT_EQ(countPickUps(c.kind), c.stays ? 1 : 0);
        if (c.verticalSpeed) {
            EXPECT_FLOAT_EQ(bird->getVerticalSpeed(), *c.verticalSpeed);
        }
        if (c.picture != nullptr) {
            auto* shown = dynamic_cast<engine::Sprite*>(scene->getChildren().back());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getTexture(),
                      engine::TextureCache::getInstance()->addImage(MiniGameUtil::getBirdFlyPath(c.picture)));
        }
        if (c.kind == BirdFlyElement::kStormCloud) {
            EXPECT_FALSE(layer->hasControl());
            EXPECT_FLOAT_EQ(bird->getHorizontalSpeed(), 0.f);
            EXPECT_EQ(bird->getPicture()->getTexture(),
                      engine::TextureCache::getInstance()->addImage(MiniGameUtil::getBirdFlyPath("n4.png")));
            EXPECT_EQ(bird->getPicture()->getNumberOfRunningActions(), 0u) << "the wings stand still";
            driver->touchBegan({100.f, 100.f});
            driver->step();
            EXPECT_FALSE(layer->isTouching()) << "touches no longer lift the bird";
            // Every pick-up freezes; the bird falls straight down to the ground.
            const float x = bird->getPositionX();
            placePickUp(BirdFlyElement::kHeart, {0.f, 0.f});
            const int frozenLimit = scene->getFrameLimit();
            for (int frame = 0; frame < 600 && scene->getPlayState() == MiniGameBirdFlyScene::kRunning;
                 ++frame) {
                driver->step();
            }
            EXPECT_FLOAT_EQ(bird->getPositionX(), x);
            EXPECT_EQ(countPickUps(BirdFlyElement::kHeart), 1);
            EXPECT_EQ(scene->getFrameLimit(), frozenLimit);
            EXPECT_EQ(bird->getState(), Bird::kDown);
        }
    }
}

TEST_F(BirdFlyRulesTest, HeartsAreCaughtOnTheFullBoxesTheOthersOnSeventyPercent) {
    // Pick-ups side by side at 85 % of the half widths summed: only the heart is caught.
    for (int kind = BirdFlyElement::kHeart; kind <= BirdFlyElement::kStormCloud; ++kind) {
        SCOPED_TRACE(kind);
        start(false);
        startGame();
        const int limit = scene->getFrameLimit();
        const char* pictures[] = {"xin.png", "qiqiu1.png", "qiqiu2.png", "wuyun.png"};
        const engine::Size size =
            engine::Sprite::create(MiniGameUtil::getBirdFlyPath(pictures[kind]))->getContentSize();
        const float hw = (size.width + layer->getBirdPictureSize().width) / 2.f;
        // The bird moves 7 to the right in its step after the layer; the pick-up steps after it.
        placePickUp(kind, {7.f + 0.85f * hw, 0.f});
        driver->step();
        const bool caught = kind == BirdFlyElement::kHeart;
        EXPECT_EQ(scene->getFrameLimit() != limit || !layer->hasControl(), caught);
        EXPECT_EQ(countPickUps(kind), caught ? 0 : 1);
    }
}

TEST_F(BirdFlyRulesTest, GroupsAreChosenByTheDistanceBandsAndSpacedAhead) {
    struct Band {
        float beyond; // bird x minus the band's start
        int band;     // 0 before band 1
        std::set<int> kinds;
    };
    const Band bands[] = {
        {0.f, 0, {BirdFlyElement::kHeart}},
        {1.f, 1, {BirdFlyElement::kHeart, BirdFlyElement::kWhiteBalloon}},
        {1.f, 2, {BirdFlyElement::kHeart, BirdFlyElement::kWhiteBalloon, BirdFlyElement::kBlackBalloon}},
        {1.f,
         3,
         {BirdFlyElement::kHeart, BirdFlyElement::kWhiteBalloon, BirdFlyElement::kBlackBalloon,
          BirdFlyElement::kStormCloud}},
    };
    const std::map<int, std::pair<int, int>> groupSizes = {{BirdFlyElement::kHeart, {1, 2}},
                                                           {BirdFlyElement::kWhiteBalloon, {2, 5}},
                                                           {BirdFlyElement::kBlackBalloon, {2, 3}},
                                                           {BirdFlyElement::kStormCloud, {2, 5}}};
    for (const Band& band : bands) {
        SCOPED_TRACE(band.band);
        start(false);
        startGame();
        const float birdX =
            band.band == 0 ? layer->getDistanceBand(1) : layer->getDistanceBand(band.band) + band.beyond;
        std::set<int> seen;
        for (int group = 0; group < 60; ++group) {
            // Each group by itself: the bird just past the spawn mark.
            for (engine::Node* child :
                 std::vector<engine::Node*>(layer->getChildren().begin(), layer->getChildren().end())) {
                if (dynamic_cast<BirdFlyElement*>(child) != nullptr) {
                    child->removeFromParentAndCleanup(true);
                }
            }
            bird->setPositionX(birdX);
            layer->setSpawnMark(birdX - 1.f);
            layer->CreatWhiteBalloon_BlackBalloon();
            std::vector<BirdFlyElement*> group_;
            for (engine::Node* child : layer->getChildren()) {
                if (auto* element = dynamic_cast<BirdFlyElement*>(child)) {
                    group_.push_back(element);
                }
            }
            ASSERT_FALSE(group_.empty());
            const int kind = group_[0]->getKind();
            seen.insert(kind);
            const auto [least, most] = groupSizes.at(kind);
            EXPECT_GE(int(group_.size()), least);
            EXPECT_LE(int(group_.size()), most);
            EXPECT_FLOAT_EQ(group_[0]->getPositionX(), bird->getPositionX() + 0.8f * W);
            for (std::size_t i = 0; i < group_.size(); ++i) {
                const float y = group_[i]->getPositionY();
                const float h = group_[i]->getPicture()->getContentSize().height;
                if (kind == BirdFlyElement::kHeart) {
                    EXPECT_GE(y, int(0.35f * H));
                    EXPECT_LE(y, H - 200.f - h);
                } else if (kind == BirdFlyElement::kStormCloud) {
                    EXPECT_GE(y, int(0.5f * H));
                    EXPECT_LE(y, H - 200.f - h);
                } else {
                    EXPECT_GE(y, 0.f);
                    EXPECT_LE(y, int(0.2f * H));
                    EXPECT_TRUE(group_[i]->getRisingSpeed() == 2.f || group_[i]->getRisingSpeed() == 4.f ||
                                group_[i]->getRisingSpeed() == 6.f);
                    EXPECT_EQ(group_[i]->getChildrenCount(), 2u) << "string and balloon";
                }
            }
            const float last = group_.back()->getPositionX();
            EXPECT_GE(layer->getSpawnMark(), last + 300.f);
            EXPECT_LE(layer->getSpawnMark(), last + 600.f);
        }
        EXPECT_EQ(seen, band.kinds);
    }
}

TEST_F(BirdFlyRulesTest, TheClockRunsOutThenTheBirdGlidesToTheGroundAndTheGameEnds) {
    startGame();
    layer->setSpawnMark(1e9f); // no pick-ups: the limit stays at 1200 frames
    int frame = 0;
    for (; layer->hasControl() && frame < 2000; ++frame) {
        flyLevel(1);
    }
    EXPECT_EQ(scene->getFrames(), 1200) << "control ends at the frame limit";
    EXPECT_GT(bird->getPositionY(), 0.3f * H);
    EXPECT_FALSE(layer->isTouching());
    driver->touchBegan({100.f, 200.f});
    driver->step();
    EXPECT_FALSE(layer->isTouching()) << "no steering after the clock";

    const int scoreThen = scene->getScore();
    float lastY = bird->getPositionY();
    while (scene->getPlayState() == MiniGameBirdFlyScene::kRunning && frame < 4000) {
        lastY = bird->getPositionY();
        driver->step();
        ++frame;
    }
    EXPECT_GT(scene->getScore(), scoreThen) << "the score grows while gliding down";
    EXPECT_EQ(bird->getState(), Bird::kDown);
    // The ground check looks one step ahead: the bird is not moved below half its picture.
    const float half = 0.5f * layer->getBirdPictureSize().height;
    EXPECT_LT(bird->getPositionY() + bird->getVerticalSpeed(), half);
    EXPECT_GE(bird->getPositionY(), half);
    EXPECT_LE(bird->getPositionY(), lastY);
    EXPECT_EQ(bird->getPicture()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kOverlayShown) << "overlay in the same frame";
    EXPECT_NE(findBelow<MiniGameGameOver>(driver->runningScene()), nullptr);
    // The clock last ran in the frame before the bird's final step.
    EXPECT_EQ(scene->getScore(),
              int((bird->getPositionX() - bird->getHorizontalSpeed() - scene->getStartOffset()) / 10.f));

    // Down: the bird and, once it has caught up with the last step, the camera stand still.
    const engine::Vec2 at = bird->getPosition();
    driver->step();
    const float layerX = layer->getPositionX();
    EXPECT_FLOAT_EQ(layerX, 0.25f * W - at.x);
    driver->step(30);
    EXPECT_EQ(bird->getPosition(), at);
    EXPECT_FLOAT_EQ(layer->getPositionX(), layerX);
}

TEST_F(BirdFlyRulesTest, ABlackBalloonLateInTheGameCanEndControlAtOnce) {
    startGame();
    // Out of the pick-ups' way: none is spawned while the spawn mark lies far ahead.
    layer->setSpawnMark(1e9f);
    flyLevel(1100);
    ASSERT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kRunning);
    ASSERT_TRUE(layer->hasControl());
    placePickUp(BirdFlyElement::kBlackBalloon, {0.f, 0.f});
    driver->step();
    EXPECT_EQ(scene->getFrameLimit(), 1200 - 180);
    // The pick-up steps after the clock: the next frame's clock ends control.
    driver->step();
    EXPECT_FALSE(layer->hasControl());
    EXPECT_EQ(int(float(scene->getFrameLimit() - scene->getFrames()) / 60.f), -1)
        << "negative seconds to the bar";
}

TEST_F(BirdFlyRulesTest, SceneryThatLeavesTheWindowGoesBehindTheLastPiece) {
    startGame();
    engine::Layer* scenery = scene->getSceneryLayer();
    for (int frame = 0; frame < 1500; ++frame) {
        const float cloudEnd = scene->getCloudFarEnd();
        const float groundEnd = scene->getGroundFarEnd();
        if (bird->getPositionY() < 0.4f * H && !layer->isTouching()) {
            driver->touchBegan({100.f, 100.f});
        } else if (bird->getPositionY() > 0.6f * H && layer->isTouching()) {
            driver->touchEnded({100.f, 100.f});
        }
        driver->step();
        ASSERT_GE(scene->getCloudFarEnd() - cloudEnd, 0.f);
        if (scene->getCloudFarEnd() != cloudEnd) {
            ASSERT_GE(scene->getCloudFarEnd() - cloudEnd, 0.5f * W);
            ASSERT_LE(scene->getCloudFarEnd() - cloudEnd, W);
        }
        if (scene->getGroundFarEnd() != groundEnd) {
            ASSERT_GE(scene->getGroundFarEnd() - groundEnd, 0.5f * W);
        }
        if (scene->getPlayState() != MiniGameBirdFlyScene::kRunning) {
            break;
        }
    }
    // Every piece stands within reach of the window: none was lost on the left.
    for (engine::Node* child : scenery->getChildren()) {
        auto* element = dynamic_cast<BirdFlyElement*>(child);
        ASSERT_NE(element, nullptr);
        EXPECT_GE(scenery->convertToWorldSpace(element->getPosition()).x,
                  -element->getPicture()->getContentSize().width / 2.f - W);
        if (element->getKind() == BirdFlyElement::kGroundScenery) {
            EXPECT_FLOAT_EQ(element->getPositionY(), 0.f);
        }
    }
    EXPECT_GT(scene->getCloudFarEnd(), 2.f * W) << "clouds were recycled";
}

TEST_F(BirdFlyRulesTest, TheBestScoreIsWrittenOnlyWhenBeaten) {
    // The same seeded game, ended after the same frames, against a stored best below, equal to
    // and above its score. The best is stored as a real number, so a write shows as an integer.
    auto playAndEnd = [this](std::optional<double> storedBest) {
        start(false, 7, storedBest);
        startGame();
        driver->step(40);
        scene->setPlayState(MiniGameBirdFlyScene::kEnded);
        driver->step();
        EXPECT_EQ(scene->getPlayState(), MiniGameBirdFlyScene::kOverlayShown);
        scene->ToResult();
        return scene->getScore();
    };
    const int score = playAndEnd(std::nullopt);
    EXPECT_EQ(driver->keyValueStore().at(MiniGameBirdFlyScene::kBestScoreKey), engine::Value(score));
    struct Case {
        const char* name;
        int storedOffset;
        bool written;
    };
    const Case cases[] = {{"lower", -1, true}, {"equal", 0, false}, {"higher", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double stored = double(score + c.storedOffset);
        ASSERT_EQ(playAndEnd(stored), score);
        const engine::Value entry = driver->keyValueStore().at(MiniGameBirdFlyScene::kBestScoreKey);
        EXPECT_EQ(entry, c.written ? engine::Value(score) : engine::Value(stored));
        auto* result = findBelow<MiniGameResult>(driver->runningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getScore(), score);
        EXPECT_EQ(result->getBest(), std::max(score, score + c.storedOffset));
    }
}

TEST_F(BirdFlyRulesTest, TheGroundStripRepeatsAcrossTheWorldInPixels) {
    start(true);
    scene->getSceneryLayer()->setVisible(false); // the ground scenery stands on the strip
    engine::Sprite* strip = layer->getGroundStrip();
    EXPECT_FLOAT_EQ(strip->getContentSize().width, 20000.f * W);
    const float tile = strip->getTexture()->getContentSize().width;
    driver->step();
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    // The strip's rows in pixels (1 pixel a point), below the scenery: equal one tile apart.
    int equalColumns = 0;
    int columns = 0;
    for (int x = 0; x + int(tile) < frame.width(); x += 5) {
        for (int row = 0; row < 6; ++row) {
            const int y = frame.height() - 1 - (4 + row * 8); // image rows run from the top
            ++columns;
            equalColumns += frame.pixelAt(x, y) == frame.pixelAt(x + int(tile), y) ? 1 : 0;
        }
    }
    EXPECT_GT(columns, 0);
    EXPECT_GE(equalColumns, columns * 9 / 10);
}

} // namespace
