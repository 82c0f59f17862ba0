#pragma once
// The render benchmark's draw list, shared by the benchmark (which draws it with several renderers)
// and the render tests (which pin the frame our renderer draws of it). 640 x 960 pixels: a
// full-window opaque background, 60 rotated, scaled, partly transparent sprites, and one render
// texture (filled once) shown on top.
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace benchlist {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 60;
constexpr int kSpriteSize = 96;
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 240;

// A sprite's centre (points, y up), scale, clockwise turn in degrees and opacity.
struct SpritePlacement {
    float x, y, scale, degrees;
    uint8_t opacity;
};

// The same placements for every renderer, from a fixed formula (no randomness).
inline std::vector<SpritePlacement> placements() {
    std::vector<SpritePlacement> list;
    for (int i = 0; i < kSprites; ++i) {
        list.push_back({float((i * 97) % kWidth), float((i * 151) % kHeight), 0.6f + float(i % 7) * 0.15f,
                        float((i * 37) % 360), uint8_t(120 + (i * 23) % 136)});
    }
    return list;
}

// An opaque gradient for the background.
inline engine::Image background() {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            image.setPixel(x, y, {uint8_t(x * 255 / kWidth), uint8_t(y * 255 / kHeight), 160, 255});
        }
    }
    return image;
}

// A soft disc for the sprites (premultiplied).
inline engine::Image disc() {
    engine::Image image(kSpriteSize, kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            float dx = float(x) - kSpriteSize / 2.f, dy = float(y) - kSpriteSize / 2.f;
            float a =
                std::fmin(1.f, std::fmax(0.f, (kSpriteSize / 2.f - std::sqrt(dx * dx + dy * dy)) / 4.f));
            image.setPixel(x, y,
                           engine::premultiply({255, uint8_t(80 + x), uint8_t(200 - y), uint8_t(a * 255.f)}));
        }
    }
    return image;
}

// A checkerboard of opaque red and transparent squares, what the render texture holds.
inline engine::Image canvasPicture() {
    engine::Image image(kCanvasWidth, kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            bool inside = (x / 20 + y / 20) % 2 == 0;
            image.setPixel(x, y, inside ? engine::Color4B(200, 40, 40, 255) : engine::Color4B(0, 0, 0, 0));
        }
    }
    return image;
}

// The list as an engine scene, for our renderer at one pixel per point.
inline engine::RefPtr<engine::Scene> engineScene() {
    using namespace engine;
    RefPtr<Scene> scene(Scene::create());
    Sprite* back = Sprite::createWithTexture(Texture2D::createWithImage(background()));
    back->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(back);
    Texture2D* discTexture = Texture2D::createWithImage(disc());
    for (const SpritePlacement& p : placements()) {
        Sprite* s = Sprite::createWithTexture(discTexture);
        s->setPosition(p.x, p.y);
        s->setScale(p.scale);
        s->setRotation(p.degrees);
        s->setOpacity(p.opacity);
        scene->addChild(s);
    }
    RenderTexture* canvas = RenderTexture::create(kCanvasWidth, kCanvasHeight);
    canvas->getTexture()->getMutableImage() = canvasPicture();
    canvas->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(canvas);
    return scene;
}

} // namespace benchlist
