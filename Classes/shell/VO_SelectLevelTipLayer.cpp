/*
 * Builds the instruction screen for one dish and switches scenes from its two buttons. init makes
 * the pictures, the buttons and four separate layers, and scene() then hangs this layer and those
 * four side by side on a new scene. The dish number given at creation picks the pictures, is
 * stored as the current dish and later selects the make scene. Pressing start only sets a timer,
 * and goStart does the switch.
 */
#include "shell/VO_SelectLevelTipLayer.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "shell/GameSharedService.h"
#include "shell/ShellButtons.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_MakeSceneEntry.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"

#include <string>

namespace {

// Number 3 gives "shuoming3.png".
std::string instructionPicture(int number) {
    return "shuoming" + std::to_string(number) + ".png";
}

} // namespace

// The four layers are siblings of the tip, not children of it, so a tip made with create() alone
// holds its buttons but does not show them. Returns null when the tip cannot be built.
engine::Scene* VO_SelectLevelTipLayer::scene(int dishNumber) {
    engine::RefPtr<VO_SelectLevelTipLayer> tip = create(dishNumber);
    if (tip == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(tip.get(), 1);
    scene->addChild(tip->backLayer_.get(), 2);
    scene->addChild(tip->startLayer_.get(), 2);
    scene->addChild(tip->spareLayer2_.get(), 2);
    scene->addChild(tip->spareLayer1_.get(), 5);
    // The scene's child list now owns the layers. Dropping these references lets them go with the
    // scene, and code that runs after this point must not use the four members. startItem_ is a
    // plain pointer and stays valid only while the start layer keeps its menu.
    tip->backLayer_ = nullptr;
    tip->startLayer_ = nullptr;
    tip->spareLayer1_ = nullptr;
    tip->spareLayer2_ = nullptr;
    return scene;
}

bool VO_SelectLevelTipLayer::init(int dishNumber) {
    if (!KXIAPScene::init()) {
        return false;
    }
    ZBAD::showAD(false);
    dishNumber_ = dishNumber;
    scheduleTipLayerCB();
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Recorded during creation, so the current dish is already set before the scene is shown or
    // start is pressed.
    shared->setCurrentUnlockLevelId(dishNumber_);
    backLayer_ = engine::Layer::create();
    startLayer_ = engine::Layer::create();
    spareLayer1_ = engine::Layer::create();
    spareLayer2_ = engine::Layer::create();
    personIndex_ = shared->getPeopleIndex();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size design = kSizeDevice;
    if (engine::Sprite* background = engine::Sprite::create("bj.png")) {
        const engine::Size size = background->getContentSize();
        // Width and height are scaled independently, so the picture fills the window exactly but
        // may be stretched.
        background->setScale(win.width / size.width, win.height / size.height);
        background->setAnchorPoint(engine::Vec2::ZERO);
        background->setPosition(engine::Vec2::ZERO);
        addChild(background, -1);
    }
    if (engine::Sprite* board = engine::Sprite::create(instructionPicture(boardPictureNumber(dishNumber_)))) {
        board->setPosition(win.width * 0.5f, win.height * 0.45f);
        addChild(board, 5);
        // Dish 2 uses board picture 2, with text picture 13 when the language is 1 and 8
        // otherwise.
        const int textNumber = textPictureNumber(dishNumber_, KXUtilities::getCurrentLanguage());
        if (engine::Sprite* text = engine::Sprite::create(instructionPicture(textNumber))) {
            text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // The text is a child of the board, so this point is in the board's own space: centred
            // across, 76 points above its lower edge.
            text->setPosition(board->getContentSize().width * 0.5f, 76.f);
            board->addChild(text, 6);
        }
    }

    // Kept for the back button, whose centre is set level with the start button's. It stays 0 when
    // the start picture is missing, which puts the back button's centre on the top edge.
    float startHeight = 0.f;
    startItem_ = engine::MenuItemImage::create("anniu4.png", "anniu4_1.png", this,
                                               engine::menuSelector(&VO_SelectLevelTipLayer::clickStart));
    if (startItem_ != nullptr) {
        const engine::Size size = startItem_->getContentSize();
        startHeight = size.height;
        startItem_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        startItem_->setPosition(design.width - size.width * 0.5f, design.height - size.height * 0.5f);
        startLayer_->addChild(shell::menuWithItem(startItem_));
    }
    engine::MenuItemImage* back = engine::MenuItemImage::create(
        "nanniu7.png", "nanniu7_1.png", this, engine::menuSelector(&VO_SelectLevelTipLayer::goBack));
    if (back != nullptr) {
        back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        back->setPosition(back->getContentSize().width * 0.5f, design.height - startHeight * 0.5f);
        backLayer_->addChild(shell::menuWithItem(back));
    }
    return true;
}

// Disabling the item first keeps a second press within the 0.6 s delay from starting the step
// again. A sender that is not a menu item is accepted and just skips that part.
void VO_SelectLevelTipLayer::clickStart(engine::Ref* sender) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        item->setEnabled(false);
    }
    scheduleOnce(engine::scheduleSelector(&VO_SelectLevelTipLayer::goStart), kStartDelay);
    shell::playClickEffect();
}

void VO_SelectLevelTipLayer::goStart(float) {
    // A dish whose make scene is not there yet (or a number outside 1..4) logs and stays here.
    if (engine::Scene* make = VO_MakeSceneEntry::createScene(dishNumber_)) {
        engine::Director::getInstance()->replaceScene(make);
    }
}

void VO_SelectLevelTipLayer::goBack(engine::Ref*) {
    shell::playClickEffect();
    engine::Director::getInstance()->replaceScene(VO_HallScene::scene());
}

void VO_SelectLevelTipLayer::loadCB(float) {
    ZBAD::showInterstritial();
}
