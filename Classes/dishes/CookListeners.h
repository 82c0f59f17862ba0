#pragma once
// The cook skeleton's four listeners (start, end, animation complete, event) bound to members of the
// dish that makes her, for as long as this object lives: the cook may live on in the display scene,
// so her listeners must not reach the dish once it goes. Also the lookup each dish's step machine
// starts with: the row of its table that answers the animation now current on a track.
//
// The cook is borrowed: the dish declares this object after its handle on her, so that it is cleared
// first. The dish must outlive the listeners (it does, as their owner). Frame loop only.
#include "dishes/DishSceneParts.h"
#include "engine/spine/SkeletonAnimation.h"

#include <cstddef>
#include <string>

namespace dishes {

class CookListeners {
public:
    CookListeners() = default;
    CookListeners(const CookListeners&) = delete;
    CookListeners& operator=(const CookListeners&) = delete;
    ~CookListeners() { detach(); }

    // Binds the cook's four listeners to those members of `dish`; a null cook is ignored.
    template <class Dish>
    void attach(engine::spine::SkeletonAnimation* cook, Dish* dish, void (Dish::*start)(int),
                void (Dish::*end)(int), void (Dish::*complete)(int, int),
                void (Dish::*event)(int, const engine::spine::Event&)) {
        detach();
        cook_ = cook;
        if (cook_ != nullptr) {
            attachCookListeners(cook_, dish, start, end, complete, event);
        }
    }
    // Clears the four listeners; nothing when none are bound.
    void detach();

    // The name of the animation current on the cook's `track`; null when the track is empty or no
    // cook is bound.
    [[nodiscard]] const std::string* currentAnimation(int track) const;

    // The first row of `rules` whose `animation` names the animation current on `track`; null when
    // none does or the track is empty.
    template <class Rule, std::size_t N>
    [[nodiscard]] const Rule* findRule(int track, const Rule (&rules)[N]) const {
        const std::string* name = currentAnimation(track);
        if (name == nullptr) {
            return nullptr;
        }
        for (const Rule& rule : rules) {
            if (*name == rule.animation) {
                return &rule;
            }
        }
        return nullptr;
    }

private:
    engine::spine::SkeletonAnimation* cook_ = nullptr;
};

} // namespace dishes
