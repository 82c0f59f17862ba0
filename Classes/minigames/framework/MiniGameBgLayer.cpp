#include "minigames/framework/MiniGameBgLayer.h"

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const std::string& file) {
    return engine::createWithInit<MiniGameBgLayer>(
        [&](MiniGameBgLayer& layer) { return layer.initWithFile(file.c_str()); });
}

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(engine::Texture2D* texture) {
    return engine::createWithInit<MiniGameBgLayer>(
        [&](MiniGameBgLayer& layer) { return layer.initWithTexture(texture); });
}
