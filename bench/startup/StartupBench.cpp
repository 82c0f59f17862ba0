// Start-up benchmark. Run without arguments it spawns, five times each and alternately, a process
// that only starts the JVM (startup_bare_jvm) and itself in game mode, which starts the game as
// the desktop host does headless (JVM, game library load, start-up entry, launch) and draws the
// first frame of the title scene. Each child reports the milliseconds from its spawn to its
// milestone; the program prints the fastest and the median of each and their ratio, and the
// goals: the game's start under 300 ms and within 3 times the bare JVM start. Exit status 0
// when the runs worked (whether or not the goals are met), 1 otherwise.
#include "StartupTiming.h"
#include "androidhost/GameHost.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileUtils.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 5;
constexpr double kGoalMilliseconds = 300.0;
constexpr double kGoalRatio = 3.0;

// Game mode: the desktop host's headless start, up to the first title frame drawn.
int runGame(const char* spawnedAt) {
    engine::FileUtils::getInstance()->setResourceRootPath(COOK_RESOURCE_DIR);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithFrameSize("startup-bench", engine::Size(640.f, 960.f)));
    engine::Renderer::installIntoDirector();
    if (!androidhost::loadGame() || !androidhost::launchGame()) {
        return 1;
    }
    androidhost::tickSdk();
    director->mainLoop(float(director->getAnimationInterval()));
    if (director->getRunningScene() == nullptr || engine::Renderer::getInstance()->getFrame().empty()) {
        return 1;
    }
    startupbench::reportSince(spawnedAt);
    return 0;
}

// Spawns `program` with the spawn time as its last argument; the milliseconds it reports, or a
// negative number when it failed.
double timeChild(const std::string& program, const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0) {
        return -1.0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // The children's log lines would drown the results.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%.6f", startupbench::monotonicMilliseconds());
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    all.emplace_back(stamp);
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(output[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::strtod(text.c_str(), nullptr);
}

struct Summary {
    double fastest;
    double median;
};

Summary summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

std::string selfPath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--game") == 0) {
        return runGame(argv[2]);
    }
    std::vector<double> bare;
    std::vector<double> game;
    for (int i = 0; i < kRuns; ++i) {
        const double jvm = timeChild(COOK_BARE_JVM_PROGRAM, {});
        const double start = timeChild(selfPath(), {"--game"});
        if (jvm < 0.0 || start < 0.0) {
            std::fprintf(stderr, "startup_bench: a child failed (bare JVM %.1f, game %.1f)\n", jvm, start);
            return 1;
        }
        bare.push_back(jvm);
        game.push_back(start);
    }
    const Summary jvm = summarise(bare);
    const Summary start = summarise(game);
    std::printf("bare JVM start:            fastest %7.1f ms, median %7.1f ms\n", jvm.fastest, jvm.median);
    std::printf("game to first title frame: fastest %7.1f ms, median %7.1f ms\n", start.fastest,
                start.median);
    const double ratio = start.median / jvm.median;
    std::printf("ratio (medians): %.2f\n", ratio);
    std::printf("goal under %.0f ms: %s; goal within %.0fx the bare JVM: %s\n", kGoalMilliseconds,
                start.median < kGoalMilliseconds ? "met" : "missed", kGoalRatio,
                ratio <= kGoalRatio ? "met" : "missed");
    return 0;
}
