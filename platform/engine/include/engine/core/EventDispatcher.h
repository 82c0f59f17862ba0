#pragma once
// Delivers events to listeners.
//
// Order: fixed-priority listeners with a priority below 0 (ascending), then scene-graph listeners,
// then fixed priorities above 0 (ascending). Scene-graph listeners are served in the reverse of
// the draw order: the running scene's tree, then the notification node's tree above it, each
// tree in visit order (a node after its negative-z children and before its other children,
// siblings by local z then arrival) and stable-sorted by global z on its own; the node drawn on
// top is served first. Several listeners of one node are served in the order they were added.
//
// A scene-graph listener gets events only while its node is running (on the screen, in the running
// scene or under the notification node) and not paused; it is kept while the node is off the
// screen and dropped when the node is destroyed. Listeners added during a dispatch join from the
// next event on; listeners removed during a dispatch (or whose node is removed) get nothing more.
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // A listener can be registered once; a second registration, a null listener or node, or a
    // fixed priority of 0 (reserved for scene-graph listeners) is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Registers a fixed-priority (1) custom listener and returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // Listeners currently registered for a node (in the order they were added).
    [[nodiscard]] std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    [[nodiscard]] std::size_t getListenerCount() const;

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

private:
    struct Ordered {
        EventListener* listener;
        Node* node;
    };

    [[nodiscard]] std::vector<Ordered> orderedListeners(EventListener::Type type,
                                                        const std::string* customName) const;
    [[nodiscard]] bool isLive(const EventListener* listener) const;
    void dispatchTouch(EventTouch* event);
    void dispatchToAll(Event* event, EventListener::Type type, const std::string* customName);
    void addListener(EventListener* listener);
    void detach(EventListener* listener);
    void compact();

    Vector<EventListener*> listeners_; // held while registered
    unsigned long nextOrder_ = 0;
    int dispatchDepth_ = 0;
    bool enabled_ = true;
};

} // namespace engine
