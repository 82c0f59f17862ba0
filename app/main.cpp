// Desktop host: starts the game as the Android host does (the JVM with the Java stand-ins, the
// game library loaded through System.load, whose JNI_OnLoad runs the game's start-up entry, then
// the launch hooks; androidhost/GameHost.h) and runs the engine's frame loop in an SDL2 window of
// the frame size (or without one with --headless: then the sound is mixed but not played),
// ticking the promotion SDK's main loop every frame. The mouse is the finger, arrow keys and space
// bar the accelerometer, Escape/Backspace the back key; minimising the window sends the game to the
// background, restoring it brings it back.
//
//   cooking-desktop [--headless] [--frames N] [--screenshot FILE] [--resources DIR]
//                   [--record FILE] [--script FILE [--shots DIR]] [--data DIR] [--scene NAME]
//
// --frames N stops after N frames (headless default 1; with a script, at least N frames);
// --screenshot FILE writes the last frame as a PNG (relative names are relative to the current
// directory); --resources DIR reads the game's files from DIR instead of the asset pack the build
// generated. --record FILE writes every input the host gives the game as an input script
// (InputScript.h); --script FILE replays one, on the fixed frame step, writing its screenshots
// into DIR. --scene NAME opens the sample scene NAME (HelloWorld, LabelTest, ...; the names are
// in Classes/samples/SampleScenes.cpp) in place of the title once the game has launched. With either, frames
// advance by the fixed step, the random source starts from one seed and the wall clock from one time, so a
// script gives the same frames every run; the game's files go to a fresh writable folder, removed at the
// end, which --data DIR (with --record or --script only) fills with a copy of DIR's files first: a run
// from a saved game (SavedGame.h) that leaves DIR as it was. Exit status 0 on success, 1 when a screenshot
// could not be written or no window could be opened, 2 on bad arguments (a --data folder that cannot be
// copied among them) or a script line that cannot be read, 3 when an expect line fails.
#include "androidhost/GameHost.h"

#include "DesktopInput.h"
#include "DesktopWindow.h"
#include "SavedGame.h"
#include "SdlAudioBackend.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"
#include "samples/SampleScenes.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;

struct Options {
    bool headless = false;
    long frames = -1; // -1: until the window closes
    std::string screenshot;
    std::string resources = COOK_RESOURCE_DIR;
    std::string record;
    std::string script;
    std::string shots;
    std::string data; // the saved game a scripted or recorded run starts from
    std::string scene;
    [[nodiscard]] bool isScripted() const { return !record.empty() || !script.empty(); }
};

// Where a scripted or recorded run starts: one seed and one wall-clock time.
constexpr std::uint32_t kScriptSeed = 20260101;
constexpr double kScriptClockStart = 1.7e9;

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options.frames < 0) {
                return false;
            }
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.resources = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.record = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.script = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.scene = argv[++i];
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.shots = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.data = std::filesystem::absolute(argv[++i]).string();
        } else {
            return false;
        }
    }
    if (!options.data.empty() && !options.isScripted()) {
        std::fprintf(stderr, "--data DIR needs --record FILE or --script FILE\n");
        return false;
    }
    return true;
}

// Asks for the frame about to be rendered to be saved; `result` learns whether it was written
// (-1 until the engine reports, then 1 written or 0 failed).
void requestScreenshot(const std::string& path, const std::shared_ptr<int>& result) {
    *result = -1;
    engine::captureScreen(
        [result](bool saved, const std::string& fullPath) {
            *result = saved ? 1 : 0;
            engine::log(saved ? "screenshot written to " + fullPath : "screenshot failed: " + fullPath);
        },
        path);
}

// The engine's sound for the length of one run: the mixer playing to `output` while this lives
// (none when it cannot open), no backend once it is gone.
class RunAudio {
public:
    explicit RunAudio(desktop::AudioOutput output) {
        if (auto backend = desktop::createAudioBackend(output)) {
            engine::AudioEngine::getInstance()->setBackend(std::move(backend));
        }
    }
    ~RunAudio() { engine::AudioEngine::getInstance()->setBackend(nullptr); }
    RunAudio(const RunAudio&) = delete;
    RunAudio& operator=(const RunAudio&) = delete;
};

// Loads the game library and runs its launch: the title scene runs from the next frame on, or the
// sample scene `scene` when one is named.
bool startGame(const std::string& scene) {
    if (!androidhost::loadGame() || !androidhost::launchGame()) {
        engine::log("desktop: the game could not be started");
        return false;
    }
    if (!scene.empty()) {
        engine::Scene* sample = samples::createSampleScene(scene);
        if (sample == nullptr) {
            engine::log("desktop: no sample scene named " + scene);
            return false;
        }
        engine::Director::getInstance()->replaceScene(sample);
    }
    return true;
}

// The class of a node as the game's source names it, namespaces included.
std::string classNameOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Collects the class names of `node` and everything under it.
void collectClassNames(const engine::Node* node, std::vector<std::string>& names) {
    if (node == nullptr) {
        return;
    }
    names.push_back(classNameOf(*node));
    for (const engine::Node* child : node->getChildren()) {
        collectClassNames(child, names);
    }
}

bool namesClass(const std::string& className, const std::string& wanted) {
    return className == wanted ||
           (className.size() > wanted.size() + 2 &&
            className.compare(className.size() - wanted.size() - 2, std::string::npos, "::" + wanted) == 0);
}

// One run of the frame loop: the input the host gives the game (window, script or both), what it
// records, and the screenshots it asked for.
struct Session {
    explicit Session(const Options& runOptions) : options(runOptions) {}

    const Options& options;
    desktop::DesktopInput input;
    std::unique_ptr<desktop::InputRecorder> recorder;
    std::vector<desktop::ScriptEvent> events;
    std::size_t nextEvent = 0;
    std::vector<std::shared_ptr<int>> shots;
    std::string dataFolder; // the writable folder of a scripted run, removed at its end

    // Frames run by the fixed step (scripts and records replay exactly; headless always did).
    [[nodiscard]] bool fixedStep() const { return options.headless || options.isScripted(); }
    // The last frame the script has something for, or -1.
    [[nodiscard]] long lastScriptFrame() const { return events.empty() ? -1 : events.back().frame; }
    [[nodiscard]] bool shotsPending() const {
        for (const auto& shot : shots) {
            if (*shot == -1) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool shotsWritten() const {
        for (const auto& shot : shots) {
            if (*shot != 1) {
                return false;
            }
        }
        return true;
    }
};

// Reads the script; a screenshot line needs the --shots folder. Returns 0 or the exit status.
int readScript(Session& session) {
    const Options& options = session.options;
    std::string error;
    if (!desktop::parseScript(options.script, session.events, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (const desktop::ScriptEvent& event : session.events) {
        if (event.kind == desktop::ScriptEvent::Kind::SCREENSHOT && options.shots.empty()) {
            std::fprintf(stderr, "%s:%d: \"screenshot %s\" needs a folder given by --shots DIR\n",
                         options.script.c_str(), event.line, event.name.c_str());
            return 2;
        }
    }
    return 0;
}

// A run that must repeat starts from nothing stored, or from the saved game --data names: its own
// writable folder, with the seed and the clock fixed. Returns 0 or the exit status.
int startRepeatableRun(Session& session) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cooking-script-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "desktop: no temporary writable folder could be made\n");
        return 1;
    }
    session.dataFolder = pattern;
    if (std::string error; !session.options.data.empty() &&
                           !desktop::copySavedGame(session.options.data, session.dataFolder, error)) {
        std::fprintf(stderr, "--data: %s\n", error.c_str());
        return 2;
    }
    engine::FileUtils::getInstance()->setWritablePath(pattern);
    engine::Random::setSeed(kScriptSeed);
    engine::Clock::fixTime(kScriptClockStart);
    return 0;
}

// Prepares the session: the parsed script, the writable folder, the shots folder, the recorder;
// nothing is made or written outside the run's own folder before the steps ahead of it succeeded. Returns 0
// or the exit status.
int openSession(Session& session) {
    const Options& options = session.options;
    if (!options.script.empty()) {
        if (int status = readScript(session); status != 0) {
            return status;
        }
    }
    if (options.isScripted()) {
        if (int status = startRepeatableRun(session); status != 0) {
            return status;
        }
    }
    if (!options.shots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shots, ec);
    }
    if (!options.record.empty()) {
        session.recorder = std::make_unique<desktop::InputRecorder>(options.record);
        if (!session.recorder->isOpen()) {
            std::fprintf(stderr, "%s: cannot be written\n", options.record.c_str());
            return 2;
        }
        session.input.setRecorder(session.recorder.get());
    }
    return 0;
}

void closeSession(Session& session) {
    if (!session.dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(session.dataFolder, ec);
    }
}

// Applies the script's lines of `frame`. Returns 0, or 3 when an expect line fails.
int applyScript(Session& session, long frame) {
    using Kind = desktop::ScriptEvent::Kind;
    engine::Director* director = engine::Director::getInstance();
    for (; session.nextEvent < session.events.size() && session.events[session.nextEvent].frame == frame;
         ++session.nextEvent) {
        const desktop::ScriptEvent& event = session.events[session.nextEvent];
        switch (event.kind) {
        case Kind::DOWN:
        case Kind::MOVE:
        case Kind::UP:
            session.input.touch(event.kind, engine::Vec2(float(event.x), float(event.y)));
            break;
        case Kind::TILT:
            session.input.setTilt(event.x, event.y, event.z);
            break;
        case Kind::SHAKE:
            session.input.shake();
            break;
        case Kind::BACK:
            session.input.back();
            break;
        case Kind::BACKGROUND:
            androidhost::enterBackground();
            session.input.recordLifeCycle(event.kind);
            break;
        case Kind::FOREGROUND:
            androidhost::enterForeground();
            session.input.recordLifeCycle(event.kind);
            break;
        case Kind::SCREENSHOT: {
            auto result = std::make_shared<int>(-1);
            requestScreenshot((std::filesystem::path(session.options.shots) / (event.name + ".png")).string(),
                              result);
            session.shots.push_back(result);
            if (session.recorder) {
                session.recorder->record(event);
            }
            break;
        }
        case Kind::EXPECT: {
            std::vector<std::string> names;
            collectClassNames(director->getRunningScene(), names);
            collectClassNames(director->getNotificationNode(), names);
            bool found = false;
            for (const std::string& name : names) {
                found = found || namesClass(name, event.name);
            }
            if (!found) {
                std::string seen;
                for (const std::string& name : names) {
                    if (seen.find(" " + name + ",") == std::string::npos) {
                        seen += " " + name + ",";
                    }
                }
                if (!seen.empty()) {
                    seen.pop_back();
                }
                std::fprintf(stderr, "%s:%d: expected a %s before frame %ld; the screen holds:%s\n",
                             session.options.script.c_str(), event.line, event.name.c_str(), frame,
                             seen.empty() ? " nothing" : seen.c_str());
                return 3;
            }
            if (session.recorder) {
                session.recorder->record(event);
            }
            break;
        }
        }
    }
    return 0;
}

// One frame: the script's lines, the reading, the SDK's tick (the Java part's job on a device),
// then the engine's frame, by the fixed step or at the wall-clock time `nowSeconds`.
int runFrame(Session& session, long frame, double nowSeconds) {
    engine::Director* director = engine::Director::getInstance();
    session.input.setFrame(frame);
    if (int status = applyScript(session, frame); status != 0) {
        return status;
    }
    const double step = director->getAnimationInterval();
    session.input.sendReading(session.fixedStep() ? double(frame) * step : nowSeconds);
    androidhost::tickSdk();
    if (session.fixedStep()) {
        director->mainLoop(float(step));
        if (session.options.isScripted()) {
            engine::Clock::advanceBy(step);
        }
    } else {
        director->mainLoopAt(nowSeconds);
    }
    return 0;
}

// Whether frame `frame` is to run: until --frames (headless default 1 without a script) and the
// script's last line are done, a window without either until it is closed, and a few frames more
// while screenshots have not reported.
bool wantsFrame(const Session& session, long frame) {
    const Options& options = session.options;
    if (engine::Director::getInstance()->isEnded()) {
        return false;
    }
    if (!options.headless && options.frames < 0 && options.script.empty()) {
        return true;
    }
    const long minimum =
        options.frames >= 0 ? options.frames : (options.headless && options.script.empty() ? 1 : 0);
    const long last = std::max(minimum - 1, session.lastScriptFrame());
    return frame <= last || (session.shotsPending() && frame <= last + 3);
}

// The --screenshot file is the last frame of the --frames count (or of the script).
bool isLastCountedFrame(const Session& session, long frame) {
    const Options& options = session.options;
    const long minimum =
        options.frames >= 0 ? options.frames : (options.headless && options.script.empty() ? 1 : 0);
    return frame == std::max(minimum - 1, session.lastScriptFrame());
}

void requestLastShot(Session& session, long frame) {
    if (!session.options.screenshot.empty() && isLastCountedFrame(session, frame)) {
        auto result = std::make_shared<int>(-1);
        requestScreenshot(session.options.screenshot, result);
        session.shots.push_back(result);
    }
}

int runHeadless(Session& session) {
    // Every sound loads and mixes as in the window, into an output that plays nothing.
    const RunAudio audio(desktop::AudioOutput::Silent);
    if (!startGame(session.options.scene)) {
        return 1;
    }
    long frame = 0;
    for (; wantsFrame(session, frame); ++frame) {
        requestLastShot(session, frame);
        if (int status = runFrame(session, frame, 0.0); status != 0) {
            return status;
        }
    }
    engine::log("ran " + std::to_string(frame) + " frames");
    return 0;
}

void handleEvent(const SDL_Event& e, desktop::DesktopInput& input, const engine::GLView& view, bool& quit) {
    using Key = engine::EventKeyboard::KeyCode;
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            androidhost::enterBackground();
            input.recordLifeCycle(desktop::ScriptEvent::Kind::BACKGROUND);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
            androidhost::enterForeground();
            input.recordLifeCycle(desktop::ScriptEvent::Kind::FOREGROUND);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            input.mouseButton(view, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        input.mouseMotion(view, e.motion.x, e.motion.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        switch (e.key.keysym.sym) {
        case SDLK_LEFT:
            input.arrowKey(Key::KEY_LEFT_ARROW, down);
            break;
        case SDLK_RIGHT:
            input.arrowKey(Key::KEY_RIGHT_ARROW, down);
            break;
        case SDLK_UP:
            input.arrowKey(Key::KEY_UP_ARROW, down);
            break;
        case SDLK_DOWN:
            input.arrowKey(Key::KEY_DOWN_ARROW, down);
            break;
        case SDLK_SPACE:
            if (down && !e.key.repeat) {
                input.shake();
            }
            break;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            if (!e.key.repeat) {
                input.backKey(down);
            }
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

int runWindow(Session& session) {
    engine::Director* director = engine::Director::getInstance();
    desktop::DesktopWindow window;
    std::string error;
    if (!window.open("Cooking", kFrameWidth, kFrameHeight, error)) {
        engine::log("desktop: no window (" + error + "); run with --headless");
        return 1;
    }
    const RunAudio audio(desktop::AudioOutput::Device);
    if (!startGame(session.options.scene)) {
        return 1;
    }
    bool quit = false;
    int status = 0;
    for (long frame = 0; status == 0 && !quit && wantsFrame(session, frame); ++frame) {
        Uint64 start = SDL_GetTicks64();
        session.input.setFrame(frame);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            handleEvent(e, session.input, *director->getOpenGLView(), quit);
        }
        requestLastShot(session, frame);
        status = runFrame(session, frame, double(start) / 1000.0);
        window.present(engine::Renderer::getInstance()->getFrame());
        Uint64 spent = SDL_GetTicks64() - start;
        auto budget = Uint64(director->getAnimationInterval() * 1000.0);
        if (spent < budget) {
            SDL_Delay(Uint32(budget - spent));
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--headless] [--frames N] [--screenshot FILE] [--resources DIR] "
                     "[--record FILE] [--script FILE [--shots DIR]] [--data DIR] [--scene NAME]\n",
                     argv[0]);
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.resources, ec)) {
        engine::log("desktop: no resource folder at " + options.resources + "; files will not be found");
    }
    engine::FileUtils::getInstance()->setResourceRootPath(options.resources);
    engine::Director* director = engine::Director::getInstance();
    auto* view =
        engine::GLView::createWithFrameSize("cooking-desktop", engine::Size(kFrameWidth, kFrameHeight));
    director->setOpenGLView(view);
    engine::Renderer::installIntoDirector();

    Session session(options);
    int status = openSession(session);
    if (status == 0) {
        status = options.headless ? runHeadless(session) : runWindow(session);
    }
    closeSession(session);
    if (status == 0 && !session.shotsWritten()) {
        engine::log("desktop: a screenshot was not written");
        status = 1;
    }
    SDL_Quit();
    return status;
}
