/*
 * Runs a memory card's turning animation and compares it with its partner once it lies face up.
 * Each turn is a chain of actions whose callbacks swap the picture and set the state. The game
 * layer reads that state to decide whether a card may be tapped.
 */
#include "minigames/games/cardmemory/MiniGameCardItem.h"

#include "minigames/games/cardmemory/MiniGameCardMemoryLayer.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

constexpr float kHalfTurnSeconds = 0.3f;
constexpr float kFaceUpWaitSeconds = 0.5f;
constexpr const char* kBack = "p19.png";

} // namespace

MiniGameCardItem* MiniGameCardItem::createCardItem(const char* normal, const char* selected,
                                                   const char* disabled,
                                                   const std::function<void(engine::Ref*)>& callback) {
    return engine::createWithInit<MiniGameCardItem>([&](MiniGameCardItem& card) {
        if (!card.initWithNormalImage(normal, selected, disabled, callback)) {
            return false;
        }
        card.initSprite();
        return true;
    });
}

void MiniGameCardItem::initSprite() {
    state_ = kFaceDown;
    partner_ = nullptr;
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* partner) {
    partner_ = partner;
    state_ = kTurning;
    // The picture is swapped while the card is at its narrowest, which hides the change. The
    // comparison waits until the end, so the player sees the second card before a wrong pair turns
    // back.
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kHalfTurnSeconds, 0.2f, 1.0f),
        engine::CallFunc::create(this, &MiniGameCardItem::turnFrontCallBack),
        engine::ScaleTo::create(kHalfTurnSeconds, 1.0f, 1.0f), engine::DelayTime::create(kFaceUpWaitSeconds),
        engine::CallFunc::create(this, &MiniGameCardItem::turnFrontCallBackEnd)));
}

void MiniGameCardItem::turnBack() {
    state_ = kTurning;
    runAction(
        engine::Sequence::create(engine::ScaleTo::create(kHalfTurnSeconds, 0.2f, 1.0f),
                                 engine::CallFunc::create(this, &MiniGameCardItem::turnBackCallBack),
                                 engine::ScaleTo::create(kHalfTurnSeconds, 1.0f, 1.0f),
                                 engine::CallFunc::create(this, &MiniGameCardItem::turnBackCallBackEnd)));
}

void MiniGameCardItem::showPicture(const std::string& file) {
    const std::string path = MiniGameUtil::getCardMemoryPath(file);
    engine::Sprite* normal = engine::Sprite::create(path);
    engine::Sprite* selected = engine::Sprite::create(path);
    // Both images must load before either is replaced; otherwise the card keeps its old pair of
    // pictures.
    if (normal != nullptr && selected != nullptr) {
        setNormalImage(normal);
        setSelectedImage(selected);
    }
}

void MiniGameCardItem::turnFrontCallBack() {
    char face[24];
    // File numbers start at 1: ids 0 to 17 give p1.png to p18.png, and p19.png is the back.
    std::snprintf(face, sizeof face, "p%d.png", pictureId_ + 1);
    showPicture(face);
}

void MiniGameCardItem::turnBackCallBack() {
    showPicture(kBack);
}

void MiniGameCardItem::turnFrontCallBackEnd() {
    state_ = kFaceUp;
    // A pair's first card has no partner and just stays face up. The second one compares, by which
    // time the first has settled, having started the same chain earlier.
    if (partner_ != nullptr && !isPair(partner_)) {
        MiniGameCardMemoryLayer::score -= 1;
        partner_->turnBack();
        turnBack();
    }
}

void MiniGameCardItem::turnBackCallBackEnd() {
    state_ = kFaceDown;
}

bool MiniGameCardItem::isPair(const MiniGameCardItem* other) const {
    return other != nullptr && other->pictureId_ == pictureId_;
}
