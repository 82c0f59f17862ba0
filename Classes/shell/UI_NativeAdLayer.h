#pragma once
// The pause screen between a hall button and the dish's level tip that carries a native ad: it
// dims the window, shows a full-screen frame with a loading picture and a box, tells the Java
// part the box's rectangle in screen pixels, shows the ad, and after
// "APPCONFIG_S3_LOADING_NATIVE_DELAY_TIME" seconds (default 2) tells its delegate, hides the ad
// and removes itself. The hall adds it to the running scene at z 130; frame loop only.
#include "engine/core/Layer.h"

namespace KXUI {
class KXPopLayer;
}
namespace engine {
class Sprite;
}

class UI_NativeAdLayerDelegate {
public:
    virtual void closeNativeAd() = 0;

protected:
    ~UI_NativeAdLayerDelegate() = default;
};

class UI_NativeAdLayer : public engine::Layer {
public:
    // The style text handed to the Java part with the ad.
    static constexpr const char* kAdStyle =
        "{\"color_bg\":5592405,\"color_title\":16777215,\"color_content\":16777215,\"color_button_bg\":"
        "10870860,\"color_button_title\":16777215,\"color_button_pos\":1}";

    static UI_NativeAdLayer* create() { return engine::createWithInit<UI_NativeAdLayer>(); }
    bool init() override;

    // Not owned; must outlive the layer or be cleared.
    void setNativeAdLayerDelegate(UI_NativeAdLayerDelegate* delegate) { delegate_ = delegate; }
    void scheduleCallBack(float dt);
    // Closes the layer: delegate, hide the ad, remove with clean-up.
    void removeSp(engine::Ref* sender);

    void setLayerTouchEnableTrue();
    void setLayerTouchEnableFalse();
    void setKeyMovePosition(const engine::Vec2& position) { keyMovePosition_ = position; }
    // Claims every touch without swallowing it (the pop layer below keeps it from the hall).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The native-ad rectangle handed to Java: left, top (from the bottom), width, height in pixels.
    [[nodiscard]] const engine::Rect& getAdRect() const { return adRect_; }
    [[nodiscard]] engine::Sprite* getFrame() const { return frame_; }

private:
    KXUI::KXPopLayer* popLayer_ = nullptr;
    engine::Size size_;
    engine::Sprite* frame_ = nullptr;
    engine::Vec2 keyMovePosition_;
    UI_NativeAdLayerDelegate* delegate_ = nullptr;
    engine::Rect adRect_;
};
