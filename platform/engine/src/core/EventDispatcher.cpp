/*
 * Keeps the registered listeners and delivers touch, key, acceleration and custom events to them.
 * For each event, orderedListeners takes a snapshot sorted by fixed priority and by the draw order
 * of the listeners' nodes, and isLive is asked again just before a handler is called. Removal only
 * marks a listener through detach; compact erases it when no dispatch is running, because a
 * snapshot may still point to it. Touches go first to one-by-one listeners, which can claim and
 * swallow them, and what is left goes to all-at-once listeners as a group.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/DrawOrderWalk.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Every node of a tree in the renderer's draw order, hidden ones included.
class NodesInDrawOrder : public DrawOrderWalk {
public:
    explicit NodesInDrawOrder(std::vector<Node*>& out) : out_(out) {}

private:
    void take(Node* node) override { out_.push_back(node); }
    std::vector<Node*>& out_;
};

// Rank of every node on the screen: 0 is drawn on top (served first).
std::unordered_map<const Node*, std::size_t> touchRanks() {
    std::vector<Node*> drawn;
    NodesInDrawOrder order(drawn);
    Director* director = Director::getInstance();
    // The notification node comes second, so its tree ends up above the scene's.
    for (Node* root : {static_cast<Node*>(director->getRunningScene()), director->getNotificationNode()}) {
        if (!root) {
            continue;
        }
        const auto begin = static_cast<std::ptrdiff_t>(drawn.size());
        order.walk(root);
        // Sorts just the range this root added, so a high global z in the scene cannot lift a node
        // above the notification tree.
        DrawOrderWalk::sortByGlobalZ(drawn.begin() + begin, drawn.end(), [](Node* n) { return n; });
    }
    std::unordered_map<const Node*, std::size_t> ranks;
    ranks.reserve(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Reverses the draw order: of three nodes, the first drawn gets rank 2 and the last drawn
        // gets rank 0.
        ranks[drawn[i]] = drawn.size() - 1 - i;
    }
    return ranks;
}

} // namespace

EventDispatcher::~EventDispatcher() = default;

// ---- Registration ------------------------------------------------------------------------

void EventDispatcher::addListener(EventListener* listener) {
    // The callers have already checked that the listener is not registered, and have set node_ and
    // fixedPriority_.
    listener->registered_ = true;
    listener->removed_ = false;
    listener->order_ = nextOrder_++;
    listeners_.pushBack(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: scene-graph listener with a null listener or node");
        return;
    }
    // A listener holds a single node and priority, so it can be registered once at a time. After
    // detach it may be added again.
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) {
        log("EventDispatcher: null fixed-priority listener");
        return;
    }
    // Zero would also never be delivered, since orderedListeners picks only fixed priorities below
    // and above it.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (listener) {
        // Priority 1 places it after listeners with a negative priority and after those tied to
        // nodes. The returned pointer is what removeEventListener needs to remove this one alone.
        addEventListenerWithFixedPriority(listener, 1);
    }
    return listener;
}

// Leaves listeners_ itself untouched, so it can be called while looping over the list. Callers run
// compact after their loop.
void EventDispatcher::detach(EventListener* listener) {
    listener->removed_ = true;
    listener->registered_ = false;
    listener->node_ = nullptr;
}

void EventDispatcher::compact() {
    // The outermost dispatchEvent calls this again once its depth is back to 0.
    if (dispatchDepth_ > 0) {
        return;
    }
    listeners_.eraseIf([](const EventListener* l) { return l->removed_; });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) {
        return;
    }
    for (EventListener* l : listeners_) {
        if (l == listener && !l->removed_) {
            detach(l);
        }
    }
    compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) {
        return;
    }
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->node_ == node) {
            detach(l);
        }
    }
    if (recursive) {
        // Covers the children attached at this moment; listeners of nodes already taken out of the
        // tree are not reached.
        for (const Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
    compact();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->type_ == type) {
            detach(l);
        }
    }
    compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (EventListener* l : listeners_) {
        // The type must be tested before the cast, as only CUSTOM listeners have an event name.
        if (!l->removed_ && l->type_ == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(l)->getEventName() == eventName) {
            detach(l);
        }
    }
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : listeners_) {
        if (!l->removed_) {
            detach(l);
        }
    }
    compact();
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> result;
    for (EventListener* l : listeners_) {
        if (!l->removed_ && l->node_ == node) {
            result.push_back(l);
        }
    }
    return result;
}

// Listeners marked as removed but not yet erased are left out, so the count is right during a
// dispatch too.
std::size_t EventDispatcher::getListenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                  [](const EventListener* l) { return !l->removed_; }));
}

// ---- Dispatch ----------------------------------------------------------------------------

bool EventDispatcher::isLive(const EventListener* listener) const {
    // These flags can change while an event is being delivered, when an earlier handler removes or
    // disables a later listener.
    if (listener->removed_ || !listener->registered_ || !listener->enabled_) {
        return false;
    }
    const Node* node = listener->node_;
    // Fixed-priority listeners have no node and depend on the flags alone. Others are silent while
    // their node is off the stage or paused.
    return !node || (node->isRunning() && !node->isPaused());
}

// Builds the delivery order as a snapshot, so listeners added by a handler do not receive the
// event in progress. Fixed priorities -5, 3 and -1 with nodes of rank 0 and 2 give -5, -1, rank 0,
// rank 2, 3. A customName may be passed only with type CUSTOM, because of the cast below.
std::vector<EventDispatcher::Ordered> EventDispatcher::orderedListeners(EventListener::Type type,
                                                                        const std::string* customName) const {
    std::vector<EventListener*> fixed;
    std::vector<EventListener*> graph;
    for (EventListener* l : listeners_) {
        if (l->removed_ || l->type_ != type) {
            continue;
        }
        if (customName && static_cast<EventListenerCustom*>(l)->getEventName() != *customName) {
            continue;
        }
        (l->node_ ? graph : fixed).push_back(l);
    }
    // A stable sort, so listeners of equal priority are served in the order they were added.
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    });
    std::vector<std::pair<std::size_t, EventListener*>> ranked;
    // Ranking walks the complete node trees, so it is skipped when no listener needs it.
    if (!graph.empty()) {
        const auto ranks = touchRanks();
        for (EventListener* l : graph) {
            auto it = ranks.find(l->node_);
            // A node outside the running scene and the notification tree has no rank, and its
            // listener is left out.
            if (it != ranks.end()) {
                ranked.emplace_back(it->second, l);
            }
        }
        // Listeners of one node keep the order in which they were added.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::vector<Ordered> result;
    result.reserve(fixed.size() + ranked.size());
    for (EventListener* l : fixed) {
        if (l->fixedPriority_ < 0) {
            result.push_back({l, nullptr});
        }
    }
    for (const auto& r : ranked) {
        result.push_back({r.second, r.second->node_});
    }
    for (EventListener* l : fixed) {
        if (l->fixedPriority_ > 0) {
            result.push_back({l, nullptr});
        }
    }
    return result;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_) {
        return;
    }
    // A counter rather than a flag, because a handler may dispatch another event; the inner call
    // must not erase listeners the outer one still uses.
    ++dispatchDepth_;
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouch(static_cast<EventTouch*>(event));
        break;
    case Event::Type::KEYBOARD:
        dispatchToAll(event, EventListener::Type::KEYBOARD, nullptr);
        break;
    case Event::Type::ACCELERATION:
        dispatchToAll(event, EventListener::Type::ACCELERATION, nullptr);
        break;
    case Event::Type::CUSTOM:
        dispatchToAll(event, EventListener::Type::CUSTOM, &static_cast<EventCustom*>(event)->getEventName());
        break;
    }
    --dispatchDepth_;
    compact();
}

// Delivery is synchronous and the event lives on the stack, so a handler must not keep the pointer
// after it returns.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToAll(Event* event, EventListener::Type type, const std::string* customName) {
    for (const Ordered& o : orderedListeners(type, customName)) {
        // Tested before each listener, so stopping the event in one handler withholds it from
        // those further down.
        if (event->isStopped()) {
            break;
        }
        if (!isLive(o.listener)) {
            continue;
        }
        // The handler may remove this listener or release its node; both are held until the call
        // is over.
        RefPtr<EventListener> keep(o.listener);
        RefPtr<Node> keepNode(o.node);
        event->setCurrentTarget(o.node);
        switch (type) {
        case EventListener::Type::KEYBOARD: {
            auto* l = static_cast<EventListenerKeyboard*>(o.listener);
            auto* e = static_cast<EventKeyboard*>(event);
            auto& handler = e->isPressed() ? l->onKeyPressed : l->onKeyReleased;
            if (handler) {
                // Calls a copy, since the handler may replace or clear the listener's own function
                // while it is running.
                auto call = handler;
                call(e->getKeyCode(), event);
            }
            break;
        }
        case EventListener::Type::ACCELERATION: {
            auto* l = static_cast<EventListenerAcceleration*>(o.listener);
            // Each listener gets a pointer to its own copy, so a change made by one does not reach
            // the next.
            Acceleration acc = static_cast<EventAcceleration*>(event)->getAcceleration();
            if (l->onAccelerationEvent) {
                auto call = l->onAccelerationEvent;
                call(&acc, event);
            }
            break;
        }
        case EventListener::Type::CUSTOM: {
            auto* l = static_cast<EventListenerCustom*>(o.listener);
            if (l->onCustomEvent) {
                auto call = l->onCustomEvent;
                call(static_cast<EventCustom*>(event));
            }
            break;
        }
        default:
            break;
        }
    }
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    // Both orders are fixed before the first handler runs and serve every touch of the event.
    const auto oneByOne = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr);
    const auto allAtOnce = orderedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE, nullptr);
    const EventTouch::EventCode code = event->getEventCode();
    const bool ending = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;

    std::vector<Touch*> unswallowed;
    for (Touch* touch : event->getTouches()) {
        const int id = touch->getId();
        bool swallowed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            // A finger that begins again (its end was lost) is a new touch: old claims are void.
            for (const Ordered& o : oneByOne) {
                // Done for the whole list before any delivery, so even listeners below a
                // swallowing one lose their old claim.
                static_cast<EventListenerTouchOneByOne*>(o.listener)->claimed_.erase(id);
            }
        }
        for (const Ordered& o : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(o.listener);
            // Read before the claim is erased, so the listener still receives this touch's end
            // although claimed_ no longer holds the id. The erase also happens for listeners that
            // are paused or disabled at the moment.
            const bool claimed = l->claimed_.count(id) != 0;
            if (ending && claimed) {
                l->claimed_.erase(id);
            }
            // Below a swallowing listener an ending touch only clears stale claims.
            if (swallowed || !isLive(l)) {
                continue;
            }
            RefPtr<EventListener> keep(l);
            RefPtr<Node> keepNode(o.node);
            event->setCurrentTarget(o.node);
            bool owns = false;
            switch (code) {
            case EventTouch::EventCode::BEGAN:
                if (l->onTouchBegan) {
                    auto call = l->onTouchBegan;
                    // Returning true claims the touch. A handler that removed its own listener
                    // gets no claim, and the touch goes on to the next listener.
                    if (call(touch, event) && !l->removed_) {
                        l->claimed_.insert(id);
                        owns = true;
                    }
                }
                break;
            default:
                // Moves and ends reach only the listeners that claimed the touch.
                if (claimed) {
                    owns = true;
                    const auto& handler = code == EventTouch::EventCode::MOVED   ? l->onTouchMoved
                                          : code == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                                                 : l->onTouchCancelled;
                    if (handler) {
                        auto call = handler;
                        call(touch, event);
                    }
                }
                break;
            }
            // Swallowing takes both the flag and ownership: a listener that refused the touch at
            // BEGAN does not block it.
            if (owns && l->swallowTouches_) {
                swallowed = true;
                // A begin or move can stop here. An end continues down the list so that the
                // remaining listeners drop their claims, without calling their handlers.
                if (!ending) {
                    break;
                }
            }
            if (event->isStopped()) {
                break;
            }
        }
        if (!swallowed) {
            // Collected per touch: if the first of two touches is swallowed, the all-at-once
            // listeners get a list with just the second.
            unswallowed.push_back(touch);
        }
        if (event->isStopped()) {
            // Stopping the event also skips its remaining touches and the all-at-once listeners.
            return;
        }
    }

    if (unswallowed.empty()) {
        return;
    }
    // Here one call carries the whole group of touches, and there are no claims: moves and ends
    // arrive even if the listener saw no beginning.
    for (const Ordered& o : allAtOnce) {
        if (event->isStopped()) {
            break;
        }
        if (!isLive(o.listener)) {
            continue;
        }
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(o.listener);
        RefPtr<EventListener> keep(l);
        RefPtr<Node> keepNode(o.node);
        event->setCurrentTarget(o.node);
        // Points at the member matching the phase, so the function is copied only when it is set
        // and about to be called.
        const std::function<void(const std::vector<Touch*>&, Event*)>* handler = nullptr;
        switch (code) {
        case EventTouch::EventCode::BEGAN:
            handler = &l->onTouchesBegan;
            break;
        case EventTouch::EventCode::MOVED:
            handler = &l->onTouchesMoved;
            break;
        case EventTouch::EventCode::ENDED:
            handler = &l->onTouchesEnded;
            break;
        case EventTouch::EventCode::CANCELLED:
            handler = &l->onTouchesCancelled;
            break;
        }
        if (handler && *handler) {
            auto call = *handler;
            call(unswallowed, event);
        }
    }
}

} // namespace engine
