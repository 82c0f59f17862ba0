/*
 * Builds one cloud step and plays its landing dip. init() loads the step's own picture and makes
 * it transparent, then puts the visible cloud and an optional prop or bomb on it as children, so
 * that they can be animated without touching the step's own position. The cloud is required, while
 * a missing prop picture is tolerated.
 */
#include "minigames/games/jumpladder/LadderProp.h"

#include "minigames/games/jumpladder/MiniGameJumpLadderScene.h"

#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"

#include <string>

namespace {

constexpr int kCloudPictures = 4;

std::string picture(const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return MiniGameUtil::getGetJumpLadderPath(name);
}

// Draws yun1 to yun4: a draw of 7 leaves 3 and gives "yun4.png".
std::string drawnCloud() {
    return picture("yun%d.png", MiniGameJumpLadderScene::random() % kCloudPictures + 1);
}

} // namespace

LadderProp* LadderProp::create(bool bomb, int kind) {
    return engine::createWithInit<LadderProp>(bomb, kind);
}

bool LadderProp::init(bool bomb, int kind) {
    // A safe step draws twice, here and for the visible cloud, so the two pictures may differ.
    const std::string own = bomb ? MiniGameUtil::getGetJumpLadderPath("yun5.png") : drawnCloud();
    if (!initWithFile(own)) {
        engine::logFormat("LadderProp: the step picture %s cannot be loaded", own.c_str());
        return false;
    }
    setOpacity(0);

    if (bomb) {
        cloud_ = engine::Sprite::create(MiniGameUtil::getGetJumpLadderPath("yun5.png"));
        item_ = engine::Sprite::create(MiniGameUtil::getGetJumpLadderPath("zd.png"));
        if (item_ != nullptr) {
            item_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f))));
        }
        kind_ = kBombKind;
    } else {
        cloud_ = engine::Sprite::create(drawnCloud());
        // Only a negative kind draws a prop: a draw of 27 gives kind 8 and "daoju8.png". With zero
        // or a positive kind, kind_ stays kPlainCloud and there is no item.
        if (kind < 0) {
            kind_ = MiniGameJumpLadderScene::random() % kPropKinds + 1;
            item_ = engine::Sprite::create(picture("daoju%d.png", kind_));
        }
    }
    // Callers read the cloud's size without a null test, so a step without one must not be handed
    // out.
    if (cloud_ == nullptr) {
        engine::log("LadderProp: the cloud picture cannot be loaded");
        return false;
    }
    addChild(cloud_, 0);

    const engine::Size size = getContentSize();
    cloud_->setPosition(size.width / 2.f, size.height / 2.f);
    cloud_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 0.9f, 1.0f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f),
        engine::ScaleTo::create(0.1f, 1.0f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f))));

    if (item_ != nullptr) {
        const engine::Size cloudSize = cloud_->getContentSize();
        item_->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
        item_->setPosition(cloudSize.width / 2.f, cloudSize.height / 2.f);
        addChild(item_, 1);
    }
    return true;
}

// The two moves cancel out, so the cloud ends where it began. They change position while the
// endless wobble changes scale, so both can run at once.
void LadderProp::propFadeOut() {
    if (item_ != nullptr) {
        item_->runAction(engine::FadeOut::create(0.1f));
    }
    if (cloud_ != nullptr) {
        cloud_->runAction(engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Vec2(0.f, -10.f)),
                                                   engine::MoveBy::create(0.05f, engine::Vec2(0.f, 10.f))));
    }
}
