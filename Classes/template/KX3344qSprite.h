#pragma once
// The game-portal button: nine letter pictures ("3344q/1.png" to "3344q/9.png") laid out on an arc
// over the top of a circle (or in a row when the radius is 0), popping one after another forever,
// above a start button that opens the maker's game portal. A screen creates it and places it like
// any node; the letters and the button are its children. Frame loop only.
#include "engine/core/Node.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"

#include <array>

class KX3344qSprite : public engine::Node {
public:
    static constexpr int kLetterCount = 9;

    // The regular portal button: radius 72, letters popping from 1.4 s, offset alpha 0, with the
    // start button; the whole button grows in after 1 s and settles at 0.8 of its size. Its
    // content size is the start button's (callers place it by its size), while the letters and
    // the button lie around its origin: its position is its centre, and it grows about it. So the
    // anchor stays (0, 0); an anchor in the middle of that content size would move the drawing.
    static KX3344qSprite* create();
    // Letters only, with the given properties (no start button, content size 0 by 0).
    static KX3344qSprite* create(float offsetAlpha, float radius, float animStartDelay);

    using engine::Node::init;
    bool init(float offsetAlpha, float radius, float animStartDelay, bool withStartButton);

    [[nodiscard]] virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    // Stored for the owner; neither the layout nor the animations read it.
    [[nodiscard]] virtual float getOffsetAlpha() const { return offsetAlpha_; }
    virtual void setOffsetAlpha(float offsetAlpha) { offsetAlpha_ = offsetAlpha; }
    [[nodiscard]] virtual float getAnimStartDelay() const { return animStartDelay_; }
    virtual void setAnimStartDelay(float delay) { animStartDelay_ = delay; }

    // The letters in order (null where a picture failed to load) and the start button (null
    // without one).
    [[nodiscard]] const std::array<engine::Sprite*, kLetterCount>& getLetters() const { return letters_; }
    [[nodiscard]] engine::MenuItem* getStartItem() const { return startItem_; }

    // The start button's press: the click sound, then the portal.
    void open3344qClick(engine::Ref* sender);

private:
    void initSprite();
    void initMenu();

    std::array<engine::Sprite*, kLetterCount> letters_{}; // children
    float radius_ = 0.f;
    float offsetAlpha_ = 0.f;
    float animStartDelay_ = 0.f;
    engine::MenuItem* startItem_ = nullptr; // held by its menu, a child
};
