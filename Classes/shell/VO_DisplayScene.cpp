#include "shell/VO_DisplayScene.h"

#include "engine/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/render/Menu.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "shell/GameSharedService.h"
#include "shell/ShellButtons.h"
#include "shell/VO_HallScene.h"
#include "template/KX3344qSprite.h"
#include "template/KXAddShortcutSprite.h"
#include "template/KXDesignSize.h"
#include "template/KXUtilities.h"
#include "template/ZBAD.h"
#include "template/ZBSharers.h"
#include "template/ZBSpread.h"

namespace {

constexpr int kContentRootZ = 1;
constexpr int kContentZ = 1;
constexpr int kDrawingZ = 5;
constexpr int kEatLayerZ = 5;
constexpr int kCoverZ = 7;
constexpr int kSparklesZ = 10;
constexpr int kDoneLayerZ = 3;
constexpr int kShareLayerZ = 4;
constexpr int kSpareTopLayerZ = 10;
constexpr int kStarLayerZ = 11;
constexpr int kBackgroundInRootZ = -500;
constexpr int kDoodleZ = 100;
constexpr int kStarCount = 5;
constexpr float kButtonInset = 80.f;
constexpr float kShortcutBelowPortal = 140.f;

// The background of each dish, by scene id 1 to 4.
constexpr const char* kBackgrounds[] = {"beijing1.png", "beijing2.png", "beijing3.png", "beijing4.png"};

} // namespace

engine::Scene* VO_DisplayScene::scene(engine::Node* content, engine::RenderTexture* drawing,
                                      engine::Node* eatLayer) {
    engine::RefPtr<VO_DisplayScene> display = create();
    if (display == nullptr) {
        engine::log("VO_DisplayScene: the display layer could not be created");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(display.get());

    const int sceneId = GameSharedService::getGameInstance()->getSceneId();
    if (sceneId >= 1 && sceneId <= 4) {
        display->backgroundLayer_ = KXBgLayer::layerWithFile(kBackgrounds[sceneId - 1]);
    } else {
        engine::logFormat("VO_DisplayScene: no background for scene id %d", sceneId);
    }
    if (display->backgroundLayer_ != nullptr) {
        scene->addChild(display->backgroundLayer_);
    }
    scene->addChild(display->contentLayer_);
    display->contentLayer_->addChild(display->contentRoot_, kContentRootZ);

    moveInto(content, display->contentRoot_, kContentZ);
    if (drawing != nullptr && KXUtilities::isGlVersionCorrect()) {
        display->drawing_ = drawing;
        drawing->setPosition(display->windowSize_.width * 0.5f, display->windowSize_.height * 0.5f);
        display->contentRoot_->addChild(drawing, kDrawingZ);
    }
    moveInto(eatLayer, display->contentRoot_, kEatLayerZ);
    display->contentRoot_->addChild(display->coverNode_, kCoverZ);

    scene->addChild(display->doneLayer_, kDoneLayerZ);
    scene->addChild(display->spareLayer_, kDoneLayerZ);
    scene->addChild(display->shareLayer_, kShareLayerZ);
    scene->addChild(display->spareTopLayer_, kSpareTopLayerZ);
    scene->addChild(display->starLayer_, kStarLayerZ);
    display->unplaced_.clear();
    return scene;
}

void VO_DisplayScene::moveInto(engine::Node* node, engine::Node* holder, int z) {
    if (node == nullptr) {
        return;
    }
    const engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(true);
    holder->addChild(node, z);
}

VO_DisplayScene::~VO_DisplayScene() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool VO_DisplayScene::init() {
    if (!KXIAPScene::init()) {
        return false;
    }
    ZBAD::showAD(false);
    scheduleDisplaySceneCB();
    ZBAD::showStickee(false, 2);
    windowSize_ = engine::Director::getInstance()->getWinSize();

    auto createHeldLayer = [this] {
        engine::Layer* layer = engine::Layer::create();
        unplaced_.emplace_back(layer);
        return layer;
    };
    contentLayer_ = createHeldLayer();
    doneLayer_ = createHeldLayer();
    shareLayer_ = createHeldLayer();
    starLayer_ = createHeldLayer();
    spareTopLayer_ = createHeldLayer();
    spareLayer_ = createHeldLayer();

    const engine::Size design = kSizeDevice;
    contentRoot_ = engine::Node::create();
    contentRoot_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    contentRoot_->setContentSize(design);
    contentRoot_->setPosition(design.width / 2.f, design.height / 2.f);
    unplaced_.emplace_back(contentRoot_);
    coverNode_ = engine::Node::create();
    unplaced_.emplace_back(coverNode_);

    shareItem_ = engine::MenuItemImage::create("common/ui_share_1.png", "common/ui_share_2.png", this,
                                               engine::menuSelector(&VO_DisplayScene::facebookClickCallBack));
    if (shareItem_ != nullptr) {
        engine::Menu* shareMenu = engine::Menu::create(shareItem_, nullptr);
        shareMenu->setPosition(kButtonInset, windowSize_.height - kButtonInset);
        shareLayer_->addChild(shareMenu);
    }
    doneItem_ = engine::MenuItemImage::create("common/ui_done.png", "common/ui_done_1.png", this,
                                              engine::menuSelector(&VO_DisplayScene::doneMenuCallBack));
    if (doneItem_ != nullptr) {
        doneItem_->setPosition(windowSize_.width * 0.5f, doneItem_->getContentSize().height * 0.7f);
        doneLayer_->addChild(shell::menuWithItem(doneItem_));
    }

    runAction(engine::Sequence::create(engine::DelayTime::create(1.f),
                                       engine::CallFunc::create(this, &VO_DisplayScene::particleEffect)));

    const engine::Vec2 portalAt(windowSize_.width - kButtonInset, windowSize_.height - kButtonInset);
    if (KX3344qSprite* portal = KX3344qSprite::create()) {
        portal->setPosition(portalAt);
        shareLayer_->addChild(portal);
    }
    if (KXAddShortcutSprite* shortcut = KXAddShortcutSprite::create()) {
        shortcut->setPosition(portalAt.x, portalAt.y - kShortcutBelowPortal);
        shareLayer_->addChild(shortcut);
    }
    engine::NotificationCenter::getInstance()->addObserver(
        this, engine::callfuncOSelector(&VO_DisplayScene::enableShareButton), kShareButtonEnableNotification,
        nullptr);
    return true;
}

void VO_DisplayScene::onEnter() {
    KXIAPScene::onEnter();
}

void VO_DisplayScene::particleEffect() {
    sparkles_ = engine::ParticleSystem::create("pop.plist");
    if (sparkles_ == nullptr) {
        return;
    }
    sparkles_->setPosition(windowSize_.width * 0.5f, windowSize_.height * 0.4f);
    sparkles_->setAutoRemoveOnFinish(true);
    contentLayer_->addChild(sparkles_, kSparklesZ);
}

void VO_DisplayScene::facebookClickCallBack(engine::Ref*) {
    shell::playClickEffect();
    if (shareItem_ != nullptr) {
        shareItem_->setEnabled(false);
    }
    engine::Vector<engine::Node*> nodes;
    if (backgroundLayer_ != nullptr) {
        nodes.pushBack(backgroundLayer_);
    }
    nodes.pushBack(contentLayer_);
    // The call-back needs nothing of this screen, so it is safe after the screen has gone.
    KXUtilities::saveScreenToFile(kScreenshotFile, nodes, [](const std::string& path, bool saved) {
        if (saved) {
            ZBSharers::showNativeShareUI("", path.c_str());
        } else {
            engine::log("VO_DisplayScene: the screenshot " + path + " was not written; no share sheet");
        }
    });
}

void VO_DisplayScene::doneMenuCallBack(engine::Ref*) {
    ZBAD::showStickee(false, 2);
    if (doneItem_ != nullptr) {
        doneItem_->setEnabled(false);
    }
    shell::playClickEffect();
    GameSharedService::getGameInstance()->resetPart();
    if (engine::Scene* hall = VO_HallScene::scene()) {
        engine::Director::getInstance()->replaceScene(hall);
    } else {
        engine::log("VO_DisplayScene: the hall could not be created");
    }
}

void VO_DisplayScene::enableShareButton(engine::Ref*) {
    if (shareItem_ != nullptr) {
        shareItem_->setEnabled(true);
    }
}

void VO_DisplayScene::fbSharePictureDidFailed() {
    ZBSharers::hideActivity();
}

void VO_DisplayScene::fbSharePictureDidFinish() {
    ZBSharers::hideActivity();
}

void VO_DisplayScene::fbLoginDidFailed(const std::string&) {
    ZBSharers::hideActivity();
}

void VO_DisplayScene::fbLoginDidFinish(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, double) {}

engine::Node* VO_DisplayScene::backgroundNode(engine::Layer*) {
    if (backgroundLayer_ != nullptr && backgroundLayer_->getParent() != contentRoot_) {
        const engine::RefPtr<engine::Node> keep(backgroundLayer_);
        backgroundLayer_->removeFromParentAndCleanup(false);
        contentRoot_->addChild(backgroundLayer_, kBackgroundInRootZ);
    }
    return contentRoot_;
}

engine::Node* VO_DisplayScene::coverDoodleNode(engine::Layer*) {
    return doodleNode_;
}

void VO_DisplayScene::didDoodleFinish(engine::Node* picture, engine::Node* doodle) {
    if (picture != nullptr) {
        if (backgroundLayer_ != nullptr && getParent() != nullptr &&
            backgroundLayer_->getParent() == contentRoot_) {
            const engine::RefPtr<engine::Node> keep(backgroundLayer_);
            backgroundLayer_->removeFromParentAndCleanup(false);
            getParent()->addChild(backgroundLayer_);
        }
        contentRoot_ = picture;
        moveInto(picture, contentLayer_, 0);
        picture->setPosition(kSizeDevice.width / 2.f, kSizeDevice.height / 2.f);
    }
    if (doodle != nullptr) {
        doodleNode_ = doodle;
        moveInto(doodle, contentLayer_, kDoodleZ);
        doodle->setPosition(contentRoot_->getPosition());
    }
}

void VO_DisplayScene::loadCB(float) {
    ZBSpread::loadChartBoost(true);
}

void VO_DisplayScene::open3344qClick() {
    ZBSpread::open3344qUrl();
}

void VO_DisplayScene::addToScreen() {
    ZBSpread::addToScreen();
}

void VO_DisplayScene::emailClickCallBack(engine::Ref*) {}

void VO_DisplayScene::replayClickCallBack(engine::Ref*) {
    shell::playClickEffect();
    GameSharedService::getGameInstance()->resetAll();
}

void VO_DisplayScene::screenshotsClickCallBack(engine::Ref*) {}

std::string VO_DisplayScene::getPicturePath() const {
    return std::to_string(engine::UserDefault::getInstance()->getIntegerForKey("picture", 0)) + ".png";
}

void VO_DisplayScene::clickDrawButton() {
    engine::AudioEngine::getInstance()->playEffect("main_button.mp3", false, 1.0f, 0.0f, 1.0f);
}

void VO_DisplayScene::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i) {
        addStar();
    }
}

void VO_DisplayScene::removeStarCallFunc(engine::Node* star) {
    if (star != nullptr) {
        star->removeFromParentAndCleanup(true);
    }
    addStar();
}

void VO_DisplayScene::addStar() {
    engine::Sprite* star = engine::Sprite::create("ui_gy.png");
    if (star == nullptr) {
        return;
    }
    // Drawn one by one, so the seeded source gives the same star on every build.
    float r[6];
    for (float& value : r) {
        value = engine::Random::next0ToBelow1();
    }
    star->setPosition(windowSize_.width * r[0], windowSize_.height * r[1]);
    star->setOpacity(0);
    star->setScale(0.f);
    starLayer_->addChild(star);
    star->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(r[2], 1.f), engine::FadeIn::create(r[3])),
        engine::DelayTime::create(0.1f),
        engine::Spawn::create(engine::ScaleTo::create(r[4], 0.f), engine::FadeOut::create(r[5])),
        engine::CallFuncN::create(this, &VO_DisplayScene::removeStarCallFunc)));
}
