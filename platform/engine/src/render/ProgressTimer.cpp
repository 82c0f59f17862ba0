#include "engine/render/ProgressTimer.h"

#include "engine/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWithInit<ProgressTimer>([&](ProgressTimer& p) { return p.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("progress timer: no sprite");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& m) {
    midpoint_ = {std::clamp(m.x, 0.f, 1.f), std::clamp(m.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& r) {
    rate_ = {std::clamp(r.x, 0.f, 1.f), std::clamp(r.y, 0.f, 1.f)};
}

Rect ProgressTimer::getVisibleFraction() const {
    float alpha = percentage_ / 100.f;
    auto axis = [&](float mid, float rate, float& lo, float& hi) {
        // Share shown on this axis: the whole for rate 0, the percentage for rate 1.
        float shown = 1.f - rate * (1.f - alpha);
        float m = reverse_ ? 1.f - mid : mid;
        lo = m * (1.f - shown);
        hi = m + (1.f - m) * shown;
        if (reverse_) {
            std::swap(lo, hi);
            lo = 1.f - lo;
            hi = 1.f - hi;
        }
    };
    float x0, x1, y0, y1;
    axis(midpoint_.x, rate_.x, x0, x1);
    axis(midpoint_.y, rate_.y, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = sprite_ ? sprite_->getTexture() : nullptr;
    if (!texture || percentage_ <= 0.f) {
        return;
    }
    Rect q = sprite_->getQuadRect();
    Rect f = getVisibleFraction();
    float x0 = q.getMinX() + q.size.width * f.getMinX(), x1 = q.getMinX() + q.size.width * f.getMaxX();
    float y0 = q.getMinY() + q.size.height * f.getMinY(), y1 = q.getMinY() + q.size.height * f.getMaxY();
    Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Color4B colour(sprite_->getDisplayedColor(),
                   uint8_t(unsigned(sprite_->getDisplayedOpacity()) * getDisplayedOpacity() / 255));
    renderer.drawTexturedQuad(*texture, corners, sprite_->getTexelsFromLocal(), nodeToWorld, colour,
                              sprite_->getBlendFunc());
}

} // namespace engine
