#pragma once
// Parts every dish's make scene sets up the same way: the ad strip along the top of the screen,
// the background, the cook standing at her work top, and the cook's four skeleton listeners, which reach the
// make layer and so must be cleared before it goes (the cook lives on in the display scene). Frame loop only;
// every node made here is owned by the parent it is added to.
#include "engine/Types.h"
#include "engine/spine/SkeletonAnimation.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace dishes {

// "common/ui_ad.png" anchored at its top-left corner to the top-left of the screen, stretched to
// the screen's width, on `adLayer` at `z`. Null (nothing added) when the picture is missing.
engine::Sprite* addAdStrip(engine::Node* adLayer, engine::Size screen, int z = 0);

// The strip's height in points; 0 for a null strip.
[[nodiscard]] float stripHeight(const engine::Sprite* strip);

// `picture` centred on the screen and stretched to cover it, on `layer` at `z`. Null (nothing
// added) when the picture is missing.
engine::Sprite* addScreenBackground(const char* picture, engine::Node* layer, engine::Size screen, int z);

// The cook skeleton loaded from `json` and `atlas` at `scale`, placed at `position` on `parent`
// at `z`, looping `idleAnimation` on track 0 in real time and posed at once. Null (with the
// skeleton's log line, nothing added) when her files do not load.
engine::spine::SkeletonAnimation* standCook(const char* json, const char* atlas, float scale,
                                            engine::Node* parent, engine::Vec2 position, int z,
                                            const char* idleAnimation);

// Sets the cook's start, end, complete and event listeners to call those members of `dish`,
// which must outlive them (clear them with detachCookListeners).
template <class Dish>
void attachCookListeners(engine::spine::SkeletonAnimation* cook, Dish* dish, void (Dish::*start)(int),
                         void (Dish::*end)(int), void (Dish::*complete)(int, int),
                         void (Dish::*event)(int, const engine::spine::Event&)) {
    cook->setStartListener([dish, start](int track) { (dish->*start)(track); });
    cook->setEndListener([dish, end](int track) { (dish->*end)(track); });
    cook->setCompleteListener(
        [dish, complete](int track, int loopCount) { (dish->*complete)(track, loopCount); });
    cook->setEventListener(
        [dish, event](int track, const engine::spine::Event& fired) { (dish->*event)(track, fired); });
}

// Clears the four listeners; a null cook is ignored.
void detachCookListeners(engine::spine::SkeletonAnimation* cook);

} // namespace dishes
