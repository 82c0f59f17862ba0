#pragma once
// The modal backdrop under every mini-game overlay (count-down, tap-to-start, game-over, result):
// the template's pop-up layer (window-sized, transparent black until its owner sets an opacity,
// swallowing every touch while it and all its ancestors are visible, removing itself on the first
// touch while self-dismiss holds, telling a target when it enters and leaves) plus a touched flag
// that the tap-to-start overlay polls. The layer stays alive for the whole dispatch of a touch
// that removes it, and the flag is set before the handler returns.
#include "minigames/framework/MiniGamePopLayerCloseDelegate.h"
#include "template/KXPopLayer.h"

namespace MINIGAMEUI {

class MiniGamePopLayer : public KXUI::KXPopLayer, public MiniGamePopLayerCloseDelegate {
public:
    // The regular layer: touch listener, self-dismiss on, touched flag clear. Null when the
    // colour layer cannot be initialised.
    static MiniGamePopLayer* create();

    // The backdrop of an overlay: not self-dismissing, fitted over the mini-game design area
    // from the window's bottom-left corner. Null when the layer cannot be created.
    static MiniGamePopLayer* createModal();

    MiniGamePopLayer() = default;

    // True once the layer has accepted a touch; nothing clears it again.
    [[nodiscard]] bool isTouched() const { return touched_; }

    // Removes the layer (and its background sprite); the node is not consulted.
    void closeView(engine::Node* node) override;
    // The pop-up's rule (refused while the layer or an ancestor is hidden; removes itself when
    // self-dismissing), then the touched flag for an accepted touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool touched_ = false;
};

} // namespace MINIGAMEUI
