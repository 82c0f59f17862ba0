#pragma once
// Timed actions. ActionInterval turns frame deltas into progress: the first step shows the start
// (elapsed 0), each later step adds the delta to the elapsed time and calls update(t) with
// t = elapsed / duration, and the last step of the action
// always calls update(1) exactly, so a subclass can rely on ending at t = 1. A zero-duration
// action finishes in its first step. Movement actions add up with other changes of the position
// made meanwhile (two moves at once, or a drag during a move), and without such changes they end
// exactly on their target.
//
// Factories return autoreleased actions, or null on bad arguments (with a log line).
#include "engine/core/Action.h"
#include "engine/core/Vector.h"

#include <cstddef>
#include <vector>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    [[nodiscard]] bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    ActionInterval() = default;

    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

namespace detail {
// The argument list of Sequence::create and Spawn::create: actions, with nullptr allowed.
inline FiniteTimeAction* asAction(FiniteTimeAction* action) {
    return action;
}
inline FiniteTimeAction* asAction(std::nullptr_t) {
    return nullptr;
}
template <class... A> std::vector<FiniteTimeAction*> actionList(A... actions) {
    return {asAction(actions)...};
}
} // namespace detail

// Runs actions one after another. Null entries are skipped, so a trailing nullptr (the classic
// end marker) is harmless: Sequence::create(a, b, c, nullptr).
class Sequence : public ActionInterval {
public:
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    template <class... A> static Sequence* create(A... actions) {
        return createFromList(detail::actionList(actions...));
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static Sequence* createFromList(const std::vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> actions_;
    std::vector<double> startTimes_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs actions together; its duration is the longest one's.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    template <class... A> static Spawn* create(A... actions) {
        return createFromList(detail::actionList(actions...));
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static Spawn* createFromList(const std::vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned int times_ = 0;
    unsigned int completed_ = 0;
};

// Runs an action again and again; never done (stop it, or its node's cleanup stops it). Time
// left over when one run ends is carried into the next run.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    [[nodiscard]] bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    RefPtr<ActionInterval> inner_;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    friend struct Construction;
    bool initMove(float duration, const Vec2& delta);

    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
    Vec2 previous_;
    Vec2 drift_; // changes of the position made by others while the move runs
};

// Moves to an absolute position; ends exactly there unless others moved the node meanwhile.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 target_position_;
};

// Jumps: `jumps` parabolic hops of `height` points while travelling `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;
    friend struct Construction;
    bool initJump(float duration, const Vec2& delta, float height, int jumps);

    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 end_;
    Vec2 previous_;
    Vec2 drift_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 target_position_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    friend struct Construction;
    bool initScale(float duration, float scaleX, float scaleY);

    float startX_ = 1.f, startY_ = 1.f;
    float endX_ = 1.f, endY_ = 1.f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1.f, factorY_ = 1.f;
};

// Turns to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float destination_ = 0.f;
    float start_ = 0.f;
    float diff_ = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0.f;
    float start_ = 0.f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    friend struct Construction;
    bool initFade(float duration, uint8_t opacity);

    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

// Turns the node's visibility on and off `blinks` times; when it ends (or is stopped) the node
// gets back the visibility it had when the action started.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
