#pragma once
// The modal backdrop under every dialog: a window-sized colour layer (fully transparent unless its
// user colours it) that, while it and all its ancestors are visible, claims every touch that
// reaches it, wherever it lands, and swallows it, so the nodes below get nothing. Nodes drawn
// above it (a dialog's own menus, added as its children) are asked first. By default the first
// touch removes the pop-up (self-dismiss); dialogs switch that off and close it themselves.
//
// It can tell a target when it enters and leaves the screen, take a background picture that lives
// in another parent along when it is removed, and build a titled dialog. It does not retain its
// target; the sprites it points to are its children, its title bar's, or (the background) held
// by it until it is removed.
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

#include <type_traits>
#include <vector>

// Something that can close a view it was handed.
class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace KXUI {

class KXPopLayer : public engine::LayerColor, public PopLayerCloseDelegate {
public:
    // The regular pop-up: touch listener, defaults, no children. Null when the colour layer cannot
    // be initialised.
    static KXPopLayer* create();
    // A pop-up holding the given children, up to the first null, without a touch listener: it
    // shows its children and lets every touch through. Eight arguments always mean the titled
    // dialog below, even when its pictures are all null.
    static KXPopLayer* create(engine::Node* child);
    template <class... Nodes, class = std::enable_if_t<sizeof...(Nodes) != 7 &&
                                                       (std::is_convertible_v<Nodes, engine::Node*> && ...)>>
    static KXPopLayer* create(engine::Node* first, Nodes... rest) {
        return createWithChildren({first, static_cast<engine::Node*>(rest)...});
    }
    // A titled dialog; every argument may be null. The background picture goes into `scene`
    // (centred, scaled to cover the window) when one is given, else into the pop-up at the centre
    // of the design area. With a title bar: a left and a right close button when their normal
    // pictures are given (each switches self-dismiss off) and an icon on the bar.
    static KXPopLayer* create(const char* background, engine::Scene* scene, const char* titleBackground,
                              const char* leftNormal, const char* leftSelected, const char* rightNormal,
                              const char* rightSelected, const char* icon);

    KXPopLayer() = default;

    // The colour layer's plain initialisation (transparent black over the window), the field
    // defaults, then the children up to the first null. False only when the colour layer fails.
    bool initWithChildren(const std::vector<engine::Node*>& children);

    // ---- Fields ---------------------------------------------------------------------------
    virtual engine::Sprite* getBackgroundSprite();
    virtual void setBackgroundSprite(engine::Sprite* sprite);
    // Kept for the pop-up's users; its own touch handling reads neither frame.
    virtual engine::Rect getTouchFrame();
    virtual void setTouchFrame(engine::Rect frame);
    virtual engine::Rect getUnTouchFrame();
    virtual void setUnTouchFrame(engine::Rect frame);
    virtual bool getIsSelfDismiss();
    virtual void setIsSelfDismiss(bool selfDismiss);
    virtual engine::Ref* getTarget();
    virtual void setTarget(engine::Ref* target);
    virtual engine::SEL_CallFuncN getOnExitSelector();
    virtual void setOnExitSelector(engine::SEL_CallFuncN selector);
    virtual engine::SEL_CallFuncN getOnEnterSelector();
    virtual void setOnEnterSelector(engine::SEL_CallFuncN selector);
    // Removes the pop-up; the argument is ignored.
    void closeView(engine::Node* node) override;

    // The title bar: anchored at its top-left corner at the top-left of the design area, added to
    // the pop-up; a previous bar is removed first. Null when the picture cannot be loaded.
    engine::Sprite* setTitleBackground(const char* picture);
    // A picture at the centre of the title bar (replacing a previous one); nothing without a bar.
    void setIcon(const char* picture);
    // Menu callback of the title-bar buttons: removes the pop-up.
    void goBackCallBack(engine::Ref* sender);

    // Removes the pop-up from its parent with clean-up, then the background sprite from its parent.
    void removeFromParent() override;

    void onEnter() override;
    void onExit() override;

    // Touch handling of the regular pop-up's listener (logged, no hit test).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The creation steps behind the factories above.
    bool init() override;
    bool init(const std::vector<engine::Node*>& children) { return initWithChildren(children); }
    bool init(const char* background, engine::Scene* scene, const char* titleBackground,
              const char* leftNormal, const char* leftSelected, const char* rightNormal,
              const char* rightSelected, const char* icon);

private:
    static KXPopLayer* createWithChildren(const std::vector<engine::Node*>& children);
    void registerTouchListener();
    [[nodiscard]] bool isShownWithAncestors() const;
    void addTitleButton(const char* normal, const char* selected, bool atRight);

    engine::Sprite* icon_ = nullptr;
    engine::Sprite* titleBackground_ = nullptr;
    engine::RefPtr<engine::Sprite> background_;
    engine::Rect touchFrame_;
    engine::Rect unTouchFrame_;
    bool selfDismiss_ = true;
    engine::Ref* target_ = nullptr;
    engine::SEL_CallFuncN onExitSelector_ = nullptr;
    engine::SEL_CallFuncN onEnterSelector_ = nullptr;
};

} // namespace KXUI
