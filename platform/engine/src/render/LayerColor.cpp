#include "engine/render/LayerColor.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createWithInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& colour) {
    return createWithInit<LayerColor>([&](LayerColor& l) { return l.initWithColor(colour); });
}

LayerColor* LayerColor::create(const Color4B& colour, float width, float height) {
    return createWithInit<LayerColor>([&](LayerColor& l) { return l.initWithColor(colour, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B::TRANSPARENT_BLACK);
}

bool LayerColor::initWithColor(const Color4B& colour) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(colour, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& colour, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(colour.r, colour.g, colour.b));
    setOpacity(colour.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}
void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}
void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::setBlendFunc(const BlendFunc& blend) {
    if (!raster::isKnownBlendFactor(blend.src) || !raster::isKnownBlendFactor(blend.dst)) {
        log("colour layer: unknown blend factors " + std::to_string(blend.src) + ", " +
            std::to_string(blend.dst));
        return;
    }
    blend_ = blend;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.fillRect(Rect(Vec2::ZERO, getContentSize()), nodeToWorld,
                      Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

} // namespace engine
