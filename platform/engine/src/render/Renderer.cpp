/*
 * Draws a node tree into a frame image in memory. On each frame the director's hook matches the
 * frame size and view, then render walks the scene and the notification node into lists of
 * commands, sorts each list by global z and calls the nodes' draw, which comes back through the
 * drawing methods here to the rasteriser. These draw into the top of the target stack, whose
 * bottom entry is the frame and must stay there. The frame is cleared lazily, unless the first
 * picture covers it whole, and queued tasks run once the frame is complete.
 */
#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/DrawOrderWalk.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace engine {
namespace {

// Pixel rows of the rasteriser run downwards; the world's y runs upwards.
AffineTransform flipRows(const AffineTransform& pixelsYUp, int height) {
    // Gives height - y once pixelsYUp is applied: at height 480, y 0 lands on the bottom edge 480
    // and y 480 on the top edge 0.
    return AffineTransform{1.f, 0.f, 0.f, -1.f, 0.f, float(height)}.after(pixelsYUp);
}

// Bounding pixel rectangle of a rectangle of world points, rounded to the pixels whose centres lie
// inside.
raster::PixelRect pixelBounds(const Rect& local, const AffineTransform& pixelsFromLocal) {
    Vec2 low, high;
    // A turned rectangle yields its upright bounding box. Rounding both ends alike makes the upper
    // ones exclusive: 10.2 to 20.7 gives 10 and 21, pixels 10 to 20.
    pixelsFromLocal.applyToRectCorners(local, low, high);
    return {raster::firstPixelFrom(low.x), raster::firstPixelFrom(low.y), raster::firstPixelFrom(high.x),
            raster::firstPixelFrom(high.y)};
}

// The affine map taking three target points to three texel points; false when degenerate.
bool triangleMap(const Vec2 p[3], const Vec2 t[3], AffineTransform& out) {
    Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0];
    // det is twice the signed area of the triangle; near zero its points lie on a line and no
    // inverse exists.
    float det = e1.cross(e2);
    if (std::fabs(det) < 1e-9f) {
        return false;
    }
    // Inverse of [e1 e2] (columns), then the texel edges times it.
    AffineTransform fromBasis{e1.x, e1.y, e2.x, e2.y, p[0].x, p[0].y};
    Vec2 f1 = t[1] - t[0], f2 = t[2] - t[0];
    AffineTransform toTexels{f1.x, f1.y, f2.x, f2.y, t[0].x, t[0].y};
    // fromBasis takes (1,0) to p[1] and toTexels takes (1,0) to t[1], so going back through the
    // first and on through the second maps p[1] to t[1].
    out = toTexels.after(fromBasis.inverted());
    return true;
}

} // namespace

Renderer* Renderer::getInstance() {
    static Renderer renderer;
    return &renderer;
}

Renderer::Renderer() {
    // Gives the target stack its bottom entry at once, so target() is valid before the real size
    // is known.
    setFrameSize(1, 1);
}

void Renderer::installIntoDirector() {
    Director::getInstance()->setRenderHook([](Node* scene, Node* notificationNode) {
        Renderer* renderer = getInstance();
        renderer->syncWithDirector();
        renderer->render(scene, notificationNode);
    });
}

void Renderer::syncWithDirector() {
    Director* director = Director::getInstance();
    int width = 0, height = 0;
    AffineTransform view;
    if (GLView* glView = director->getOpenGLView()) {
        Size frame = glView->getFrameSize();
        width = int(std::lround(frame.width));
        height = int(std::lround(frame.height));
        Rect port = glView->getViewPortRect();
        view = {glView->getScaleX(), 0.f, 0.f, glView->getScaleY(), port.origin.x, port.origin.y};
    } else {
        Size win = director->getWinSize();
        width = int(std::lround(win.width));
        height = int(std::lround(win.height));
    }
    // Resizing allocates a new frame and empties the target stack, so it is done only when the
    // size really changes.
    if (width != frame_.width() || height != frame_.height()) {
        setFrameSize(width, height);
    }
    if (view.a != view_.a || view.b != view_.b || view.c != view_.c || view.d != view_.d ||
        view.tx != view_.tx || view.ty != view_.ty) {
        setViewTransform(view);
    }
}

void Renderer::setFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("renderer: refusing frame size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    frame_ = Image(width, height, packPixel(premultiply(clearColour_)));
    // The flip and the clip both depend on the size, so the bottom entry is rebuilt. Open render
    // targets are dropped too, so this must not run between pushTarget and popTarget.
    targets_.clear();
    targets_.push_back({&frame_, flipRows(view_, height), raster::PixelRect::of(frame_)});
}

void Renderer::setViewTransform(const AffineTransform& view) {
    view_ = view;
    targets_.front().pixelsFromWorld = flipRows(view_, frame_.height());
}

void Renderer::setClearColor(const Color4B& straight) {
    clearColour_ = straight;
}

void Renderer::render(Node* scene, Node* notificationNode) {
    drawn_ = 0;
    if (targets_.size() != 1) {
        log("renderer: a render target was left open; closing it");
        targets_.resize(1);
    }
    // The clear waits for the first draw into the frame: a first picture that covers the whole
    // frame opaque (a background) makes it unnecessary.
    clearPending_ = true;
    std::vector<Command> commands;
    // Each root is sorted and drawn on its own, so the notification node lies above the scene
    // whatever global z the scene's nodes have.
    for (Node* root : {scene, notificationNode}) {
        if (root) {
            commands.clear();
            collect(root, AffineTransform::IDENTITY, commands);
            execute(commands);
        }
    }
    clearFrameIfPending(); // nothing was drawn into the frame
    std::vector<std::function<void()>> tasks;
    // Swapping first lets a task queue another one: it lands in the emptied list and waits for the
    // next frame, and the loop's vector is not changed under it.
    tasks.swap(afterFrame_);
    for (auto& task : tasks) {
        task();
    }
}

void Renderer::runAfterNextFrame(std::function<void()> task) {
    if (task) {
        afterFrame_.push_back(std::move(task));
    }
}

void Renderer::discardPendingWork() {
    afterFrame_.clear();
    if (targets_.size() > 1) {
        targets_.resize(1);
    }
}

void Renderer::visit(Node* node) {
    visit(node, AffineTransform::IDENTITY);
}

// Draws the subtree at once into the current target, as between begin and end of a render texture.
// parentToWorld stands for the ancestors, whose transforms are not read.
void Renderer::visit(Node* node, const AffineTransform& parentToWorld) {
    if (!node) {
        return;
    }
    std::vector<Command> commands;
    collect(node, parentToWorld, commands);
    execute(commands);
}

void Renderer::collect(Node* root, const AffineTransform& parentToWorld, std::vector<Command>& out) {
    // Each visible node with its node-to-world transform and the clip its clipping ancestors leave.
    class Collector : public DrawOrderWalk {
    public:
        Collector(const AffineTransform& pixelsFromWorld, const AffineTransform& parentToWorld,
                  const raster::PixelRect& clip, std::vector<Command>& out)
            : pixelsFromWorld_(pixelsFromWorld), out_(out) {
            levels_.push_back({parentToWorld, clip, clip});
        }

    private:
        struct Level {
            AffineTransform nodeToWorld;
            raster::PixelRect clip;         // the node's own
            raster::PixelRect childrenClip; // what it leaves its children
        };

        // Must push a level exactly when it returns true, to match the pop in leave.
        bool enter(Node* node) override {
            if (!node->isVisible()) {
                return false;
            }
            const Level& parent = levels_.back();
            Level level{parent.nodeToWorld.after(node->getNodeToParentTransform()), parent.childrenClip,
                        parent.childrenClip};
            // A clipping node narrows only what its children get; it is itself drawn under its
            // parent's clip. Nested clips intersect: 0 to 100 and 50 to 150 leave 50 to 100.
            if (auto* clipper = dynamic_cast<const ClipsChildren*>(node)) {
                level.childrenClip = level.clip.intersect(
                    pixelBounds(clipper->getChildrenClipRect(), pixelsFromWorld_.after(level.nodeToWorld)));
            }
            levels_.push_back(level);
            return true;
        }
        void take(Node* node) override {
            const Level& level = levels_.back();
            out_.push_back({node, level.nodeToWorld, level.clip});
        }
        void leave(Node*) override { levels_.pop_back(); }

        // Refers into targets_, so the stack must not change during the walk.
        const AffineTransform& pixelsFromWorld_;
        std::vector<Command>& out_;
        std::vector<Level> levels_;
    };
    Collector collector(target().pixelsFromWorld, parentToWorld, target().clip, out);
    collector.walk(root);
}

void Renderer::execute(std::vector<Command>& commands) {
    DrawOrderWalk::sortByGlobalZ(commands.begin(), commands.end(), [](const Command& c) { return c.node; });
    // Keep every node alive while drawing, in case a draw override touches the graph.
    std::vector<RefPtr<Node>> drawing;
    drawing.reserve(commands.size());
    for (const Command& c : commands) {
        drawing.emplace_back(c.node);
    }
    std::size_t depth = targets_.size();
    // The clip is overwritten for each command and put back at the end, since visit can run
    // execute again from inside a draw.
    raster::PixelRect saved = target().clip;
    for (const Command& c : commands) {
        target().clip = c.clip;
        c.node->draw(*this, c.nodeToWorld);
        if (targets_.size() != depth) {
            log("renderer: a node's draw left a render target open; closing it");
            targets_.resize(depth);
        }
    }
    target().clip = saved;
}

void Renderer::pushTarget(Image& image, const AffineTransform& pixelsFromWorld) {
    // The new target starts with its whole image as clip, whatever the clip below. Only a pointer
    // is stored, so the image must outlive its entry.
    targets_.push_back({&image, flipRows(pixelsFromWorld, image.height()), raster::PixelRect::of(image)});
}

void Renderer::popTarget() {
    if (targets_.size() <= 1) {
        log("renderer: popTarget without pushTarget");
        return;
    }
    targets_.pop_back();
}

Image& Renderer::currentTarget() {
    return drawTarget();
}

Image& Renderer::drawTarget() {
    // The drawing methods fetch their image here, so the pending clear happens before the first
    // pixel lands. Drawing into another target leaves it pending.
    if (target().image == &frame_) {
        clearFrameIfPending();
    }
    return *target().image;
}

void Renderer::clearFrameIfPending() {
    if (clearPending_) {
        clearPending_ = false;
        frame_.fill(packPixel(premultiply(clearColour_)));
    }
}

bool Renderer::coversFrame(const Vec2 pts[4]) const {
    const Target& t = targets_.back();
    if (t.image != &frame_ || t.clip.x0 > 0 || t.clip.y0 > 0 || t.clip.x1 < frame_.width() ||
        t.clip.y1 < frame_.height()) {
        return false;
    }
    // A convex quad holding the centres of the four corner pixels (with a margin, so edge rules
    // never matter) holds every pixel centre of the frame.
    const float w = float(frame_.width()), h = float(frame_.height());
    const Vec2 corners[4] = {{0.5f, 0.5f}, {w - 0.5f, 0.5f}, {w - 0.5f, h - 0.5f}, {0.5f, h - 0.5f}};
    constexpr float kMargin = 0.25f;
    float orientation = 0.f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 edge = pts[(i + 1) % 4] - pts[i];
        const float length = edge.length();
        if (!(length > 0.f)) {
            return false;
        }
        for (const Vec2& c : corners) {
            const float side = edge.cross(c - pts[i]) / length; // signed distance from the edge
            // Corners may run either way round, so the first measured side fixes the sign that all
            // others must share.
            if (orientation == 0.f) {
                orientation = side > 0.f ? 1.f : -1.f;
            }
            // With the quad's left edge at x 0 the corner centre is 0.5 inside and passes; at x
            // 0.3 it is 0.2 and fails, and the frame is simply cleared. Written with a negation so
            // that NaN fails too.
            if (!(side * orientation > kMargin)) {
                return false;
            }
        }
    }
    return true;
}

AffineTransform Renderer::pixelsFromLocal(const AffineTransform& nodeToWorld) {
    return target().pixelsFromWorld.after(nodeToWorld);
}

void Renderer::drawTexturedQuad(const Texture2D& texture, const Vec2 corners[4],
                                const AffineTransform& texelsFromLocal, const AffineTransform& nodeToWorld,
                                const Color4B& colour, const BlendFunc& blend) {
    // Zero alpha adds nothing under this blend, but other blend functions may still change the
    // pixels.
    if (colour.a == 0 && blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        return;
    }
    AffineTransform toPixels = pixelsFromLocal(nodeToWorld);
    Vec2 pts[4];
    for (int i = 0; i < 4; ++i) {
        pts[i] = toPixels.apply(corners[i]);
    }
    // The rasteriser starts from pixels, so the map runs backwards: pixel to local point, then to
    // texel.
    AffineTransform texelsFromPixels = texelsFromLocal.after(toPixels.inverted());
    // An opaque picture drawn opaque covers what lies below: copying gives the same pixels.
    const bool covers = blend == BlendFunc::ALPHA_PREMULTIPLIED && colour.a == 255 && texture.isOpaque();
    // This must come before drawTarget, which would otherwise do the clear.
    if (covers && clearPending_ && coversFrame(pts)) {
        clearPending_ = false; // every pixel of the frame is about to be replaced
    }
    raster::drawTexturedPolygon(drawTarget(), target().clip, pts, 4, texture.getImage(), texelsFromPixels,
                                texture.getSampling(), premultiply(colour),
                                covers ? BlendFunc::DISABLE : blend, texture.getVisibleTexels());
    ++drawn_;
}

void Renderer::drawTriangles(const Texture2D& texture, const std::vector<TexturedVertex>& vertices,
                             const std::vector<uint16_t>& indices, const AffineTransform& nodeToWorld,
                             const Color4B& colour, const BlendFunc& blend) {
    AffineTransform toPixels = pixelsFromLocal(nodeToWorld);
    const float w = float(texture.getPixelsWide()), h = float(texture.getPixelsHigh());
    Color4B modulate = premultiply(colour);
    // Indices left over after the last full triple are ignored: 7 indices make 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 p[3], t[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            uint16_t index = indices[i + std::size_t(k)];
            if (index >= vertices.size()) {
                valid = false;
                break;
            }
            p[k] = toPixels.apply(vertices[index].position);
            t[k] = {vertices[index].texCoord.x * w, vertices[index].texCoord.y * h};
        }
        AffineTransform map;
        if (!valid || !triangleMap(p, t, map)) {
            continue;
        }
        raster::drawTexturedPolygon(drawTarget(), target().clip, p, 3, texture.getImage(), map,
                                    texture.getSampling(), modulate, blend, texture.getVisibleTexels());
        ++drawn_;
    }
}

void Renderer::fillPolygon(const Vec2* corners, int count, const AffineTransform& nodeToWorld,
                           const Color4B& colour, const BlendFunc& blend) {
    if (count < 3) {
        return;
    }
    AffineTransform toPixels = pixelsFromLocal(nodeToWorld);
    std::vector<Vec2> pts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        pts[std::size_t(i)] = toPixels.apply(corners[i]);
    }
    raster::fillPolygon(drawTarget(), target().clip, pts.data(), count, premultiply(colour), blend);
    ++drawn_;
}

void Renderer::fillRect(const Rect& r, const AffineTransform& nodeToWorld, const Color4B& colour,
                        const BlendFunc& blend) {
    // The corners go round the edge; a crossing order would fold the rectangle into a bow tie.
    Vec2 corners[4] = {{r.getMinX(), r.getMinY()},
                       {r.getMaxX(), r.getMinY()},
                       {r.getMaxX(), r.getMaxY()},
                       {r.getMinX(), r.getMaxY()}};
    fillPolygon(corners, 4, nodeToWorld, colour, blend);
}

void Renderer::drawLine(const Vec2& from, const Vec2& to, const AffineTransform& nodeToWorld,
                        const Color4B& colour, float width) {
    AffineTransform toPixels = pixelsFromLocal(nodeToWorld);
    // The ends are mapped to pixels but width is passed on as given, so a scaled node does not
    // change the line's thickness.
    raster::drawLine(drawTarget(), target().clip, toPixels.apply(from), toPixels.apply(to), width,
                     premultiply(colour), BlendFunc::ALPHA_PREMULTIPLIED);
    ++drawn_;
}

} // namespace engine
