/*
 * Holds state shared between screens and runs small jobs on the director's scheduler. Sound
 * preloading is a repeating callback that walks soundEffectFileNames with preloadCursor_, while
 * addCoins and unlockFitness each schedule a single later call. Pass flags go to the key-value
 * store, whereas the reward reply stays in memory behind rewardMutex_ because other threads write
 * it.
 */
#include "shell/GameSharedService.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "shell/GameDataService.h"

#include <cstdio>

// The null entry ends the preloading, so it must stay last. With twelve names before it, the
// thirteenth callback is the one that stops.
const char* const soundEffectFileNames[] = {
    "chuifeng.mp3", "main_button.mp3", "penwu.mp3",     "sub_button.mp3", "shower.mp3",
    "jianzi.mp3",   "babycry.mp3",     "xindiantu.mp3", "xintiao.mp3",    "babycry.mp3",
    "icemaker.mp3", "mix.mp3",         nullptr,
};

namespace {
constexpr const char* kMusicFile = "game.mp3";
constexpr float kPreloadInterval = 0.1f;
constexpr int kCoinsPerGift = 100;
} // namespace

GameSharedService* GameSharedService::getGameInstance() {
    // Created on first use and kept for the life of the process (never autoreleased).
    static GameSharedService* instance = engine::Construction::make<GameSharedService>();
    return instance;
}

std::string GameSharedService::passLevelKey(int dish, int person) {
    // Two ints of up to 11 characters, 14 fixed characters and the terminator need 37 bytes, so 64
    // cannot truncate. Dish 2 and person 1 give "LEVEL_2_PASSED_1".
    char key[64];
    std::snprintf(key, sizeof key, "LEVEL_%d_PASSED_%d", dish, person);
    return key;
}

bool GameSharedService::isPassLevel(int dish, int person) const {
    return engine::UserDefault::getInstance()->getBoolForKey(passLevelKey(dish, person), false);
}

void GameSharedService::setPassLevel(int dish, bool passed, int person) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(passLevelKey(dish, person), passed);
    store->flush();
}

// ---- Sound preloading ------------------------------------------------------------------------

void GameSharedService::preloadSoundEffect() {
    engine::AudioEngine::getInstance()->preloadBackgroundMusic(kMusicFile);
    // Loading one effect per callback spreads the work over many frames instead of holding up the
    // launch.
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::scheduleSelector(&GameSharedService::_preloadSoundEffect), this, kPreloadInterval, false);
}

void GameSharedService::_preloadSoundEffect(float) {
    const char* file = soundEffectFileNames[preloadCursor_];
    if (file == nullptr) {
        // The cursor stays on the null entry, so a callback scheduled again stops on its first
        // run. Advancing it here would make the next read go past the array.
        engine::Director::getInstance()->getScheduler()->unschedule(
            engine::scheduleSelector(&GameSharedService::_preloadSoundEffect), this);
        return;
    }
    engine::AudioEngine::getInstance()->preloadEffect(file);
    ++preloadCursor_;
}

// ---- Reward reply ----------------------------------------------------------------------------

void GameSharedService::setPreparedForRewardDownload(bool prepared) {
    std::lock_guard<std::mutex> lock(rewardMutex_);
    reward_.preparedForRewardDownload = prepared;
}

void GameSharedService::setRewardInfoCorrect(bool correct) {
    std::lock_guard<std::mutex> lock(rewardMutex_);
    reward_.rewardInfoCorrect = correct;
}

// The member pointer selects the field, so the five text setters share one place for the locking
// and the null check.
void GameSharedService::setRewardText(std::string RewardReply::*field, const char* text) {
    std::lock_guard<std::mutex> lock(rewardMutex_);
    // Null must be replaced first, since a std::string cannot be assigned from a null pointer. The
    // characters are copied, so the caller's buffer may go away afterwards.
    reward_.*field = text != nullptr ? text : "";
}

void GameSharedService::setRewardIconUrl(const char* text) {
    setRewardText(&RewardReply::iconUrl, text);
}
void GameSharedService::setRewardAppName(const char* text) {
    setRewardText(&RewardReply::appName, text);
}
void GameSharedService::setRewardAppUrl(const char* text) {
    setRewardText(&RewardReply::appUrl, text);
}
void GameSharedService::setRewardAppLocalUrl(const char* text) {
    setRewardText(&RewardReply::appLocalUrl, text);
}
void GameSharedService::setRewardAppID(const char* text) {
    setRewardText(&RewardReply::appId, text);
}

GameSharedService::RewardReply GameSharedService::getRewardReply() const {
    std::lock_guard<std::mutex> lock(rewardMutex_);
    // The copy is finished before the lock is released, so the caller can use it without locking
    // while setters go on writing.
    return reward_;
}

// ---- Operations the flow does not use ----------------------------------------------------------

void GameSharedService::addCoins() {
    // Interval, repeat count and delay are all 0: one call on the next frame, with no need to
    // unschedule.
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::scheduleSelector(&GameSharedService::_addCoins), this, 0.f, 0, 0.f, false);
}

void GameSharedService::_addCoins(float) {
    // The platform's message box has no stand-in on this host: its title and text go to the log.
    engine::logFormat("Congratulations! You've got %d coins!", kCoinsPerGift);
    GameDataService* data = GameDataService::getGameInstance();
    // Going through setCurrentCoins stores, flushes and announces the new total: 250 becomes 350.
    data->setCurrentCoins(data->getCurrentCoins() + kCoinsPerGift);
}

void GameSharedService::unlockFitness() {
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::scheduleSelector(&GameSharedService::_unlockFitness), this, 0.f, 0, 0.f, false);
}

void GameSharedService::_unlockFitness(float) {
    // Only announces the unlock; nothing is stored here.
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_FITNESS_SPA_UNLOCK_FITNESS");
}

// The values repeat the member initialisers in the class, so a changed default must be changed
// here too. Pass flags survive because they live in the store.
void GameSharedService::resetForRelaunch() {
    notificationRootNode_ = nullptr;
    // Back at the first name, so the next launch preloads the effects again.
    preloadCursor_ = 0;
    playMusic_ = true;
    sceneId_ = 0;
    currentUnlockLevelId_ = 1;
    peopleIndex_ = 1;
    // Only the reward reply needs the lock; the fields above belong to the frame loop.
    std::lock_guard<std::mutex> lock(rewardMutex_);
    reward_ = RewardReply();
}
