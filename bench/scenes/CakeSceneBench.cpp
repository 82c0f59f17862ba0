// The cake's, the cheese burger's, the donut's and the milk shake's busiest frames, update plus render at 640
// x 960 on one core: the cook skeleton driven by the stirring dial, the shelf with its tools, the dial with
// its handle, arrows and bar, and a tool's sparkles, each frame a move of the finger along the dial. Printed
// next to the render benchmark's draw list (bench/render/BenchmarkList.h) drawn by the same renderer in the
// same run, as a ratio, so a busy machine shows in both; every mini-game's busy frame
// (MiniGameSceneBench.cpp) is printed the same way, and the slowest frame of all last.
#include "../render/BenchmarkList.h"
#include "BurgerPlayer.h"
#include "CakePlayer.h"
#include "DonutPlayer.h"
#include "MilkShakePlayer.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/testing/FrameDriver.h"
#include "shell/VO_MakeSceneEntry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

void BM_RenderBenchDrawList(benchmark::State& state) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->setFrameSize(benchlist::kWidth, benchlist::kHeight);
    renderer->setViewTransform(engine::AffineTransform::IDENTITY);
    engine::RefPtr<engine::Scene> scene = benchlist::engineScene();
    for (auto _ : state) {
        renderer->render(scene.get(), nullptr);
        benchmark::DoNotOptimize(renderer->getFrame().data());
    }
}

// A dish's make scene, built through the level tip's registry and running on the driver at the
// benchmarks' content scale; null when it cannot be built.
template <class Scene> Scene* runMakeScene(engine::testing::FrameDriver& driver, int dish) {
    engine::Director::getInstance()->setContentScaleFactor(0.5f);
    engine::Scene* built = VO_MakeSceneEntry::createScene(dish);
    if (built == nullptr) {
        return nullptr;
    }
    driver.runScene(built);
    for (engine::Node* child : built->getChildren()) {
        if (auto* scene = dynamic_cast<Scene*>(child)) {
            return scene;
        }
    }
    return nullptr;
}

engine::testing::DriverOptions benchDriverOptions() {
    engine::testing::DriverOptions options;
    options.resourceRoot = std::string(COOK_RESOURCE_DIR) + "/";
    options.installRenderer = true;
    return options;
}

// The measured frames of an open stirring dial: each frame the finger moves `degrees` further
// along the dial, and every 20 frames (outside the timing) the tool `sparkling` plays its
// sparkles.
template <class Player, class Scene>
void stirEachFrame(benchmark::State& state, engine::testing::FrameDriver& driver, Scene* scene, float degrees,
                   int sparkling) {
    const engine::Vec2 centre = Player::worldCentre(scene->getDial());
    engine::Vec2 point = Player::worldPosition(scene->getDialHandle());
    const float radius = std::hypot(point.x - centre.x, point.y - centre.y);
    float angle = std::atan2(point.y - centre.y, point.x - centre.x);
    driver.touchBegan(point);
    driver.step();
    int frame = 0;
    for (auto _ : state) {
        angle += degrees / 57.29578f;
        point = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
        driver.touchMoved(point);
        if (frame++ % 20 == 0) {
            state.PauseTiming();
            scene->playToolAnimation(scene->getTool(sparkling));
            state.ResumeTiming();
        }
        driver.step();
        benchmark::DoNotOptimize(engine::Renderer::getInstance()->getFrame().data());
    }
    driver.touchEnded(point);
}

// The cheese burger's frying frame: the cook on three tracks (idle, flame, melting cheese), the
// cook bar with its running marker, the tap finger in the done window, the shelf, the sound
// loop's timer and a tool's sparkles. The bar is built anew every 4 s, before its burnt zone, so
// the frame keeps frying.
void BM_BurgerFryingFrame(benchmark::State& state) {
    engine::testing::FrameDriver driver(benchDriverOptions());
    VO_MakeCheeseBurgerScene* burger =
        runMakeScene<VO_MakeCheeseBurgerScene>(driver, VO_MakeCheeseBurgerScene::kDishNumber);
    if (burger == nullptr) {
        state.SkipWithError("no cheese burger scene");
        return;
    }
    cooktest::BurgerPlayer player(
        driver, [&driver](int frames) { driver.step(frames); }, burger);
    player.playToPattyOnPan();
    if (!player.tapWhenShown(&VO_MakeCheeseBurgerScene::getFlipTapFinger) ||
        !player.waitForLiveTool(VO_MakeCheeseBurgerScene::kCheese)) {
        state.SkipWithError("the patty was not flipped");
        return;
    }
    player.dragToolOntoArrow(VO_MakeCheeseBurgerScene::kCheese);
    if (!player.waitUntil([&] { return burger->getCheeseTapFinger() != nullptr; })) {
        state.SkipWithError("the cheese's done window did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 240 == 0) {
            state.PauseTiming();
            burger->getCookBar()->removeFromParent();
            burger->ShowCookingStatusBar();
            state.ResumeTiming();
        }
        if (frame % 20 == 0) {
            state.PauseTiming();
            burger->playToolAnimation(burger->getTool(VO_MakeCheeseBurgerScene::kBoard));
            state.ResumeTiming();
        }
        driver.step();
        benchmark::DoNotOptimize(engine::Renderer::getInstance()->getFrame().data());
    }
}

void BM_CakeStirringFrame(benchmark::State& state) {
    engine::testing::FrameDriver driver(benchDriverOptions());
    VO_MakeCakeScene* cake = runMakeScene<VO_MakeCakeScene>(driver, VO_MakeCakeScene::kDishNumber);
    if (cake == nullptr) {
        state.SkipWithError("no cake scene");
        return;
    }
    cooktest::CakePlayer player(
        driver, [&driver](int frames) { driver.step(frames); }, cake);
    player.playToStirringDial();
    if (cake->getDialHandle() == nullptr) {
        state.SkipWithError("the stirring dial did not open");
        return;
    }
    // Half a degree a frame: six circles take 4320 frames, more than a run measures.
    stirEachFrame<cooktest::CakePlayer>(state, driver, cake, 0.5f, VO_MakeCakeScene::kSugar);
}

void BM_DonutStirringFrame(benchmark::State& state) {
    engine::testing::FrameDriver driver(benchDriverOptions());
    VO_MakeTianTianQuanScene* donut =
        runMakeScene<VO_MakeTianTianQuanScene>(driver, VO_MakeTianTianQuanScene::kDishNumber);
    if (donut == nullptr) {
        state.SkipWithError("no donut scene");
        return;
    }
    cooktest::DonutPlayer player(
        driver, [&driver](int frames) { driver.step(frames); }, donut);
    player.playToStirringDial();
    if (donut->getDialHandle() == nullptr || !donut->isDialActive()) {
        state.SkipWithError("the stirring dial did not open");
        return;
    }
    // A quarter of a degree a frame: eight turns take 11520 frames, more than a run measures.
    stirEachFrame<cooktest::DonutPlayer>(state, driver, donut, 0.25f, VO_MakeTianTianQuanScene::kRollingPin);
}

// The milk shake's stirring frame: the cook on two tracks driven by the dial, the dial with its
// handle and three blinking tips, the progress bar, the shelf with the cream and the straw, and
// a tool's sparkles, each frame a move of the finger along the dial.
void BM_MilkShakeStirringFrame(benchmark::State& state) {
    engine::testing::FrameDriver driver(benchDriverOptions());
    VO_MakeMilkShake* shake = runMakeScene<VO_MakeMilkShake>(driver, VO_MakeMilkShake::kDishNumber);
    if (shake == nullptr) {
        state.SkipWithError("no milk-shake scene");
        return;
    }
    cooktest::MilkShakePlayer player(
        driver, [&driver](int frames) { driver.step(frames); }, shake);
    player.playToStirringDial();
    if (shake->getDialHandle() == nullptr || !shake->isStirringActive()) {
        state.SkipWithError("the stirring dial did not open");
        return;
    }
    // A quarter of a degree a frame: five turns take 7200 frames, more than a run measures.
    stirEachFrame<cooktest::MilkShakePlayer>(state, driver, shake, 0.25f, VO_MakeMilkShake::kCream);
}

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_RenderBenchDrawList)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_BurgerFryingFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CakeStirringFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DonutStirringFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_MilkShakeStirringFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Console output plus each benchmark's fastest time per frame, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single =
                run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred;
            const bool minimum = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (single || minimum) {
                double& ms = fastestMs[run.run_name.function_name];
                ms = ms > 0.0 ? std::min(ms, run.GetAdjustedRealTime()) : run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> fastestMs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Every busy frame next to the draw list, then the slowest of them.
    const double list = reporter.fastestMs["BM_RenderBenchDrawList"];
    if (list > 0.0) {
        std::printf("render benchmark draw list: %7.3f ms per frame (fastest)\n", list);
    }
    std::string slowest;
    double slowestMs = 0.0;
    for (const auto& [name, ms] : reporter.fastestMs) {
        if (name == "BM_RenderBenchDrawList" || ms <= 0.0) {
            continue;
        }
        std::printf("%-26s  %7.3f ms per frame, %5.2f x the draw list\n", name.c_str(), ms,
                    list > 0.0 ? ms / list : 0.0);
        if (ms > slowestMs) {
            slowest = name;
            slowestMs = ms;
        }
    }
    if (!slowest.empty()) {
        std::printf("slowest frame: %s, %.3f ms (goal: every frame under 2 ms on one core)\n",
                    slowest.c_str(), slowestMs);
    }
    benchmark::Shutdown();
    return 0;
}
