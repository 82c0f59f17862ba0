#pragma once
// Where a running scene's pictures stand on the window, read from the scene graph, for tests that
// check what a player sees: the sprites that show a picture, a node's box in window points, and
// which way an arrow picture points. Every node is borrowed from the scene, which must outlive
// the call; nothing is changed.
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace cooktest {

// Every node at or below `root`, depth first (parents before children), that `matches`.
inline std::vector<engine::Node*> nodesBelow(engine::Node* root,
                                             const std::function<bool(engine::Node*)>& matches) {
    std::vector<engine::Node*> found;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (matches(node)) {
            found.push_back(node);
        }
        for (engine::Node* child : node->getChildren()) {
            walk(child);
        }
    };
    if (root != nullptr) {
        walk(root);
    }
    return found;
}

// The sprites at or below `root` that show one of `pictures` now (compared by the texture cache's
// texture, so a picture changed with setTexture counts as the new one).
inline std::vector<engine::Sprite*> spritesShowing(engine::Node* root,
                                                   const std::vector<std::string>& pictures) {
    std::vector<engine::Texture2D*> textures;
    for (const std::string& picture : pictures) {
        textures.push_back(engine::TextureCache::getInstance()->addImage(picture));
    }
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* node : nodesBelow(root, [&](engine::Node* n) {
             auto* sprite = dynamic_cast<engine::Sprite*>(n);
             return sprite != nullptr && sprite->getTexture() != nullptr &&
                    std::find(textures.begin(), textures.end(), sprite->getTexture()) != textures.end();
         })) {
        sprites.push_back(static_cast<engine::Sprite*>(node));
    }
    return sprites;
}
// The first sprite at or below `root` showing `picture`; null when none does.
inline engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
    const std::vector<engine::Sprite*> sprites = spritesShowing(root, {picture});
    return sprites.empty() ? nullptr : sprites.front();
}

// The node and all its parents are visible.
inline bool isShown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// The smallest upright box around the node's content box, in window points.
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    engine::Vec2 low, high;
    node->getNodeToWorldTransform().applyToRectCorners(engine::Rect(0.f, 0.f, size.width, size.height), low,
                                                       high);
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}
// The unturned node's box in window points as it would be at `scale` (about its anchor): the room
// a pulsing button takes at the peak of its pulse.
inline engine::Rect worldBoxAtScale(const engine::Node* node, float scale) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPointInPoints();
    const engine::Vec2 low = node->getPosition() - anchor * scale;
    const engine::Vec2 high = low + engine::Vec2(size.width, size.height) * scale;
    const engine::Node* parent = node->getParent();
    const engine::Vec2 a = parent->convertToWorldSpace(low), b = parent->convertToWorldSpace(high);
    return {engine::Vec2(std::min(a.x, b.x), std::min(a.y, b.y)),
            engine::Size(std::fabs(b.x - a.x), std::fabs(b.y - a.y))};
}
// The window in design points.
inline engine::Rect windowBox() {
    return {engine::Vec2(0.f, 0.f), engine::Director::getInstance()->getVisibleSize()};
}
// `inner` lies inside `outer`, give or take `slack` points.
inline bool liesInside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.01f) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}
// The two boxes share more than an edge.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}
inline std::string describe(const engine::Rect& box) {
    return "(" + std::to_string(box.getMinX()) + ", " + std::to_string(box.getMinY()) + ") to (" +
           std::to_string(box.getMaxX()) + ", " + std::to_string(box.getMaxY()) + ")";
}

// Which way an arrow picture (a head on a stem) points, as a unit vector in the picture's own
// points (y up): away from the picture's edge that the stem's end covers, the edge whose outermost
// line of covered pixels is the longest (the head's tip and corners touch the other edges in a
// few pixels). (0, 0) when no edge stands out at twice the next one's length, so the picture is
// no arrow of that kind.
inline engine::Vec2 drawnDirection(const engine::Texture2D& texture) {
    const engine::Image& image = texture.getImage();
    const int w = image.width(), h = image.height();
    const auto covered = [&](int x, int y) { return image.pixelAt(x, y).a >= 128; };
    // The number of covered pixels on the first line from an edge inward that has any.
    const auto edgeRun = [&](bool columns, bool fromEnd) {
        const int lines = columns ? w : h, length = columns ? h : w;
        for (int i = 0; i < lines; ++i) {
            const int line = fromEnd ? lines - 1 - i : i;
            int run = 0;
            for (int j = 0; j < length; ++j) {
                run += (columns ? covered(line, j) : covered(j, line)) ? 1 : 0;
            }
            if (run > 0) {
                return run;
            }
        }
        return 0;
    };
    struct Edge {
        int run;
        engine::Vec2 pointing; // away from the edge
    };
    std::array<Edge, 4> edges{{{edgeRun(true, false), {1.f, 0.f}},
                               {edgeRun(true, true), {-1.f, 0.f}},
                               {edgeRun(false, false), {0.f, -1.f}}, // the top row
                               {edgeRun(false, true), {0.f, 1.f}}}};
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.run > b.run; });
    return edges[0].run >= 2 * std::max(1, edges[1].run) ? edges[0].pointing : engine::Vec2(0.f, 0.f);
}
// Which way the sprite's arrow picture points on the window (its rotation, scales and mirroring
// applied), as a unit vector; (0, 0) when the picture is no arrow.
inline engine::Vec2 directionOnScreen(const engine::Sprite* arrow) {
    const engine::Vec2 drawn = drawnDirection(*arrow->getTexture());
    const engine::Vec2 onScreen = arrow->getNodeToWorldTransform().applyToVector(drawn);
    const float length = std::hypot(onScreen.x, onScreen.y);
    return length > 0.f ? onScreen * (1.f / length) : engine::Vec2(0.f, 0.f);
}

} // namespace cooktest
