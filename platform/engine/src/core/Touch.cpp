/*
 * Keeps a touch's start, previous and current points in view coordinates and converts them through
 * the Director on reading, so the delta is in converted coordinates too. A new touch starts with
 * three equal points and therefore no delta.
 */
#include "engine/core/Touch.h"

#include "engine/core/Director.h"

namespace engine {

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(point_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousPoint_);
}

Vec2 Touch::getStartLocation() const {
    return Director::getInstance()->convertToGL(startPoint_);
}

Vec2 Touch::getDelta() const {
    return getLocation() - getPreviousLocation();
}

void Touch::setTouchInfo(int id, const Vec2& viewPoint) {
    id_ = id;
    point_ = viewPoint;
    previousPoint_ = viewPoint;
    startPoint_ = viewPoint;
}

void Touch::moveTo(const Vec2& viewPoint) {
    previousPoint_ = point_;
    point_ = viewPoint;
}

} // namespace engine
