#pragma once
// The last scene of a dish: the make scene's bottom layer (cook and finished dish) and the eat
// layer with the bitten dish, moved (not copied) in front of the dish's background, with sparkles
// after 1 s, a Share button that saves "screen.png" (background and dish, no buttons) into the
// writable folder and opens the share sheet with it, and a Done button back to the hall. Built on
// the scene base (back key, DISPLAY interstitial placement).
//
// Scene layout: display layer, background layer and content layer at z 0 (the content root at
// z 1 of the content layer, the sparkles at z 10); in the content root the bottom layer z 1, the
// drawing and the eat layer z 5, the cover node z 7. Done layer z 3, a spare layer z 3, the share
// layer (Share, portal and shortcut buttons) z 4, a spare layer z 10, the star layer z 11. The
// content root's origin is the screen's origin, so moved nodes keep their positions.
//
// Share stays disabled after a press until "NOTIFICATION_SHAREBUTTON_ENABLE" (the app is back in
// the foreground); the share sheet opens only when the screenshot was written. Done works once.
// Ownership: every layer and node is owned by the scene graph once `scene` has placed it. Frame
// loop only.
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "template/KXBgLayer.h"
#include "template/KXIAPScene.h"

#include <string>
#include <vector>

class VO_DisplayScene : public KXIAPScene {
public:
    static constexpr const char* kShareButtonEnableNotification = "NOTIFICATION_SHAREBUTTON_ENABLE";
    static constexpr const char* kScreenshotFile = "screen.png";

    // A new scene around the given pieces, each of which may be null: `content` (the make scene's
    // bottom layer) and `eatLayer` are taken from their parents with clean-up and keep their
    // positions; `drawing` is centred on the window when the GL check holds. The background
    // follows GameSharedService's scene id ("beijing<id>.png"). Null when the display layer
    // cannot be created.
    static engine::Scene* scene(engine::Node* content, engine::RenderTexture* drawing,
                                engine::Node* eatLayer);
    // Only `scene` uses it: the layers it creates wait there for `scene` to place them.
    static VO_DisplayScene* create() { return engine::createWithInit<VO_DisplayScene>(); }

    ~VO_DisplayScene() override;
    bool init() override;
    void onEnter() override;

    // Share: the click, Share disabled, the screenshot, then the share sheet if it was saved.
    void facebookClickCallBack(engine::Ref* sender);
    // Done: the sticky banner away, Done disabled, the click, GameSharedService::resetPart, the hall.
    void doneMenuCallBack(engine::Ref* sender);
    // The foreground notification: Share enabled again.
    void enableShareButton(engine::Ref* object);
    // Sparkles "pop.plist" at (0.5, 0.4) of the window, removing themselves when done.
    void particleEffect();

    // ---- Offered, not called by the game ------------------------------------------------------
    virtual void fbSharePictureDidFailed();
    virtual void fbSharePictureDidFinish();
    virtual void fbLoginDidFailed(const std::string& text);
    virtual void fbLoginDidFinish(const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, double);
    // Moves the background layer into the content root at z -500; returns the content root.
    virtual engine::Node* backgroundNode(engine::Layer* layer);
    [[nodiscard]] virtual engine::Node* coverDoodleNode(engine::Layer* layer);
    // A finished picture becomes the content root (the background goes back beside the display
    // layer), moved into the content layer at z 0 at the design centre; a doodle becomes the doodle
    // node, moved into the content layer at z 100 at the picture's position.
    virtual void didDoodleFinish(engine::Node* picture, engine::Node* doodle);
    void loadCB(float dt);
    void open3344qClick();
    void addToScreen();
    void emailClickCallBack(engine::Ref* sender);
    void replayClickCallBack(engine::Ref* sender);
    void screenshotsClickCallBack(engine::Ref* sender);
    // The integer stored under "picture" (0 when absent) followed by ".png".
    [[nodiscard]] std::string getPicturePath() const;
    void clickDrawButton();
    // Five twinkling stars "ui_gy.png" on the star layer, each replaced by a new one when it ends.
    void showStarAnimation();
    void removeStarCallFunc(engine::Node* star);

    [[nodiscard]] KXBgLayer* getBackgroundLayer() const { return backgroundLayer_; }
    [[nodiscard]] engine::Layer* getContentLayer() const { return contentLayer_; }
    [[nodiscard]] engine::Layer* getDoneLayer() const { return doneLayer_; }
    [[nodiscard]] engine::Layer* getShareLayer() const { return shareLayer_; }
    [[nodiscard]] engine::Layer* getStarLayer() const { return starLayer_; }
    [[nodiscard]] engine::Node* getContentRoot() const { return contentRoot_; }
    [[nodiscard]] engine::MenuItemImage* getShareItem() const { return shareItem_; }
    [[nodiscard]] engine::MenuItemImage* getDoneItem() const { return doneItem_; }

protected:
    VO_DisplayScene() = default;
    friend struct engine::Construction;

private:
    void addStar();
    // Takes the node from its parent with clean-up and adds it to `holder` at z.
    static void moveInto(engine::Node* node, engine::Node* holder, int z);

    KXBgLayer* backgroundLayer_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    engine::Layer* doneLayer_ = nullptr;
    engine::Layer* shareLayer_ = nullptr;
    engine::Layer* starLayer_ = nullptr;
    engine::Layer* spareTopLayer_ = nullptr;
    engine::Layer* spareLayer_ = nullptr;
    engine::RenderTexture* drawing_ = nullptr;
    engine::MenuItemImage* shareItem_ = nullptr;
    engine::MenuItemImage* doneItem_ = nullptr;
    engine::Node* contentRoot_ = nullptr;
    engine::Node* coverNode_ = nullptr;
    engine::Node* doodleNode_ = nullptr;
    engine::Size windowSize_;
    engine::ParticleSystem* sparkles_ = nullptr;
    // The extra references on the layers and nodes above until `scene` has placed them.
    std::vector<engine::RefPtr<engine::Node>> unplaced_;
};
