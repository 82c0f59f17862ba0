#pragma once
// Shows a part of a sprite as a progress bar: of the sprite's picture only the share given by the
// percentage (0 to 100) is drawn, growing from the midpoint (fractions of the picture, (0, 0) its
// bottom-left corner) along the axes whose bar change rate is 1; an axis with rate 0 is always
// shown whole. Midpoint (0, 0) with rate (1, 0) fills from left to right. The timer retains its
// sprite (not a child); its content size is the sprite's, its anchor (0.5, 0.5).
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    // Null (with a log line) without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    virtual bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    [[nodiscard]] Type getType() const { return type_; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    [[nodiscard]] const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    [[nodiscard]] const Vec2& getBarChangeRate() const { return rate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    [[nodiscard]] bool isReverseDirection() const { return reverse_; }

    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }

    // The shown part as fractions of the picture (x, y from its bottom-left corner).
    [[nodiscard]] Rect getVisibleFraction() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ProgressTimer() = default;
    friend struct Construction;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1.f, 1.f};
    bool reverse_ = false;
};

} // namespace engine
