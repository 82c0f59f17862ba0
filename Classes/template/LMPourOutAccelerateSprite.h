#pragma once
// The container the player empties into a bowl or pan (flour bag, water jug, milk carton, oil
// bottle). It turns step by step as the device is tilted to the left, or by itself after a touch
// on it, and tells its delegate the angle after every reading it acts on and, once, when pouring
// is to start. While it waits, a rocking arrow beside it hints at the tilt.
//
// Angles are the node's rotation in degrees, clockwise positive, so pouring to the left runs
// through negative angles from the maximum down to the minimum. The delegate is not owned; the
// hint arrow is a child of the sprite's parent while it is shown.
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "template/LMSpriteListeners.h"

class LMPourOutAccelerateSprite;

// How the sprite turns: by tilting, or by itself after a touch.
enum PourOutModeEnum : int {
    kPourOutModeAccelerometer = 0,
    kPourOutModeTouch = 1,
};

// Only the default orientation acts on readings; other values may be stored.
enum PourOutOrientationEnum : int {
    kPourOutOrientationDefault = 0,
};

class LMPourOutAccelerateSpriteDelegate {
public:
    // After every reading the sprite acted on, with its rotation after that reading's step.
    virtual void didCheckPourOutSpriteAngle(float angle) = 0;
    // Once, when pouring is to start; the sprite has switched its touch and accelerometer off.
    virtual void startPourOut(LMPourOutAccelerateSprite* sprite) = 0;

protected:
    ~LMPourOutAccelerateSpriteDelegate() = default;
};

class LMPourOutAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kDefaultStep = 2.f;      // degrees turned per reading
    static constexpr float kDeadBand = 20.f;        // degrees a new target must differ by
    static constexpr float kDegreesPerG = 300.f;    // reading x to angle
    static constexpr float kTouchTurnSpeed = 100.f; // degrees per second of the automatic turn

    // Null when the picture cannot be loaded.
    static LMPourOutAccelerateSprite* spriteWithFileName(const char* file);

    LMPourOutAccelerateSprite() = default;
    bool init(const char* file);
    using engine::Sprite::init;

    // Defaults (touch and accelerometer on, mode 0, range and target 0, step 2); switches the
    // device's accelerometer on at the director's frame interval.
    virtual void initSprite();
    virtual LMPourOutAccelerateSpriteDelegate* getDelegate();
    virtual void setDelegate(LMPourOutAccelerateSpriteDelegate* delegate);
    // Touch began of the sprite's listener: inside the content box the automatic turn starts.
    // Always answers true; the listener does not swallow.
    virtual bool touchBeganOnSprite(engine::Touch* touch, engine::Event* event);
    virtual void didReadAcceleration(engine::Acceleration* acceleration);

    // With the default orientation: the rotation becomes `start`, the range is stored; the target
    // stays. With another orientation nothing changes.
    void setPourOutAngleRange(float start, float minimum, float maximum);
    // Each flag is stored; on the screen the listener of its kind is registered or removed at once,
    // off the screen on the next entry. At most one listener of each kind is registered.
    void setTouchEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool getAccelerometerStatu() const { return listeners_.isAccelerometerEnabled(); }
    [[nodiscard]] bool isTouchEnabled() const { return listeners_.isTouchEnabled(); }
    // Touch mode switches touch and accelerometer off; accelerometer mode sets the accelerometer
    // flag and clears the touch flag without touching the listeners; other values are stored only.
    void setSpritePourOutMode(PourOutModeEnum mode);
    [[nodiscard]] PourOutModeEnum getSpritePourOutMode() const { return mode_; }
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }

    // The rocking tilt-hint arrow beside the sprite, on its parent at z 15 (a previous arrow is
    // removed first); nothing without a parent. Stop removes it.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    [[nodiscard]] engine::Sprite* getTipArrow() const { return tipArrow_.get(); }

    // End of the automatic turn: tells the delegate to pour.
    void startSpritePourOutInTouchCallFunc();
    // Removes the node from its parent with clean-up.
    void tipSpriteRemoveCallFunc(engine::Node* node);

    // The touch's location in the node's space.
    [[nodiscard]] static engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node);
    // (0, 0, content size).
    [[nodiscard]] engine::Rect getRect() const;

    void onEnter() override;
    void onExit() override;

private:
    void swingTipArrow(float dt);
    [[nodiscard]] bool isTiltActive() const;
    void stepTowardsTarget();

    LMPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Sprite> tipArrow_; // held, so a parent that drops it leaves no dangling pointer
    LMSpriteListeners listeners_{
        *this,
        [this](engine::Touch* touch, engine::Event* event) { return touchBeganOnSprite(touch, event); },
        [this](engine::Acceleration* acceleration, engine::Event*) { didReadAcceleration(acceleration); }};
    PourOutOrientationEnum orientation_ = kPourOutOrientationDefault;
    PourOutModeEnum mode_ = kPourOutModeAccelerometer;
    float minimumAngle_ = 0.f;
    float maximumAngle_ = 0.f;
    float targetAngle_ = 0.f;
    float step_ = kDefaultStep;
    float deadBand_ = kDeadBand;
    int swingLimit_ = 40;
    int swing_ = 0;
    bool swingingOut_ = true;
};
