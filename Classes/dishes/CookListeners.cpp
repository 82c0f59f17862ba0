#include "dishes/CookListeners.h"

namespace dishes {

void CookListeners::detach() {
    detachCookListeners(cook_);
    cook_ = nullptr;
}

const std::string* CookListeners::currentAnimation(int track) const {
    engine::spine::TrackEntry* entry = cook_ != nullptr ? cook_->getCurrent(track) : nullptr;
    return entry != nullptr ? &entry->getAnimationName() : nullptr;
}

} // namespace dishes
