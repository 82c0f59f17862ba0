#pragma once
// The overlay in which the child eats the finished dish. A make scene creates it with itself as
// delegate and adds it to the running scene at z 160. It dims everything behind it, scales in the
// dish's close-up picture (0.2 s), then shows the dish through a bite canvas: every tap inside the
// dish plays a crunch, throws crumbs and erases a brush-sized piece of the canvas. Done hands
// control back through the delegate's makeFinish. The layer never removes itself: the display
// scene later carries it over, bitten dish and all. Dish 4 (milk shake) is shown, not bitten.
//
// Ownership: the container layer, the pictures, the Done menu, the canvas and the hint arrow are
// children (the scene graph owns them); the bite brush is held by the layer and never drawn on
// screen; the delegate is borrowed and must outlive the layer's Done press. Frame loop only.
#include "engine/Types.h"
#include "engine/core/Layer.h"
#include "engine/render/MenuItem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

class VO_PromptSp;

class VO_EatAndDrinkLayerDelegate {
public:
    virtual void makeFinish() = 0;

protected:
    ~VO_EatAndDrinkLayerDelegate() = default;
};

class VO_EatAndDrinkLayer : public engine::Layer {
public:
    static constexpr float kScaleInTime = 0.2f;
    static constexpr int kCrumbsTag = 10000;

    // Null when the engine's layer initialisation fails. The delegate may be null.
    static VO_EatAndDrinkLayer* create(VO_EatAndDrinkLayerDelegate* delegate) {
        return engine::createWithInit<VO_EatAndDrinkLayer>(delegate);
    }

    using engine::Layer::init;
    virtual bool init(VO_EatAndDrinkLayerDelegate* delegate);

    // The bite handler: removes the hint arrow, and while a canvas exists and Done has not been
    // pressed, a touch inside the dish picture's rectangle bites there. Always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The close-up has scaled in: the Done button, and (dishes other than 4) the bite canvas with
    // the dish drawn into it, the dish picture hidden, the hint arrow.
    void bgScaleEndCallBack(engine::Node* closeUp);
    void doneItemCallBack(engine::Ref* sender);
    // Tells the delegate (when set) that eating is over.
    void removeSp();
    // The blinking arrow at the dish; nothing when one is shown. Removed for good by
    // HomeChangePrompt.
    void HomeShowPrompt();
    void HomeChangePrompt();
    // Draws the node into the current render target where it stands on screen: a node with a
    // parent is moved to its world position for the draw (its parent's scale and rotation are not
    // applied), then put back.
    static void VisitNode(engine::Node* node);
    // Offered for the drinks, called by nothing: stops every effect and shows the dish picture
    // again as "chengpin<drink stage>.png".
    void changeDrinkTexture();

    [[nodiscard]] int getDishNumber() const { return dishNumber_; }
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] engine::Sprite* getCloseUp() const { return closeUp_; }
    [[nodiscard]] engine::Sprite* getDishPicture() const { return dishPicture_; }
    [[nodiscard]] engine::RenderTexture* getBiteCanvas() const { return biteCanvas_; }
    [[nodiscard]] engine::MenuItemImage* getDoneItem() const { return doneItem_; }
    [[nodiscard]] VO_PromptSp* getHintArrow() const { return hintArrow_; }
    [[nodiscard]] engine::Sprite* getBiteBrush() const { return biteBrush_.get(); }

    // Pictures of a dish: the close-up, the dish in it, the dish's position in the close-up's
    // own coordinates and its scale. A number outside 1..4 takes dish 4's pictures and scale at
    // dish 3's position.
    struct DishPictures {
        const char* closeUp;
        const char* dish;
        engine::Vec2 position;
        float scale;
    };
    [[nodiscard]] static DishPictures picturesOf(int dishNumber);

protected:
    VO_EatAndDrinkLayer() = default;
    friend struct engine::Construction;

private:
    void bite(const engine::Vec2& inCloseUp, const engine::Vec2& inContainer);

    VO_PromptSp* hintArrow_ = nullptr;            // child while shown
    engine::Sprite* dishPicture_ = nullptr;       // child of the close-up
    engine::RenderTexture* biteCanvas_ = nullptr; // child of the container
    int drinkStage_ = 1;
    engine::MenuItemImage* doneItem_ = nullptr; // held by its menu
    engine::RefPtr<engine::Sprite> biteBrush_;
    engine::Layer* container_ = nullptr; // child
    engine::Sprite* closeUp_ = nullptr;  // child of the container
    engine::Size windowSize_;
    int dishNumber_ = 0;
    VO_EatAndDrinkLayerDelegate* delegate_ = nullptr;
    bool drinkBusy_ = false;
    bool done_ = false;
};
