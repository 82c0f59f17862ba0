#pragma once
// The timeline kinds an animation is made of (internal to the runtime: the JSON reader builds
// them, Animation::apply runs them). Keys are sorted by time; each key's curve shapes the
// segment from it to the next key.
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/spine/Animation.h"

namespace engine::spine {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    // Bezier control points over the segment, time and value both as fractions 0..1.
    float cx1 = 0.f, cy1 = 0.f, cx2 = 1.f, cy2 = 1.f;

    // The fraction of the value change reached at `fraction` of the segment's time.
    [[nodiscard]] float apply(float fraction) const;
};

// Keys with curves; finds the segment for a time.
class CurveTimeline : public Timeline {
public:
    std::vector<float> times;
    std::vector<Curve> curves; // one per key

protected:
    struct Segment {
        size_t key = 0;      // key at or before the time
        float percent = 0.f; // progress toward key + 1 (0 on the last key)
        bool last = false;   // at or after the last key
    };
    // False before the first key.
    [[nodiscard]] bool findSegment(float time, Segment& out) const;
};

class RotateTimeline final : public CurveTimeline {
public:
    int boneIndex = 0;
    std::vector<float> angles; // degrees, added to the setup rotation
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Keys of an (x, y) pair for one bone: translate keys add to the setup position, scale keys
// multiply the setup scale.
class BonePairTimeline : public CurveTimeline {
public:
    int boneIndex = 0;
    std::vector<Vec2> values;

protected:
    // False before the first key.
    [[nodiscard]] bool valueAt(float time, Vec2& out) const;
};

class TranslateTimeline final : public BonePairTimeline {
public:
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ScaleTimeline final : public BonePairTimeline {
public:
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ColorTimeline final : public CurveTimeline {
public:
    int slotIndex = 0;
    std::vector<Color4F> colors;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Stepped: the attachment of the last key at or before the time (empty name: none).
class AttachmentTimeline final : public Timeline {
public:
    int slotIndex = 0;
    std::vector<float> times;
    std::vector<std::string> names;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Stepped: per key the whole draw order as slot indices (empty: the setup order).
class DrawOrderTimeline final : public Timeline {
public:
    std::vector<float> times;
    std::vector<std::vector<int>> orders;
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

} // namespace engine::spine
