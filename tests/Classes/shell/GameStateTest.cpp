// The shared game state and the coins on the frame driver, without the JVM: the pass flags per
// person in the key-value store, the coin rules with their notification, the sound preloading
// one effect per 0.1 s, and the reward reply stored from many threads at once.
#include "shell/GameDataService.h"
#include "shell/GameSharedService.h"
#include "shell/VO_HallScene.h"

#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/testing/FrameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

// Checks the values that the GameSharedService and GameDataService singletons keep, announce and
// preload, with a FrameDriver standing in for the frame loop. Both singletons outlive a test, so
// the fixture resets the shared state before each body runs. Flushed writes are judged by
// reopening the key-value store and reading again, and work put off to later frames by stepping
// the driver and reading its log or its audio calls.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() { GameSharedService::getGameInstance()->resetForRelaunch(); }
    ~GameStateTest() override {
        // The destructor body runs before the members go, so the registration ends while observer_
        // still exists. Tests that never counted coins come through here too, with nothing
        // registered.
        engine::NotificationCenter::getInstance()->removeObserver(&observer_,
                                                                  GameDataService::kCoinsChangedNotification);
    }

    // Counts "NOTIFICATION_COINS_NUM_CHANGE" while the test runs.
    int coinNotifications() {
        // Registers on the first call only, so that call returns 0 and changes made earlier are
        // not counted; a test has to call it before the first change it wants to see.
        if (!observing_) {
            observing_ = true;
            engine::NotificationCenter::getInstance()->addObserver(
                &observer_, GameDataService::kCoinsChangedNotification,
                [this](engine::Ref*) { ++coinPosts_; }, nullptr);
        }
        return coinPosts_;
    }

    struct Observer : engine::Ref {};
    engine::testing::FrameDriver driver_;
    Observer observer_;
    bool observing_ = false;
    int coinPosts_ = 0;
};

TEST_F(GameStateTest, PassFlagsArePerDishAndPersonAndFlushedOnEveryWrite) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    using Getter = bool (GameSharedService::*)(int) const;
    const std::vector<Getter> getters{
        &GameSharedService::getIsPassLevelFirst,   &GameSharedService::getIsPassLevelSecond,
        &GameSharedService::getIsPassLevelThird,   &GameSharedService::getIsPassLevelFourth,
        &GameSharedService::getIsPassLevelFifth,   &GameSharedService::getIsPassLevelSixth,
        &GameSharedService::getIsPassLevelSeventh,
    };
    for (Getter getter : getters) {
        EXPECT_FALSE((shared->*getter)(1));
    }
    using Setter = void (GameSharedService::*)(bool, int);
    // Four of the seven getters get a setter here; the flags of dishes 5 to 7 must stay false
    // throughout.
    const std::vector<Setter> setters{
        &GameSharedService::setIsPassLevelFirst, &GameSharedService::setIsPassLevelSecond,
        &GameSharedService::setIsPassLevelThird, &GameSharedService::setIsPassLevelFourth};
    // Flags add up over the rounds: after dish 2 the getters for 1 and 2 answer true and those for
    // 3 to 7 false. Dish numbers start at 1, hence the - 1 at each index.
    for (std::size_t dish = 1; dish <= setters.size(); ++dish) {
        SCOPED_TRACE(dish);
        (shared->*setters[dish - 1])(true, 1);
        driver_.reopenKeyValueStore(); // only a flushed write survives
        for (std::size_t other = 1; other <= getters.size(); ++other) {
            EXPECT_EQ((shared->*getters[other - 1])(1), other <= dish) << "dish " << other;
        }
        EXPECT_FALSE((shared->*getters[dish - 1])(0)) << "a flag of person 1 is not person 0's";
    }
    // Pins the stored key, with the dish number 4 before the person number 1.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("LEVEL_4_PASSED_1"));
    shared->setIsPassLevelSecond(false, 1);
    EXPECT_FALSE(shared->getIsPassLevelSecond(1));
}

TEST_F(GameStateTest, CoinsChangeOnlyWhenDifferentAndEachChangeIsFlushedAndAnnounced) {
    GameDataService* data = GameDataService::getGameInstance();
    EXPECT_EQ(data->getCurrentCoins(), 0);
    EXPECT_EQ(coinNotifications(), 0);
    data->setCurrentCoins(0);
    EXPECT_EQ(coinNotifications(), 0) << "the stored value again is no change";
    EXPECT_FALSE(engine::UserDefault::getInstance()->getContents().count("My_Coins")) << "nothing written";

    data->setCurrentCoins(250);
    EXPECT_EQ(coinNotifications(), 1);
    driver_.reopenKeyValueStore();
    EXPECT_EQ(data->getCurrentCoins(), 250);

    // Setting 40 twice leaves 40, as the value replaces the earlier one and is not added to it.
    data->setCurrentMiniGameGetCoins(40);
    data->setCurrentMiniGameGetCoins(40);
    driver_.reopenKeyValueStore();
    EXPECT_EQ(data->getCurrentMiniGameGetCoins(), 40);
    // Adds the mini game's 40 to the 250 and posts once more, taking the count from 1 to 2.
    data->levelUpInMiniGameUpLoadData();
    EXPECT_EQ(data->getCurrentCoins(), 290);
    EXPECT_EQ(coinNotifications(), 2);

    // A sum past the int range stops at its top instead of wrapping to a negative count.
    data->setCurrentCoins(INT_MAX - 10);
    // Relies on the 40 still being held after the first transfer: INT_MAX - 10 + 40 would lie 30
    // past the top.
    data->levelUpInMiniGameUpLoadData();
    EXPECT_EQ(data->getCurrentCoins(), INT_MAX);

    EXPECT_EQ(data->getCurrentLevel(), 1);
    data->setCurrentLevel(3);
    driver_.reopenKeyValueStore();
    EXPECT_EQ(data->getCurrentLevel(), 3);
}

TEST_F(GameStateTest, AddCoinsGivesAHundredOnTheNextFrameAndLogsTheMessage) {
    GameSharedService::getGameInstance()->addCoins();
    EXPECT_EQ(GameDataService::getGameInstance()->getCurrentCoins(), 0);
    driver_.step();
    EXPECT_EQ(GameDataService::getGameInstance()->getCurrentCoins(), 100);
    EXPECT_TRUE(driver_.logContains("Congratulations! You've got 100 coins!"));
}

TEST_F(GameStateTest, SoundsArePreloadedOnePerTenthOfASecondThenTheScheduleStops) {
    driver_.clearAudioCalls();
    GameSharedService::getGameInstance()->preloadSoundEffect();
    std::vector<std::string> effects;
    std::vector<int> framesOfPreload;
    // 120 frames are 2 s, which leaves 48 frames after the last expected preload at frame 72 in
    // which a schedule still running would show.
    for (int frame = 1; frame <= 120; ++frame) {
        driver_.step();
        for (const engine::AudioCall& call : driver_.audioCalls()) {
            if (call.operation == "preloadEffect") {
                effects.push_back(call.file);
                framesOfPreload.push_back(frame);
            }
        }
        // Emptied each frame so that a call is recorded once, under the frame in which it was
        // made.
        driver_.clearAudioCalls();
    }
    // babycry.mp3 stands in the list twice, which makes twelve preloads of eleven files.
    EXPECT_THAT(effects, ElementsAreArray({"chuifeng.mp3", "main_button.mp3", "penwu.mp3", "sub_button.mp3",
                                           "shower.mp3", "jianzi.mp3", "babycry.mp3", "xindiantu.mp3",
                                           "xintiao.mp3", "babycry.mp3", "icemaker.mp3", "mix.mp3"}));
    ASSERT_EQ(framesOfPreload.size(), 12u);
    EXPECT_EQ(framesOfPreload.front(), 6) << "0.1 s after the call at 60 frames a second";
    EXPECT_EQ(framesOfPreload.back(), 72) << "the twelfth at 1.2 s";

    // The cursor stays at the end: a second call preloads only the music.
    GameSharedService::getGameInstance()->preloadSoundEffect();
    // Longer than the 1.2 s a full run takes, so a cursor that had gone back to the start would
    // show up as effects in the list.
    driver_.stepSeconds(1.5f);
    std::vector<std::string> operations;
    for (const engine::AudioCall& call : driver_.audioCalls()) {
        operations.push_back(call.operation + " " + call.file);
    }
    EXPECT_THAT(operations, ElementsAreArray({"preloadBackgroundMusic game.mp3"}));
}

TEST_F(GameStateTest, RewardRepliesFromManyThreadsLeaveOneWholeReplyAndAFailureKeepsTheTexts) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while the threads already started are
        // still running.
        threads.emplace_back([shared, t] {
            const std::string text = "app" + std::to_string(t);
            for (int i = 0; i < 500; ++i) {
                shared->setPreparedForRewardDownload(true);
                shared->setRewardInfoCorrect(true);
                shared->setRewardIconUrl(text.c_str());
                shared->setRewardAppName(text.c_str());
                (void)shared->getRewardReply();
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    GameSharedService::RewardReply reply = shared->getRewardReply();
    EXPECT_TRUE(reply.preparedForRewardDownload);
    // Which thread wrote last is not known, so only the common prefix is checked; rfind with
    // position 0 matches at the start of the text or not at all.
    EXPECT_EQ(reply.iconUrl.rfind("app", 0), 0u);

    shared->setRewardAppUrl(nullptr);
    shared->setRewardInfoCorrect(false);
    reply = shared->getRewardReply();
    EXPECT_FALSE(reply.rewardInfoCorrect);
    EXPECT_EQ(reply.appUrl, "") << "a null text is stored as empty";
    EXPECT_EQ(reply.appName.rfind("app", 0), 0u) << "a failed reply keeps the texts";
}

TEST_F(GameStateTest, RandomIntStaysInItsRangeAndAnEmptyRangeAnswersItsLowEnd) {
    for (int i = 0; i < 200; ++i) {
        const int value = VO_HallScene::createRandomInt(3, 7);
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 7);
    }
    EXPECT_EQ(VO_HallScene::createRandomInt(5, 2), 5) << "no number lies in 5..2; the draw would never end";
}

} // namespace
