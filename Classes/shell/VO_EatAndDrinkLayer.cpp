/*
 * Runs the eating step as a small state machine: init builds a dimmed container with the close-up
 * scaling in, and the end of that scale action calls bgScaleEndCallBack, which makes the dish
 * edible. From then on the visible dish is a drawing on a window-sized canvas, while the hidden
 * dish sprite still supplies the rectangle that taps are tested against. A null biteCanvas_
 * therefore means that nothing can be bitten, and done_ ends biting once Done is pressed. Touches
 * are converted into two coordinate spaces, the close-up's for the hit test and crumbs and the
 * container's for the brush.
 */
#include "shell/VO_EatAndDrinkLayer.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Menu.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/services/AudioEngine.h"
#include "shell/GameSharedService.h"
#include "shell/ShellButtons.h"
#include "shell/ShellPictures.h"
#include "shell/VO_PromptSp.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"

#include <cstdint>
#include <cstdio>

namespace {

// Rows stand in dish-number order. picturesOf also builds its fallback from the last two, so
// reordering them changes more than the dishes they name.
constexpr VO_EatAndDrinkLayer::DishPictures kDishPictures[] = {
    {"texieren2.png", "hanbao.png", {302.f, 419.f}, 1.f},
    {"texieren1.png", "dangao.png", {302.f, 370.f}, 1.f},
    {"texieren3.png", "bigdomuts.png", {302.f, 369.f}, 1.f},
    {"texieren4.png", "chengpin1.png", {312.f, 540.f}, 0.75f},
};
constexpr int kDrinkDish = 4;
constexpr std::uint8_t kBackdropOpacity = 150;
// These z values belong to different parents: the container and hint arrow are ordered within this
// layer, the Done menu and canvas within the container, the dish and crumbs within the close-up.
// Compare them only inside one group.
constexpr int kContainerZ = 20;
constexpr int kDishZ = 3;
constexpr int kDoneMenuZ = 12;
constexpr int kCanvasZ = 12;
constexpr int kHintArrowZ = 30;
constexpr int kCrumbsZ = 50;

void playEffect(const char* name) {
    engine::AudioEngine::getInstance()->playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

} // namespace

VO_EatAndDrinkLayer::DishPictures VO_EatAndDrinkLayer::picturesOf(int dishNumber) {
    if (dishNumber >= 1 && dishNumber <= 4) {
        return kDishPictures[dishNumber - 1];
    }
    // The change is made on a copy, so the table keeps its values. Dish number 7, for example,
    // gives "chengpin1.png" at scale 0.75 and position (302, 369).
    DishPictures other = kDishPictures[3];
    other.position = kDishPictures[2].position;
    return other;
}

bool VO_EatAndDrinkLayer::init(VO_EatAndDrinkLayerDelegate* delegate) {
    if (!engine::Layer::init()) {
        return false;
    }
    hintArrow_ = nullptr;
    done_ = false;
    container_ = engine::Layer::create();
    delegate_ = delegate;
    windowSize_ = engine::Director::getInstance()->getWinSize();
    const engine::Size design = kSizeDevice;

    engine::LayerColor* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), windowSize_.width, windowSize_.height);
    // The offset is zero when window and design have the same proportions. With a 640 by 960
    // design and a 640 by 1136 window, y becomes 960 - 1136 = -176.
    backdrop->setPosition(0.f, design.height - design.width * windowSize_.height / windowSize_.width);
    backdrop->runAction(engine::FadeTo::create(0.3f, kBackdropOpacity));
    container_->addChild(backdrop);

    dishNumber_ = GameSharedService::getGameInstance()->getCurrentUnlockLevelId();
    const DishPictures pictures = picturesOf(dishNumber_);
    closeUp_ = shell::spriteOrEmpty(pictures.closeUp);
    dishPicture_ = shell::spriteOrEmpty(pictures.dish);
    dishPicture_->setPosition(pictures.position);
    dishPicture_->setScale(pictures.scale);

    closeUp_->setPosition(design.width * 0.5f, design.height * 0.45f);
    closeUp_->setScale(0.3f);
    // The canvas is made only after the scaling ends, because the dish is copied at its position
    // of that moment. Copied at scale 0.3, it would land in the wrong place.
    closeUp_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kScaleInTime, 1.0f),
                                 engine::CallFuncN::create(this, &VO_EatAndDrinkLayer::bgScaleEndCallBack)));
    container_->addChild(closeUp_);
    closeUp_->addChild(dishPicture_, kDishZ);
    addChild(container_, kContainerZ);

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Erasing brush: each canvas pixel under it keeps (1 - brush alpha) of its colour and alpha.
    biteBrush_ = engine::Sprite::create("wide.png");
    if (biteBrush_ != nullptr) {
        // With a source factor of zero the brush's own colour has no effect, only its alpha. An
        // alpha of 1 clears the pixel and an alpha of 0.25 leaves three quarters of it.
        biteBrush_->setBlendFunc(engine::BlendFunc{engine::gl::ZERO, engine::gl::ONE_MINUS_SRC_ALPHA});
    } else {
        engine::log("VO_EatAndDrinkLayer: no bite brush, bites erase nothing");
    }
    return true;
}

void VO_EatAndDrinkLayer::bgScaleEndCallBack(engine::Node*) {
    doneItem_ = engine::MenuItemImage::create("common/ui_done_3.png", "common/ui_done_4.png", this,
                                              engine::menuSelector(&VO_EatAndDrinkLayer::doneItemCallBack));
    if (doneItem_ != nullptr) {
        const engine::Size item = doneItem_->getContentSize();
        // With a centred anchor the button touches the right edge and its top lies 112 below the
        // window's top. In a 640 by 960 window a 100 by 80 button is centred at (590, 808).
        doneItem_->setPosition(windowSize_.width - item.width * 0.5f,
                               windowSize_.height - 100.f - item.height * 0.5f - 12.f);
        container_->addChild(shell::menuWithItem(doneItem_), kDoneMenuZ);
    } else {
        engine::log("VO_EatAndDrinkLayer: no Done button");
    }
    // Returning here leaves biteCanvas_ null, which is what makes onTouchBegan skip bites for this
    // dish. The picture stays visible and no hint arrow appears.
    if (dishNumber_ == kDrinkDish) {
        return;
    }

    // A canvas of the window's size, centred on it, lets world positions serve directly as drawing
    // positions on the canvas.
    biteCanvas_ = engine::RenderTexture::create(static_cast<int>(windowSize_.width),
                                                static_cast<int>(windowSize_.height));
    if (biteCanvas_ == nullptr) {
        engine::log("VO_EatAndDrinkLayer: no bite canvas, the dish stays whole");
        return;
    }
    biteCanvas_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    biteCanvas_->setPosition(windowSize_.width * 0.5f, windowSize_.height * 0.5f);
    closeUp_->getParent()->addChild(biteCanvas_, kCanvasZ);

    biteCanvas_->begin();
    // The dish must be drawn before it is hidden, since an invisible node draws nothing. Hiding it
    // afterwards keeps the whole dish from showing through the bitten holes.
    VisitNode(dishPicture_);
    biteCanvas_->end();
    dishPicture_->setVisible(false);
    HomeShowPrompt();
}

void VO_EatAndDrinkLayer::VisitNode(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    engine::Node* parent = node->getParent();
    if (parent == nullptr) {
        engine::Renderer::getInstance()->visit(node);
        return;
    }
    const engine::Vec2 saved = node->getPosition();
    // Visiting a node by itself applies only its own transform. With an unscaled parent whose
    // origin is at (20, 30), a dish at (302, 419) is drawn at (322, 449).
    node->setPosition(parent->convertToWorldSpace(saved));
    engine::Renderer::getInstance()->visit(node);
    node->setPosition(saved);
}

void VO_EatAndDrinkLayer::HomeShowPrompt() {
    if (hintArrow_ != nullptr) {
        return;
    }
    hintArrow_ = VO_PromptSp::spriteWithFileName("common/ui_jt.png");
    if (hintArrow_ == nullptr) {
        return;
    }
    addChild(hintArrow_, kHintArrowZ);
    hintArrow_->setAnchorPoint(engine::Vec2::ZERO);
    // The arrow is a child of this layer, not of the close-up, so the dish's position goes through
    // world space. With a zero anchor, the arrow's lower left corner sits on that point.
    const engine::Vec2 world = closeUp_->convertToWorldSpace(dishPicture_->getPosition());
    hintArrow_->setPosition(convertToNodeSpace(world));
    hintArrow_->promptPlayBlinkAnimation();
}

void VO_EatAndDrinkLayer::HomeChangePrompt() {
    if (hintArrow_ != nullptr) {
        hintArrow_->removeFromParentAndCleanup(true);
        // Clearing the pointer makes repeated calls harmless, as every touch and Done come through
        // here.
        hintArrow_ = nullptr;
    }
}

bool VO_EatAndDrinkLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 inCloseUp = KXUtilities::getPointInParentNode(touch, dishPicture_->getParent());
    HomeChangePrompt();
    if (biteCanvas_ != nullptr) {
        const engine::Vec2 inContainer = KXUtilities::getPointInParentNode(touch, closeUp_->getParent());
        // The test uses the dish's rectangle, not what is left on the canvas, so a tap on an
        // already eaten spot still crunches.
        if (dishPicture_->getBoundingBox().containsPoint(inCloseUp) && !done_) {
            bite(inCloseUp, inContainer);
        }
    }
    return true;
}

// Needs a canvas, which onTouchBegan has checked. Sound and crumbs come first and do not depend on
// the brush, so a missing brush picture costs only the erasing.
void VO_EatAndDrinkLayer::bite(const engine::Vec2& inCloseUp, const engine::Vec2& inContainer) {
    playEffect("bite.mp3");
    if (engine::ParticleSystem* crumbs = engine::ParticleSystem::create("eat.plist")) {
        crumbs->setPosition(inCloseUp);
        crumbs->setAutoRemoveOnFinish(true);
        closeUp_->addChild(crumbs, kCrumbsZ, kCrumbsTag);
    }
    if (biteBrush_ == nullptr) {
        return;
    }
    // The canvas is opened without a clear, so the dish and earlier bites remain and each new bite
    // adds to them.
    biteCanvas_->begin();
    biteBrush_->setPosition(inContainer);
    engine::Renderer::getInstance()->visit(biteBrush_.get());
    biteCanvas_->end();
}

void VO_EatAndDrinkLayer::doneItemCallBack(engine::Ref*) {
    playEffect("main_button.mp3");
    HomeChangePrompt();
    if (doneItem_ != nullptr) {
        doneItem_->setEnabled(false);
        doneItem_->setVisible(false);
    }
    // Set before the delegate is told, so the layer already refuses bites while makeFinish runs
    // and for as long as it stays on screen afterwards.
    done_ = true;
    removeSp();
}

void VO_EatAndDrinkLayer::removeSp() {
    if (delegate_ != nullptr) {
        delegate_->makeFinish();
    }
}

void VO_EatAndDrinkLayer::changeDrinkTexture() {
    engine::AudioEngine::getInstance()->stopAllEffects();
    dishPicture_->setOpacity(255);
    // Undoes the hiding done in bgScaleEndCallBack.
    dishPicture_->setVisible(true);
    char picture[32];
    // The longest possible number takes 11 characters, so the name needs at most 24 bytes with its
    // terminator and fits the buffer.
    std::snprintf(picture, sizeof picture, "chengpin%d.png", drinkStage_);
    dishPicture_->setTexture(picture);
    drinkBusy_ = false;
}
