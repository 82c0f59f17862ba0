#include "dishes/DishMakeScene.h"

#include "dishes/StirringDial.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/services/Random.h"
#include "shell/VO_PromptSp.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"

namespace {

// The hint finger's tilt as it presses.
constexpr float kFingerTilt = -15.f;

} // namespace

DishMakeScene::DishMakeScene(const Frame& frame)
    : name_(frame.name), finish_(frame.dishNumber, frame.passFlag), frame_(frame) {}

DishMakeScene::~DishMakeScene() {
    unschedule(&DishMakeScene::Schedule_Zhayan);
}

bool DishMakeScene::initFrame() {
    if (!KXIAPScene::init()) {
        return false;
    }
    ZBAD::showInmobi();
    screen_ = engine::Director::getInstance()->getWinSize();
    return true;
}

void DishMakeScene::listenToTouches() {
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool DishMakeScene::placeMiniGameButton(engine::Layer* layer, engine::Vec2 sizeShare, engine::Vec2 offset) {
    miniGameButton_ = addMiniGameButton(layer);
    if (miniGameButton_ == nullptr || miniGameButton_->getParent() == nullptr) {
        engine::logFormat("%s: no mini-game button", name_);
        return false;
    }
    const engine::Size size = miniGameButton_->getContentSize();
    miniGameButton_->getParent()->setPosition(sizeShare.x * size.width + offset.x,
                                              sizeShare.y * size.height + offset.y);
    return true;
}

void DishMakeScene::onEnter() {
    KXIAPScene::onEnter();
    ZBAD::showInmobi();
    ZBAD::showStickee(true, frame_.stickeeOnEnter);
}

void DishMakeScene::onExit() {
    KXIAPScene::onExit();
    ZBAD::showStickee(false, frame_.stickeeOnExit);
}

void DishMakeScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void DishMakeScene::didEndMovingSprite(LMTouchableSprite* sprite) {
    if (shelf_.indexOf(sprite) < 0) {
        return;
    }
    targetArrow_.hide();
    shelf_.dropBack(sprite, engine::CallFuncN::create(this, &DishMakeScene::toolMoveBackDesk));
}

void DishMakeScene::toolMoveBackDesk(engine::Node*) {}

void DishMakeScene::didCheckPourOutSpriteAngle(float) {}

void DishMakeScene::startOrResumeShakeOutFlour(LMShakeAccelerateSprite*) {}

void DishMakeScene::openEatLayer() {
    if (frame_.sceneMark == SceneMark::WhenEatLayerOpens) {
        finish_.markScene();
    }
    finish_.openEatLayer(this);
}

void DishMakeScene::makeFinish() {
    if (frame_.sceneMark == SceneMark::WhenEatingEnds) {
        finish_.markScene();
    }
    DishFinishChain::releaseBalloons(this);
}

void DishMakeScene::CheerfulBalloonActionEnd() {
    if (frame_.sceneMark == SceneMark::WhenBalloonsEnd) {
        finish_.markScene();
    }
    finish_.storePassAndShowDisplay(cookLayer_);
}

bool DishMakeScene::placeShelfTool(engine::Node* layer, const ShelfTool& entry, float y) {
    LMTouchableSprite* tool =
        shelf_.place(layer, entry.picture, entry.tag, engine::Vec2(entry.startX * screen_.width, y),
                     engine::Vec2(entry.homeX * screen_.width, y), this, name_);
    if (tool == nullptr) {
        return false;
    }
    tool->setColor(DishToolShelf::kDark);
    return true;
}

void DishMakeScene::startBlinking(float interval) {
    blinkInterval_ = interval;
    schedule(&DishMakeScene::Schedule_Zhayan, interval);
}

float DishMakeScene::drawBlinkInterval() {
    return static_cast<float>(engine::Random::nextInt31() % 3 + 4);
}

void DishMakeScene::Schedule_Zhayan(float) {
    if (cook_ != nullptr) {
        cook_->setAnimation(2, "G_zhayan", false);
    }
}

void DishMakeScene::playToolAnimation(engine::Node* tool) {
    DishToolShelf::pulse(tool);
}

void DishMakeScene::HomeChangePrompt() {
    if (finger_ != nullptr) {
        finger_->removeFromParent();
        finger_ = nullptr;
    }
}

VO_PromptSp* DishMakeScene::showNewFinger(engine::Node* parent, int z) {
    HomeChangePrompt();
    finger_ = VO_PromptSp::spriteWithFileName("common/ui_finger.png");
    if (finger_ == nullptr) {
        engine::logFormat("%s: no hint finger picture", name_);
        return nullptr;
    }
    parent->addChild(finger_, z);
    return finger_;
}

void DishMakeScene::swipeFinger(engine::Vec2 start, engine::Vec2 end) {
    finger_->setAnchorPoint(engine::Vec2(0.f, 1.f));
    finger_->setPosition(start);
    finger_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(0.2f, kFingerTilt), engine::DelayTime::create(0.1f),
        engine::MoveTo::create(0.3f, end), engine::DelayTime::create(0.1f),
        engine::Spawn::create(engine::RotateTo::create(0.05f, 0.f), engine::MoveTo::create(0.05f, start)),
        engine::DelayTime::create(0.1f))));
}

engine::Action* DishMakeScene::fingerTap() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::RotateBy::create(0.2f, kFingerTilt),
                                                                  engine::DelayTime::create(1.f),
                                                                  engine::RotateTo::create(0.05f, 0.f)));
}

engine::Rect DishMakeScene::getSliderRect(engine::Sprite* handle) {
    return dishes::StirringDial::handleBox(handle);
}

bool DishMakeScene::shouldShowHighRetinaImages() {
    return KXUtilities::shouldShowHighRetinaImages();
}

engine::Vec2 DishMakeScene::bonePosition(const char* bone) const {
    return DishTargetArrow::bonePoint(cook_.get(), bone, name_);
}

engine::Vec2 DishMakeScene::boneIn(const char* bone, engine::Vec2 offset, const engine::Node* space) const {
    if (cook_ == nullptr) {
        return offset;
    }
    return dishes::nodePointIn(cook_.get(), bonePosition(bone) + offset, space);
}

void DishMakeScene::setCookAnimation(int track, const char* animation, bool loop, CookPrep prep) {
    if (cook_ == nullptr) {
        return;
    }
    if (prep == CookPrep::ClearTracks || prep == CookPrep::Reset) {
        cook_->clearTracks();
    }
    if (prep == CookPrep::SetupPose || prep == CookPrep::Reset) {
        cook_->setToSetupPose();
    }
    cook_->setAnimation(track, animation, loop);
    cook_->update(0.f);
}
