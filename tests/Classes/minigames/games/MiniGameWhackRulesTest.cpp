// Whack's rules: the wave machine and its quotas over many seeded ticks, and on the frame driver
// the hits on every kind with their points and time, the explosion, the floating score fading
// out, a negative score, the shielded coin's two taps and the end of the frame clock.
#include "RulesFixture.h"

#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/whack/MiniGameWhackBooLayer.h"

#include "engine/render/TextureCache.h"
#include "engine/services/Random.h"

#include <array>

namespace {

using Waves = MiniGameWhackWaves;

// Kinds asked for by the last tick, counted by kind.
std::array<int, 5> kindsOf(const Waves& waves) {
    std::array<int, 5> counts{};
    int listed = 0;
    for (const whackSelectState& entry : waves.spawnList()) {
        if (entry.kind != kWhackNone) {
            ++counts[static_cast<std::size_t>(entry.kind)];
            ++listed;
        }
    }
    EXPECT_LE(listed, 4);
    return counts;
}

// One band: the seconds that select it, the wave it enters and which rare kinds its quotas
// limit, with their quota ranges; a kind out of the mix never appears (max 0).
struct Band {
    int from;
    int to;
    int wave;
    std::array<int, 4> minQuota; // -1: not set
    std::array<int, 4> maxQuota;
    std::array<bool, 4> limited; // the mix keeps the kind within its quota
    std::array<bool, 4> absent;  // the kind never appears
};
// Doubles, shielded, clocks, bombs.
const Band kBands[] = {
    {1, 5, 2, {3, -1, -1, -1}, {5, -1, -1, -1}, {true, false, false, false}, {false, true, true, true}},
    {6, 15, 3, {3, 1, -1, -1}, {5, 3, -1, -1}, {true, true, false, false}, {false, false, true, true}},
    {16, 25, 4, {3, 1, 1, -1}, {5, 3, 1, -1}, {true, true, true, false}, {false, false, false, true}},
    {26, 35, 5, {-1, -1, -1, 1}, {-1, -1, -1, 3}, {false, false, false, true}, {false, false, true, false}},
    {36, 45, 6, {-1, 0, 1, 2}, {-1, 3, 1, 4}, {false, true, true, true}, {false, false, false, false}},
    {46, 55, 7, {-1, -1, -1, 3}, {-1, -1, -1, 4}, {false, false, false, true}, {false, false, true, false}},
};

TEST(MiniGameWhackWaves, EveryBandEntersItsWaveOnceWithQuotasInRangeAndTheMixKeepsThem) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::setSeed(seed);
        Waves waves;
        // Before the first whole second: the wave 7 mix without bombs, the machine stays.
        waves.tick(0);
        EXPECT_EQ(kindsOf(waves)[kWhackBomb], 0);
        EXPECT_EQ(kindsOf(waves)[kWhackClock], 0);
        EXPECT_EQ(waves.enteredWave(), 1);
        EXPECT_EQ(waves.waveTicks(), 0);
        for (const Band& band : kBands) {
            SCOPED_TRACE(band.wave);
            std::array<int, 5> total{};
            for (int s = band.from; s <= band.to; ++s) {
                const int ticksBefore = waves.waveTicks();
                // Ticks come every 1.2 s: most seconds see one, some two, a few none.
                for (int tick = 0; tick < (s % 6 == 0 ? 2 : 1); ++tick) {
                    waves.tick(s);
                    const std::array<int, 5> kinds = kindsOf(waves);
                    for (std::size_t k = 0; k < 5; ++k) {
                        total[k] += kinds[k];
                    }
                }
                EXPECT_EQ(waves.enteredWave(), band.wave);
                if (s == band.from) {
                    EXPECT_EQ(waves.waveTicks(), s % 6 == 0 ? 2 : 1)
                        << "the band's first tick opens the wave";
                    EXPECT_EQ(waves.currentWave(), s % 6 == 0 ? band.wave : band.wave - 1);
                    for (std::size_t k = 0; k < 4; ++k) {
                        const int quota = waves.quota(static_cast<Waves::Rare>(k));
                        EXPECT_GE(quota, band.minQuota[k]) << "kind " << k + 1;
                        EXPECT_LE(quota, band.maxQuota[k]) << "kind " << k + 1;
                    }
                } else {
                    EXPECT_EQ(waves.currentWave(), band.wave);
                    EXPECT_GT(waves.waveTicks(), ticksBefore);
                }
            }
            for (std::size_t k = 0; k < 4; ++k) {
                const auto rare = static_cast<Waves::Rare>(k);
                EXPECT_EQ(waves.used(rare), total[k + 1]) << "every rare kind asked for is counted";
                if (band.limited[k]) {
                    EXPECT_LE(total[k + 1], waves.quota(rare)) << "kind " << k + 1;
                }
                if (band.absent[k]) {
                    EXPECT_EQ(total[k + 1], 0) << "kind " << k + 1;
                }
            }
        }
        // After 55 s the wave and its counters stay; the wave 7 mix uses the bombs left.
        const int ticks = waves.waveTicks();
        const int bombsUsed = waves.used(Waves::kBombs);
        for (int s = 56; s < 70; ++s) {
            waves.tick(s);
            EXPECT_LE(waves.used(Waves::kBombs), waves.quota(Waves::kBombs));
        }
        EXPECT_EQ(waves.waveTicks(), ticks);
        EXPECT_EQ(waves.currentWave(), 7);
        EXPECT_GE(waves.used(Waves::kBombs), bombsUsed);
    }
}

TEST(MiniGameWhackWaves, QuotasOnlyGrowTheUsedCountsOfTheKindsAskedFor) {
    Waves waves;
    waves.resetCardTypeInfo(1, 2, 0, 1, 0);
    EXPECT_EQ(waves.used(Waves::kDoubles), 2);
    EXPECT_EQ(waves.used(Waves::kClocks), 1);
    const int expected[] = {kWhackCoin, kWhackDouble, kWhackDouble, kWhackClock, kWhackNone};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(waves.spawnList()[i].kind, expected[i]) << i;
    }
}

// The wave 3 and 4 "nothing this tick" rule: with full quotas at the band's first ticks a tick
// may place nothing, and the next tick draws again; over many seeds both happen.
TEST(MiniGameWhackWaves, AWaveThreeTickCanPlaceNothing) {
    int empty = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::setSeed(seed);
        Waves waves;
        waves.tick(1);
        waves.tick(2);
        waves.tick(6);
        ASSERT_EQ(waves.enteredWave(), 3);
        const std::array<int, 5> kinds = kindsOf(waves);
        if (kinds[0] + kinds[1] + kinds[2] == 0) {
            ++empty;
        }
    }
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 300);
}

// The floating score's label under the item, or null.
const MiniGameImageLabelSprite* floatingLabel(const MiniGameWhackItem* item) {
    for (const engine::Node* child : item->getChildren()) {
        for (const engine::Node* inner : child->getChildren()) {
            if (const auto* label = dynamic_cast<const MiniGameImageLabelSprite*>(inner)) {
                return label;
            }
        }
    }
    return nullptr;
}

class MiniGameWhackRules : public gamestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        engine::Random::setSeed(7);
        layer = MiniGameWhackBooLayer::create();
        ASSERT_NE(layer, nullptr);
        stage->addChild(layer);
        driver->step();
        layer->goStart();
    }
    // Raises the item of hole `index` with a kind, as a spawn tick does, and waits until it is up.
    MiniGameWhackItem* raise(std::size_t index, int kind) {
        MiniGameWhackItem* item = layer->getItems().at(index);
        EXPECT_EQ(item->getState(), MiniGameWhackItem::kIdle);
        item->setBusy(true);
        item->initCardPicType(kind);
        item->setPicture(MiniGameWhackBooLayer::pictureOf(kind));
        item->goOut(engine::Vec2(0.f, MiniGameWhackBooLayer::kRise), layer->getSecondsPlayed());
        driver->step(19);
        EXPECT_EQ(item->getState(), MiniGameWhackItem::kUp);
        return item;
    }
    void tapItem(const MiniGameWhackItem* item) {
        const engine::Size size = item->getContentSize();
        driver->tap(item->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f)));
    }
    // Stops the timers' spawns so only the items a test raises move.
    void freeze() { layer->unschedule(&MiniGameWhackBooLayer::createWhack); }
    MiniGameWhackBooLayer* layer = nullptr;
};

TEST_F(MiniGameWhackRules, HitsOnEveryKindScoreAndMoveTheClock) {
    freeze();
    struct Hit {
        int kind;
        int points;
        int frameShift;
        const char* sound;
    };
    const Hit hits[] = {{kWhackCoin, 40, 0, "WhackBoo_normal.mp3"},
                        {kWhackDouble, 200, 0, "WhackBoo_coin.mp3"},
                        {kWhackClock, 5, -300, "WhackBoo_time.mp3"},
                        {kWhackBomb, -5, 300, "WhackBoo_boom.mp3"}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.kind);
        MiniGameWhackItem* item = raise(static_cast<std::size_t>(hit.kind), hit.kind);
        const int score = MiniGameWhackBooLayer::score;
        const int frames = layer->getFrames();
        driver->clearAudioCalls();
        tapItem(item);
        EXPECT_EQ(MiniGameWhackBooLayer::score, score + hit.points);
        EXPECT_EQ(layer->getFrames(), frames + 2 + hit.frameShift) << "the tap takes two frames";
        EXPECT_EQ(effectsPlayed(hit.sound), 1);
        EXPECT_EQ(item->getState(), MiniGameWhackItem::kMoving);
        // A second tap while it plays its hit counts nothing.
        tapItem(item);
        EXPECT_EQ(MiniGameWhackBooLayer::score, score + hit.points);
        driver->stepSeconds(1.f);
        EXPECT_EQ(item->getState(), MiniGameWhackItem::kIdle) << "free again 0.9 s after the hit";
        EXPECT_FALSE(item->isBusy());
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getOpacity(), 255);
        EXPECT_EQ(item->getPosition(), item->getInitPosition());
    }
}

TEST_F(MiniGameWhackRules, AShieldedCoinNeedsTwoTapsWhileUp) {
    freeze();
    MiniGameWhackItem* item = raise(4, kWhackShielded);
    driver->clearAudioCalls();
    tapItem(item);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    EXPECT_FALSE(item->isShieldUp());
    EXPECT_EQ(item->getState(), MiniGameWhackItem::kUp);
    EXPECT_EQ(effectsPlayed("WhackBoo_baohu.mp3"), 1);
    tapItem(item);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 100);
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1);

    // Unhit, it sinks back unscored after its wait (2 s before 20 s played, 0.3 s down).
    driver->stepSeconds(1.f);
    MiniGameWhackItem* other = raise(5, kWhackShielded);
    tapItem(other);
    driver->stepSeconds(2.3f);
    EXPECT_EQ(other->getState(), MiniGameWhackItem::kIdle);
    EXPECT_EQ(other->getKind(), kWhackNone);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 100);
}

TEST_F(MiniGameWhackRules, ABombExplodesAndItsFloatingScoreFadesOut) {
    freeze();
    MiniGameWhackItem* item = raise(0, kWhackBomb);
    tapItem(item);
    const auto boom =
        engine::TextureCache::getInstance()->addImage(MiniGameUtil::getWhackBooPath("boom.png"));
    auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getTexture(), boom);
    EXPECT_EQ(MiniGameWhackBooLayer::score, -5) << "the score may go below 0";

    // The holder with the clock picture and "-5s": three digit pictures, "jian.png" for "-".
    const MiniGameImageLabelSprite* label = floatingLabel(item);
    engine::Node* holder = label == nullptr ? nullptr : label->getParent();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getChildren().size(), 3u);
    const engine::Node* digit = label->getChildren().front();
    // Rising 0.3 s and waiting 0.5 s it stays opaque; in its last 0.1 s the digits fade with it.
    driver->stepSeconds(0.7f);
    EXPECT_EQ(digit->getDisplayedOpacity(), 255);
    driver->step(9);
    EXPECT_LT(digit->getDisplayedOpacity(), 255);
    EXPECT_GT(digit->getDisplayedOpacity(), 0);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(0.f, 70.f));
    driver->stepSeconds(0.2f);
    EXPECT_EQ(floatingLabel(item), nullptr) << "the holder is gone";
    EXPECT_EQ(item->getState(), MiniGameWhackItem::kIdle);
    EXPECT_EQ(normal->getTexture(), boom) << "a bomb keeps its explosion picture while idle";
}

TEST_F(MiniGameWhackRules, TheWaitIsShorterForClocksAndBombsAndAfterTwentySeconds) {
    EXPECT_EQ(MiniGameWhackItem::waitSeconds(kWhackCoin, 20), 2.0f);
    EXPECT_EQ(MiniGameWhackItem::waitSeconds(kWhackCoin, 21), 1.5f);
    EXPECT_EQ(MiniGameWhackItem::waitSeconds(kWhackClock, 0), 1.5f);
    EXPECT_EQ(MiniGameWhackItem::waitSeconds(kWhackBomb, 0), 1.5f);
}

TEST_F(MiniGameWhackRules, ABombCloseToTheEndEndsTheGameAtTheNextFrame) {
    freeze();
    driver->step(MiniGameWhackBooLayer::kFrameLimit - 250);
    MiniGameWhackItem* item = raise(2, kWhackBomb);
    EXPECT_EQ(layer->getPlayState(), MiniGameWhackBooLayer::kRunning);
    driver->touchBegan(item->convertToWorldSpace(engine::Vec2(10.f, 10.f)));
    driver->step();
    driver->touchEnded(item->convertToWorldSpace(engine::Vec2(10.f, 10.f)));
    driver->step();
    EXPECT_EQ(layer->getPlayState(), MiniGameWhackBooLayer::kEnded);
    EXPECT_GT(layer->getFrames(), layer->getFrameLimit()) << "the count moved past the limit";
    const int seconds = layer->getSecondsPlayed();
    driver->stepSeconds(3.f);
    EXPECT_EQ(layer->getSecondsPlayed(), seconds) << "the ticks stop with the game";
}

TEST_F(MiniGameWhackRules, TheGameEndsWhenLessThanASecondIsLeft) {
    while (layer->getPlayState() == MiniGameWhackBooLayer::kRunning && layer->getFrames() < 3000) {
        driver->step();
    }
    EXPECT_EQ(layer->getFrames(), MiniGameWhackBooLayer::kFrameLimit - 59);
    EXPECT_EQ(layer->getWaves().enteredWave(), 6) << "45 s reach wave 6";
}

TEST_F(MiniGameWhackRules, TheSpawnTickFiresBeforeTheSecondsTickInTheSameFrame) {
    // The timers started with the layer; at 6 s both fire in one frame.
    int seconds = -1;
    for (int frame = 0; frame < 400 && seconds < 0; ++frame) {
        const int before = layer->getSecondsPlayed();
        const int ticks = layer->getWaves().waveTicks();
        const int entered = layer->getWaves().enteredWave();
        driver->step();
        if (layer->getSecondsPlayed() != before &&
            (layer->getWaves().waveTicks() != ticks || layer->getWaves().enteredWave() != entered)) {
            seconds = before;
        }
    }
    // Ticks at 1.2, 2.4, 3.6, 4.8, 6.0 s; the one at 6.0 s still sees s = 5.
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(layer->getWaves().enteredWave(), 2);
}

} // namespace
