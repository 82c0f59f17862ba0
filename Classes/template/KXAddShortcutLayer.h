#pragma once
// The home-screen shortcut offer's dialog: a dimmed window, a modal pop-up layer that swallows
// every touch beneath, and a frame growing in at the window's centre with a close button and an
// OK button. Both buttons end in the delegate's onRemoveDialog (OK first adds the shortcut and
// remembers that the player accepted). The delegate is not owned and must outlive the layer.
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Menu.h"
#include "engine/render/Sprite.h"

class KXAddShortcutLayerDelegate {
public:
    virtual ~KXAddShortcutLayerDelegate() = default;
    // The dialog is to close.
    virtual void onRemoveDialog() = 0;
};

class KXAddShortcutLayer : public engine::Layer {
public:
    static KXAddShortcutLayer* create();
    // A new scene holding one dialog layer at z 0.
    static engine::Scene* scene();
    bool init() override;

    void setDelegate(KXAddShortcutLayerDelegate* delegate) { delegate_ = delegate; }
    // Kept for callers; touch order follows the drawing order, so there is nothing to set.
    void setTouchPriority() {}
    // Only the plain node's enter step.
    void onEnter() override;

    [[nodiscard]] engine::Sprite* getFrame() const { return frame_; }
    [[nodiscard]] engine::Menu* getCloseMenu() const { return closeMenu_; }
    [[nodiscard]] engine::Menu* getOkMenu() const { return okMenu_; }

    void onClose(engine::Ref* sender);
    void onOk(engine::Ref* sender);

private:
    engine::Size windowSize_;
    engine::Layer* popLayer_ = nullptr; // child
    engine::Sprite* frame_ = nullptr;   // child
    engine::Menu* closeMenu_ = nullptr; // child of the frame
    engine::Menu* okMenu_ = nullptr;    // child of the frame
    KXAddShortcutLayerDelegate* delegate_ = nullptr;
};
