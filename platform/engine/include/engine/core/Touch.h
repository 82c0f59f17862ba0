#pragma once
// One finger on the screen. Locations "in view" are design points with the origin at the top left
// and y down (what the platform reports, scaled into the design resolution); getLocation() and its
// kin are GL coordinates: design points, origin bottom left, y up.
#include "engine/Types.h"
#include "engine/core/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    enum class DispatchMode { ALL_AT_ONCE, ONE_BY_ONE };

    Touch() = default;

    [[nodiscard]] int getId() const { return id_; }
    [[nodiscard]] Vec2 getLocationInView() const { return point_; }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return previousPoint_; }
    [[nodiscard]] Vec2 getStartLocationInView() const { return startPoint_; }
    [[nodiscard]] Vec2 getLocation() const;
    [[nodiscard]] Vec2 getPreviousLocation() const;
    [[nodiscard]] Vec2 getStartLocation() const;
    // Location minus previous location, in GL coordinates.
    [[nodiscard]] Vec2 getDelta() const;

    // The dispatcher's side: a new touch starts at `viewPoint`, later moves update it.
    void setTouchInfo(int id, const Vec2& viewPoint);
    void moveTo(const Vec2& viewPoint);

private:
    int id_ = 0;
    Vec2 point_;
    Vec2 previousPoint_;
    Vec2 startPoint_;
};

} // namespace engine
