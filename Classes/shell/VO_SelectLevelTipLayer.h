#pragma once
// The level tip between the hall and a dish's make scene: a board with the dish's instructions,
// a start button (upper right) and a back button (upper left). Its creation records the dish as
// the current dish in GameSharedService; the start button opens the dish's make scene
// (VO_MakeSceneEntry) 0.6 s after the press, the back button returns to the hall.
#include "engine/core/Ref.h"
#include "template/KXIAPScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
} // namespace engine

class VO_SelectLevelTipLayer : public KXIAPScene {
public:
    static constexpr float kStartDelay = 0.6f;

    static VO_SelectLevelTipLayer* create(int dishNumber) {
        return engine::createWithInit<VO_SelectLevelTipLayer>(dishNumber);
    }
    // A new scene: the tip z 1, back, start and spare layer 2 at z 2, spare layer 1 at z 5.
    static engine::Scene* scene(int dishNumber);

    using KXIAPScene::init;
    virtual bool init(int dishNumber);

    void clickStart(engine::Ref* sender);
    void goStart(float dt);
    void goBack(engine::Ref* sender);
    // Not used by the flow.
    void loadCB(float dt);
    void showAlert() {}

    [[nodiscard]] int getDishNumber() const { return dishNumber_; }
    [[nodiscard]] engine::MenuItemImage* getStartItem() const { return startItem_; }

    // The numbers filled into "shuoming%d.png": the board, and the text for a language.
    [[nodiscard]] static int boardPictureNumber(int dishNumber) { return dishNumber; }
    [[nodiscard]] static int textPictureNumber(int dishNumber, int language) {
        return dishNumber + (language == 1 ? 11 : 6);
    }

private:
    engine::RefPtr<engine::Layer> backLayer_;
    engine::RefPtr<engine::Layer> startLayer_;
    engine::RefPtr<engine::Layer> spareLayer1_;
    engine::RefPtr<engine::Layer> spareLayer2_;
    int dishNumber_ = 0;
    int personIndex_ = 0;
    engine::MenuItemImage* startItem_ = nullptr;
};
