/*
 * Fades a sprite out through a repeating timer that lowers its opacity and finally removes it.
 */
#include "dishes/VO_Element.h"

#include "engine/Log.h"

#include <cstdint>

namespace {
constexpr float kFadeStep = 0.01f;
}

VO_Element* VO_Element::spriteWithFileName(const char* file) {
    if (file == nullptr) {
        engine::log("VO_Element: no picture name");
        return nullptr;
    }
    VO_Element* element =
        engine::createWithInit<VO_Element>([file](VO_Element& e) { return e.initWithFile(file); });
    if (element == nullptr) {
        engine::logFormat("VO_Element: no picture %s", file);
    }
    return element;
}

void VO_Element::startFadeout() {
    schedule(&VO_Element::reduceOpacity, kFadeStep);
}

void VO_Element::pauseFadeout() {
    unschedule(&VO_Element::reduceOpacity);
}

void VO_Element::reduceOpacity(float) {
    // From 255 it takes 255 ticks to reach 0, and one more to remove the sprite.
    if (getOpacity() > 0) {
        setOpacity(static_cast<std::uint8_t>(getOpacity() - 1));
        return;
    }
    unschedule(&VO_Element::reduceOpacity);
    // Must stay last: the parent may hold the last reference, so the sprite may be gone
    // afterwards.
    removeFromParent();
}
