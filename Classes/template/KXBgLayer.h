#pragma once
// A layer showing one background picture at the window's centre, scaled by the larger of the
// window-to-picture width and height ratios so that it covers the whole window; whatever overflows
// in the other direction lies outside the window, centred. The picture is a sprite child of the
// layer (the layer owns it through the scene graph).
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class KXBgLayer : public engine::Layer {
public:
    // The picture through the engine's texture cache (loaded once, shared afterwards). A picture
    // that cannot be loaded gives a layer without a background (one log line), not null, so a
    // screen with a missing asset still comes up.
    static KXBgLayer* layerWithFile(const char* file);
    // Null only when the engine layer cannot be initialised.
    static KXBgLayer* layerWithTexture(engine::Texture2D* texture);

    KXBgLayer() = default;

    virtual bool initWithFile(const char* file);
    // Creates the background sprite from the texture, centres it on the window and scales it to
    // cover it. A null texture leaves the layer without a background (logged) and still succeeds.
    virtual bool initWithTexture(engine::Texture2D* texture);

    // Replaces the background's texture; position and scale stay as they are. Does nothing while
    // the layer has no background sprite, or for a picture that cannot be loaded (logged).
    void setBackground(const char* file);
    void setBackground(engine::Texture2D* texture);
    // The background's texture, or null when the layer has no background sprite.
    [[nodiscard]] engine::Texture2D* getBackgroundTexture() const;

    // The uniform scale that makes a picture of `size` cover the window (design points): the
    // larger of window width / width and window height / height (KXUtilities' fill scale).
    [[nodiscard]] static float calculateFillScaleTimes(const engine::Size& size);

    // The creation step behind layerWithTexture.
    using engine::Layer::init;
    bool init(engine::Texture2D* texture) { return initWithTexture(texture); }

private:
    engine::Sprite* background_ = nullptr; // child of the layer
};
