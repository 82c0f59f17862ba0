#pragma once
// One card of the card-memory game: an image menu item showing the back "p19.png" or, face up,
// its picture "p<id + 1>.png". It turns in two halves (squeezed to a fifth of its width, the
// picture swapped, widened again). The partner is the card turned just before it in the same
// pair, borrowed (both live in the game's card menu). States: 1 face down and idle, 2 turning,
// 0 face up and settled.
#include "engine/render/MenuItem.h"

#include <functional>
#include <string>

class MiniGameCardItem : public engine::MenuItemImage {
public:
    enum State { kFaceUp = 0, kFaceDown = 1, kTurning = 2 };

    // The card with its three pictures and the callback that receives it when tapped; null when
    // the normal picture cannot be loaded.
    static MiniGameCardItem* createCardItem(const char* normal, const char* selected, const char* disabled,
                                            const std::function<void(engine::Ref*)>& callback);

    MiniGameCardItem() = default;

    // State 1, no partner.
    virtual void initSprite();
    void initCardPicType(int id) { pictureId_ = id; }
    // Turns face up (1.1 s with the wait) and keeps the partner (null for a pair's first card).
    void turnFrontWithPreItem(MiniGameCardItem* partner);
    // Turns face down (0.6 s).
    void turnBack();
    void turnFrontCallBack();
    void turnBackCallBack();
    // The end of a turn face up: settled; a wrong pair costs the game one point and both cards
    // turn back.
    void turnFrontCallBackEnd();
    void turnBackCallBackEnd();
    [[nodiscard]] bool isPair(const MiniGameCardItem* other) const;

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getPictureId() const { return pictureId_; }
    [[nodiscard]] MiniGameCardItem* getPartner() const { return partner_; }

private:
    void showPicture(const std::string& file);

    MiniGameCardItem* partner_ = nullptr;
    int state_ = kFaceDown;
    int pictureId_ = 0;
};
