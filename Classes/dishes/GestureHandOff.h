#pragma once
// The hand-off of a carried tool to its tilt-to-pour or shake sprite, which the cake, the milk shake
// and the donut share: when the tool hits its target the dish places the gesture sprite, hidden and
// deaf, where the tool is being carried; when the tool arrives the sprite takes its place, hinting and
// listening; its report stops it; when the stream has run the sprite goes. Also the stream that
// falls from a pouring or shaking tool, and the shaker's bounce.
//
// The gesture sprite is owned by the layer it is added to; this object only points at it and
// forgets it in remove and forget. The delegate given to place must outlive the sprite. Frame loop
// only.
#include "engine/Types.h"

#include <type_traits>
#include <vector>

class LMPourOutAccelerateSprite;
class LMPourOutAccelerateSpriteDelegate;
class LMShakeAccelerateSprite;
class LMShakeAccelerateSpriteDelegate;

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

namespace dishes {

// Gesture is LMPourOutAccelerateSprite (a pour, turning from 0 to -120 degrees) or
// LMShakeAccelerateSprite (a shake).
template <class Gesture> class GestureHandOff {
public:
    using Delegate = std::conditional_t<std::is_same_v<Gesture, LMPourOutAccelerateSprite>,
                                        LMPourOutAccelerateSpriteDelegate, LMShakeAccelerateSpriteDelegate>;

    // A new gesture sprite from `picture` on `layer` at `z`, at `spot`, hidden, its touch and
    // accelerometer off, reporting to `delegate`; a shake's first report is still to come. False
    // (nothing placed, with a log line naming `owner`) when the picture is missing.
    bool place(const char* picture, Delegate* delegate, engine::Node* layer, int z, engine::Vec2 spot,
               const char* owner);
    // The carried tool has arrived: the gesture sprite shows, starts its hint, listens to the
    // accelerometer and to touches, and `tool` hides. False (the tool untouched) without a sprite.
    bool wake(engine::Node* tool);
    // A report of `sprite`: it stops listening and hinting. True when it is the placed sprite and,
    // for a shake, its first report; a shaker can report again (its 3 s check), which must not run
    // the shake twice.
    bool takeReport(Gesture* sprite);
    // Removes the gesture sprite from its layer and forgets it; nothing without one.
    void remove();
    // Forgets the sprite and leaves it where it is.
    void forget() { sprite_ = nullptr; }

    [[nodiscard]] Gesture* sprite() const { return sprite_; }

private:
    Gesture* sprite_ = nullptr;
    bool reported_ = false;
};

extern template class GestureHandOff<LMPourOutAccelerateSprite>;
extern template class GestureHandOff<LMShakeAccelerateSprite>;

using PourHandOff = GestureHandOff<LMPourOutAccelerateSprite>;
using ShakeHandOff = GestureHandOff<LMShakeAccelerateSprite>;

// A falling stream: a sprite showing `picture` (an empty sprite when it is missing) on `parent` at
// `z`, at `position` with `anchor`, turned `rotation` degrees, playing `frames` `delay` seconds each,
// `loops` times, then running `then` (may be null). Never null.
engine::Sprite* startStream(const char* picture, engine::Node* parent, int z, engine::Vec2 position,
                            engine::Vec2 anchor, const std::vector<const char*>& frames, float delay,
                            unsigned int loops, engine::FiniteTimeAction* then, float rotation = 0.f);

// Three bounces of a shaker: up 50 points in 0.2 s and down again, `eachBounce` (may be null) after
// each.
engine::FiniteTimeAction* shakerBounces(engine::FiniteTimeAction* eachBounce);

} // namespace dishes
