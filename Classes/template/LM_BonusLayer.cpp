/*
 * Runs the bonus box popup: closed boxes slide in, the player opens one, and a chain of animations
 * reveals the reward, shows what the other boxes held and removes the layer. The steps are linked
 * by CallFuncs at the end of action sequences, in the order InitBox(), OpenBox(), boxMoveEnd(),
 * boxOpenEnd(), addCoinsMoveEnd(), boxLayerMoveEnd(). OpenBox() sets reward_ and chosenTag_, which
 * the later steps read. The number of boxes opened so far is kept in UserDefault and decides which
 * rewards can be drawn.
 */
#include "template/LM_BonusLayer.h"

#include "template/KXDesignSize.h"
#include "template/KXMiniGameEntry.h"
#include "template/KXPopLayer.h"
#include "template/KXUtilities.h"
#include "template/LMBonusMenuItem.h"
#include "template/LMImageLabelSprite.h"
#include "template/ZBAD.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Clock.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int kBoxCount = 3;
constexpr float kBoxScale = 0.6f;
constexpr uint8_t kDimOpacity = 150;

// The picture of a box opened on each reward, and the pair shown on the two others.
const char* openedPicture(int reward) {
    // Here and in otherPrizes() a value other than 100 or 200 is treated as 300, so the two
    // functions must be changed together.
    switch (reward) {
    case 100:
        return "box2.png";
    case 200:
        return "box3.png";
    default:
        return "box4.png";
    }
}

// For a reward of 200 the opened box shows box3.png, and the other two show box2.png and box4.png.
std::pair<const char*, const char*> otherPrizes(int reward) {
    switch (reward) {
    case 100:
        return {"box3.png", "box4.png"};
    case 200:
        return {"box2.png", "box4.png"};
    default:
        return {"box2.png", "box3.png"};
    }
}

// The whole bonus picture as a sprite frame (null with a log line when it cannot be loaded).
engine::SpriteFrame* wholePictureFrame(const char* name) {
    const char* path = KXUtilities::getBonusPath(name);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        engine::log(std::string("LM_BonusLayer: missing picture ") + path);
        return nullptr;
    }
    return engine::SpriteFrame::createWithTexture(
        texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

engine::Sprite* bonusSprite(const char* name) {
    return engine::Sprite::create(KXUtilities::getBonusPath(name));
}

float fillScale() {
    return KXUtilities::calculateFillScaleTimes(kSizeDevice);
}

} // namespace

LM_BonusLayer* LM_BonusLayer::create() {
    return engine::createWithInit<LM_BonusLayer>();
}

bool LM_BonusLayer::init() {
    ZBAD::showAD(false);
    if (!engine::Layer::init()) {
        return false;
    }
    reward_ = 0;
    chosenTag_ = 0;
    boxLayer_ = engine::Layer::create();
    KXUI::KXPopLayer* backdrop = KXUI::KXPopLayer::create();
    if (!boxLayer_ || !backdrop) {
        return false;
    }
    backdrop->setIsSelfDismiss(false);
    backdrop_ = backdrop;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The colour starts with alpha 0, so the fade brings the dimming in over 0.3 s.
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height / fillScale());
    dim->setPosition(engine::Vec2::ZERO);
    dim->runAction(engine::FadeTo::create(0.3f, kDimOpacity));
    backdrop_->addChild(dim);
    addChild(backdrop_);
    addChild(boxLayer_, 1);

    if (engine::Sprite* bigBox = bonusSprite("sbox.png")) {
        bigBox->setPosition(kSizeDevice.width * 0.5f, kSizeDevice.height * 0.76f);
        boxLayer_->addChild(bigBox);
    }
    // This scaling runs together with the slide that InitBox() starts on the same node; one
    // changes the scale and the other the position, so they do not disturb each other.
    boxLayer_->setScale(0.3f);
    boxLayer_->runAction(engine::ScaleTo::create(0.3f, 1.f));

    // Must be set before InitBox(), which creates and places this many boxes.
    boxCount_ = kBoxCount;
    InitBox();
    return true;
}

void LM_BonusLayer::InitBox() {
    const float w = kSizeDevice.width;
    const float h = kSizeDevice.height;
    engine::Vector<engine::MenuItem*> items;
    const std::string closed = KXUtilities::getBonusPath("box1.png");
    for (int i = 0; i < boxCount_; ++i) {
        auto* box = engine::MenuItemImage::create(closed, closed, closed, this,
                                                  engine::menuSelector(&LM_BonusLayer::OpenBox));
        if (!box) {
            // A box that cannot be created is left out of both the menu and boxes_, so later loops
            // need no null check.
            continue;
        }
        // For three boxes this gives 0.25, 0.5 and 0.75 of the width. One or two boxes would sit
        // off centre by this formula, so they get their own positions below.
        float x = w * 0.25f * static_cast<float>(i + 1);
        if (boxCount_ == 1) {
            x = w * 0.5f;
        } else if (boxCount_ == 2) {
            x = i == 0 ? w * 0.3f : w * 0.7f;
        }
        box->setPosition(x, h * 0.3f);
        // The tag is how addCoinsMoveEnd() later tells the chosen box from the others.
        box->setTag(kFirstBoxTag + i);
        box->setScale(kBoxScale);
        boxes_.push_back(box);
        items.pushBack(box);
    }
    boxMenu_ = engine::Menu::createWithArray(items);
    // With the menu at zero, item positions are also positions in boxLayer_; OpenBox() relies on
    // this when it places openedBox_ over the tapped box.
    boxMenu_->setPosition(engine::Vec2::ZERO);
    boxLayer_->addChild(boxMenu_);
    // The boxes take no taps while they slide in; layerEnterActionEnd() enables them.
    setBoxesEnabled(false);

    // Left edge that centres a strip of w times the fill scale in the window: for a window 1000
    // wide, w = 320 and scale 2.5, x0 is 500 - 400 = 100. The layer starts one design height below
    // its resting place.
    const float x0 = engine::Director::getInstance()->getWinSize().width / 2.f - w * fillScale() / 2.f;
    boxLayer_->setPosition(x0, -h);
    boxLayer_->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.5f, {x0, 0.f}),
                                 engine::CallFunc::create([this] { layerEnterActionEnd(this); })));
}

void LM_BonusLayer::setBoxesEnabled(bool enabled) {
    for (engine::MenuItemImage* box : boxes_) {
        box->setEnabled(enabled);
    }
}

void LM_BonusLayer::layerEnterActionEnd(engine::Ref*) {
    setBoxesEnabled(true);
}

int LM_BonusLayer::createRandomInt(int min, int max) {
    return engine::Random::nextIntInRange(min, max);
}

// Expects a draw from 1 to 100. The first box gives 100 up to a draw of 50 and 200 above it; the
// second gives 300 whatever the draw. From the third on, 1 to 50 gives 100, 51 to 80 gives 200 and
// 81 to 100 gives 300.
int LM_BonusLayer::rewardFor(int boxesOpenedBefore, int draw) {
    if (boxesOpenedBefore == 0) {
        return draw <= 50 ? 100 : 200;
    }
    if (boxesOpenedBefore == 1) {
        return 300;
    }
    if (draw <= 50) {
        return 100;
    }
    return draw <= 80 ? 200 : 300;
}

void LM_BonusLayer::OpenBox(engine::Ref* sender) {
    auto* box = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!box) {
        return;
    }
    chosenTag_ = box->getTag();
    // Prevents a second box from being opened. The boxes stay disabled from here on, which
    // addCoinsMoveEnd() needs, as it reveals the other prizes through the disabled picture.
    setBoxesEnabled(false);

    // A plain sprite takes over at the same place and scale, so it can move, grow and change its
    // picture while the menu item is merely hidden.
    openedBox_ = bonusSprite("box1.png");
    if (openedBox_) {
        openedBox_->setPosition(box->getPosition());
        openedBox_->setScale(kBoxScale);
        boxLayer_->addChild(openedBox_);
        openedBox_->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::MoveTo::create(0.5f, {kSizeDevice.width * 0.5f, kSizeDevice.height * 0.5f}),
                engine::ScaleTo::create(0.5f, 1.f)),
            engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { boxMoveEnd(this); })));
    }
    box->setVisible(false);

    // Read before CountDownAgain() raises the count, so rewardFor() gets the number of boxes
    // opened before this one. The reward is settled here because boxMoveEnd(), 0.7 s later, picks
    // the picture by it.
    const int opened =
        engine::UserDefault::getInstance()->getIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 0);
    reward_ = rewardFor(opened, createRandomInt(1, 100));
    CountDownAgain();
}

void LM_BonusLayer::CountDownAgain() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int opened = store->getIntegerForKey(LMBonusMenuItem::kBonusTimesKey, 0);
    store->setDoubleForKey(LMBonusMenuItem::kSaveTimeKey, std::floor(engine::Clock::nowSeconds()));
    store->setIntegerForKey(LMBonusMenuItem::kBonusTimesKey, opened + 1);
    // The time and count are written before the notification goes out, so an observer that reads
    // them back gets the new values.
    store->flush();
    engine::NotificationCenter::getInstance()->postNotification(LMBonusMenuItem::kRefreshNotification);
}

void LM_BonusLayer::boxMoveEnd(engine::Ref*) {
    engine::Animation* animation = engine::Animation::create();
    // The closed picture shows for 0.2 s, then the opened one. A frame that cannot be loaded is
    // skipped, and the sequence still goes on to boxOpenEnd().
    for (const char* name : {"box1.png", openedPicture(reward_)}) {
        if (engine::SpriteFrame* frame = wholePictureFrame(name)) {
            animation->addSpriteFrame(frame);
        }
    }
    animation->setDelayPerUnit(0.2f);
    openedBox_->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                                   engine::CallFunc::create([this] { boxOpenEnd(this); })));
}

void LM_BonusLayer::addRewardNumber(engine::Sprite* plus, engine::Sprite* coin) {
    LMImageLabelSprite* number = LMImageLabelSprite::node();
    number->setAnchorPoint({0.f, 0.5f});
    // Each digit is tied to its own picture, "0.png" to "9.png", so a reward of 200 is built from
    // the pictures of 2 and 0.
    for (int d = 0; d <= 9; ++d) {
        const std::string digit = KXMiniGameEntry::convertIntToString(d);
        number->mapTextWithImageName(digit.c_str(), KXUtilities::getBonusPath((digit + ".png").c_str()));
    }
    number->setTextWithSpace(std::to_string(reward_).c_str(), -8.f, kImageLabelSpriteFileTypeImage,
                             kImageLabelSpriteAlignLeft);
    // The coin is anchored at its left edge, so x plus width is its right edge, and the number
    // starts 20 before that: a coin at 60 with width 50 puts it at 90. Both are children of the
    // plus sign and share its space.
    const engine::Vec2 at =
        coin ? engine::Vec2(coin->getPositionX() + coin->getContentSize().width - 20.f, coin->getPositionY())
             : engine::Vec2::ZERO;
    number->setPosition(at);
    plus->addChild(number);
}

void LM_BonusLayer::boxOpenEnd(engine::Ref*) {
    const engine::Size boxSize = openedBox_->getContentSize();
    if (engine::Sprite* light = bonusSprite("guang.png")) {
        light->setPosition(boxSize.width / 2.f, boxSize.height / 2.f);
        light->setOpacity(30);
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.f, 360.f)));
        openedBox_->addChild(light);
    }

    plusSign_ = bonusSprite("jia.png");
    if (plusSign_) {
        const engine::Vec2 boxAt = openedBox_->getPosition();
        plusSign_->setPosition(boxAt.x - 20.f, boxAt.y);
        plusSign_->setAnchorPoint({0.5f, 0.5f});
        boxLayer_->addChild(plusSign_);
        engine::Sprite* coin = bonusSprite("jb.png");
        if (coin) {
            const engine::Size plusSize = plusSign_->getContentSize();
            coin->setPosition(plusSize.width - 16.f, plusSize.height * 0.5f);
            coin->setAnchorPoint({0.f, 0.5f});
            plusSign_->addChild(coin);
        }
        addRewardNumber(plusSign_, coin);
        // The coin and the number are children of the sign, so scaling and moving it alone brings
        // out the whole group.
        plusSign_->setScale(0.f);
        plusSign_->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(0.5f, {kSizeDevice.width * 0.5f - 50.f,
                                                                boxAt.y + boxSize.height * 0.5f}),
                                  engine::ScaleTo::create(0.5f, 1.f)),
            engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { addCoinsMoveEnd(this); })));
    } else {
        // Without the sign no sequence would lead to the next step, so it is called directly and
        // the popup still closes.
        addCoinsMoveEnd(this);
    }

    // Stored, flushed and "NOTIFICATION_COINS_NUM_CHANGE" posted.
    KXUtilities::setMyCoins(KXUtilities::getMyCoins() + reward_);
}

void LM_BonusLayer::addCoinsMoveEnd(engine::Ref*) {
    const auto [first, second] = otherPrizes(reward_);
    const int r = engine::Random::nextIntInRange(0, 1);
    // For a reward of 100 and r = 1 the order is box4.png, box3.png: if the middle box was chosen,
    // the left one shows box4.png and the right one box3.png.
    const std::array<const char*, 2> order{r == 0 ? first : second, r == 0 ? second : first};
    std::size_t next = 0;
    for (engine::MenuItemImage* box : boxes_) {
        if (box->getTag() == chosenTag_ || next >= order.size()) {
            continue;
        }
        if (engine::SpriteFrame* frame = wholePictureFrame(order[next])) {
            box->setDisabledSpriteFrame(frame);
        }
        // Advances even when the picture could not be loaded, so the remaining box still shows its
        // own prize and not its neighbour's.
        ++next;
    }
    // The prizes stay in view for 2 s before the layer leaves through the top.
    boxLayer_->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.f), engine::MoveTo::create(0.5f, {0.f, kSizeDevice.height}),
        engine::CallFunc::create([this] { boxLayerMoveEnd(this); })));
}

void LM_BonusLayer::boxLayerMoveEnd(engine::Ref*) {
    // The parent's reference goes here and the layer may be destroyed with it, so no member may be
    // used after this call.
    removeFromParentAndCleanup(true);
}
