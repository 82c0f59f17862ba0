#pragma once
// The order in which a tree of nodes is drawn, kept in one place: the renderer draws in it, and
// touches reach nodes in its reverse (the node drawn on top is asked first).
//
// The walk: a node's negative-z children (each with its subtree), the node itself, then its other
// children (the node keeps its children sorted by local z, then order of arrival). The nodes taken
// that way are then sorted stably by global z (`sortByGlobalZ`): a higher global z is drawn later,
// nodes of equal global z keep the walk's order. Each tree (the running scene, the notification
// node) is walked and sorted on its own.
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

class DrawOrderWalk {
public:
    virtual ~DrawOrderWalk() = default;

    // Walks the subtree of `root` (not null): enter, then the node's place among its children
    // (take), then leave, for every node entered. The tree must not change during the walk.
    void walk(Node* root);

    // Sorts the items of one tree's walk [begin, end) stably by the global z of `nodeOf(item)`.
    template <class Iterator, class NodeOf>
    static void sortByGlobalZ(Iterator begin, Iterator end, NodeOf nodeOf) {
        std::stable_sort(begin, end, [&](const auto& a, const auto& b) {
            return nodeOf(a)->getGlobalZOrder() < nodeOf(b)->getGlobalZOrder();
        });
    }

protected:
    // Before the node's subtree; false skips the node with everything below it.
    virtual bool enter(Node* node);
    // The node's own place in the order.
    virtual void take(Node* node) = 0;
    // After the node's subtree, for every node entered.
    virtual void leave(Node* node);
};

} // namespace engine
