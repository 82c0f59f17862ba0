/*
 * Shows an arrow at a point on the cook and tests whether a carried tool has reached it. A caller
 * picks a Place by the tool's tag, reads the bone's or slot's point, and passes both to show,
 * which sets the rotation and leaves position and visibility to standAt. The hit tests first bring
 * the tool's position into the space of the target's parent, because bounding boxes are measured
 * there. Showing, hiding and hit testing do nothing or answer false until create has made the
 * arrow.
 */
#include "dishes/DishTargetArrow.h"

#include "dishes/DishSceneParts.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/spine/SkeletonAnimation.h"

#include <optional>

engine::Sprite* DishTargetArrow::create(engine::Node* parent, int z, float scale) {
    arrow_ = engine::Sprite::create("common/ui_mapjt_1.png");
    if (arrow_ == nullptr) {
        engine::log("DishTargetArrow: no target arrow picture");
        arrow_ = engine::Sprite::create();
    }
    arrow_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // 100 is also the low end of the blink, so the first fade up starts without a jump.
    arrow_->setOpacity(100);
    if (scale > 0.f) {
        arrow_->setScale(scale);
    }
    arrow_->setVisible(false);
    parent->addChild(arrow_, z);
    startBlinking();
    return arrow_;
}

namespace {

// The carried tool's position in the space of `target`'s parent; nothing when either is not on
// a parent (or there is no target).
std::optional<engine::Vec2> toolPointBeside(const engine::Node* tool, const engine::Node* target) {
    if (target == nullptr || target->getParent() == nullptr || tool->getParent() == nullptr) {
        return std::nullopt;
    }
    // A node's position is given in its parent's space, so the conversion starts from the tool's
    // parent, not from the tool itself.
    return dishes::nodePointIn(tool->getParent(), tool->getPosition(), target->getParent());
}

} // namespace

void DishTargetArrow::startBlinking() {
    if (arrow_ == nullptr) {
        return;
    }
    arrow_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 100))));
}

const DishTargetArrow::Place* DishTargetArrow::placeFor(int tag, const Place* places, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Both ends of the range count, and the first match wins: with ranges 1 to 3 and 3 to 5,
        // tag 3 gets the first. The result points into the caller's array and is valid only as
        // long as that array.
        if (tag >= places[i].firstTag && tag <= places[i].lastTag) {
            return &places[i];
        }
    }
    return nullptr;
}

void DishTargetArrow::show(const Place& place, engine::Vec2 point, const engine::Node* space) {
    if (arrow_ == nullptr) {
        return;
    }
    if (place.turns) {
        arrow_->setRotation(place.rotation);
    }
    standAt(point, space, place.shown);
}

void DishTargetArrow::standAt(engine::Vec2 point, const engine::Node* space, bool shown) {
    if (arrow_ == nullptr) {
        return;
    }
    const engine::Node* parent = arrow_->getParent();
    // A point measured in the parent's own space needs no conversion, and without a parent there
    // is no space to convert to.
    arrow_->setPosition(parent == space || parent == nullptr ? point
                                                             : dishes::nodePointIn(space, point, parent));
    arrow_->setVisible(shown);
}

void DishTargetArrow::hide() {
    if (arrow_ != nullptr) {
        arrow_->setVisible(false);
    }
}

engine::Vec2 DishTargetArrow::bonePoint(engine::spine::SkeletonAnimation* cook, const char* bone,
                                        const char* owner) {
    engine::spine::Bone* found = cook != nullptr ? cook->findBone(bone) : nullptr;
    if (found == nullptr) {
        engine::logFormat("%s: the cook has no bone %s", owner, bone);
        return engine::Vec2(0.f, 0.f);
    }
    return engine::Vec2(found->getWorldX(), found->getWorldY());
}

engine::Vec2 DishTargetArrow::slotBonePoint(engine::spine::SkeletonAnimation* cook, const char* slot,
                                            const char* owner) {
    engine::spine::Slot* found = cook != nullptr ? cook->findSlot(slot) : nullptr;
    if (found == nullptr) {
        engine::logFormat("%s: the cook has no slot %s", owner, slot);
        return engine::Vec2(0.f, 0.f);
    }
    const engine::spine::Bone& hanger = found->getBone();
    return engine::Vec2(hanger.getWorldX(), hanger.getWorldY());
}

bool DishTargetArrow::pointInside(const engine::Node* tool, const engine::Node* target) {
    const std::optional<engine::Vec2> point = toolPointBeside(tool, target);
    // A point exists only when the target does, so testing it first also guards the call on
    // target.
    return point && target->getBoundingBox().containsPoint(*point);
}

bool DishTargetArrow::holdsCentreOf(const engine::Node* tool, WhenHidden whenHidden) const {
    // Hiding the arrow does not move it, so with StillHits its last position still counts.
    if (arrow_ == nullptr || (whenHidden == WhenHidden::Misses && !arrow_->isVisible())) {
        return false;
    }
    return pointInside(tool, arrow_);
}

bool DishTargetArrow::overlaps(const engine::Node* tool, float grow) const {
    // A null arrow gives no point here, so the early return also covers the use of arrow_ below.
    // The tool itself must not be null.
    const std::optional<engine::Vec2> point = toolPointBeside(tool, arrow_);
    if (!point) {
        return false;
    }
    const engine::Size size = tool->getContentSize();
    const float half = grow / 2;
    // A 100 by 80 tool at (200, 150) with grow 0.5 gives a 50 by 40 box whose corner is at (175,
    // 130). The tool's own scale and anchor play no part, so a pulse or pick-up scale does not
    // change the result.
    const engine::Rect box(point->x - half * size.width, point->y - half * size.height, grow * size.width,
                           grow * size.height);
    return box.intersectsRect(arrow_->getBoundingBox());
}
