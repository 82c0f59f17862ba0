#pragma once
// The background of the mini-game scenes and menus: the template's background layer, one
// picture at the window's centre scaled uniformly so that it covers the whole window (what
// overflows one axis lies outside the window). The picture is a sprite child of the layer.
#include "template/KXBgLayer.h"

#include <string>

class MiniGameBgLayer : public KXBgLayer {
public:
    // The picture through the engine's texture cache. A picture that cannot be loaded gives a
    // layer without a background (one log line), so a screen with a missing asset still comes up;
    // null only when the engine layer cannot be initialised.
    static MiniGameBgLayer* layerWithFile(const std::string& file);
    static MiniGameBgLayer* layerWithTexture(engine::Texture2D* texture);

    MiniGameBgLayer() = default;
};
