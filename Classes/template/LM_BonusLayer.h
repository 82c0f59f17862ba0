#pragma once
// The daily treasure layer: three closed boxes slide up over a darkened window; the player taps
// one, it flies to the centre and opens on 100, 200 or 300 coins, the reward flies up as a plus
// sign, a coin and the number, the coins go into "My_Coins", the two other boxes show what they
// held, and the layer removes itself 2.5 s after that. Tapping a box restarts the bonus
// count-down (which LMBonusMenuItem shows). The caller adds the layer on top
// of its screen; everything shown is the layer's children. Frame loop only.
#include "engine/core/Layer.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"

#include <vector>

class LM_BonusLayer : public engine::Layer {
public:
    static constexpr int kFirstBoxTag = 10;

    // The layer with its three boxes entering; null when the layer cannot be built.
    static LM_BonusLayer* create();
    bool init() override;

    // The show's steps, in order (each after the previous one's action).
    void InitBox();
    void OpenBox(engine::Ref* box);
    void CountDownAgain();
    void layerEnterActionEnd(engine::Ref* sender);
    void boxMoveEnd(engine::Ref* sender);
    void boxOpenEnd(engine::Ref* sender);
    void addCoinsMoveEnd(engine::Ref* sender);
    void boxLayerMoveEnd(engine::Ref* sender);

    // A uniform integer in [min, max] from the engine's seedable random source. Bounds given the
    // wrong way round are swapped (with a log line), so every call answers.
    static int createRandomInt(int min, int max);
    // Coins in a box: by the number of boxes opened before (0: 100 or 200; 1: 300; later 100, 200
    // or 300) and a draw g from 1 to 100.
    [[nodiscard]] static int rewardFor(int boxesOpenedBefore, int draw);

    [[nodiscard]] const std::vector<engine::MenuItemImage*>& getBoxes() const { return boxes_; }
    [[nodiscard]] engine::Layer* getBoxLayer() const { return boxLayer_; }
    [[nodiscard]] engine::Sprite* getOpenedBox() const { return openedBox_; }
    [[nodiscard]] engine::Sprite* getPlusSign() const { return plusSign_; }
    [[nodiscard]] int getReward() const { return reward_; }
    [[nodiscard]] int getChosenTag() const { return chosenTag_; }

private:
    void setBoxesEnabled(bool enabled);
    void addRewardNumber(engine::Sprite* plus, engine::Sprite* coin);

    engine::Layer* backdrop_ = nullptr;         // child
    engine::Layer* boxLayer_ = nullptr;         // child at z 1
    engine::Menu* boxMenu_ = nullptr;           // child of the box layer
    engine::Sprite* openedBox_ = nullptr;       // child of the box layer
    engine::Sprite* plusSign_ = nullptr;        // child of the box layer
    std::vector<engine::MenuItemImage*> boxes_; // held by the box menu
    int boxCount_ = 0;
    int reward_ = 0;
    int chosenTag_ = 0;
};
