#include "shell/UI_NativeAdLayer.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "template/AppConfig.h"
#include "template/KXDesignSize.h"
#include "template/KXPopLayer.h"
#include "template/ZBAD.h"

namespace {
constexpr float kDefaultDelay = 2.0f;
constexpr uint8_t kDimOpacity = 150;
} // namespace

bool UI_NativeAdLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    size_ = kSizeDevice;
    delegate_ = nullptr;
    keyMovePosition_ = engine::Vec2::ZERO;

    popLayer_ = KXUI::KXPopLayer::create();
    if (popLayer_ != nullptr) {
        popLayer_->setIsSelfDismiss(false);
        addChild(popLayer_, -1);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        engine::LayerColor* dim =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), win.width, win.height);
        dim->setAnchorPoint(engine::Vec2::ZERO);
        dim->setPosition(engine::Vec2::ZERO);
        popLayer_->addChild(dim);
        dim->runAction(engine::FadeTo::create(0.3f, kDimOpacity));
    }

    frame_ = engine::Sprite::create("nativeAd/ldbg.png");
    if (frame_ != nullptr) {
        const engine::Size frameSize = frame_->getContentSize();
        frame_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        frame_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
        frame_->setScale(size_.width / frameSize.width, size_.height / frameSize.height);
        addChild(frame_, 2);
        if (engine::Sprite* loading = engine::Sprite::create("nativeAd/loading.png")) {
            loading->setPosition(frameSize.width * 0.5f, frameSize.height * 0.6875f);
            frame_->addChild(loading);
        }
        if (engine::Sprite* box = engine::Sprite::create("nativeAd/dk.png")) {
            box->setPosition(frameSize.width * 0.5f, frameSize.height * 0.3375f);
            frame_->addChild(box);
            const engine::Size boxSize = box->getContentSize();
            const engine::Vec2 topLeft = box->convertToWorldSpace(engine::Vec2(0.f, boxSize.height));
            const engine::Vec2 bottomRight = box->convertToWorldSpace(engine::Vec2(boxSize.width, 0.f));
            const engine::Size pixels = engine::Director::getInstance()->getOpenGLView() != nullptr
                                            ? engine::Director::getInstance()->getOpenGLView()->getFrameSize()
                                            : size_;
            const float sx = pixels.width / size_.width;
            const float sy = pixels.height / size_.height;
            adRect_ = engine::Rect(topLeft.x * sx, topLeft.y * sy, (bottomRight.x - topLeft.x) * sx,
                                   (topLeft.y - bottomRight.y) * sy);
            engine::logFormat("UI_NativeAdLayer x=%f,y=%f,w= %f,h= %f", double(adRect_.origin.x),
                              double(adRect_.origin.y), double(adRect_.size.width),
                              double(adRect_.size.height));
            ZBAD::setNativeAdRect(adRect_.origin.x, adRect_.origin.y, adRect_.size.width,
                                  adRect_.size.height);
        }
    }

    ZBAD::showNativeAd(kAdStyle, "");
    scheduleOnce(engine::scheduleSelector(&UI_NativeAdLayer::scheduleCallBack),
                 AppConfig::getInstance()->getGameFunctionSettingFloat(
                     "APPCONFIG_S3_LOADING_NATIVE_DELAY_TIME", kDefaultDelay));
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool UI_NativeAdLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_NativeAdLayer::setLayerTouchEnableTrue() {
    setTouchEnabled(true);
}

void UI_NativeAdLayer::setLayerTouchEnableFalse() {
    setTouchEnabled(false);
}

void UI_NativeAdLayer::scheduleCallBack(float) {
    removeSp(nullptr);
}

void UI_NativeAdLayer::removeSp(engine::Ref*) {
    if (delegate_ != nullptr) {
        delegate_->closeNativeAd();
    }
    ZBAD::hideNativeAd(true);
    removeFromParentAndCleanup(true);
}
