/*
 * Checks the bonus layer from its reward rule to the moment it leaves the scene. The rule and the
 * random helper are tested alone first; the other tests run the layer in a live scene with a
 * pinned clock. The reward depends on the stored count of opened boxes and on one random draw, so
 * a test sets the count, and openMiddleBox() seeds the generator once to predict the draw and
 * again to repeat it. Stepping frames then carries the layer through rise, opening, reveal and
 * departure, with checks between the steps.
 */
#include "template/LM_BonusLayer.h"
#include "WidgetTestSupport.h"
#include "template/KXMiniGameEntry.h"
#include "template/LMBonusMenuItem.h"
#include "template/LMImageLabelSprite.h"

#include "engine/render/TextureCache.h"
#include "engine/services/Clock.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using templatetest::WidgetTest;

// The clock is pinned here, so a saved time can be compared exactly.
constexpr double kNow = 1798587000.0;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Cache keys carry the folder, so "box2.png" is looked up as "bonus/box2.png". Pictures are then
// compared by texture pointer.
engine::Texture2D* bonusTexture(const char* name) {
    return engine::TextureCache::getInstance()->getTextureForKey(std::string("bonus/") + name);
}

// Records the posts of one notification.
class PostCounter : public engine::Ref {
public:
    explicit PostCounter(const char* name) : name_(name) {
        engine::NotificationCenter::getInstance()->addObserver(this, name, [this](engine::Ref*) { ++posts; });
    }
    // The observer's lambda holds this, so the registration must not outlive the counter; a later
    // post would write into a dead object.
    ~PostCounter() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    int posts = 0;

private:
    std::string name_;
};

// With no box opened, draws up to 50 give 100 and higher ones 200. The second box gives 300
// whatever the draw. After that, up to 50 gives 100, up to 80 gives 200 and the rest 300. The
// cases sit on both sides of each limit.
TEST(BonusRewardTest, RewardFollowsTheNumberOfBoxesOpenedAndTheDraw) {
    struct Case {
        int opened;
        int draw;
        int reward;
    };
    const std::array<Case, 12> cases{{
        {0, 1, 100},
        {0, 50, 100},
        {0, 51, 200},
        {0, 100, 200},
        {1, 1, 300},
        {1, 100, 300},
        {2, 50, 100},
        {2, 51, 200},
        {2, 80, 200},
        {2, 81, 300},
        {7, 100, 300},
        {9, 1, 100},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(LM_BonusLayer::rewardFor(c.opened, c.draw), c.reward) << c.opened << " / " << c.draw;
    }
}

TEST(BonusRewardTest, RandomIntegersStayInTheirRangeAndBackwardsBoundsAnswerToo) {
    engine::testing::FrameDriver driver;
    std::set<int> seen;
    // A given value is missed by 2000 even draws with a chance of 0.99^2000, about 2 in a billion,
    // so seeing all 100 is a fair demand.
    for (int i = 0; i < 2000; ++i) {
        const int value = LM_BonusLayer::createRandomInt(1, 100);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 100);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 100u) << "every value comes up";
    EXPECT_EQ(LM_BonusLayer::createRandomInt(3, 3), 3);
    const int backwards = LM_BonusLayer::createRandomInt(5, 1);
    EXPECT_GE(backwards, 1);
    EXPECT_LE(backwards, 5);
}

class BonusLayerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Clock::fixTime(kNow);
    }
    void TearDown() override {
        // The hook is static, so one set by a test would otherwise stay in force for the next.
        KXMiniGameEntry::setIntToText(nullptr);
        WidgetTest::TearDown();
    }

    // Opens the layer with the seed and taps the middle box once the boxes are live; returns the
    // reward the seeded draw gives.
    int openMiddleBox(std::uint32_t seed) {
        // Read before the tap, because the tap raises the stored count and the reward goes by the
        // old one.
        const int opened = store()->getIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 0);
        engine::Random::setSeed(seed);
        const int expected = LM_BonusLayer::rewardFor(opened, engine::Random::nextIntInRange(1, 100));
        layer = LM_BonusLayer::create();
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer, 20);
        // The boxes are disabled while they rise; a tap before they arrive would do nothing.
        driver->stepSeconds(0.6f);
        // The prediction used up the first draw, so the sequence is rewound right before the tap,
        // which then draws the same number.
        engine::Random::setSeed(seed);
        driver->tap({320.f, 288.f});
        return expected;
    }

    LM_BonusLayer* layer = nullptr;
};

TEST_F(BonusLayerTest, ThreeBoxesRiseAndComeAliveWhenTheyArrive) {
    layer = LM_BonusLayer::create();
    scene->addChild(layer);
    ASSERT_EQ(layer->getBoxes().size(), 3u);
    const std::array<float, 3> xs{160.f, 320.f, 480.f};
    for (int i = 0; i < 3; ++i) {
        engine::MenuItemImage* box = layer->getBoxes()[i];
        EXPECT_EQ(box->getPosition(), engine::Vec2(xs[i], 288.f));
        EXPECT_EQ(box->getTag(), LM_BonusLayer::kFirstBoxTag + i);
        EXPECT_FLOAT_EQ(box->getScale(), 0.6f);
        EXPECT_FALSE(box->isEnabled());
    }
    // The boxes already have their final places inside the box layer; it is this layer that starts
    // one screen height, 960 points, down and slides to zero.
    EXPECT_EQ(layer->getBoxLayer()->getPosition(), engine::Vec2(0.f, -960.f));
    driver->stepSeconds(0.6f);
    EXPECT_EQ(layer->getBoxLayer()->getPosition(), engine::Vec2::ZERO);
    for (engine::MenuItemImage* box : layer->getBoxes()) {
        EXPECT_TRUE(box->isEnabled());
    }
    saveScreenshot("bonus_box_choose");
}

TEST_F(BonusLayerTest, TapFixesTheRewardAndRestartsTheCountdownCoinsComeWhenTheBoxHasOpened) {
    // A balance other than zero shows that the reward is added, not written over the coins.
    store()->setIntegerForKey("My_Coins", 40);
    PostCounter refreshes(LMBonusMenuItem::kRefreshNotification);
    PostCounter coins("NOTIFICATION_COINS_NUM_CHANGE");
    // Moves the clock off kNow, so the saved time checked below can only be that of the tap.
    engine::Clock::advanceBy(100.0);
    const int expected = openMiddleBox(7);

    EXPECT_EQ(layer->getReward(), expected);
    EXPECT_TRUE(expected == 100 || expected == 200) << "the first box ever";
    EXPECT_EQ(layer->getChosenTag(), 11);
    for (engine::MenuItemImage* box : layer->getBoxes()) {
        EXPECT_FALSE(box->isEnabled()) << "a second tap is impossible";
    }
    EXPECT_FALSE(layer->getBoxes()[1]->isVisible());
    EXPECT_EQ(store()->getIntegerForKey(LMBonusMenuItem::kBonusTimesKey), 1);
    EXPECT_EQ(store()->getDoubleForKey(LMBonusMenuItem::kSaveTimeKey), kNow + 100.0);
    EXPECT_EQ(refreshes.posts, 1);

    driver->tap({160.f, 288.f});
    EXPECT_EQ(store()->getIntegerForKey(LMBonusMenuItem::kBonusTimesKey), 1) << "the other boxes stay shut";

    // The coins fall due between 1.0 and 1.15 s after the tap; the two steps check either side of
    // that moment.
    driver->stepSeconds(1.0f);
    EXPECT_EQ(store()->getIntegerForKey("My_Coins"), 40) << "not before the box has opened";
    EXPECT_EQ(coins.posts, 0);
    driver->stepSeconds(0.15f);
    EXPECT_EQ(store()->getIntegerForKey("My_Coins"), 40 + expected);
    EXPECT_EQ(coins.posts, 1);
    ASSERT_NE(layer->getPlusSign(), nullptr);
    saveScreenshot("bonus_box_reward");
}

TEST_F(BonusLayerTest, SecondBoxGivesThreeHundredAndTheOthersRevealTheRestBeforeTheLayerLeaves) {
    store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 1);
    for (std::uint32_t seed : {3u, 4u}) {
        SCOPED_TRACE(seed);
        // Each tap raises the count to 2, which would put the next round under the rule for later
        // boxes.
        store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 1);
        EXPECT_EQ(openMiddleBox(seed), 300);
        // The layer takes itself out of the scene; this reference keeps it alive for the
        // getParent() check at the end.
        engine::RefPtr<LM_BonusLayer> held(layer);
        driver->stepSeconds(2.0f);
        // A set, because it is open which side shows which picture. Two equal pictures would leave
        // one element and fail.
        std::set<engine::Texture2D*> revealed;
        for (int i : {0, 2}) {
            // The boxes are disabled after the tap, so the disabled image is the one that shows.
            auto* disabled = dynamic_cast<engine::Sprite*>(layer->getBoxes()[i]->getDisabledImage());
            ASSERT_NE(disabled, nullptr);
            revealed.insert(disabled->getTexture());
        }
        EXPECT_EQ(revealed,
                  (std::set<engine::Texture2D*>{bonusTexture("box2.png"), bonusTexture("box3.png")}))
            << "the 100 and the 200 box";
        saveScreenshot("bonus_box_reveal");
        EXPECT_EQ(layer->getParent(), scene);
        driver->stepSeconds(2.6f);
        EXPECT_EQ(layer->getParent(), nullptr) << "gone 2.5 s after the reveal";
    }
}

TEST_F(BonusLayerTest, RewardDigitsComeThroughTheMiniGameTextHook) {
    // The hook captures nothing, so its counter is static, and it is zeroed on entry in case the
    // test runs again in the same process.
    static int asked = 0;
    asked = 0;
    KXMiniGameEntry::setIntToText([](int value) {
        ++asked;
        return std::to_string(value);
    });
    store()->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 1);
    openMiddleBox(1);
    driver->stepSeconds(1.2f);
    // The hook is asked for all ten digits 0 to 9, not just for those in "300".
    EXPECT_EQ(asked, 10) << "one key per digit";
    ASSERT_NE(layer->getPlusSign(), nullptr);
    LMImageLabelSprite* number = nullptr;
    for (engine::Node* child : layer->getPlusSign()->getChildren()) {
        if (auto* label = dynamic_cast<LMImageLabelSprite*>(child)) {
            number = label;
        }
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getText(), "300");
    EXPECT_EQ(number->getImageLabelCount(), 3u);
}

} // namespace
