/*
 * Keeps the id of the latest effect only, so playing again without stopping first loses hold of
 * the earlier one.
 */
#include "dishes/EffectSlot.h"

#include "dishes/DishSceneParts.h"

#include "engine/services/AudioEngine.h"

namespace dishes {

void EffectSlot::play(const char* file) {
    id_ = playEffectOnce(file);
}

void EffectSlot::stop() {
    engine::AudioEngine::getInstance()->stopEffect(id_);
    if (afterStop_ == AfterStop::Forget) {
        id_ = none_;
    }
}

} // namespace dishes
