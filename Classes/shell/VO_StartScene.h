#pragma once
// The title scene: the first screen of every start and where the hall's back button returns. A
// start button slides in from the right and leads through the start interstitial into the hall;
// the mini-games button pushes the mini-game selection page (KXMiniGameEntry) over this screen;
// a music switch; the template's more-games, portal, shortcut, battery and privacy buttons.
// Built anew each time it is shown; the music switch lives in GameSharedService.
#include "engine/core/Ref.h"
#include "template/KXBgLayer.h"
#include "template/KXIAPScene.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class Scene;
} // namespace engine

class VO_StartScene : public KXIAPScene {
public:
    static VO_StartScene* create() { return engine::createWithInit<VO_StartScene>(); }
    // A new scene: background layer "pt1.png" z 0, artwork layer 1, this layer 1, music layer 2,
    // button layer 1, two spare layers 2 and 3, start layer 3. Null when the layer cannot be built.
    static engine::Scene* scene();

    bool init() override;

    void toStart(engine::Ref* sender);
    void toMini(engine::Ref* sender);
    void toMusic(engine::Ref* sender);

    [[nodiscard]] engine::MenuItemImage* getStartItem() const { return startItem_; }
    [[nodiscard]] engine::MenuItemImage* getMusicItem() const { return musicItem_; }

private:
    engine::RefPtr<KXBgLayer> backgroundLayer_;
    engine::RefPtr<engine::Layer> artworkLayer_;
    engine::RefPtr<engine::Layer> musicLayer_;
    engine::RefPtr<engine::Layer> buttonLayer_;
    engine::RefPtr<engine::Layer> spareLayer1_;
    engine::RefPtr<engine::Layer> spareLayer2_;
    engine::RefPtr<engine::Layer> startLayer_;
    engine::MenuItemImage* startItem_ = nullptr;
    engine::MenuItemImage* musicItem_ = nullptr;
    engine::Menu* startMenu_ = nullptr;
};
