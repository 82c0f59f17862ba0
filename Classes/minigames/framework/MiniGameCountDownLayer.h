#pragma once
// The count-down before a game starts: "3", "2", "1" and "GO", one second each (each picture
// grows from half size to 1.5 while it fades out), each with its sound, on a transparent modal
// pop layer that swallows every touch. After "GO" it calls the delegate's goStart() and removes
// itself, 4 s after it was built. The delegate is borrowed (the game layer outlives it).
#include "minigames/framework/MiniGameDelegates.h"
#include "minigames/framework/MiniGamePopLayer.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class MiniGameCountDownLayer : public engine::Layer {
public:
    // Null when the first picture is missing.
    static MiniGameCountDownLayer* create();
    // An empty scene used as a plain container holding a new overlay at z 1 with the delegate
    // set; the game adds it to its scene at z 10. Null when the overlay cannot be built.
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);

    MiniGameCountDownLayer() = default;

    bool init() override;

    // The steps of the count-down, each at the end of the previous picture's second: the next
    // picture, back at half size and fully opaque, with its sound.
    void action3Callback(engine::Node* node);
    void action2Callback(engine::Node* node);
    void action1Callback(engine::Node* node);
    // goStart() of the delegate, when one is set, then close().
    void actionEndCallback(engine::Node* node);
    // Removes the overlay from its parent with clean-up.
    void close();

    void setDelegate(MiniGameCountDownFinishedDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer_; }
    [[nodiscard]] engine::Sprite* getNumberSprite() const { return number_; }

private:
    // Shows the step's picture at the size of the first one and plays its sound.
    void showStep(engine::Node* node, const char* picture, const char* sound);

    MINIGAMEUI::MiniGamePopLayer* popLayer_ = nullptr; // child
    engine::Sprite* number_ = nullptr;                 // child of the pop layer
    MiniGameCountDownFinishedDelegate* delegate_ = nullptr;
};
