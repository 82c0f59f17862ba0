// Draws one fixed list (BenchmarkList.h) at 640 x 960 with our renderer, with pixman (one
// transformed, bilinear-filtered composite per sprite, its opacity as a solid mask, its bounding box
// as the destination, a8r8g8b8, one thread) and with SDL2's software renderer
// (SDL_CreateSoftwareRenderer, SDL_RenderCopyEx with blending and linear filtering), and prints the
// three times per frame with their ratios to ours.
#include "BenchmarkList.h"

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchlist;

// ---- our renderer ----

void BM_OurRenderer(benchmark::State& state) {
    using namespace engine;
    Renderer* renderer = Renderer::getInstance();
    renderer->setFrameSize(kWidth, kHeight);
    renderer->setViewTransform(AffineTransform::IDENTITY);
    RefPtr<Scene> scene = engineScene();
    for (auto _ : state) {
        renderer->render(scene.get(), nullptr);
        benchmark::DoNotOptimize(renderer->getFrame().data());
    }
}

// ---- pixman ----

struct PixmanImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImagePtr = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;

// A pixman picture (a8r8g8b8, premultiplied) of the engine picture (premultiplied RGBA bytes). The
// returned image owns `storage`'s pixels only by reference: keep the vector alive with it.
PixmanImagePtr pixmanImage(const engine::Image& image, std::vector<uint32_t>& storage) {
    storage.resize(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color4B c = image.pixelAt(x, y);
            storage[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] =
                uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
        }
    }
    return PixmanImagePtr(pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width(), image.height(),
                                                   storage.data(), image.width() * 4));
}

// One sprite for pixman: the frame-to-texel transform, the destination box and the opacity mask.
struct PixmanSprite {
    pixman_transform_t texelsFromFrame;
    int x0, y0, x1, y1;
    PixmanImagePtr opacity;
};

PixmanSprite pixmanSprite(const SpritePlacement& p) {
    // Frame pixels run down; the placements' y runs up like the engine's. A clockwise turn on the
    // screen is a clockwise turn in these y-down pixels.
    const double cx = p.x, cy = double(kHeight) - p.y, radians = p.degrees * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), half = kSpriteSize / 2.0;
    // texel = R(-angle) (frame - centre) / scale + half
    pixman_f_transform_t f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = c / p.scale;
    f.m[0][1] = s / p.scale;
    f.m[0][2] = half - (c * cx + s * cy) / p.scale;
    f.m[1][0] = -s / p.scale;
    f.m[1][1] = c / p.scale;
    f.m[1][2] = half - (-s * cx + c * cy) / p.scale;
    PixmanSprite sprite{};
    pixman_transform_from_pixman_f_transform(&sprite.texelsFromFrame, &f);
    const double extent = half * p.scale * (std::fabs(c) + std::fabs(s));
    sprite.x0 = std::max(0, int(std::floor(cx - extent)));
    sprite.y0 = std::max(0, int(std::floor(cy - extent)));
    sprite.x1 = std::min(kWidth, int(std::ceil(cx + extent)));
    sprite.y1 = std::min(kHeight, int(std::ceil(cy + extent)));
    const pixman_color_t alpha{0, 0, 0, uint16_t(p.opacity * 257)};
    sprite.opacity.reset(pixman_image_create_solid_fill(&alpha));
    return sprite;
}

void BM_Pixman(benchmark::State& state) {
    std::vector<uint32_t> frameStorage(std::size_t(kWidth) * kHeight), backStorage, discStorage,
        canvasStorage;
    PixmanImagePtr frame(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frameStorage.data(), kWidth * 4));
    PixmanImagePtr back = pixmanImage(background(), backStorage);
    PixmanImagePtr discImage = pixmanImage(disc(), discStorage);
    PixmanImagePtr canvas = pixmanImage(canvasPicture(), canvasStorage);
    pixman_image_set_filter(discImage.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    std::vector<PixmanSprite> sprites;
    for (const SpritePlacement& p : placements()) {
        sprites.push_back(pixmanSprite(p));
    }
    const int canvasX = (kWidth - kCanvasWidth) / 2, canvasY = (kHeight - kCanvasHeight) / 2;
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, back.get(), nullptr, frame.get(), 0, 0, 0, 0, 0, 0, kWidth,
                                 kHeight);
        for (const PixmanSprite& s : sprites) {
            if (s.x1 <= s.x0 || s.y1 <= s.y0) {
                continue;
            }
            pixman_image_set_transform(discImage.get(), &s.texelsFromFrame);
            pixman_image_composite32(PIXMAN_OP_OVER, discImage.get(), s.opacity.get(), frame.get(), s.x0,
                                     s.y0, 0, 0, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, canvas.get(), nullptr, frame.get(), 0, 0, 0, 0, canvasX,
                                 canvasY, kCanvasWidth, kCanvasHeight);
        benchmark::DoNotOptimize(frameStorage.data());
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

// With --benchmark_repetitions=N the median and the fastest run are reported too: on a busy machine
// the fastest is the one least disturbed by other work.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Pixman)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Console output plus the time per frame of each benchmark (median and fastest of the repetitions,
// or the single run without repetitions), for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double median = 0.0, fastest = 0.0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            Times& t = perFrameMs[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double ms = run.GetAdjustedRealTime();
                t.median = t.median > 0.0 ? t.median : ms;
                t.fastest = t.fastest > 0.0 ? std::min(t.fastest, ms) : ms;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                t.median = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                t.fastest = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, Times> perFrameMs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.perFrameMs.find("BM_OurRenderer");
    if (ours != reporter.perFrameMs.end() && ours->second.median > 0.0) {
        std::printf("our renderer:          %7.3f ms per frame (median), %7.3f ms (fastest)\n",
                    ours->second.median, ours->second.fastest);
        const std::pair<const char*, const char*> others[] = {{"BM_Pixman", "pixman"},
                                                              {"BM_SdlSoftwareRenderer", "SDL2 software"}};
        for (const auto& [name, label] : others) {
            const auto other = reporter.perFrameMs.find(name);
            if (other == reporter.perFrameMs.end() || other->second.median <= 0.0) {
                continue;
            }
            std::printf("%-22s %7.3f ms per frame (median), %7.3f ms (fastest); %s / ours: %.2f (median), "
                        "%.2f (fastest)\n",
                        (std::string(label) + ":").c_str(), other->second.median, other->second.fastest,
                        label, other->second.median / ours->second.median,
                        other->second.fastest / ours->second.fastest);
        }
        std::printf("(a ratio above 1: ours is faster)\n");
    }
    benchmark::Shutdown();
    return 0;
}
