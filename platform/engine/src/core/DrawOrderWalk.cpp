/*
 * Visits a node tree in draw order: children with a negative local z-order, then the node, then
 * the remaining children.
 */
#include "engine/core/DrawOrderWalk.h"

namespace engine {

void DrawOrderWalk::walk(Node* node) {
    if (!enter(node)) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on children sorted by ascending z-order: -1, 0, 2 gives child -1, the node, child 0,
    // child 2.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        walk(children.at(i));
    }
    take(node);
    for (; i < children.size(); ++i) {
        walk(children.at(i));
    }
    leave(node);
}

// Returning false from an override skips the whole subtree, including take and leave.
bool DrawOrderWalk::enter(Node*) {
    return true;
}

void DrawOrderWalk::leave(Node*) {}

} // namespace engine
