/*
 * Carries one whack item through a round trip of action sequences: goOut raises it, waits and
 * hands over to goIn, whose callback makes it idle again. A hit cuts the trip short with its own
 * animation, while displayScore floats a label on a child node and changes the shared score. Those
 * two end at different times, so popUpDone_ and fadeDone_ act as a join, and whichever ends last
 * calls resetToIdle. The kind has to be set before goOut and displayScore, which read the wait and
 * the points from it.
 */
#include "minigames/games/whack/MiniGameWhackItem.h"

#include "minigames/games/whack/MiniGameWhackBooLayer.h"

#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kHitStepSeconds = 0.1f;

std::string gamePicture(const char* file) {
    return file == nullptr || *file == '\0' ? std::string() : MiniGameUtil::getWhackBooPath(file);
}

} // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const char* normal, const char* selected,
                                                     const char* disabled,
                                                     const engine::ccMenuCallback& callback) {
    return engine::createWithInit<MiniGameWhackItem>([&](MiniGameWhackItem& item) {
        if (!item.initWithNormalImage(gamePicture(normal), gamePicture(selected), gamePicture(disabled),
                                      callback)) {
            return false;
        }
        item.initSprite();
        return true;
    });
}

void MiniGameWhackItem::initSprite() {
    state_ = kIdle;
    kind_ = kWhackNone;
    busy_ = false;
    shieldUp_ = true;
    popUpDone_ = true;
    fadeDone_ = true;
}

void MiniGameWhackItem::setOpacity(uint8_t opacity) {
    MenuItemImage::setOpacity(opacity);
    for (engine::Node* image : {getNormalImage(), getSelectedImage(), getDisabledImage()}) {
        if (image != nullptr) {
            image->setOpacity(opacity);
        }
    }
}

// The shield goes up for every kind, not just kWhackShielded, so a reader of isShieldUp has to
// look at the kind too.
void MiniGameWhackItem::initCardPicType(int kind) {
    shieldUp_ = true;
    kind_ = kind;
}

void MiniGameWhackItem::setPicture(const std::string& file) {
    const std::string path = MiniGameUtil::getWhackBooPath(file);
    engine::Sprite* normal = engine::Sprite::create(path);
    engine::Sprite* selected = engine::Sprite::create(path);
    // Both sprites are made before either is installed, so a file that fails to load leaves the
    // old pair in place.
    if (normal == nullptr || selected == nullptr) {
        return;
    }
    // A new sprite starts with its own opacity; without the copy, a picture changed on a faded
    // item would not match it.
    normal->setOpacity(getOpacity());
    selected->setOpacity(getOpacity());
    setNormalImage(normal);
    setSelectedImage(selected);
}

// An item without a kind is worth 0, so displayScore has to run before resetToIdle clears the
// kind: a hit coin gives 40 before and 0 after.
int MiniGameWhackItem::pointsOf(int kind) {
    switch (kind) {
    case kWhackCoin:
        return 40;
    case kWhackDouble:
        return 200;
    case kWhackShielded:
        return 100;
    case kWhackClock:
        return 5;
    case kWhackBomb:
        return -5;
    default:
        return 0;
    }
}

// The three tests are joined before the choice is made: a coin waits 2 s at 20 seconds played and
// 1.5 s from 21 on, a bomb 1.5 s from the start.
float MiniGameWhackItem::waitSeconds(int kind, int secondsPlayed) {
    return secondsPlayed > 20 || kind == kWhackBomb || kind == kWhackClock ? 1.5f : 2.0f;
}

void MiniGameWhackItem::goOut(const engine::Vec2& offset, int secondsPlayed) {
    setVisible(true);
    state_ = kMoving;
    runAction(engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kMoveSeconds, 1.f),
                                                             engine::MoveBy::create(kMoveSeconds, offset)),
                                       engine::CallFunc::create(this, &MiniGameWhackItem::goOutCallBack),
                                       engine::DelayTime::create(waitSeconds(kind_, secondsPlayed)),
                                       engine::CallFunc::create(this, &MiniGameWhackItem::goOutCallBackEnd)));
}

void MiniGameWhackItem::goOutCallBack() {
    state_ = kUp;
}

void MiniGameWhackItem::goOutCallBackEnd() {
    // The way down is fixed at 140 points whatever offset goOut was given, so only a rise of (0,
    // 140) ends where it began; goInCallBack does not correct the position.
    goIn(engine::Vec2(0.f, -140.f));
}

void MiniGameWhackItem::goIn(const engine::Vec2& offset) {
    state_ = kMoving;
    runAction(engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kMoveSeconds, 0.f),
                                                             engine::MoveBy::create(kMoveSeconds, offset)),
                                       engine::CallFunc::create(this, &MiniGameWhackItem::goInCallBack)));
}

void MiniGameWhackItem::goInCallBack() {
    state_ = kIdle;
    kind_ = kWhackNone;
    busy_ = false;
    setVisible(false);
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (kind_ == kWhackBomb) {
        displayBoomAction();
        return;
    }
    state_ = kMoving;
    // Drops what is left of goOut or goIn, whose callbacks would otherwise set the state back to
    // up or idle in the middle of the hit animation.
    stopAllActions();
    fadeDone_ = false;
    runHitAnimation(1.4f);
}

void MiniGameWhackItem::runHitAnimation(float peakScale) {
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kHitStepSeconds, peakScale), engine::ScaleTo::create(kHitStepSeconds, 1.f),
        engine::FadeOut::create(kHitStepSeconds),
        engine::CallFunc::create(this, &MiniGameWhackItem::bSelectedAndFadeOutCallBack)));
}

void MiniGameWhackItem::displayBoomAction() {
    state_ = kMoving;
    stopAllActions();
    setPicture("boom.png");
    fadeDone_ = false;
    setScale(0.f);
    runHitAnimation(1.1f);
}

// With both started together, the hit ends after 0.3 s and the floating score after 0.9 s, so
// popUpDone_ is still false here and displayScoreEndCallBack does the reset.
void MiniGameWhackItem::bSelectedAndFadeOutCallBack() {
    fadeDone_ = true;
    if (popUpDone_) {
        resetToIdle();
    }
}

void MiniGameWhackItem::displayScore() {
    const int points = pointsOf(kind_);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(0.f, 0.f);
    holder->setCascadeOpacityEnabled(true);
    addChild(holder);
    const engine::Size size = getContentSize();
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    char text[16];
    if (kind_ == kWhackClock || kind_ == kWhackBomb) {
        if (engine::Sprite* clock = MiniGameUtil::createCommonSprite("clock.png")) {
            clock->setScale(0.8f);
            clock->setPosition(size.width * 0.5f - clock->getContentSize().width * 0.5f, size.height * 0.8f);
            holder->addChild(clock);
        }
        for (char digit = '0'; digit <= '9'; ++digit) {
            const char key[] = {digit, '\0'};
            label->mapTextWithImageName(key, gamePicture((std::string(key) + ".png").c_str()).c_str());
        }
        label->mapTextWithImageName("+", gamePicture("jia.png").c_str());
        label->mapTextWithImageName("-", gamePicture("jian.png").c_str());
        label->mapTextWithImageName("s", gamePicture("s.png").c_str());
        std::snprintf(text, sizeof text, kind_ == kWhackBomb ? "-%ds" : "+%ds", 5);
        label->setTextWithSpace(text, 0.f, kImageLabelFileTypeImage, kImageLabelAlignLeft);
        float plusHeight = 0.f;
        // This sprite is only measured, not shown. With an item height of 100 and a plus height of
        // 20, the label's y is 80 - 10 = 70.
        if (engine::Sprite* plus = engine::Sprite::create(gamePicture("jia.png"))) {
            plusHeight = plus->getContentSize().height;
        }
        label->setPosition(size.width * 0.45f, size.height * 0.8f - plusHeight * 0.5f);
    } else {
        for (char digit = '0'; digit <= '9'; ++digit) {
            const char key[] = {digit, '\0'};
            label->mapTextWithImageName(key, gamePicture((std::string("h_") + key + ".png").c_str()).c_str());
        }
        std::snprintf(text, sizeof text, "%d", points);
        label->setTextWithSpace(text, 0.f, kImageLabelFileTypeImage, kImageLabelAlignCenter);
        label->setPosition(size.width * 0.5f, size.height * 0.8f);
    }
    holder->addChild(label);
    // Has to be false before the fade ends, or the item would be reset and hidden together with
    // the score, which is its child.
    popUpDone_ = false;
    holder->runAction(engine::Sequence::create(
        engine::MoveBy::create(kMoveSeconds, engine::Vec2(0.f, 70.f)), engine::DelayTime::create(0.5f),
        engine::FadeOut::create(kHitStepSeconds),
        engine::CallFuncN::create(this, &MiniGameWhackItem::displayScoreEndCallBack)));
    MiniGameWhackBooLayer::score += points;
}

void MiniGameWhackItem::displayScoreEndCallBack(engine::Node* holder) {
    popUpDone_ = true;
    if (fadeDone_) {
        resetToIdle();
    }
    holder->removeFromParent();
}

void MiniGameWhackItem::resetToIdle() {
    state_ = kIdle;
    // A hit can stop the item halfway up, where a move by a fixed offset would miss the hole, so
    // the position is set outright from the value given to setInitPosition.
    setPosition(initialPosition_);
    setOpacity(255);
    kind_ = kWhackNone;
    busy_ = false;
    setVisible(false);
}
