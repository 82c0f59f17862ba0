#pragma once
// Timers, per-frame updates and the thread-safe frame-loop queue.
//
// Targets are any Ref (nodes through Node::schedule, or plain objects); the scheduler does not own
// them and does not retain them between frames: a target must unschedule itself before it dies
// (Node does so in its destructor). During a call the target is retained, so a node that removes
// itself inside its own callback lives until the call returns.
//
// Timer rules:
//  - A timer counts the deltas of the frames after the one in which it was created (a timer
//    created between frames belongs to the frame that ran last). So a one-shot with delay 0 fires
//    on the next frame wherever it was scheduled (input, action, update, timer, frame-loop work),
//    and a 0.3 s timer created in frame N fires in frame N + 18 at 60 frames a second.
//  - Timers of a paused target neither fire nor count: a node's timers wait until the node is on
//    the screen, and stop while it is off it (under a pushed scene) or paused.
//  - The first firing comes when the elapsed time reaches the delay (if positive) or else the
//    interval; later ones every interval. A timer fires at most once per frame: a timer shorter
//    than a frame fires once in every frame and builds no backlog (the excess is dropped).
//  - Timers that fire in the same frame fire in the order in which they were created (updating
//    an interval keeps a timer's place).
//  - Repeat counts the firings after the first; REPEAT_FOREVER never ends.
//  - Scheduling a selector or key that is already scheduled for the target only updates its
//    interval (a pending one-shot stays as it is).
//
// Per-frame updates run before the timers, in the order in which the targets registered
// (registering again moves a target to the end).
#include "engine/core/Ref.h"

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- Timers ---------------------------------------------------------------------------
    // Null target or selector: a log line and nothing scheduled.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // Lambda timers keyed by (target, key). `target` only groups timers (pause, unscheduleAll);
    // it may be any pointer, even one that is not a Ref, and is then not retained during calls.
    void schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    [[nodiscard]] bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    [[nodiscard]] bool isScheduled(const std::string& key, const void* target) const;
    // Timers and per-frame update of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // ---- Per-frame updates ----------------------------------------------------------------
    void scheduleUpdate(Ref* target, const Callback& update, bool paused);
    void unscheduleUpdate(const void* target);
    [[nodiscard]] bool isUpdateScheduled(const void* target) const;

    // ---- Pausing ----------------------------------------------------------------------------
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    // ---- Frame-loop queue -------------------------------------------------------------------
    // Thread-safe: queues work for the frame loop, run once, in order, in the frame's queue step.
    // Work queued while the queue runs waits for the next frame.
    void runOnFrameLoop(std::function<void()> work);

    // ---- Frame steps (the director calls these) ---------------------------------------------
    // Marks the start of a frame (before its input is dispatched).
    void beginFrame() { ++frame_; }
    void runUpdates(float dt);
    void runTimers(float dt);
    void runFrameLoopQueue();

    // Drops everything: timers, updates, paused marks and queued work (tests, director reset).
    void reset();

private:
    struct Timer {
        Ref* ref = nullptr; // retained during calls when set
        const void* target = nullptr;
        SEL_SCHEDULE selector = nullptr;
        Callback callback;
        std::string key;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        std::uint64_t createdFrame = 0;
        bool waitingForDelay = false;
        bool alive = true;
    };
    struct Update {
        Ref* ref = nullptr;
        const void* target = nullptr;
        Callback callback;
        bool alive = true;
    };

    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key);
    const Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) const;
    void addTimer(Timer timer, bool paused);
    void fire(const Timer& timer, float elapsed);
    void compact();

    // Deques: callbacks may add entries while a pass holds references to others.
    std::deque<Timer> timers_;
    std::deque<Update> updates_;
    std::unordered_set<const void*> pausedTargets_;
    int passDepth_ = 0;
    std::uint64_t frame_ = 0;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace engine
