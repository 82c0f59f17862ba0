#pragma once
// The thing that rises out of a whack hole: an image menu item that rises 140 points, waits,
// sinks back, and when hit plays its hit animation (a bomb explodes) and a floating score. It
// adds the points of its kind to MiniGameWhackBooLayer::score itself. The layer reads its state:
// 1 idle in its hole (invisible), 2 moving (rising, sinking, hit), 0 up and hittable.
//
// The item passes its opacity on to its images (not to the floating score, which fades on its
// own); the floating score's holder fades through the engine's opacity cascade, so the label's
// digit sprites fade with it.
#include "engine/render/MenuItem.h"

class MiniGameWhackItem : public engine::MenuItemImage {
public:
    enum State { kUp = 0, kIdle = 1, kMoving = 2 };

    // The pictures are file names of the game's folder; null when the normal one cannot be loaded.
    static MiniGameWhackItem* createCardItem(const char* normal, const char* selected, const char* disabled,
                                             const engine::ccMenuCallback& callback);

    MiniGameWhackItem() = default;

    virtual void initSprite();
    // Sets the item's opacity and that of its normal, selected and disabled images.
    void setOpacity(uint8_t opacity) override;
    // Raises the shield and gives the item its kind.
    void initCardPicType(int kind);
    void setInitPosition(const engine::Vec2& position) { initialPosition_ = position; }
    // Shows the picture of a file of the game's folder as normal and selected image.
    void setPicture(const std::string& file);

    // Rise by the offset in 0.3 s (scaling to 1), wait (1.5 s after 20 s played or for a clock or
    // bomb, else 2 s), sink back in 0.3 s (scaling to 0).
    void goOut(const engine::Vec2& offset, int secondsPlayed);
    void goOutCallBack();
    void goOutCallBackEnd();
    void goIn(const engine::Vec2& offset);
    void goInCallBack();
    // Hit: scale 1.4, back to 1, fade out (0.1 s each); a bomb explodes instead.
    void bSelectedAndFadeOut();
    void bSelectedAndFadeOutCallBack();
    void displayBoomAction();
    // The floating score over the item (0.9 s) and the score change.
    void displayScore();
    void displayScoreEndCallBack(engine::Node* holder);

    // Points of a kind: coin 40, double 200, shielded 100, clock 5, bomb -5, else 0.
    [[nodiscard]] static int pointsOf(int kind);
    // The seconds an item waits up.
    [[nodiscard]] static float waitSeconds(int kind, int secondsPlayed);

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getKind() const { return kind_; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }
    [[nodiscard]] bool isShieldUp() const { return shieldUp_; }
    void setShieldUp(bool up) { shieldUp_ = up; }
    [[nodiscard]] bool isPopUpDone() const { return popUpDone_; }
    [[nodiscard]] bool isFadeDone() const { return fadeDone_; }
    [[nodiscard]] const engine::Vec2& getInitPosition() const { return initialPosition_; }

private:
    void resetToIdle();
    // Scale to the peak, back to 1, fade out (0.1 s each), then the hit's end callback.
    void runHitAnimation(float peakScale);

    engine::Vec2 initialPosition_;
    int state_ = kIdle;
    int kind_ = 255;
    bool busy_ = false;
    bool shieldUp_ = true;
    bool popUpDone_ = true;
    bool fadeDone_ = true;
};
