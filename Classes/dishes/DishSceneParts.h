#pragma once
// Parts every dish's make scene sets up the same way: the ad strip along the top of the screen,
// the background, the cook standing at her work top, and the cook's four skeleton listeners, which reach the
// make layer and so must be cleared before it goes (the cook lives on in the display scene). Frame loop only;
// every node made here is owned by the parent it is added to.
#include "engine/Types.h"
#include "engine/spine/SkeletonAnimation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Animate;
class Node;
class Sprite;
} // namespace engine

namespace dishes {

// The sprite of `picture`, or an empty sprite standing in for a missing one (the engine logs the
// missing file). Autoreleased; never null.
engine::Sprite* pictureOrEmpty(const char* picture);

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

// ---- Small helpers the steps share --------------------------------------------------------

// The entry at `index` of `list` (a std::vector or an engine::Vector), or `fallback` when the
// index is out of range.
template <class List, class T> [[nodiscard]] T entryOr(const List& list, int index, T fallback) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? static_cast<T>(list.at(static_cast<std::size_t>(index)))
               : fallback;
}

// The index of `item` in `list`; -1 when it is not there.
template <class List, class Item> [[nodiscard]] int indexIn(const List& list, const Item* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.at(i) == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Plays `file` once at pitch 1, pan 0 and gain 1; the effect's id (0 when it did not start).
std::uint32_t playEffectOnce(const char* file);

// An animation showing `pictures` in turn, `delay` seconds each, `loops` times.
engine::Animate* framesAnimation(const std::vector<const char*>& pictures, float delay, unsigned int loops);

// `v` scaled to length 1; (0, 0) for the zero vector.
[[nodiscard]] engine::Vec2 unitVector(engine::Vec2 v);

// `point` in `node`'s space, in `space`'s space.
[[nodiscard]] engine::Vec2 nodePointIn(const engine::Node* node, engine::Vec2 point,
                                       const engine::Node* space);

} // namespace dishes
