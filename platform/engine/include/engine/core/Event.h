#pragma once
// Events handed to listeners: touches, key presses, accelerometer readings and custom events.
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    [[nodiscard]] Type getType() const { return type_; }
    // A listener may stop the event: later listeners do not get it.
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for fixed-priority listeners).
    [[nodiscard]] Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    [[nodiscard]] EventCode getEventCode() const { return code_; }
    [[nodiscard]] const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    // Key codes; the Android back button arrives as KEY_BACK, which is KEY_ESCAPE (code 6).
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_PAUSE = 1,
        KEY_MENU = 2,
        KEY_ESCAPE = 6,
        KEY_BACK = 6,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_ENTER = 10,
        KEY_SPACE = 32,
        KEY_LEFT_ARROW = 37,
        KEY_UP_ARROW = 38,
        KEY_RIGHT_ARROW = 39,
        KEY_DOWN_ARROW = 40,
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    [[nodiscard]] KeyCode getKeyCode() const { return code_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

// One accelerometer reading in units of g (gravity alone gives a length of about 1).
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0; // seconds
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), acc_(acc) {}
    [[nodiscard]] const Acceleration& getAcceleration() const { return acc_; }

private:
    Acceleration acc_;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}
    [[nodiscard]] const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    [[nodiscard]] void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

} // namespace engine
