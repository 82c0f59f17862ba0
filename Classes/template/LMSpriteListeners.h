#pragma once
// The touch and accelerometer switches of an interactive sprite (the pour and shake sprites):
// each switch is a flag, and while the sprite is on the screen a flag that is on has exactly one
// listener of its kind registered with the sprite's scene-graph priority. Off the screen only the
// flags change; the sprite's enter and exit hooks call attach() and detach(). The touch listener
// handles touch began only and does not swallow.
//
// Owned by value by its sprite, which must outlive it (the listeners call back into the sprite).
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

#include <functional>

class LMSpriteListeners {
public:
    using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
    using Reading = std::function<void(engine::Acceleration*, engine::Event*)>;

    // Both switches start off.
    LMSpriteListeners(engine::Node& sprite, TouchBegan touchBegan, Reading reading);
    LMSpriteListeners(const LMSpriteListeners&) = delete;
    LMSpriteListeners& operator=(const LMSpriteListeners&) = delete;

    // Nothing when unchanged; otherwise stores the flag and, on the screen, registers or removes.
    void setTouchEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    // Store a flag without registering or removing anything (the next attach() follows it).
    void storeTouchFlag(bool enabled) { touchEnabled_ = enabled; }
    void storeAccelerometerFlag(bool enabled) { accelerometerEnabled_ = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    [[nodiscard]] bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    // Whether a listener of each kind is registered now.
    [[nodiscard]] bool hasAccelerometerListener() const { return accelerometerListener_ != nullptr; }

    // On entering the screen: registers what the flags ask for. On leaving: removes both.
    void attach();
    void detach();

private:
    void registerTouch();
    void registerAccelerometer();
    void remove(engine::RefPtr<engine::EventListener>& listener);

    engine::Node& sprite_;
    TouchBegan touchBegan_;
    Reading reading_;
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    engine::RefPtr<engine::EventListener> touchListener_;
    engine::RefPtr<engine::EventListener> accelerometerListener_;
};
