/*
 * Samples keyframes at a given time and writes the result into a skeleton's bones, slots and draw
 * order. Animation::apply wraps the time if looping, then hands it to each timeline in stored
 * order, so a later timeline sees what an earlier one wrote. Curve timelines go through
 * findSegment, which picks the key and an eased percent, and then mix toward the pose by alpha.
 * Attachment and draw order timelines look up a key directly and switch whole values. Before its
 * first key a timeline leaves the skeleton as it is.
 */
#include "Timelines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/spine/Skeleton.h"

namespace engine::spine {
namespace {

// An angle difference brought into [-180, 180), so rotations take the short way round.
float wrapDegrees(float degrees) {
    // 350 becomes -10 and -190 becomes 170; exactly 180 becomes -180.
    return degrees - 360.f * std::floor((degrees + 180.f) / 360.f);
}

// One coordinate of a cubic Bezier whose end points are fixed at 0 and 1: the first end's term
// vanishes and the last is t cubed.
float cubic(float p1, float p2, float t) {
    float u = 1.f - t;
    return 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t;
}

// Index of the last key at or before `time`; -1 before the first key.
long keyAtOrBefore(const std::vector<float>& times, float time) {
    // upper_bound lands past all keys equal to `time`, so with duplicate times the last one wins.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<long>(it - times.begin()) - 1;
}

float blend(float current, float target, float alpha) {
    return alpha >= 1.f ? target : current + (target - current) * alpha;
}

} // namespace

float Curve::apply(float fraction) const {
    switch (kind) {
    case Kind::Linear:
        return fraction;
    case Kind::Stepped:
        // Holds the key's own value for the whole segment; the jump comes when the next key
        // becomes the current one.
        return 0.f;
    case Kind::Bezier:
        break;
    }
    // The curve's x(t) rises from 0 to 1 (control x values are kept in 0..1): bisect for the t
    // whose x is the time fraction, then read y there.
    float lo = 0.f, hi = 1.f;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        if (cubic(cx1, cx2, mid) < fraction) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return cubic(cy1, cy2, 0.5f * (lo + hi));
}

bool CurveTimeline::findSegment(float time, Segment& out) const {
    long key = keyAtOrBefore(times, time);
    // Also taken when there are no keys; `out` is then left untouched.
    if (key < 0) {
        return false;
    }
    out.key = static_cast<size_t>(key);
    if (out.key + 1 >= times.size()) {
        out.last = true;
        out.percent = 0.f;
        return true;
    }
    out.last = false;
    float span = times[out.key + 1] - times[out.key];
    // Keys at 1 and 3 with time 1.5 give 0.25, which the key's curve then reshapes.
    float fraction = span > 0.f ? (time - times[out.key]) / span : 1.f;
    out.percent = curves[out.key].apply(std::clamp(fraction, 0.f, 1.f));
    return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Segment s;
    if (!findSegment(time, s)) {
        return;
    }
    float angle = angles[s.key];
    if (!s.last) {
        // From 170 to -170 the raw difference is -340, wrapped to 20, so halfway gives 180 rather
        // than 0.
        angle += wrapDegrees(angles[s.key + 1] - angle) * s.percent;
    }
    Bone& bone = skeleton.getBones()[static_cast<size_t>(boneIndex)];
    // Built from the setup rotation, not the current one, so applying every frame doesn't
    // accumulate.
    float target = bone.getData().rotation + angle;
    bone.rotation = alpha >= 1.f ? target : bone.rotation + wrapDegrees(target - bone.rotation) * alpha;
}

bool BonePairTimeline::valueAt(float time, Vec2& out) const {
    Segment s;
    if (!findSegment(time, s)) {
        return false;
    }
    out = values[s.key];
    if (!s.last) {
        out += (values[s.key + 1] - out) * s.percent;
    }
    return true;
}

void TranslateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Vec2 v;
    if (!valueAt(time, v)) {
        return;
    }
    Bone& bone = skeleton.getBones()[static_cast<size_t>(boneIndex)];
    bone.x = blend(bone.x, bone.getData().x + v.x, alpha);
    bone.y = blend(bone.y, bone.getData().y + v.y, alpha);
}

void ScaleTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Vec2 v;
    if (!valueAt(time, v)) {
        return;
    }
    Bone& bone = skeleton.getBones()[static_cast<size_t>(boneIndex)];
    bone.scaleX = blend(bone.scaleX, bone.getData().scaleX * v.x, alpha);
    bone.scaleY = blend(bone.scaleY, bone.getData().scaleY * v.y, alpha);
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Segment s;
    if (!findSegment(time, s)) {
        return;
    }
    Color4F c = colors[s.key];
    if (!s.last) {
        // Colour keys are absolute: unlike the bone timelines, nothing is combined with a setup
        // value.
        const Color4F& n = colors[s.key + 1];
        c = {c.r + (n.r - c.r) * s.percent, c.g + (n.g - c.g) * s.percent, c.b + (n.b - c.b) * s.percent,
             c.a + (n.a - c.a) * s.percent};
    }
    Color4F& out = skeleton.getSlots()[static_cast<size_t>(slotIndex)].color;
    out = {blend(out.r, c.r, alpha), blend(out.g, c.g, alpha), blend(out.b, c.b, alpha),
           blend(out.a, c.a, alpha)};
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    long key = keyAtOrBefore(times, time);
    if (key < 0) {
        return;
    }
    const std::string& name = names[static_cast<size_t>(key)];
    Slot& slot = skeleton.getSlots()[static_cast<size_t>(slotIndex)];
    slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slotIndex, name));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float) const {
    long key = keyAtOrBefore(times, time);
    if (key < 0) {
        return;
    }
    const std::vector<int>& order = orders[static_cast<size_t>(key)];
    std::vector<int>& drawOrder = skeleton.getDrawOrder();
    if (order.empty()) {
        // Setup order is slot index order: 0, 1, 2 and so on, over the list's existing length.
        std::iota(drawOrder.begin(), drawOrder.end(), 0);
    } else {
        drawOrder = order;
    }
}

Animation::Animation(std::string name, float duration, std::vector<std::unique_ptr<Timeline>> timelines,
                     std::vector<Event> events)
    : name_(std::move(name)), duration_(duration), timelines_(std::move(timelines)),
      events_(std::move(events)) {}

void Animation::apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    if (loop && duration_ > 0.f) {
        // With a duration of 2, time 5 plays as 1, and exactly 2 plays as 0, the start. The guard
        // above keeps a zero duration out of fmod, which would return NaN.
        time = std::fmod(time, duration_);
    }
    for (const auto& timeline : timelines_) {
        timeline->apply(skeleton, time, alpha);
    }
}

} // namespace engine::spine
