// Draws one fixed list at 640 x 960 with our renderer and with SDL2's software renderer
// (SDL_CreateSoftwareRenderer, SDL_RenderCopyEx with blending and linear filtering) and prints both
// times and their ratio. The list: a full-window opaque background, 60 rotated, scaled, partly
// transparent sprites, and one render texture (filled once) shown on top.
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 60;
constexpr int kSpriteSize = 96;
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 240;

struct SpritePlacement {
    float x, y, scale, degrees;
    uint8_t opacity;
};

// The same placements for both renderers, from a fixed formula (no randomness).
std::vector<SpritePlacement> placements() {
    std::vector<SpritePlacement> list;
    for (int i = 0; i < kSprites; ++i) {
        list.push_back({float((i * 97) % kWidth), float((i * 151) % kHeight), 0.6f + float(i % 7) * 0.15f,
                        float((i * 37) % 360), uint8_t(120 + (i * 23) % 136)});
    }
    return list;
}

// Straight-alpha pictures: an opaque gradient background, a soft disc for the sprites.
engine::Image background() {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            image.setPixel(x, y, {uint8_t(x * 255 / kWidth), uint8_t(y * 255 / kHeight), 160, 255});
        }
    }
    return image;
}

engine::Image disc() {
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

engine::Image canvasPicture() {
    engine::Image image(kCanvasWidth, kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            bool inside = (x / 20 + y / 20) % 2 == 0;
            image.setPixel(x, y, inside ? engine::Color4B(200, 40, 40, 255) : engine::Color4B(0, 0, 0, 0));
        }
    }
    return image;
}

// ---- our renderer ----

void BM_OurRenderer(benchmark::State& state) {
    using namespace engine;
    Renderer* renderer = Renderer::getInstance();
    renderer->setFrameSize(kWidth, kHeight);
    renderer->setViewTransform(AffineTransform::IDENTITY);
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
    for (auto _ : state) {
        renderer->render(scene.get(), nullptr);
        benchmark::DoNotOptimize(renderer->getFrame().data());
    }
}

// ---- SDL2's software renderer ----

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// An SDL texture of the picture, premultiplied values undone into SDL's straight blending.
TexturePtr sdlTexture(SDL_Renderer* renderer, const engine::Image& image) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < image.width(); ++x) {
            engine::Color4B c = image.pixelAt(x, y);
            if (c.a != 0 && c.a != 255) {
                c = {uint8_t(c.r * 255 / c.a), uint8_t(c.g * 255 / c.a), uint8_t(c.b * 255 / c.a), c.a};
            }
            row[x] = engine::packPixel(c);
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void BM_SdlSoftwareRenderer(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888));
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(frame.get()));
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    TexturePtr back = sdlTexture(renderer.get(), background());
    SDL_SetTextureBlendMode(back.get(), SDL_BLENDMODE_NONE);
    TexturePtr discTexture = sdlTexture(renderer.get(), disc());
    TexturePtr canvasSource = sdlTexture(renderer.get(), canvasPicture());
    // The render texture: a target filled once, then shown every frame.
    TexturePtr canvas(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                        kCanvasWidth, kCanvasHeight));
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer.get());
    SDL_SetTextureBlendMode(canvasSource.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), canvasSource.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_BLEND);
    const std::vector<SpritePlacement> list = placements();
    for (auto _ : state) {
        SDL_RenderCopy(renderer.get(), back.get(), nullptr, nullptr);
        for (const SpritePlacement& p : list) {
            float size = kSpriteSize * p.scale;
            // SDL's y runs down; the placements' y runs up like the engine's.
            SDL_FRect dst{p.x - size / 2.f, float(kHeight) - p.y - size / 2.f, size, size};
            SDL_SetTextureAlphaMod(discTexture.get(), p.opacity);
            SDL_RenderCopyExF(renderer.get(), discTexture.get(), nullptr, &dst, double(p.degrees), nullptr,
                              SDL_FLIP_NONE);
        }
        SDL_Rect canvasDst{(kWidth - kCanvasWidth) / 2, (kHeight - kCanvasHeight) / 2, kCanvasWidth,
                           kCanvasHeight};
        SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, &canvasDst);
        SDL_RenderPresent(renderer.get());
        benchmark::DoNotOptimize(frame->pixels);
    }
}

// With --benchmark_repetitions=N the fastest run is reported too: on a busy machine it is the one
// least disturbed by other work.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Console output plus the mean time per frame of each benchmark, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the mean of the runs counts; without, the single run.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                perFrameMs.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
                perFrameMs[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> perFrameMs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ours = reporter.perFrameMs.find("BM_OurRenderer");
    auto sdl = reporter.perFrameMs.find("BM_SdlSoftwareRenderer");
    if (ours != reporter.perFrameMs.end() && sdl != reporter.perFrameMs.end() && ours->second > 0.0) {
        std::printf("our renderer: %.3f ms per frame, SDL2 software renderer: %.3f ms per frame, "
                    "ratio SDL2 / ours: %.2f (above 1: ours is faster)\n",
                    ours->second, sdl->second, sdl->second / ours->second);
    }
    benchmark::Shutdown();
    return 0;
}
