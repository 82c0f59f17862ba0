#pragma once
// A layer filled with one colour: window-sized by default, or of a given size. The colour's alpha
// becomes the layer's opacity; drawn with premultiplied alpha blending unless told otherwise.
#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black over the whole window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& colour);
    static LayerColor* create(const Color4B& colour, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& colour);
    virtual bool initWithColor(const Color4B& colour, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend);
    [[nodiscard]] const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
    friend struct Construction;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
