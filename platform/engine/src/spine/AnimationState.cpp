/*
 * Plays animations on numbered tracks, each with a current entry and a queue of entries waiting
 * for their delay. update() moves the playheads, promotes queued entries and calls listeners;
 * apply() then poses a skeleton from the resulting times without changing the state. Each change
 * to a new current entry passes through makeCurrent(), which also sets up the crossfade. Listeners
 * may change tracks in the middle of a call, so entries are held by shared pointers and
 * isCurrent() is checked again after listeners have run.
 */
#include "engine/spine/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/spine/Skeleton.h"

namespace engine::spine {

// Counts nested calls into the state (listeners may call back in); entries ended during a call
// are released only when the outermost call returns, so pointers held by callers stay valid.
class AnimationState::CallScope {
public:
    explicit CallScope(AnimationState& state) : state_(state) { ++state_.callDepth_; }
    ~CallScope() {
        // A listener that calls setAnimation() during update() raises the depth from 1 to 2 and
        // back to 1, so nothing is released until update() itself ends.
        if (--state_.callDepth_ == 0) {
            state_.retired_.clear();
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    AnimationState& state_;
};

namespace {

const Animation* findAnimationOrLog(const AnimationStateData& data, std::string_view name) {
    const Animation* animation = data.getSkeletonData().findAnimation(name);
    if (!animation) {
        log("spine: no animation '" + std::string(name) + "'");
    }
    return animation;
}

// Bounds of the loop count of one looping entry (the count a complete listener gets is an int), and
// of the loops one update plays through.
constexpr double kMostLoops = 2147483647.0;
constexpr int64_t kMostLoopsPerUpdate = 1000;

bool checkTrackIndex(int trackIndex) {
    if (trackIndex < 0) {
        log("spine: bad track index " + std::to_string(trackIndex));
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// AnimationStateData

bool AnimationStateData::setMix(std::string_view fromName, std::string_view toName, float duration) {
    // Both names are looked up before the test, so two missing animations are both logged.
    const Animation* from = findAnimationOrLog(*this, fromName);
    const Animation* to = findAnimationOrLog(*this, toName);
    if (!from || !to) {
        return false;
    }
    setMix(*from, *to, duration);
    return true;
}

// The key is the ordered pair of addresses: a mix from A to B says nothing about B to A, and
// lookups must pass the same Animation objects.
void AnimationStateData::setMix(const Animation& from, const Animation& to, float duration) {
    mixes_[{&from, &to}] = duration;
}

float AnimationStateData::getMix(const Animation& from, const Animation& to) const {
    auto it = mixes_.find({&from, &to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

// ---------------------------------------------------------------------------------------------
// Track management

AnimationState::Track* AnimationState::trackAt(int trackIndex, bool create) {
    // Callers must have rejected negative indexes, since -1 would turn into a huge size here.
    auto index = static_cast<size_t>(trackIndex);
    if (index >= tracks_.size()) {
        if (!create) {
            return nullptr;
        }
        // Gaps are filled with empty tracks: asking for index 3 on an empty state creates tracks 0
        // to 3. Each Track is allocated on its own, so a Track pointer survives growth of the
        // vector caused by a listener.
        while (tracks_.size() <= index) {
            tracks_.push_back(std::make_unique<Track>());
        }
    }
    return tracks_[index].get();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<size_t>(trackIndex)]->current.get();
}

// Compares identity, not the animation, so replaying the same animation in a new entry makes the
// old entry no longer current.
bool AnimationState::isCurrent(const std::shared_ptr<TrackEntry>& entry) const {
    return getCurrent(entry->trackIndex_) == entry.get();
}

void AnimationState::retire(std::shared_ptr<TrackEntry> entry) {
    if (entry) {
        retired_.push_back(std::move(entry));
    }
}

TrackEntry* AnimationState::setAnimation(int trackIndex, std::string_view name, bool loop) {
    if (!checkTrackIndex(trackIndex)) {
        return nullptr;
    }
    const Animation* animation = findAnimationOrLog(data_, name);
    return animation ? setAnimation(trackIndex, *animation, loop) : nullptr;
}

// Replaces whatever the track plays at once and drops its queue. A negative index changes nothing
// and returns null.
TrackEntry* AnimationState::setAnimation(int trackIndex, const Animation& animation, bool loop) {
    if (!checkTrackIndex(trackIndex)) {
        return nullptr;
    }
    CallScope scope(*this);
    Track* track = trackAt(trackIndex, true);
    // Queued entries have never started, so they are retired without an end call.
    for (auto& queued : track->queue) {
        retire(std::move(queued));
    }
    track->queue.clear();
    track->idleTime = 0.0;
    auto entry = std::make_shared<TrackEntry>(trackIndex, animation, loop, 0.f);
    TrackEntry* result = entry.get();
    makeCurrent(trackIndex, std::move(entry));
    return result;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, std::string_view name, bool loop, float delay) {
    if (!checkTrackIndex(trackIndex)) {
        return nullptr;
    }
    const Animation* animation = findAnimationOrLog(data_, name);
    return animation ? addAnimation(trackIndex, *animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const Animation& animation, bool loop, float delay) {
    if (!checkTrackIndex(trackIndex)) {
        return nullptr;
    }
    CallScope scope(*this);
    Track* track = trackAt(trackIndex, true);
    // A delay counts from the start of the entry ahead, which is the last queued one or, with an
    // empty queue, the current one.
    const TrackEntry* last = !track->queue.empty() ? track->queue.back().get() : track->current.get();
    // Zero or less means relative to the end of the entry ahead, minus the mix time. With a
    // duration of 2 and a mix of 0.5, a delay of 0 becomes 1.5 and -0.5 becomes 1. The result is
    // kept at 0 or above.
    if (delay <= 0.f) {
        delay =
            last ? std::max(0.f, delay + last->getDuration() - data_.getMix(last->getAnimation(), animation))
                 : 0.f;
    }
    auto entry = std::make_shared<TrackEntry>(trackIndex, animation, loop, delay);
    TrackEntry* result = entry.get();
    // With nothing ahead and no delay, the entry starts during this call. With a delay, it waits
    // in the queue while idleTime counts up from 0.
    if (!last && delay <= 0.f) {
        makeCurrent(trackIndex, std::move(entry));
    } else {
        if (!last) {
            track->idleTime = 0.0;
        }
        track->queue.push_back(std::move(entry));
    }
    return result;
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) {
        return;
    }
    CallScope scope(*this);
    Track* track = tracks_[static_cast<size_t>(trackIndex)].get();
    for (auto& queued : track->queue) {
        retire(std::move(queued));
    }
    track->queue.clear();
    track->idleTime = 0.0;
    // The track is emptied before the end listener runs, so the listener sees no current entry and
    // may start a new one without having it cleared here.
    std::shared_ptr<TrackEntry> old = std::move(track->current);
    track->current.reset();
    if (old) {
        // The entry still fading out got its end call when it was replaced, so it is retired
        // silently.
        retire(old->mixingFrom_);
        old->mixingFrom_.reset();
        retire(old);
        fireEnd(*old);
    }
}

void AnimationState::clearTracks() {
    CallScope scope(*this);
    // The size is read on each pass because an end listener may add tracks, and those are cleared
    // too.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        clearTrack(static_cast<int>(i));
    }
}

// Installs the entry, then fires the end of the old one and the start of the new one, in that
// order. A mix time above 0 keeps the old entry as mixingFrom_ so that apply() can blend;
// otherwise the change is a hard cut.
void AnimationState::makeCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    Track* track = trackAt(trackIndex, true);
    std::shared_ptr<TrackEntry> old = std::move(track->current);
    if (old) {
        entry->mixDuration_ = data_.getMix(old->getAnimation(), entry->getAnimation());
        if (entry->mixDuration_ > 0.f) {
            // Only one entry fades out at a time: the one being replaced.
            retire(std::move(old->mixingFrom_));
            old->mixingFrom_.reset();
            entry->mixingFrom_ = old;
        }
    }
    // Must come before the listeners run: the end listener then finds the new entry through
    // getCurrent() and can replace it.
    track->current = entry;
    if (old) {
        retire(old);
        fireEnd(*old);
    }
    // If the end listener already replaced the entry, its start is not announced.
    if (isCurrent(entry)) {
        fireStart(*entry);
    }
}

// ---------------------------------------------------------------------------------------------
// Listeners. The listener is copied before the call so that it may replace itself.

void AnimationState::fireStart(TrackEntry& entry) {
    // The entry's own listener runs before the state-wide one, which is called even if the first
    // took the entry off its track. The other three functions follow the same order.
    if (StartListener own = entry.onStart_)
        own(entry.trackIndex_);
    if (StartListener all = onStart_)
        all(entry.trackIndex_);
}

void AnimationState::fireEnd(TrackEntry& entry) {
    if (EndListener own = entry.onEnd_)
        own(entry.trackIndex_);
    if (EndListener all = onEnd_)
        all(entry.trackIndex_);
}

void AnimationState::fireComplete(TrackEntry& entry, int loopCount) {
    if (CompleteListener own = entry.onComplete_)
        own(entry.trackIndex_, loopCount);
    if (CompleteListener all = onComplete_)
        all(entry.trackIndex_, loopCount);
}

void AnimationState::fireEvent(TrackEntry& entry, const Event& event) {
    if (EventListener own = entry.onEvent_)
        own(entry.trackIndex_, event);
    if (EventListener all = onEvent_)
        all(entry.trackIndex_, event);
}

// ---------------------------------------------------------------------------------------------
// Advancing

void AnimationState::update(float dt) {
    CallScope scope(*this);
    double scaled = static_cast<double>(dt) * static_cast<double>(timeScale_);
    // Time never runs backwards, and a step that is not a number (or endless) would leave every
    // playhead without a place: both advance nothing.
    if (!std::isfinite(scaled) || scaled < 0.0) {
        scaled = 0.0;
    }
    // Listeners may add tracks meanwhile; those start on the next update.
    size_t count = tracks_.size();
    for (size_t i = 0; i < count; ++i) {
        advanceTrack(static_cast<int>(i), scaled);
    }
}

// Spends dt on one track, possibly across several entries, so a long step loses no time at a
// change. With the current entry at 0.75, the next due at 1.0 and a step of 0.5, the current one
// plays 0.25 and the next starts with the remaining 0.25.
void AnimationState::advanceTrack(int trackIndex, double dt) {
    Track* track = tracks_[static_cast<size_t>(trackIndex)].get();
    double remaining = dt;
    while (true) {
        // This copy keeps the entry alive while its listeners run, even if they replace it.
        std::shared_ptr<TrackEntry> current = track->current;
        if (!current) {
            if (track->queue.empty()) {
                return;
            }
            track->idleTime += remaining;
            std::shared_ptr<TrackEntry> next = track->queue.front();
            if (track->idleTime < next->delay_) {
                return;
            }
            // Time beyond the delay goes to the new entry: 0.25 already idle plus a step of 0.5
            // against a delay of 0.5 leaves 0.25.
            remaining = track->idleTime - next->delay_;
            track->idleTime = 0.0;
            track->queue.pop_front();
            makeCurrent(trackIndex, next);
            if (!isCurrent(next)) {
                return;
            }
            continue;
        }
        std::shared_ptr<TrackEntry> next = track->queue.empty() ? nullptr : track->queue.front();
        // The delay is compared with the playhead and not with the end of the animation, so a
        // looping entry is cut off when the next is due. With an empty queue the current entry
        // stays, even past its duration.
        if (!next || current->time_ + remaining < next->delay_) {
            advanceEntry(current, remaining);
            return;
        }
        // The queued entry takes over within this step: play the current one up to that point.
        double step = std::max(0.0, next->delay_ - current->time_);
        // A listener may have changed the entry or the queue; next is promoted only if it still
        // heads the queue, and otherwise the rest of the step is dropped. The step is 0 when the
        // delay has already passed, which switches at once.
        if (!advanceEntry(current, step) || track->queue.empty() || track->queue.front() != next) {
            return;
        }
        remaining -= step;
        track->queue.pop_front();
        makeCurrent(trackIndex, next);
        if (!isCurrent(next)) {
            return;
        }
    }
}

// Moves the playhead and fires what it passed. Returns false once a listener has made the entry no
// longer current, telling advanceTrack() to stop.
bool AnimationState::advanceEntry(const std::shared_ptr<TrackEntry>& entry, double dt) {
    // The fading-out entry keeps moving so its pose stays alive; it fires nothing.
    if (entry->mixingFrom_) {
        entry->mixingFrom_->time_ += dt;
        entry->mixTime_ += dt;
        // Once the mix time is used up the old entry is let go, and apply() then uses the current
        // one at full weight.
        if (entry->mixTime_ >= entry->mixDuration_) {
            retire(std::move(entry->mixingFrom_));
            entry->mixingFrom_.reset();
        }
    }
    bool first = !entry->updated_;
    double from = entry->time_;
    double to = from + dt;
    entry->time_ = to;
    entry->updated_ = true;

    // Fires every event key and loop end in (from, to] in time order (on the first update keys at
    // time 0 count too); stops as soon as a listener takes the entry off its track.
    const Animation& animation = entry->getAnimation();
    const std::vector<Event>& events = animation.getEvents();
    // The open lower end keeps a key on a step boundary from firing twice: with steps 0 to 0.5 and
    // 0.5 to 1, a key at 0.5 fires in the first only.
    auto inRange = [&](double t) { return (first ? t >= from : t > from) && t <= to; };
    double duration = animation.getDuration();
    // A looping animation without length is played as a single pass, which avoids a division by
    // zero in loopAt.
    bool loop = entry->loop_ && duration > 0.0;
    // Loops are counted, not stepped through: a tiny duration would give billions in one update
    // (or more than an integer holds). Only the last kMostLoopsPerUpdate of them fire their
    // events and completes, and loops after the kMostLoops-th fire nothing.
    auto loopAt = [&](double t) {
        const double n = loop ? std::floor(t / duration) : 0.0;
        return n >= kMostLoops - 1.0 ? kMostLoops - 1.0 : n > 0.0 ? n : 0.0;
    };
    const auto lastLoop = static_cast<int64_t>(loopAt(to));
    const auto firstLoop = std::max(static_cast<int64_t>(loopAt(from)), lastLoop - kMostLoopsPerUpdate + 1);
    // With a duration of 0.5 and a step from 0.25 to 1.25, k runs from 0 to 2. The ends at 0.5 and
    // 1.0 fire completes 1 and 2, while the one at 1.5 lies ahead. A loop's complete comes before
    // the events at time 0 of the next loop.
    for (int64_t k = firstLoop; k <= lastLoop; ++k) {
        double loopStart = static_cast<double>(k) * duration;
        for (const Event& event : events) {
            if (inRange(loopStart + event.time)) {
                fireEvent(*entry, event);
                if (!isCurrent(entry)) {
                    return false;
                }
            }
        }
        double loopEnd = loopStart + duration;
        // A single pass has only k = 0, so it completes once, with count 1, in the update that
        // reaches its duration. With a duration of 0 that is the first update.
        if (inRange(loopEnd) && (loop || k == 0)) {
            fireComplete(*entry, static_cast<int>(k + 1));
            if (!isCurrent(entry)) {
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Posing

void AnimationState::apply(Skeleton& skeleton) const {
    // Tracks are applied in index order, so a higher track works on the pose left by the lower
    // ones.
    for (const auto& track : tracks_) {
        const TrackEntry* current = track->current.get();
        if (!current) {
            continue;
        }
        float alpha = 1.f;
        if (const TrackEntry* from = current->mixingFrom_.get()) {
            // The old entry is applied at full weight and the new one over it with rising alpha:
            // 0.1 into a mix of 0.4 gives 0.25. The division needs no zero check, as makeCurrent()
            // sets mixingFrom_ only for a mix time above 0.
            from->getAnimation().apply(skeleton, static_cast<float>(from->time_), from->loop_, 1.f);
            alpha = std::min(1.f, static_cast<float>(current->mixTime_) / current->mixDuration_);
        }
        current->getAnimation().apply(skeleton, static_cast<float>(current->time_), current->loop_, alpha);
    }
}

} // namespace engine::spine
