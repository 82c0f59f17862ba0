#pragma once
// The view the game draws into: its frame size in pixels and the design resolution that maps the
// frame to the design points every layout uses. Headless there is no window; the desktop host
// shows the frame. Touches reported in frame pixels go through the view into the director's
// input queue.
#include "engine/Types.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

enum class ResolutionPolicy {
    // The whole design area is visible with its aspect ratio kept (bands where the ratios differ).
    SHOW_ALL,
    // The design area is stretched to the frame.
    EXACT_FIT,
    // The frame is covered with the aspect ratio kept; parts of the design area are cut off.
    NO_BORDER,
};

// The bits per channel, depth and stencil the game asks of the GL surface before the view is
// made. The software renderer draws 8-bit RGBA whatever is asked, so the request is only kept
// (and read back by hosts and tests).
struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
};

class GLView : public Ref {
public:
    // The process's surface request; the defaults above until the game sets one. Frame loop.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    [[nodiscard]] static GLContextAttrs getGLContextAttrs();

    // A view with a 640 x 960 frame (a phone in portrait) and no design resolution yet.
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);

    [[nodiscard]] const std::string& getViewName() const { return viewName_; }

    // Frame size in pixels. Sizes with a side <= 0 are refused with a log line.
    void setFrameSize(float width, float height);
    [[nodiscard]] const Size& getFrameSize() const { return frameSize_; }

    // Sets the design resolution (points) and policy; without one the design size is the frame
    // size. Sizes with a side <= 0 are refused with a log line.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const;
    [[nodiscard]] ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Pixels per design point on each axis, and the frame rectangle (pixels, origin bottom left)
    // the design area is drawn into.
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    [[nodiscard]] Rect getViewPortRect() const;
    // The part of the design area that is visible, in design points.
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;

    // Frame pixel (origin top left, y down) to design view point (origin top left, y down).
    [[nodiscard]] Vec2 frameToView(const Vec2& framePixel) const;

    struct FrameTouch {
        int id;
        Vec2 framePixel; // origin top left, y down
    };
    // Queues a touch event reported in frame pixels; delivered at the start of the next frame.
    void handleTouches(EventTouch::EventCode code, const std::vector<FrameTouch>& touches) const;

    [[nodiscard]] bool isOpenGLReady() const { return true; }

private:
    GLView() = default;
    friend struct Construction;
    void updateScale();

    std::string viewName_;
    Size frameSize_{640.f, 960.f};
    Size designSize_;
    bool hasDesignSize_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
};

} // namespace engine
