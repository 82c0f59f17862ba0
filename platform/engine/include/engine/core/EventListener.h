#pragma once
// Listeners: function objects that the event dispatcher calls. Register them with
// EventDispatcher::addEventListenerWithSceneGraphPriority (tied to a node) or
// addEventListenerWithFixedPriority. The dispatcher retains a registered listener.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION, CUSTOM };

    [[nodiscard]] Type getType() const { return type_; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener, null for fixed priority.
    [[nodiscard]] Node* getSceneGraphNode() const { return node_; }
    [[nodiscard]] int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool removed_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long order_ = 0;
};

// Touches one at a time. A listener claims a touch by answering true to onTouchBegan; it then
// gets the touch's moves, end or cancel. With swallowing on, a claimed touch goes to no listener
// after it (and to no all-at-once listener).
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallowTouches_; }
    // Touches this listener has claimed and that have not ended.
    [[nodiscard]] const std::set<int>& getClaimedTouchIds() const { return claimed_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    friend struct Construction;

    bool swallowTouches_ = false;
    std::set<int> claimed_;
};

// All touches of one event together; sees only touches no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
    friend struct Construction;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    friend struct Construction;
};

// Accelerometer readings; they arrive only while the device's accelerometer is switched on
// (Device::setAccelerometerEnabled).
class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

private:
    EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
    friend struct Construction;
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);

    [[nodiscard]] const std::string& getEventName() const { return eventName_; }
    std::function<void(EventCustom*)> onCustomEvent;

private:
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    friend struct Construction;
    std::string eventName_;
};

} // namespace engine
