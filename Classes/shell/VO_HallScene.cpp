/*
 * Builds the hall in which a dish is chosen and leads from there to the chosen dish's scene or
 * back to the start scene. Progress flags decide which dish buttons are enabled and which one
 * carries the blinking arrow. A press stores the dish's zero-based index in chosenIndex_, and the
 * next scene is opened with that index plus one, either at once or after a native ad closes. The
 * order of setup matters: init creates the layers and reads the person and dish count before
 * initMenu uses them, and scene() then hands the layers over to the scene graph.
 */
#include "shell/VO_HallScene.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "shell/GameSharedService.h"
#include "shell/ShellButtons.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"
#include "template/AppConfig.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"

#include <string>

namespace {

constexpr const char* kPersonIndexKey = "CURRENT_PERSON_INDEX";
// Higher than the number of dishes shown, so getMaxLevelPassed can return more than dishCount_. In
// that case every button is enabled and no arrow appears.
constexpr int kHighestFlaggedDish = 7;

// Anchor and position (in the background, y from its top) of each dish button, and the anchor,
// x side and lift of its label.
struct DishButtonLayout {
    engine::Vec2 anchor;
    float x;
    float yFromTop;
    engine::Vec2 labelAnchor;
    bool labelAtRight;
    float labelLift;
};
constexpr DishButtonLayout kDishButtons[] = {
    {{1.f, 0.f}, 353.f, 496.f, {0.f, 0.5f}, false, 50.f},
    {{0.f, 0.f}, 316.f, 479.f, {1.f, 0.5f}, true, 50.f},
    {{1.f, 1.f}, 330.f, 465.f, {0.f, 0.5f}, false, 40.f},
    {{0.f, 1.f}, 288.f, 443.f, {1.f, 0.5f}, true, 40.f},
};
// Indexed like layers_, so scene() needs an entry here for each layer. All values are above the
// hall's own z 0, and entry 0 is the layer that holds the back button.
constexpr int kHallLayerZ[8] = {10, 11, 11, 9, 9, 8, 10, 10};

// The pattern must contain exactly one %d. Names longer than 63 characters are cut off.
std::string dishPicture(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

engine::Scene* VO_HallScene::scene() {
    engine::RefPtr<VO_HallScene> hall = create();
    if (hall == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(hall.get(), 0);
    for (std::size_t i = 0; i < hall->layers_.size(); ++i) {
        scene->addChild(hall->layers_[i].get(), kHallLayerZ[i]);
        // Drops the hall's own reference once the scene holds the layer; doing it before addChild
        // could free the layer. After scene() returns, layers_ holds only nulls, so later code
        // cannot reach the layers through it.
        hall->layers_[i] = nullptr;
    }
    return scene;
}

bool VO_HallScene::init() {
    if (!KXIAPScene::init()) {
        return false;
    }
    ZBAD::showAD(false);
    ZBAD::logFlurryEvent("VO_HallScene");
    size_ = kSizeDevice;
    scheduleMapSceneCB();
    for (auto& layer : layers_) {
        layer = engine::Layer::create();
    }
    storedPersonIndex_ = engine::UserDefault::getInstance()->getIntegerForKey(kPersonIndexKey, 1);
    personIndex_ = GameSharedService::getGameInstance()->getPeopleIndex();
    dishCount_ = 4;

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    background_ = engine::Sprite::create("xuanguan_bj.png");
    if (background_ != nullptr) {
        const engine::Size size = background_->getContentSize();
        // Width and height are scaled separately to fill the window, so the picture may be
        // stretched. The dish buttons and the arrow are its children: they stretch with it and are
        // placed in its unscaled coordinates.
        background_->setScale(win.width / size.width, win.height / size.height);
        background_->setPosition(win.width / 2.f, win.height / 2.f);
        addChild(background_);
        initMenu();
    } else {
        engine::log("VO_HallScene: no background, no dish buttons");
    }

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void VO_HallScene::onEnter() {
    KXIAPScene::onEnter();
    ZBAD::showAD(false);
}

void VO_HallScene::initMenu() {
    const float backgroundHeight = background_->getContentSize().height;
    const int language = KXUtilities::getCurrentLanguage();
    highestPassed_ = getMaxLevelPassed();
    engine::Vector<engine::MenuItem*> items;
    // i also indexes kDishButtons, so dishCount_ must not exceed that table's four rows.
    for (int i = 0; i < dishCount_; ++i) {
        const int n = i + 1;
        const DishButtonLayout& layout = kDishButtons[i];
        // The three pictures are the normal, pressed and disabled looks, in that order.
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            dishPicture("xuanguan%d.png", n), dishPicture("xuanguan%d_2.png", n),
            dishPicture("xuanguan%d_1.png", n), this, engine::menuSelector(&VO_HallScene::selectedLevel));
        // A dish without its picture gets no button, while the others keep their tags and places.
        // The arrow code below therefore has to expect a missing item.
        if (item == nullptr) {
            continue;
        }
        item->setTag(kDishTagBase + i);
        const engine::Size itemSize = item->getContentSize();
        if (engine::Sprite* label = engine::Sprite::create(
                dishPicture(language == 1 ? "xuanguan%d_4.png" : "xuanguan%d_3.png", n))) {
            label->setAnchorPoint(layout.labelAnchor);
            // The label's lower edge ends up labelLift above the button's bottom: a label 60 high
            // with a lift of 50 is centred at y 80. Its anchor lines it up with the button's left
            // or right edge.
            label->setPosition(layout.labelAtRight ? itemSize.width : 0.f,
                               label->getContentSize().height * 0.5f + layout.labelLift);
            item->addChild(label, 10);
        }
        // Opens the passed dishes and the next one. With highestPassed_ at 2, indices 0 to 2 are
        // enabled, which are dishes 1 to 3; with 0, only dish 1 is.
        item->setEnabled(highestPassed_ >= i);
        item->setAnchorPoint(layout.anchor);
        // Turns a distance from the top into an upward y. For dish 1 in a background 960 high,
        // that is 960 - 496 = 464.
        item->setPosition(layout.x, backgroundHeight - layout.yFromTop);
        items.pushBack(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    background_->addChild(menu, 2);

    // bMaxStagePlayed holds for at most one dish, so there is never more than one arrow, and none
    // once all the dishes are passed.
    for (int i = 0; i < dishCount_ && arrow_ == nullptr; ++i) {
        if (!bMaxStagePlayed(storedPersonIndex_, i + 1)) {
            continue;
        }
        auto* item = static_cast<engine::MenuItem*>(menu->getChildByTag(kDishTagBase + i));
        arrow_ = engine::Sprite::create("common/ui_mapjt_1.png");
        if (item == nullptr || arrow_ == nullptr) {
            break;
        }
        const engine::Size itemSize = item->getContentSize();
        // The button's centre is taken to world space and back into the background's space,
        // because the arrow is a child of the background and not of the button.
        const engine::Vec2 centre =
            item->convertToWorldSpace(engine::Vec2(itemSize.width * 0.5f, itemSize.height * 0.5f));
        arrow_->setAnchorPoint(engine::Vec2::ZERO);
        arrow_->setRotation(0.f);
        arrow_->setOpacity(127);
        arrow_->setPosition(background_->convertToNodeSpace(centre));
        background_->addChild(arrow_, 10);
        engine::Animation* blink = engine::Animation::create();
        blink->addSpriteFrameWithFile("common/ui_mapjt_1.png");
        blink->addSpriteFrameWithFile("common/ui_mapjt_2.png");
        // Two frames of 0.3 s each make one blink last 0.6 s.
        blink->setDelayPerUnit(0.3f);
        arrow_->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
    }

    backItem_ = engine::MenuItemImage::create("nanniu7.png", "nanniu7_1.png", this,
                                              engine::menuSelector(&VO_HallScene::leftMenuCallBack));
    if (backItem_ != nullptr) {
        engine::Menu* backMenu = engine::Menu::create(backItem_, nullptr);
        const engine::Size size = backItem_->getContentSize();
        // The item stays at the menu's origin and the menu itself is moved. The factor 0.6 leaves
        // a gap of a tenth of the button's width at the left, and the button's top touches the
        // design height.
        backMenu->setPosition(size.width * 0.6f, size_.height - size.height * 0.5f);
        layers_[0]->addChild(backMenu);
    }
}

// Searches downwards and stops at the first flag set, so gaps do not count: with only dishes 1 and
// 3 passed, the result is 3. Zero means none. personIndex_ must be set before the call.
int VO_HallScene::getMaxLevelPassed() const {
    GameSharedService* shared = GameSharedService::getGameInstance();
    using Getter = bool (GameSharedService::*)(int) const;
    // The order matters, as entry n - 1 must be the getter for dish n.
    static constexpr Getter kGetters[kHighestFlaggedDish] = {
        &GameSharedService::getIsPassLevelFirst,   &GameSharedService::getIsPassLevelSecond,
        &GameSharedService::getIsPassLevelThird,   &GameSharedService::getIsPassLevelFourth,
        &GameSharedService::getIsPassLevelFifth,   &GameSharedService::getIsPassLevelSixth,
        &GameSharedService::getIsPassLevelSeventh,
    };
    for (int n = kHighestFlaggedDish; n >= 1; --n) {
        if ((shared->*kGetters[n - 1])(personIndex_)) {
            return n;
        }
    }
    return 0;
}

// True only for the dish right after the highest passed one, and only if the current person is not
// beyond the stored index. With four dishes and highest 2, that is n = 3; with highest 4 or more,
// no n qualifies. The first argument is ignored, and the stored index is read again here.
bool VO_HallScene::bMaxStagePlayed(int, int n) const {
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(kPersonIndexKey, 1);
    const int person = GameSharedService::getGameInstance()->getPeopleIndex();
    const int highest = getMaxLevelPassed();
    return person <= stored && highest < dishCount_ && n == highest + 1;
}

void VO_HallScene::selectedLevel(engine::Ref* sender) {
    shell::playClickEffect();
    if (auto* item = dynamic_cast<engine::Node*>(sender)) {
        // Reverses the tag given in initMenu: the third button has tag kDishTagBase + 2, which
        // gives index 2 and later opens dish 3.
        chosenIndex_ = item->getTag() - kDishTagBase;
    }
    goToLevelScene();
}

void VO_HallScene::goToLevelScene() {
    const bool hasAd = ZBAD::hasNativeAd();
    engine::logFormat("VO_HallScene ZBAD::hasNativeAd='%d'", hasAd ? 1 : 0);
    const bool shouldShow = AppConfig::getInstance()->getGameFunctionSettingBool(
        "APPCONFIG_S3_LOADING_NATIVE_SHOULD_SHOW", false);
    engine::logFormat("VO_HallScene shouldShowNative='%d'", shouldShow ? 1 : 0);
    engine::Director* director = engine::Director::getInstance();
    // The ad is asked about again here; hasAd serves only the log.
    if (shouldShow && ZBAD::hasNativeAd()) {
        engine::log("VO_HallScene UI_NativeAdLayer");
        if (UI_NativeAdLayer* pause = UI_NativeAdLayer::create()) {
            pause->setNativeAdLayerDelegate(this);
            director->getRunningScene()->addChild(pause, kNativeAdLayerZ);
            // The scene change is now left to closeNativeAd, which relies on chosenIndex_ staying
            // as it is. If the ad layer cannot be created, control falls through and the dish
            // opens directly.
            return;
        }
    }
    director->replaceScene(VO_SelectLevelTipLayer::scene(chosenIndex_ + 1));
}

void VO_HallScene::closeNativeAd() {
    // Must open the same scene as the direct route in goToLevelScene, so change both together.
    engine::Director::getInstance()->replaceScene(VO_SelectLevelTipLayer::scene(chosenIndex_ + 1));
}

void VO_HallScene::leftMenuCallBack(engine::Ref*) {
    shell::playClickEffect();
    engine::Director::getInstance()->replaceScene(VO_StartScene::scene());
}

// Draws from 0 to high and discards values below low, which keeps the accepted values evenly
// likely apart from the slight bias of the remainder. For 2 to 5 the span is 6, and draws of 0 and
// 1 are repeated. A narrow range high up is slow: 1000 to 1000 takes about 1001 draws on average.
// With a negative low, the results still start at 0.
int VO_HallScene::createRandomInt(int low, int high) {
    if (high < low || high < 0) {
        return low;
    }
    // Converting before adding one avoids signed overflow when high is the largest int.
    const auto span = static_cast<std::uint32_t>(high) + 1u;
    while (true) {
        const auto value = static_cast<int>(engine::Random::nextUint32() % span);
        if (value >= low) {
            return value;
        }
    }
}
