#include "minigames/framework/MiniGamePopLayer.h"

#include "minigames/framework/MiniGameUtil.h"

#include "template/KXDesignSize.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create() {
    return engine::createWithInit<MiniGamePopLayer>();
}

MiniGamePopLayer* MiniGamePopLayer::createModal() {
    MiniGamePopLayer* layer = create();
    if (layer != nullptr) {
        layer->setIsSelfDismiss(false);
        MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    }
    return layer;
}

void MiniGamePopLayer::closeView(engine::Node* node) {
    KXPopLayer::closeView(node);
}

bool MiniGamePopLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A self-dismissing layer drops its parent's reference while handling the touch; the flag is
    // still set on a live layer.
    engine::RefPtr<MiniGamePopLayer> keepAlive(this);
    if (!KXPopLayer::onTouchBegan(touch, event)) {
        return false;
    }
    touched_ = true;
    return true;
}

} // namespace MINIGAMEUI
