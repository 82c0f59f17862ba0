#pragma once
// A node that shows a rectangle of a texture: a whole picture, a frame of a sprite sheet, or a
// rectangle larger than the picture (drawn with the texture's wrapping, so a repeating texture
// tiles). The sprite retains its texture. Content size = the rectangle's (untrimmed) size in points.
// Mirroring is done with a negative scale; colour tints, opacity fades, and the blend function
// combines the sprite with what lies below (premultiplied alpha blending by default).
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, nothing drawn.
    static Sprite* create();
    // Null (with a log line) when the picture is missing or unreadable.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; null when there is none of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Changes the picture; the texture rectangle and the content size become the new picture's.
    // A null texture leaves an empty sprite.
    virtual void setTexture(Texture2D* texture);
    // Through the texture cache; a missing picture leaves the sprite unchanged (and logs).
    virtual void setTexture(const std::string& filename);
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }

    // The rectangle of the texture shown, in points; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }
    [[nodiscard]] bool isTextureRectRotated() const { return rectRotated_; }

    // Shows the frame (its texture and rectangle).
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows now (null without a texture).
    [[nodiscard]] SpriteFrame* getSpriteFrame() const;
    [[nodiscard]] bool isFrameDisplayed(SpriteFrame* frame) const;

    // GL factors (Types.h); an unknown factor is refused with a log line.
    virtual void setBlendFunc(const BlendFunc& blend);
    [[nodiscard]] const BlendFunc& getBlendFunc() const { return blend_; }

    // Where the picture lies in the sprite's own points (the trimmed rectangle inside the content
    // box), and the map from the sprite's points to texels of its texture. Nodes that draw a sprite
    // partly (progress timers) use them.
    [[nodiscard]] Rect getQuadRect() const;
    [[nodiscard]] AffineTransform getTexelsFromLocal() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;
    friend struct Construction;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffset_; // trimmed frames: offset of the rectangle's centre from the original's
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
