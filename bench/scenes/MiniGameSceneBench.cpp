// Every mini-game's busy frame, update plus render at 640 x 960 on one core: the game's scene from
// the mini-game scene table, its start overlay passed, ten seconds of seeded random play (taps all
// over the screen, the device tilted now one way, now the other), then each frame of the next ten
// seconds of the same play measured. Registered for ids 1 to 9; an id the build has no game for
// is skipped. Printed by the scene benchmark's main (CakeSceneBench.cpp) next to the render
// benchmark's draw list, as a ratio.
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testing/FrameDriver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameSceneTable.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kFramesBeforeMeasuring = 4 * 60 + 10 * 60; // the count-down, then ten seconds of play
constexpr int kMeasuredFrames = 10 * 60;

// One frame of the random play: a tap begins every 12 frames and ends the frame after, somewhere
// on the screen; every 90 frames the device tilts to a new side.
class RandomPlay {
public:
    RandomPlay(engine::testing::FrameDriver& driver, int seed) : driver_(driver), random_(seed) {}

    void frame() {
        if (frame_ % 12 == 0) {
            point_ = engine::Vec2(std::uniform_real_distribution<float>(20.f, 620.f)(random_),
                                  std::uniform_real_distribution<float>(20.f, 940.f)(random_));
            driver_.touchBegan(point_);
        } else if (frame_ % 12 == 1) {
            driver_.touchEnded(point_);
        }
        if (frame_ % 90 == 0) {
            driver_.accelerate(std::uniform_real_distribution<double>(-0.7, 0.7)(random_), -0.3, -0.9);
        }
        ++frame_;
        driver_.step();
    }

private:
    engine::testing::FrameDriver& driver_;
    std::mt19937 random_;
    engine::Vec2 point_;
    int frame_ = 0;
};

void miniGameFrame(benchmark::State& state, int id) {
    if (!MiniGameSceneTable::hasBuilder(id)) {
        state.SkipWithError("no such mini-game in this build");
        return;
    }
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    options.installRenderer = true;
    options.randomSeed = static_cast<std::uint32_t>(id);
    engine::testing::FrameDriver driver(options);
    engine::Director::getInstance()->setContentScaleFactor(0.5f);
    globle_GameId = id;
    engine::Scene* scene = MiniGameSceneTable::createScene(id);
    if (scene == nullptr) {
        state.SkipWithError("the game's scene cannot be built");
        return;
    }
    driver.runScene(scene);
    RandomPlay play(driver, id);
    for (int i = 0; i < kFramesBeforeMeasuring; ++i) {
        play.frame();
    }
    for (auto _ : state) {
        play.frame();
        benchmark::DoNotOptimize(engine::Renderer::getInstance()->getFrame().data());
    }
}

const bool registered = [] {
    for (int id = MiniGameSceneTable::kFirstGameId; id <= MiniGameSceneTable::kLastGameId; ++id) {
        benchmark::RegisterBenchmark(("BM_MiniGame" + std::to_string(id) + "Frame").c_str(), miniGameFrame,
                                     id)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kMeasuredFrames);
    }
    return true;
}();

} // namespace
