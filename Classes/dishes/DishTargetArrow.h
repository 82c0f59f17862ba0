#pragma once
// The blinking arrow a make scene shows where the carried tool must go (on a bone of the cook, or
// on the bone a slot hangs from), and the hit test of a carried tool against it. The arrow is owned
// by the node it is added to (the shelf layer or the cook skeleton); this object only points at it
// and never outlives that node's scene. Frame loop only.
#include "engine/Types.h"

#include <array>
#include <cstddef>

namespace engine {
class Node;
class Sprite;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

class DishTargetArrow {
public:
    // Where the arrow stands for the tools tagged firstTag to lastTag: the point of `bone` plus
    // `offset` (skeleton space), turned to `rotation` when `turns` (else its rotation is kept), and
    // shown or left hidden.
    struct Place {
        int firstTag;
        int lastTag;
        const char* bone;
        engine::Vec2 offset;
        bool turns;
        float rotation;
        bool shown;
    };

    // Whether the hit test needs the arrow to be shown.
    enum class WhenHidden { Misses, StillHits };

    // "common/ui_mapjt_1.png" (an empty sprite with a log line when it is missing), anchored at its
    // bottom-left corner, hidden, blinking between opacity 100 and 255 every half second, on `parent`
    // at `z`; scaled to `scale` when that is above 0 (else its scale is left as it is). Replaces the
    // arrow this object pointed at (which stays where it is). Returns the arrow.
    engine::Sprite* create(engine::Node* parent, int z, float scale);

    [[nodiscard]] engine::Sprite* sprite() const { return arrow_; }

    // Restarts the blink from opacity 100 (the actions it ran are left running).
    void startBlinking();

    // The first place whose tag range holds `tag`; null when none does.
    [[nodiscard]] static const Place* placeFor(int tag, const Place* places, std::size_t count);
    template <std::size_t N>
    [[nodiscard]] static const Place* placeFor(int tag, const std::array<Place, N>& places) {
        return placeFor(tag, places.data(), N);
    }

    // Stands the arrow at `place`, with `point` its bone's point plus its offset in `space`'s space.
    void show(const Place& place, engine::Vec2 point, const engine::Node* space);
    // Stands the arrow at `point` of `space`'s space (taken as it is when the arrow is a child of
    // `space`) and shows or hides it. Nothing without an arrow.
    void standAt(engine::Vec2 point, const engine::Node* space, bool shown);
    void hide();

    // Whether the position of `tool` lies in the arrow's bounding box. False without an arrow, for
    // an arrow off the scene graph, and for a hidden one when `whenHidden` is Misses.
    [[nodiscard]] bool holdsCentreOf(const engine::Node* tool, WhenHidden whenHidden) const;
    // Whether the tool's box, its content size times `grow` about its position, meets the arrow's
    // bounding box, shown or not. False without an arrow or for an arrow off the scene graph.
    [[nodiscard]] bool overlaps(const engine::Node* tool, float grow) const;

    // The world position of `bone` in `cook`'s skeleton space, where the places' points are
    // measured; (0, 0) with a log line naming `owner` when there is no cook or no such bone.
    [[nodiscard]] static engine::Vec2 bonePoint(engine::spine::SkeletonAnimation* cook, const char* bone,
                                                const char* owner);
    // The same for the bone the slot `slot` hangs from.
    [[nodiscard]] static engine::Vec2 slotBonePoint(engine::spine::SkeletonAnimation* cook, const char* slot,
                                                    const char* owner);

    // Whether the position of `tool` lies in the bounding box of `target`; false when `target` is
    // null or off the scene graph.
    [[nodiscard]] static bool pointInside(const engine::Node* tool, const engine::Node* target);

private:
    engine::Sprite* arrow_ = nullptr;
};
