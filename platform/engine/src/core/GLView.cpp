/*
 * Relates the window frame to the design resolution that content is laid out in. Setting either
 * size recomputes the scale factors, and the view port, the visible area and touch positions are
 * derived from them on demand. Incoming touches are converted from frame to view coordinates and
 * then queued with the Director.
 */
#include "engine/core/GLView.h"

#include "engine/Log.h"
#include "engine/core/Director.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Shared by the whole process rather than kept per view.
GLContextAttrs gContextAttrs;
} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return gContextAttrs;
}

GLView* GLView::create(const std::string& viewName) {
    return createWithFrameSize(viewName, Size(640.f, 960.f));
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    return createWithInit<GLView>([&](GLView& view) {
        view.viewName_ = viewName;
        // Going through the setter also computes the scale.
        view.setFrameSize(frameSize.width, frameSize.height);
        return true;
    });
}

void GLView::setFrameSize(float width, float height) {
    // The negated test also rejects NaN, which compares false with everything. A refused size
    // leaves the old one in place, and updateScale relies on its divisors being non-zero.
    if (!(width > 0.f && height > 0.f)) {
        log("GLView: frame size must be positive, got " + std::to_string(width) + " x " +
            std::to_string(height));
        return;
    }
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.f && height > 0.f)) {
        log("GLView: design resolution must be positive, got " + std::to_string(width) + " x " +
            std::to_string(height));
        return;
    }
    designSize_ = Size(width, height);
    hasDesignSize_ = true;
    policy_ = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    // Until a design size is set the frame stands in for it, which gives a scale of 1 on both
    // axes.
    return hasDesignSize_ ? designSize_ : frameSize_;
}

void GLView::updateScale() {
    const Size design = getDesignResolutionSize();
    scaleX_ = frameSize_.width / design.width;
    scaleY_ = frameSize_.height / design.height;
    // For a 1000 x 600 frame and a 500 x 400 design the raw scales are 2 and 1.5. SHOW_ALL uses
    // 1.5 for both, NO_BORDER uses 2, and other policies keep the two separate.
    if (policy_ == ResolutionPolicy::SHOW_ALL) {
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    } else if (policy_ == ResolutionPolicy::NO_BORDER) {
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    }
}

Rect GLView::getViewPortRect() const {
    const Size design = getDesignResolutionSize();
    const float w = design.width * scaleX_;
    const float h = design.height * scaleY_;
    // In that example SHOW_ALL gives a 750 x 600 port at (125, 0), and NO_BORDER a 1000 x 800 port
    // at (0, -100), which overhangs the frame.
    return {(frameSize_.width - w) / 2.f, (frameSize_.height - h) / 2.f, w, h};
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    }
    return getDesignResolutionSize();
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size design = getDesignResolutionSize();
        const Size visible = getVisibleSize();
        // With NO_BORDER the same example shows 500 x 300 of the 500 x 400 design, so the visible
        // part starts at (0, 50).
        return {(design.width - visible.width) / 2.f, (design.height - visible.height) / 2.f};
    }
    return Vec2::ZERO;
}

Vec2 GLView::frameToView(const Vec2& framePixel) const {
    const Rect viewPort = getViewPortRect();
    // The view port's origin is bottom left; in top-down frame coordinates its top edge lies at
    // frame height - (origin.y + height), which is origin.y again for a centred view port.
    return {(framePixel.x - viewPort.origin.x) / scaleX_, (framePixel.y - viewPort.origin.y) / scaleY_};
}

void GLView::handleTouches(EventTouch::EventCode code, const std::vector<FrameTouch>& touches) const {
    std::vector<Director::ViewTouch> converted;
    converted.reserve(touches.size());
    for (const FrameTouch& t : touches) {
        converted.push_back({t.id, frameToView(t.framePixel)});
    }
    Director::getInstance()->queueTouches(code, converted);
}

} // namespace engine
