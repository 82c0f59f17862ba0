#include "minigames/framework/MiniGameBaseLayer.h"

#include "minigames/framework/MiniGameUtil.h"

#include "template/KXDesignSize.h"

engine::Layer* MiniGameBaseLayer::createBarLayer() {
    engine::Layer* bar = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(bar, kMiniGameSizeDevice);
    return bar;
}
