#pragma once
// The shaker the player shakes over the bowl. It tells its delegate when the last accelerometer
// reading reaches 1.5 g on any axis (on every frame for as long as that reading stands and the
// accelerometer flag is set), when it is touched (and then bobs twice), and once when no reading
// has been stored 3 s after it was created (the engine counts that time only while the sprite is
// on the screen). While it waits, two bobbing arrows beside it hint at the shake.
//
// A delegate can thus be called several times by one shaker, also once more by the 3 s check
// after a touch on a device that sent no reading: getReportCount() says how many reports the
// shaker has made, the one being delivered included, so a handler can ignore every report after
// the first. The delegate is not owned; the arrows are children of the sprite's parent.
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "template/LMSpriteListeners.h"

class LMShakeAccelerateSprite;

class LMShakeAccelerateSpriteDelegate {
public:
    virtual void startOrResumeShakeOutFlour(LMShakeAccelerateSprite* sprite) = 0;

protected:
    ~LMShakeAccelerateSpriteDelegate() = default;
};

class LMShakeAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kThreshold = 150.f;       // hundredths of g, on each axis
    static constexpr float kAvailabilityDelay = 3.f; // seconds

    // Null when the picture cannot be loaded.
    static LMShakeAccelerateSprite* spriteWithFileName(const char* file);

    LMShakeAccelerateSprite() = default;
    bool init(const char* file);
    using engine::Sprite::init;

    // Touch and accelerometer flags off, readings 0, thresholds 150; switches the per-frame hook
    // on and schedules the availability check once after 3 s.
    virtual void initSprite();
    virtual LMShakeAccelerateSpriteDelegate* getDelegate();
    virtual void setDelegate(LMShakeAccelerateSpriteDelegate* delegate);
    // Touch began of the sprite's listener: inside the content box the shaker stops acting on
    // readings, stops the arrows, bobs and reports. Always answers true; it does not swallow.
    virtual bool touchBeganOnSprite(engine::Touch* touch, engine::Event* event);
    // Stores the reading in hundredths of g while the accelerometer flag is set.
    virtual void didReadAcceleration(engine::Acceleration* acceleration, engine::Event* event);

    // Each flag is stored; on the screen the listener of its kind is registered (the accelerometer
    // one also switches the device's accelerometer on) or removed at once, off the screen on the
    // next entry. At most one listener of each kind is registered.
    void setTouchEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool getAccelerometerStatu() const { return listeners_.isAccelerometerEnabled(); }
    [[nodiscard]] bool isTouchEnabled() const { return listeners_.isTouchEnabled(); }

    // Reports made to the delegate so far (shakes, touches and the availability check), counted
    // before each call, so inside the handler the first report reads 1.
    [[nodiscard]] int getReportCount() const { return reportCount_; }

    // The two bobbing arrows on the parent at z 2 (previous ones are removed first); nothing
    // without a parent. Stop hides them (they stay in the parent).
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    [[nodiscard]] engine::Sprite* getFirstArrow() const { return firstArrow_.get(); }
    [[nodiscard]] engine::Sprite* getSecondArrow() const { return secondArrow_.get(); }

    // The touch's location in the node's space.
    [[nodiscard]] static engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node);
    // (0, 0, content size).
    [[nodiscard]] engine::Rect getRect() const;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    void report();
    void checkAvailability(float dt);
    void bobArrows(float dt);
    void dropArrows();

    LMShakeAccelerateSpriteDelegate* delegate_ = nullptr;
    LMSpriteListeners listeners_{
        *this,
        [this](engine::Touch* touch, engine::Event* event) { return touchBeganOnSprite(touch, event); },
        [this](engine::Acceleration* acceleration, engine::Event* event) {
            didReadAcceleration(acceleration, event);
        }};
    float xReading_ = 0.f;
    float xThreshold_ = kThreshold;
    float yReading_ = 0.f;
    float yThreshold_ = kThreshold;
    float zReading_ = 0.f;
    float zThreshold_ = kThreshold;
    // Held, so a parent that drops them leaves no dangling pointer.
    engine::RefPtr<engine::Sprite> firstArrow_;
    engine::RefPtr<engine::Sprite> secondArrow_;
    engine::Vec2 firstArrowBase_;
    engine::Vec2 secondArrowBase_;
    int bobLimit_ = 30;
    int bob_ = 0;
    bool bobbingDown_ = true;
    int reportCount_ = 0;
};
