/*
 * Shows a rectangle of a texture as a scene node. The static creators that take arguments pass the
 * matching initWith method to createWithInit, and those methods all go through
 * initWithTexture(texture, rect, rotated), which runs init() before it stores anything. Later
 * changes go through setTexture, setSpriteFrame and setTextureRect, which update the texture,
 * rectangle, rotation, trim offset and content size. draw() works out the quad and the texel
 * mapping from that state on each call, so nothing has to be rebuilt after a change.
 */
#include "engine/render/Sprite.h"

#include "RenderContext.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithInit<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("sprite: no texture");
        return false;
    }
    // The texture's content size is in the same units as rect_, so the default rectangle covers
    // the whole picture.
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("sprite: no texture");
        return false;
    }
    if (!init()) {
        return false;
    }
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("sprite: cannot create from " + filename);
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("sprite: cannot create from " + filename);
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: no sprite frame");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) {
        return false;
    }
    // So far the sprite is only as large as the bare rectangle; this call adds the frame's trim
    // offset and resizes the node to the frame's original size.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("sprite: cannot create from frame " + name);
        return false;
    }
    return initWithSpriteFrame(frame);
}

// Null is accepted: the rectangle and content size become zero and draw() returns early. The trim
// offset is cleared because it belonged to the previous frame.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    unflippedOffset_ = Vec2::ZERO;
    Rect whole(Vec2::ZERO, texture ? texture->getContentSize() : Size::ZERO);
    setTextureRect(whole, false, whole.size);
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("sprite: picture " + filename + " not set");
        // The previous picture, rectangle and size stay in place when the file cannot be loaded.
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The content size follows the untrimmed size, not the rectangle, so a trimmed frame takes up the
// same room in the scene as its full picture. The trim offset is not touched here; setTexture and
// setSpriteFrame set it themselves.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: null sprite frame ignored");
        return;
    }
    texture_ = frame->getTexture();
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    // An unknown name gives null, which the overload above ignores, so the sprite keeps showing
    // its current frame.
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) {
        return nullptr;
    }
    // Builds a new frame from the current state on each call, so compare with isFrameDisplayed
    // rather than by pointer. The content size stands in for the original size, as setTextureRect
    // stored it there.
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, unflippedOffset_,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Offset and original size are not compared: two frames that differ only in trimming count as
    // the same.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    // Both factors must be known; otherwise the earlier blend stays in force as a pair.
    if (!raster::isKnownBlendFactor(blend.src) || !raster::isKnownBlendFactor(blend.dst)) {
        log("sprite: unknown blend factors " + std::to_string(blend.src) + ", " + std::to_string(blend.dst));
        return;
    }
    blend_ = blend;
}

Rect Sprite::getQuadRect() const {
    const Size& content = getContentSize();
    // The offset is measured from the centre of the untrimmed area to the centre of the rectangle.
    // With content 100 x 80, rectangle 60 x 40 and offset (5, -3), the quad starts at (5 + 20, -3
    // + 20) = (25, 17).
    return {unflippedOffset_.x + (content.width - rect_.size.width) * 0.5f,
            unflippedOffset_.y + (content.height - rect_.size.height) * 0.5f, rect_.size.width,
            rect_.size.height};
}

AffineTransform Sprite::getTexelsFromLocal() const {
    const float f = render::contentScaleFactor();
    const Vec2 origin = getQuadRect().origin;
    const float left = rect_.origin.x * f, top = rect_.origin.y * f;
    if (rectRotated_) {
        // The sheet stores the rectangle turned a quarter clockwise: local x runs down the picture,
        // local y runs right.
        return {0.f, f, f, 0.f, left - origin.y * f, top - origin.x * f};
    }
    // Local y runs up and picture rows run down, hence the negative scale. With f = 2, a rectangle
    // at (10, 20) of size 30 x 40 and a quad at (5, 6), the quad's top left corner (5, 46) maps to
    // texel (20, 40), the rectangle's own corner.
    return {f, 0.f, 0.f, -f, left - origin.x * f, top + (rect_.size.height + origin.y) * f};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || rect_.size.width <= 0.f || rect_.size.height <= 0.f) {
        return;
    }
    Rect q = getQuadRect();
    // The corners go round the quad from minimum x and y, in local space; nodeToWorld is handed on
    // with them.
    Vec2 corners[4] = {{q.getMinX(), q.getMinY()},
                       {q.getMaxX(), q.getMinY()},
                       {q.getMaxX(), q.getMaxY()},
                       {q.getMinX(), q.getMaxY()}};
    renderer.drawTexturedQuad(*texture_, corners, getTexelsFromLocal(), nodeToWorld,
                              Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

} // namespace engine
