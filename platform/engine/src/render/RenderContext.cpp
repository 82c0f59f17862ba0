/*
 * Asks the director on each call; zero, negative or NaN becomes 1.
 */
#include "RenderContext.h"

#include "engine/core/Director.h"

namespace engine::render {

float contentScaleFactor() {
    float f = Director::getInstance()->getContentScaleFactor();
    return f > 0.f ? f : 1.f;
}

} // namespace engine::render
