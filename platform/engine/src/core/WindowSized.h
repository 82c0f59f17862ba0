#pragma once
// Scenes and layers cover the window: content size = window size, positioned by their
// bottom-left corner, turning about their centre.
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace engine::detail {

inline void makeWindowSized(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node.setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine::detail
