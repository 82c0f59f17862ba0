#include "template/KXNotificationOverlay.h"

#include "engine/Log.h"
#include "engine/core/Director.h"

#include <limits>

void KXNotificationOverlay::raiseAboveEverything(engine::Node* root) {
    if (!root) {
        return;
    }
    root->setGlobalZOrder(std::numeric_limits<float>::max());
    for (engine::Node* child : root->getChildren()) {
        raiseAboveEverything(child);
    }
}

bool KXNotificationOverlay::attach(engine::Node* root, int localZOrder) {
    engine::Node* notificationNode = engine::Director::getInstance()->getNotificationNode();
    if (!root || !notificationNode) {
        engine::log("KXNotificationOverlay: no notification node to put the widget on");
        return false;
    }
    raiseAboveEverything(root);
    root->onEnter();
    notificationNode->addChild(root, localZOrder);
    return true;
}

void KXNotificationOverlay::detach(engine::Node* root) {
    if (!root) {
        return;
    }
    root->removeAllChildren();
    if (root->isRunning()) {
        root->onExit();
    }
    root->removeFromParent();
}

bool KXNotificationOverlay::isAttached(const engine::Node* root) {
    engine::Node* notificationNode = engine::Director::getInstance()->getNotificationNode();
    return root && notificationNode && root->getParent() == notificationNode;
}
