#pragma once
// Animations of a skeleton: a set of timelines that pose bones and slots at a given time, and
// the event keys that the animation state fires while the playhead passes them. Animations are
// immutable once loaded and owned by their SkeletonData.
#include <memory>
#include <string>
#include <vector>

namespace engine::spine {

class Skeleton;

// An event defined by the skeleton, with the values that keys inherit when they set none.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// One event key of an animation (and what listeners receive when it fires).
struct Event {
    const EventData* data = nullptr; // owned by the SkeletonData, never null in a loaded key
    float time = 0.f;                // seconds from the animation's start
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;

    [[nodiscard]] const std::string& getName() const { return data->name; }
};

// Poses part of a skeleton at a time. `alpha` 1 sets the keyed values; below 1 blends the
// current pose toward them (cross-fades). Before a timeline's first key it changes nothing.
class Timeline {
public:
    virtual ~Timeline() = default;
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
};

class Animation {
public:
    Animation(std::string name, float duration, std::vector<std::unique_ptr<Timeline>> timelines,
              std::vector<Event> events);

    [[nodiscard]] const std::string& getName() const { return name_; }
    // Seconds: the time of the animation's last key.
    [[nodiscard]] float getDuration() const { return duration_; }
    // Event keys sorted by time.
    [[nodiscard]] const std::vector<Event>& getEvents() const { return events_; }

    // Poses the skeleton at `time` seconds. A looping animation wraps the time by its duration;
    // a non-looping one holds its last pose after the end. Bones and slots that no timeline of
    // this animation keys keep whatever pose they have.
    void apply(Skeleton& skeleton, float time, bool loop, float alpha) const;

private:
    std::string name_;
    float duration_ = 0.f;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    std::vector<Event> events_;
};

} // namespace engine::spine
