#pragma once
// The in-memory state the game's screens hand to each other (the node drawn above every scene,
// the music switch, the dish being made, the dish chosen in the hall, the person index, the
// Java part's last reward reply, the sound-preload cursor) and the dishes' "passed" flags, which
// live in the engine's key-value store under "LEVEL_<dish>_PASSED_<person>" (bool, flushed on
// every write). One instance for the process, created on first use and never destroyed.
//
// Threads: everything runs on the frame loop except the reward setters and getters, which the
// host's share-service exports call on Java threads; the reward fields are kept under a lock.
#include "engine/core/Ref.h"

#include <mutex>
#include <string>

namespace engine {
class Node;
}

// The sound effects preloaded at launch, one per 0.1 s, ending with a null entry.
extern const char* const soundEffectFileNames[];

class GameSharedService : public engine::Ref {
public:
    static GameSharedService* getGameInstance();

    // The node the director draws above every scene; not owned (the director holds it).
    void setNotificationRootNode(engine::Node* node) { notificationRootNode_ = node; }
    [[nodiscard]] engine::Node* getNotificationRootNode() const { return notificationRootNode_; }

    // Preloads "game.mp3" as music, then one effect of soundEffectFileNames every 0.1 s on the
    // director's scheduler until the null entry. The cursor is never reset, so a second call
    // only preloads the music again.
    void preloadSoundEffect();
    void _preloadSoundEffect(float dt);

    void setIsPlayMusic(bool play) { playMusic_ = play; }
    [[nodiscard]] bool getIsPlayMusic() const { return playMusic_; }
    void setSceneId(int id) { sceneId_ = id; }
    [[nodiscard]] int getSceneId() const { return sceneId_; }
    void setCurrentUnlockLevelId(int id) { currentUnlockLevelId_ = id; }
    [[nodiscard]] int getCurrentUnlockLevelId() const { return currentUnlockLevelId_; }
    void setPeopleIndex(int index) { peopleIndex_ = index; }
    [[nodiscard]] int getPeopleIndex() const { return peopleIndex_; }

    // Pass flags of dishes 1 to 7 for a person (false when absent); setters for dishes 1 to 4.
    [[nodiscard]] bool getIsPassLevelFirst(int person) const { return isPassLevel(1, person); }
    [[nodiscard]] bool getIsPassLevelSecond(int person) const { return isPassLevel(2, person); }
    [[nodiscard]] bool getIsPassLevelThird(int person) const { return isPassLevel(3, person); }
    [[nodiscard]] bool getIsPassLevelFourth(int person) const { return isPassLevel(4, person); }
    [[nodiscard]] bool getIsPassLevelFifth(int person) const { return isPassLevel(5, person); }
    [[nodiscard]] bool getIsPassLevelSixth(int person) const { return isPassLevel(6, person); }
    [[nodiscard]] bool getIsPassLevelSeventh(int person) const { return isPassLevel(7, person); }
    void setIsPassLevelFirst(bool passed, int person) { setPassLevel(1, passed, person); }
    void setIsPassLevelSecond(bool passed, int person) { setPassLevel(2, passed, person); }
    void setIsPassLevelThird(bool passed, int person) { setPassLevel(3, passed, person); }
    void setIsPassLevelFourth(bool passed, int person) { setPassLevel(4, passed, person); }
    // The key of a dish's pass flag for a person: "LEVEL_<dish>_PASSED_<person>".
    [[nodiscard]] static std::string passLevelKey(int dish, int person);

    // The display scene's done step: changes none of the fields above.
    void resetPart() {}
    // Like resetPart, and the person index becomes 0.
    void resetAll() { peopleIndex_ = 0; }

    // The Java part's last reward reply (any thread). Null texts are stored as "".
    void setPreparedForRewardDownload(bool prepared);
    void setRewardInfoCorrect(bool correct);
    void setRewardIconUrl(const char* text);
    void setRewardAppName(const char* text);
    void setRewardAppUrl(const char* text);
    void setRewardAppLocalUrl(const char* text);
    void setRewardAppID(const char* text);
    struct RewardReply {
        bool preparedForRewardDownload = false;
        bool rewardInfoCorrect = false;
        std::string iconUrl;
        std::string appName;
        std::string appId;
        std::string appUrl;
        std::string appLocalUrl;
    };
    [[nodiscard]] RewardReply getRewardReply() const;

    // Not used by the flow. addCoins: on the next frame logs the congratulation (the platform's
    // message box on a device) and adds 100 coins. unlockFitness: on the next frame posts
    // "NOTIFICATION_FITNESS_SPA_UNLOCK_FITNESS".
    void addCoins();
    void _addCoins(float dt);
    void unlockFitness();
    void _unlockFitness(float dt);

    // Back to the values of a new start of the app (the driver of the game's tests relaunches
    // the game in one process).
    void resetForRelaunch();

private:
    GameSharedService() = default;
    friend struct engine::Construction;

    [[nodiscard]] bool isPassLevel(int dish, int person) const;
    void setPassLevel(int dish, bool passed, int person);
    void setRewardText(std::string RewardReply::*field, const char* text);

    engine::Node* notificationRootNode_ = nullptr;
    int preloadCursor_ = 0;
    bool playMusic_ = true;
    int sceneId_ = 0;
    int currentUnlockLevelId_ = 1;
    int peopleIndex_ = 1;

    mutable std::mutex rewardMutex_;
    RewardReply reward_;
};
