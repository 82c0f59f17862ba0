/*
 * Turns frame time into a progress value from 0 to 1 and uses it to move, jump, scale, rotate,
 * fade or blink a node, or to drive other actions. step adds up the time and hands the fraction to
 * update, while startWithTarget reads the node's current state, so an action can be started again.
 * Sequence, Spawn and Repeat call update on their children directly, with a fraction worked out
 * for each; RepeatForever steps its child instead. Containers start and stop their children
 * themselves. A call-back may stop the container in mid-update, which shows as a null target_.
 */
#include "engine/core/ActionInterval.h"

#include "engine/Log.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- ActionInterval ----------------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
    // Written as a negated test so that NaN, for which >= is false, is refused too.
    if (!(duration >= 0.f)) {
        log("Action: negative or invalid duration " + std::to_string(duration));
        return false;
    }
    duration_ = duration;
    elapsed_ = 0.0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const {
    // Not done before the first step, so an action of zero duration still gets its one update.
    return !firstTick_ && elapsed_ >= static_cast<double>(duration_);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

// The first step counts no time, whatever dt is: with duration 1 and steps of 0.5, update gets 0,
// 0.5 and 1. elapsed_ may run past the duration, and RepeatForever relies on that surplus.
void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    } else {
        elapsed_ += std::max(0.f, dt);
    }
    const double duration = duration_;
    double t = 1.0;
    if (duration > 0.0 && elapsed_ < duration) {
        t = std::clamp(elapsed_ / duration, 0.0, 1.0);
    }
    update(static_cast<float>(t));
}

// ---- Sequence ----------------------------------------------------------------------------

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    return createFromList(actions.raw());
}

Sequence* Sequence::createFromList(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit<Sequence>([&](Sequence& seq) {
        double total = 0.0;
        for (FiniteTimeAction* a : actions) {
            // Null entries are skipped. Durations 1, 0 and 2 give start times 0, 1 and 1 and a
            // total of 3.
            if (a) {
                seq.actions_.pushBack(a);
                seq.startTimes_.push_back(total);
                total += a->getDuration();
            }
        }
        return seq.initWithDuration(static_cast<float>(total));
    });
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Children before current_ were already stopped by update and later ones have not started. The
    // flag is cleared first so that a nested stop cannot stop the child twice.
    if (current_ < actions_.size() && currentStarted_) {
        currentStarted_ = false;
        actions_.at(current_)->stop();
    }
    ActionInterval::stop();
}

// Finishes, in order, the children whose time has passed, then gives the current one its share.
// With durations 1, 0 and 2, a jump to t = 0.5 means now = 1.5: the first two each start, get
// update(1) and stop, and the third gets 0.25. A child passed over by a long frame thus still has
// its full effect.
void Sequence::update(float t) {
    const double now = t >= 1.f ? static_cast<double>(duration_) : t * static_cast<double>(duration_);
    while (current_ < actions_.size() && target_) {
        RefPtr<FiniteTimeAction> action(actions_.at(current_));
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        const double start = startTimes_[current_];
        const double end = start + action->getDuration();
        // A t of 1 finishes the remaining children even if rounding left now just below end.
        if (t >= 1.f || now >= end) {
            action->update(1.f);
            // A call-back may have stopped this sequence (by removing its node).
            if (!target_) {
                return;
            }
            currentStarted_ = false;
            action->stop();
            ++current_;
            continue;
        }
        const double d = action->getDuration();
        action->update(static_cast<float>(d > 0.0 ? std::clamp((now - start) / d, 0.0, 1.0) : 1.0));
        return;
    }
}

// ---- Spawn -------------------------------------------------------------------------------

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    return createFromList(actions.raw());
}

Spawn* Spawn::createFromList(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit<Spawn>([&](Spawn& spawn) {
        float longest = 0.f;
        for (FiniteTimeAction* a : actions) {
            if (a) {
                spawn.actions_.pushBack(a);
                longest = std::max(longest, a->getDuration());
            }
        }
        return spawn.initWithDuration(longest);
    });
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) {
        a->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_.at(i)->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t >= 1.f ? static_cast<double>(duration_) : t * static_cast<double>(duration_);
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        RefPtr<FiniteTimeAction> action(actions_.at(i));
        const double d = action->getDuration();
        // With children of 1 and 2 seconds, t = 0.75 gives now = 1.5: the first finishes and the
        // second gets 0.75.
        const bool last = t >= 1.f || now >= d;
        action->update(last ? 1.f : static_cast<float>(d > 0.0 ? now / d : 1.0));
        // update may have run a call-back that stopped this spawn, and stop has then dealt with
        // this child already.
        if (last && target_ && !finished_[i]) {
            finished_[i] = true;
            action->stop();
        }
    }
}

// ---- Repeat ------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: null action");
        return nullptr;
    }
    return createWithInit<Repeat>([&](Repeat& repeat) {
        repeat.inner_ = action;
        repeat.times_ = times;
        return repeat.initWithDuration(action->getDuration() * static_cast<float>(times));
    });
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // The inner action is started exactly while completed_ is below times_; stop and update rely
    // on this. With times_ 0 it is never started.
    if (times_ > 0) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (completed_ < times_) {
        completed_ = times_;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0) {
        return;
    }
    // With times_ 3, t = 0.5 gives 1.5 cycles: one run is finished, stopped and started anew, then
    // updated to 0.5. An inner action of zero length does its runs in the first step.
    const double cycles = t >= 1.f ? static_cast<double>(times_) : t * static_cast<double>(times_);
    while (completed_ < times_ && cycles >= completed_ + 1.0) {
        inner_->update(1.f);
        if (!target_) {
            return;
        }
        inner_->stop();
        ++completed_;
        if (completed_ < times_) {
            inner_->startWithTarget(target_);
        }
    }
    if (completed_ < times_) {
        inner_->update(static_cast<float>(cycles - completed_));
    }
}

// ---- RepeatForever -----------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return nullptr;
    }
    return createWithInit<RepeatForever>([&](RepeatForever& repeat) {
        repeat.inner_ = action;
        // step below never clears firstTick_, so ActionInterval::isDone stays false and the zero
        // duration ends nothing.
        return repeat.initWithDuration(0.f);
    });
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) {
        return;
    }
    // Carry the time past the end of this run into the next run.
    const double d = inner_->getDuration();
    // An inner run of 1 second at elapsed 1.25 leaves 0.25 for the next run; at 3.5 the surplus
    // 2.5 is cut to 0.5, so whole runs missed in a long frame are not played.
    double extra = inner_->getElapsed() - d;
    if (d > 0.0 && extra > d) {
        extra = std::fmod(extra, d);
    }
    // Each run ends properly (a blink gets its visibility back) before the next one starts.
    inner_->stop();
    inner_->startWithTarget(target_);
    // This step uses up the first tick, which counts no time; without it the time carried over
    // below would be lost.
    inner_->step(0.f);
    if (extra > 0.0 && target_) {
        inner_->step(static_cast<float>(extra));
    }
}

// ---- DelayTime ---------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return createWithInit<DelayTime>([&](DelayTime& delay) { return delay.initWithDuration(duration); });
}

void DelayTime::update(float /*t*/) {}

// ---- Moves -------------------------------------------------------------------------------

bool MoveBy::initMove(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWithInit<MoveBy>([&](MoveBy& move) { return move.initMove(duration, delta); });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
    end_ = start_ + delta_;
    drift_ = Vec2::ZERO;
}

// Sets an absolute position plus whatever others have added. Moving from (0, 0) by (100, 0), a
// node pushed 10 to the right after t = 0.5 stands at x = 60, gets 70 at t = 0.6 and ends at 110.
// Two moves running on one node therefore add up.
void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    // Others may have moved the node since our last step: keep their change.
    drift_ += target_->getPosition() - previous_;
    // For MoveTo, start_ + delta_ may round off the wanted point, so the last step uses end_.
    Vec2 pos = t >= 1.f ? end_ : start_ + delta_ * t;
    if (drift_ != Vec2::ZERO) {
        pos += drift_;
    }
    target_->setPosition(pos);
    previous_ = pos;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWithInit<MoveTo>([&](MoveTo& move) {
        move.target_position_ = position;
        return move.initMove(duration, Vec2::ZERO);
    });
}

void MoveTo::startWithTarget(Node* target) {
    // Must come first: it sets start_, and it fills end_ from a delta_ that is only worked out
    // below.
    MoveBy::startWithTarget(target);
    delta_ = target_position_ - start_;
    end_ = target_position_;
}

// ---- Jumps -------------------------------------------------------------------------------

bool JumpBy::initJump(float duration, const Vec2& delta, float height, int jumps) {
    if (jumps < 1) {
        log("JumpBy: jumps must be at least 1, got " + std::to_string(jumps));
        return false;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWithInit<JumpBy>(
        [&](JumpBy& jump) { return jump.initJump(duration, delta, height, jumps); });
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
    end_ = start_ + delta_;
    drift_ = Vec2::ZERO;
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    drift_ += target_->getPosition() - previous_;
    Vec2 pos = end_;
    if (t < 1.f) {
        // frac runs from 0 to 1 within each jump, and 4 * frac * (1 - frac) peaks at 1 in the
        // middle. With 2 jumps, t = 0.25 is at full height and t = 0.5 is back on the straight
        // line to the end.
        const float frac = std::fmod(t * static_cast<float>(jumps_), 1.f);
        const float y = height_ * 4.f * frac * (1.f - frac) + delta_.y * t;
        pos = start_ + Vec2(delta_.x * t, y);
    }
    if (drift_ != Vec2::ZERO) {
        pos += drift_;
    }
    target_->setPosition(pos);
    previous_ = pos;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createWithInit<JumpTo>([&](JumpTo& jump) {
        jump.target_position_ = position;
        return jump.initJump(duration, Vec2::ZERO, height, jumps);
    });
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = target_position_ - start_;
    end_ = target_position_;
}

// ---- Scale -------------------------------------------------------------------------------

bool ScaleTo::initScale(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWithInit<ScaleTo>([&](ScaleTo& scale) { return scale.initScale(duration, scaleX, scaleY); });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) {
        return;
    }
    if (t >= 1.f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createWithInit<ScaleBy>([&](ScaleBy& scale) {
        scale.factorX_ = factorX;
        scale.factorY_ = factorY;
        return scale.initScale(duration, 1.f, 1.f);
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Based on the scale at each start, so repeated runs compound: factor 2 from 1.5 ends at 3,
    // and a second run at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ---- Rotate ------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWithInit<RotateTo>([&](RotateTo& rotate) {
        rotate.destination_ = degrees;
        return rotate.initWithDuration(duration);
    });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, so the node
    // turns to 370, which looks the same as 10.
    diff_ = destination_ - start_;
    if (diff_ > 180.f) {
        diff_ -= 360.f;
    }
    if (diff_ < -180.f) {
        diff_ += 360.f;
    }
}

void RotateTo::update(float t) {
    if (target_) {
        target_->setRotation(start_ + diff_ * (t >= 1.f ? 1.f : t));
    }
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWithInit<RotateBy>([&](RotateBy& rotate) {
        rotate.delta_ = degrees;
        return rotate.initWithDuration(duration);
    });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) {
        // Worked out from the start value, so a rotation set by others during the run is
        // overwritten. delta_ is not wrapped: 720 makes two full turns.
        target_->setRotation(start_ + delta_ * (t >= 1.f ? 1.f : t));
    }
}

// ---- Fades -------------------------------------------------------------------------------

bool FadeTo::initFade(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWithInit<FadeTo>([&](FadeTo& fade) { return fade.initFade(duration, opacity); });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) {
        return;
    }
    if (t >= 1.f) {
        target_->setOpacity(to_);
        return;
    }
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    // Rounds to the nearest value: halfway from 0 to 255 is 127.5 and gives 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f))));
}

FadeIn* FadeIn::create(float duration) {
    // Fades from the node's current opacity, not from 0: a node already at 255 shows no change.
    return createWithInit<FadeIn>([&](FadeIn& fade) { return fade.initFade(duration, 255); });
}

FadeOut* FadeOut::create(float duration) {
    return createWithInit<FadeOut>([&](FadeOut& fade) { return fade.initFade(duration, 0); });
}

// ---- Blink -------------------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) {
    if (blinks < 1) {
        log("Blink: blinks must be at least 1, got " + std::to_string(blinks));
        return nullptr;
    }
    return createWithInit<Blink>([&](Blink& blink) {
        blink.blinks_ = blinks;
        return blink.initWithDuration(duration);
    });
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // Comes before the base stop, which clears target_. A blink cut short also gets its earlier
    // visibility back here.
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || t >= 1.f) {
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.f / static_cast<float>(blinks_);
    // With 2 blinks the slice is 0.5: t = 0.1 hides the node and t = 0.3 shows it, whatever its
    // visibility was before the action.
    const float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2.f);
}

} // namespace engine
