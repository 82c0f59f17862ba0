#pragma once
// Plays animations on numbered tracks and tells listeners what happens. Each track has a current
// entry and a queue; higher tracks are applied over lower ones. The state is driven by update(dt),
// which advances the playheads and fires listeners, and apply(skeleton), which poses the skeleton.
//
// Listener rules:
// - start(track) fires when an entry becomes current: at once inside setAnimation, or inside the
//   update in which a queued entry takes over. getCurrent(track) already returns the new entry.
// - end(track) fires when an entry stops being current (replaced, or its track cleared).
// - complete(track, loopCount) fires when the current entry's playhead reaches the animation's end:
//   once for a non-looping entry (loopCount 1), and at every loop end of a looping one (loopCount
//   counts the loops done). Inside it getCurrent(track) returns the entry that completed. A
//   non-looping entry that has completed stays current and holds its last pose.
// - event(track, event) fires once each time the playhead passes an event key (an entry's first
//   update includes the keys at time 0).
// Only the current entry of a track fires complete and event; an entry being cross-faded out
// contributes its pose only. So a one-shot entry that a queued entry replaces before its end (a
// delay <= 0 with a mix starts the next one mix seconds early) ends without a complete, and a
// complete listener always finds the entry that completed through getCurrent. Every listener may call any
// function of the state, update included. The entry's own listener is called first, then the state's.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/spine/Animation.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

using StartListener = std::function<void(int trackIndex)>;
using EndListener = std::function<void(int trackIndex)>;
using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
using EventListener = std::function<void(int trackIndex, const Event& event)>;

// Cross-fade durations between pairs of animations of one skeleton.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Unknown animation names: logs, changes nothing, returns false.
    bool setMix(std::string_view fromName, std::string_view toName, float duration);
    void setMix(const Animation& from, const Animation& to, float duration);
    // Seconds used for pairs without their own mix (0 at creation: no cross-fade).
    void setDefaultMix(float duration) { defaultMix_ = duration; }
    [[nodiscard]] float getDefaultMix() const { return defaultMix_; }
    [[nodiscard]] float getMix(const Animation& from, const Animation& to) const;
    [[nodiscard]] const SkeletonData& getSkeletonData() const { return *data_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    float defaultMix_ = 0.f;
};

// One animation on a track. Entries are owned by the state; a pointer stays valid while the
// entry is current or queued, and until the end of the outermost state call that ended it.
class TrackEntry {
public:
    TrackEntry(int trackIndex, const Animation& animation, bool loop, float delay)
        : trackIndex_(trackIndex), animation_(&animation), loop_(loop), delay_(delay) {}

    [[nodiscard]] int getTrackIndex() const { return trackIndex_; }
    [[nodiscard]] const Animation& getAnimation() const { return *animation_; }
    [[nodiscard]] const std::string& getAnimationName() const { return animation_->getName(); }
    [[nodiscard]] float getDuration() const { return animation_->getDuration(); }
    [[nodiscard]] bool isLooping() const { return loop_; }
    // Seconds of the previous entry's time after which this queued entry takes over.
    [[nodiscard]] float getDelay() const { return delay_; }
    // Seconds played since the entry became current (time scale applied; does not wrap).
    [[nodiscard]] float getTrackTime() const { return static_cast<float>(time_); }
    // Cross-fade from the entry it replaced, in seconds (0: none).
    [[nodiscard]] float getMixDuration() const { return mixDuration_; }

    void setStartListener(StartListener l) { onStart_ = std::move(l); }
    void setEndListener(EndListener l) { onEnd_ = std::move(l); }
    void setCompleteListener(CompleteListener l) { onComplete_ = std::move(l); }
    void setEventListener(EventListener l) { onEvent_ = std::move(l); }

private:
    friend class AnimationState;

    int trackIndex_;
    const Animation* animation_;
    bool loop_;
    float delay_;
    double time_ = 0.0;
    bool updated_ = false; // false until the first update: keys at time 0 are still to fire
    std::shared_ptr<TrackEntry> mixingFrom_;
    double mixTime_ = 0.0;
    float mixDuration_ = 0.f;
    StartListener onStart_;
    EndListener onEnd_;
    CompleteListener onComplete_;
    EventListener onEvent_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] AnimationStateData& getData() { return data_; }
    [[nodiscard]] const AnimationStateData& getData() const { return data_; }

    // Makes the animation the track's current entry at once, dropping the track's queue; the
    // entry it replaces cross-fades out over the pair's mix. Unknown name or negative track:
    // logs, changes nothing, returns null.
    TrackEntry* setAnimation(int trackIndex, std::string_view name, bool loop);
    TrackEntry* setAnimation(int trackIndex, const Animation& animation, bool loop);
    // Queues the animation after the track's last entry. A delay > 0 counts seconds of the
    // previous entry's time; a delay <= 0 is added to the previous animation's duration minus the
    // pair's mix (so the cross-fade ends when it ends). On an empty track the delay counts from
    // now. Unknown name or negative track: logs, changes nothing, returns null.
    TrackEntry* addAnimation(int trackIndex, std::string_view name, bool loop, float delay);
    TrackEntry* addAnimation(int trackIndex, const Animation& animation, bool loop, float delay);
    // Ends the track's current entry and drops its queue. The skeleton keeps its pose.
    void clearTrack(int trackIndex);
    void clearTracks();
    // The track's current entry, or null.
    [[nodiscard]] TrackEntry* getCurrent(int trackIndex) const;

    // Advances every track by dt seconds times the time scale and fires listeners.
    void update(float dt);
    // Poses the skeleton from the current entries, track 0 first (does not update world
    // transforms).
    void apply(Skeleton& skeleton) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    [[nodiscard]] float getTimeScale() const { return timeScale_; }

    void setStartListener(StartListener l) { onStart_ = std::move(l); }
    void setEndListener(EndListener l) { onEnd_ = std::move(l); }
    void setCompleteListener(CompleteListener l) { onComplete_ = std::move(l); }
    void setEventListener(EventListener l) { onEvent_ = std::move(l); }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        double idleTime = 0.0; // time spent empty while a queued entry waits
    };
    class CallScope;

    Track* trackAt(int trackIndex, bool create);
    void advanceTrack(int trackIndex, double dt);
    // Moves the entry's playhead by dt and fires its keys and loop ends; false when a listener
    // replaced or cleared the entry meanwhile.
    bool advanceEntry(const std::shared_ptr<TrackEntry>& entry, double dt);
    void makeCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry);
    bool isCurrent(const std::shared_ptr<TrackEntry>& entry) const;
    void retire(std::shared_ptr<TrackEntry> entry);

    void fireStart(TrackEntry& entry);
    void fireEnd(TrackEntry& entry);
    void fireComplete(TrackEntry& entry, int loopCount);
    void fireEvent(TrackEntry& entry, const Event& event);

    AnimationStateData data_;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> retired_;
    int callDepth_ = 0;
    float timeScale_ = 1.f;
    StartListener onStart_;
    EndListener onEnd_;
    CompleteListener onComplete_;
    EventListener onEvent_;
};

} // namespace engine::spine
