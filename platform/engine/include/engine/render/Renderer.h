#pragma once
// The CPU renderer: walks the scene graph and draws it into an RGBA8 frame of the frame size in
// pixels, or into a render texture. One per process (the director's render step calls `render`).
//
// Draw order: that of engine/core/DrawOrderWalk.h, over the visible nodes (a hidden node hides its
// subtree). The notification node is drawn after the running scene, above everything.
//
// Nodes draw through the primitives below from their `draw(Renderer&, nodeToWorld)` override.
// Colours given to the primitives are straight (not premultiplied): tint and opacity; the renderer
// premultiplies them. Geometry is in the node's own points.
#include "engine/Types.h"
#include "engine/render/Image.h"
#include "engine/render/Raster.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;
class Texture2D;

// A node whose children are drawn only inside a rectangle of its own space (the scroll view).
class ClipsChildren {
public:
    virtual ~ClipsChildren() = default;
    // The visible rectangle in the node's own points.
    [[nodiscard]] virtual Rect getChildrenClipRect() const = 0;
};

// One corner of a textured triangle mesh: position in the node's points, texture coordinate as a
// fraction of the picture (0, 0 its top-left corner, 1, 1 its bottom-right).
struct TexturedVertex {
    Vec2 position;
    Vec2 texCoord;
};

class Renderer {
public:
    static Renderer* getInstance();

    // ---- The frame -----------------------------------------------------------------------
    // The frame picture's size in pixels (changing it clears the frame).
    void setFrameSize(int widthInPixels, int heightInPixels);
    // Maps world points (y up) to frame pixels (y up, origin at the bottom left of the frame): the
    // design-resolution transform. The renderer flips y itself.
    void setViewTransform(const AffineTransform& framePixelsFromWorld);
    void setClearColor(const Color4B& straight);
    [[nodiscard]] const Image& getFrame() const { return frame_; }
    [[nodiscard]] const AffineTransform& getViewTransform() const { return view_; }

    // Installs the renderer as the director's render step: each frame it takes the frame size and
    // the design-resolution transform from the director's view (640 x 960 pixels, one per point,
    // without a view) and renders the running scene and the notification node.
    static void installIntoDirector();
    // Takes frame size and view transform from the director's view now (installIntoDirector does
    // this every frame).
    void syncWithDirector();

    // Clears the frame, draws `scene` and then `notificationNode` (either may be null), then runs
    // what waits for a rendered frame (render-texture saves and their call-backs), in the order it
    // was queued.
    void render(Node* scene, Node* notificationNode);

    // Runs `task` at the end of the next `render`, after the frame is drawn. Tasks queued by a task
    // wait for the render after.
    void runAfterNextFrame(std::function<void()> task);
    [[nodiscard]] std::size_t pendingAfterFrameTasks() const { return afterFrame_.size(); }

    // Between tests: drops the tasks waiting for a frame without running them (their call-backs may
    // point into the finished test) and closes render targets left open. The frame is kept.
    void discardPendingWork();

    // ---- Drawing a subtree into the current target -----------------------------------------
    // Draws the node (when visible) with its children into the current target (the frame, or the
    // render texture between its begin() and end()), placed by its own current transform (position,
    // anchor, scale, rotation) as if its parent were the world: its ancestors' transforms are not
    // applied. To draw a child where it stands on screen, move it to its world position first, or
    // pass its parent's node-to-world transform to the second form.
    void visit(Node* node);
    // The same with an explicit parent-to-world transform.
    void visit(Node* node, const AffineTransform& parentToWorld);

    // ---- Targets (render textures use these) -----------------------------------------------
    // Draws go into `image` until the matching popTarget; `pixelsFromWorld` maps world points (y up)
    // to the picture's pixels (y up from its bottom row). The image must outlive the push.
    void pushTarget(Image& image, const AffineTransform& pixelsFromWorld);
    void popTarget();
    [[nodiscard]] Image& currentTarget();

    // ---- Primitives --------------------------------------------------------------------------
    // A textured convex quad: `corners` in the node's points; `texelsFromLocal` maps node points to
    // texel coordinates of the texture's picture (x right, y down from its top-left corner).
    void drawTexturedQuad(const Texture2D& texture, const Vec2 corners[4],
                          const AffineTransform& texelsFromLocal, const AffineTransform& nodeToWorld,
                          const Color4B& colour, const BlendFunc& blend);
    // Textured triangles (three indices each) of a mesh, all with one colour.
    void drawTriangles(const Texture2D& texture, const std::vector<TexturedVertex>& vertices,
                       const std::vector<uint16_t>& indices, const AffineTransform& nodeToWorld,
                       const Color4B& colour, const BlendFunc& blend);
    // A solid convex polygon (3 or more corners in the node's points).
    void fillPolygon(const Vec2* corners, int count, const AffineTransform& nodeToWorld,
                     const Color4B& colour, const BlendFunc& blend = BlendFunc::ALPHA_PREMULTIPLIED);
    void fillRect(const Rect& rect, const AffineTransform& nodeToWorld, const Color4B& colour,
                  const BlendFunc& blend = BlendFunc::ALPHA_PREMULTIPLIED);
    // A line `width` pixels wide (debug drawing).
    void drawLine(const Vec2& from, const Vec2& to, const AffineTransform& nodeToWorld, const Color4B& colour,
                  float width = 1.f);

    // Number of primitives drawn since the last `render` began (for tests and statistics).
    [[nodiscard]] std::size_t getDrawnPrimitiveCount() const { return drawn_; }

private:
    Renderer();

    struct Target {
        Image* image;
        AffineTransform pixelsFromWorld; // y down, ready for the rasteriser
        raster::PixelRect clip;
    };
    struct Command {
        Node* node;
        AffineTransform nodeToWorld;
        raster::PixelRect clip;
    };

    // Appends the visible nodes of the subtree in draw order (before sorting by global z).
    void collect(Node* root, const AffineTransform& parentToWorld, std::vector<Command>& out);
    void execute(std::vector<Command>& commands);
    [[nodiscard]] Target& target() { return targets_.back(); }
    [[nodiscard]] AffineTransform pixelsFromLocal(const AffineTransform& nodeToWorld);
    // The current target, with the frame's clear done first when it is still waiting.
    [[nodiscard]] Image& drawTarget();
    void clearFrameIfPending();
    // True when the quad (frame pixels) holds every pixel centre of the frame and the frame is the
    // unclipped current target.
    [[nodiscard]] bool coversFrame(const Vec2 pixelCorners[4]) const;

    Image frame_;
    AffineTransform view_;
    Color4B clearColour_ = Color4B::BLACK;
    std::vector<Target> targets_;
    std::vector<std::function<void()>> afterFrame_;
    std::size_t drawn_ = 0;
    bool clearPending_ = false;
};

} // namespace engine
