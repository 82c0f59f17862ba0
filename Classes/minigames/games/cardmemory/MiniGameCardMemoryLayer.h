#pragma once
// Mini-game 7, card memory: sixteen cards face down in a 4 x 4 grid hide eight pairs; the player
// turns two at a time, a matching pair stays face up, a wrong pair costs a point and turns back.
// The score starts at 60 (a class-wide value the cards lower directly); the game ends when all
// sixteen cards are face up or the score reaches 0, without a clock. The best score is kept
// under "GAME_TWO_HIGHSCORE". Cards and deal records are held by the layer for its lifetime.
// Every random draw is a 31-bit draw of the engine's random source, reduced with %.
#include "minigames/games/cardmemory/CarTpye.h"
#include "minigames/games/cardmemory/MiniGameCardItem.h"

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/render/Menu.h"

class MiniGameCommomBgLayer;

// The picture kinds of the current deal, -1 for a free entry.
extern int cardMemoryPicTypeArry[8];

class MiniGameCardMemoryLayer : public MiniGameBaseLayer,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 7;
    static constexpr const char* kBestScoreKey = "GAME_TWO_HIGHSCORE";
    static constexpr int kCards = 16;
    static constexpr int kStartScore = 60;
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };

    // The score of the game being played; set to 60 by init, lowered by the cards.
    static int score;

    // The game's scene: the shared "gamebg.png" (z 0), the game layer (z 1), the status bar
    // without a clock (z 3) and the count-down (z 10). Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create();

    MiniGameCardMemoryLayer() = default;

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void setStatusBar(MiniGameCommomBgLayer* bar) { statusBar_ = bar; }

    // A new deal: eight of the nine picture kinds, each with one of its two pictures, two
    // records per pair.
    void resetCardTypeInfo();
    [[nodiscard]] bool bTypeSelected(int kind) const;
    void initAllCardItem();
    // Gives the card the picture of a record not yet dealt, drawn uniformly, and marks it dealt.
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    virtual void goStart() override;
    virtual void ToResult() override;

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] const engine::Vector<MiniGameCardItem*>& getCards() const { return cards_; }
    [[nodiscard]] const engine::Vector<CarTpye*>& getRecords() const { return records_; }

private:
    float layoutScale_ = 1.f;
    engine::Vector<CarTpye*> records_;
    engine::Size designSize_;
    bool expectingFirst_ = true;
    MiniGameCardItem* firstCard_ = nullptr;  // in the card menu
    MiniGameCardItem* secondCard_ = nullptr; // in the card menu
    engine::Menu* cardMenu_ = nullptr;       // child at z 3
    int playState_ = kRunning;
    engine::Vector<MiniGameCardItem*> cards_;
    int best_ = 0;
    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
};
