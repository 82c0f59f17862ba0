#pragma once
// A node showing a text: TrueType (a font file, or a "system font" name) rendered through FreeType,
// or a bitmap font (.fnt with its page picture). The text is rendered into one picture whenever it
// or its layout changes; the content size is that picture's size in points, and the anchor point is
// (0.5, 0.5). The glyphs are white, multiplied by the text colour and the node's colour and opacity.
//
// Font names: a name ending in ".ttf" or ".otf" is a file found through FileUtils' search paths. Any
// other name is a system font: "fonts/<name>.ttf" in the search paths when the asset pack ships one,
// otherwise DejaVu Sans from the system (the bold face when the name contains "Bold"); "" is the
// default system font. Characters a TrueType label's font lacks (Chinese, Japanese) are drawn from
// the system's CJK fallback font (Droid Sans Fallback, else WenQuanYi Micro Hei) when it has them.
#include "engine/core/Node.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Label : public Node {
public:
    // Null (with a log line) when the font cannot be found or read. fontSize in points; dimensions
    // in points (0 x 0: as large as the text; a width wraps the lines).
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // maxLineWidth in points (0: no wrapping); imageOffset is accepted for compatibility and unused.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    virtual void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }

    void setTextColor(const Color4B& colour);
    [[nodiscard]] const Color4B& getTextColor() const { return textColour_; }

    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setMaxLineWidth(float width);

    // TrueType labels only.
    void setSystemFontSize(float size);
    [[nodiscard]] float getSystemFontSize() const { return fontSize_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    [[nodiscard]] const BlendFunc& getBlendFunc() const { return blend_; }

    // The rendered picture (for tests and for nodes that need the glyph pixels).
    [[nodiscard]] const Texture2D* getRenderedTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label() = default;
    friend struct Construction;

private:
    bool initWithFace(std::shared_ptr<FontFace> face, const std::string& text, float fontSize,
                      const Size& dimensions, TextHAlignment h, TextVAlignment v);
    bool initWithBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& text, TextHAlignment h,
                            float maxLineWidth);
    void updateTexture();

    std::shared_ptr<FontFace> face_;
    std::shared_ptr<BitmapFont> bitmapFont_;
    std::string text_;
    float fontSize_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColour_ = Color4B::WHITE;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> texture_;
};

} // namespace engine
