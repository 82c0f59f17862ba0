#pragma once
// Puts a widget tree above every scene: on the engine's notification node (the node the director
// draws after the running scene, which the start-up creates), with the largest global z on every
// node of the tree so it also draws and takes touches above anything in a scene. The
// notification node does not enter or leave its children by itself, so attach enters the tree by
// hand and detach leaves it by hand. Used by the shortcut offer and the reminder bar; frame loop
// only.
#include "engine/core/Node.h"

class KXNotificationOverlay {
public:
    KXNotificationOverlay() = delete;

    // Gives every node of root's tree the largest float as its global z, enters root and adds it
    // to the notification node at localZOrder. False (with a log line, nothing changed) when there
    // is no notification node or root is null.
    static bool attach(engine::Node* root, int localZOrder);
    // root removes all its children, leaves the screen and is removed from its parent, all with
    // clean-up. Null or already detached: nothing.
    static void detach(engine::Node* root);
    // True while root hangs on the current notification node (a director reset or a new
    // notification node drops it).
    [[nodiscard]] static bool isAttached(const engine::Node* root);
    // The global z of every node of the tree becomes the largest float.
    static void raiseAboveEverything(engine::Node* root);
};
