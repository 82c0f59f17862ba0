// Desktop host: starts the game as the Android host does (the JVM with the Java stand-ins, the
// game library loaded through System.load, whose JNI_OnLoad runs the game's start-up entry, then
// the launch hooks; androidhost/GameHost.h) and runs the engine's frame loop in an SDL2 window of
// the frame size (or without one with --headless), ticking the promotion SDK's main loop every
// frame. The mouse is the finger, arrow keys and space bar the accelerometer, Escape/Backspace the
// back key; minimising the window sends the game to the background, restoring it brings it back.
//
//   cooking-desktop [--headless] [--frames N] [--screenshot FILE] [--resources DIR]
//
// --frames N stops after N frames (headless default 1); --screenshot FILE writes the last frame as
// a PNG (relative names are relative to the current directory); --resources DIR reads the game's
// files from DIR instead of the asset pack the build generated. Exit status 0 on success, 1 when
// the screenshot could not be written or no window could be opened, 2 on bad arguments.
#include "androidhost/GameHost.h"

#include "DesktopInput.h"
#include "DesktopWindow.h"
#include "SdlAudioBackend.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;

struct Options {
    bool headless = false;
    long frames = -1; // -1: until the window closes
    std::string screenshot;
    std::string resources = COOK_RESOURCE_DIR;
};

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
        } else {
            return false;
        }
    }
    return true;
}

// Asks for the frame about to be rendered to be saved; `result` learns whether it was written.
void requestScreenshot(const std::string& path, int& result) {
    result = -1;
    engine::captureScreen(
        [&result](bool saved, const std::string& fullPath) {
            result = saved ? 1 : 0;
            engine::log(saved ? "screenshot written to " + fullPath : "screenshot failed: " + fullPath);
        },
        path);
}

// Loads the game library and runs its launch: the title scene runs from the next frame on.
bool startGame() {
    if (!androidhost::loadGame() || !androidhost::launchGame()) {
        engine::log("desktop: the game could not be started");
        return false;
    }
    return true;
}

// One frame: the SDK's tick (the Java part's job on a device), then the engine's frame.
void runFrame(engine::Director* director, double nowSeconds) {
    androidhost::tickSdk();
    director->mainLoopAt(nowSeconds);
}

int runHeadless(const Options& options, int& screenshotResult) {
    if (!startGame()) {
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    long frames = options.frames < 0 ? 1 : options.frames;
    for (long i = 0; i < frames && !director->isEnded(); ++i) {
        if (i == frames - 1 && !options.screenshot.empty()) {
            requestScreenshot(options.screenshot, screenshotResult);
        }
        androidhost::tickSdk();
        director->mainLoop(float(director->getAnimationInterval()));
    }
    engine::log("ran " + std::to_string(frames) + " frames");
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
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
            androidhost::enterForeground();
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

int runWindow(const Options& options, int& screenshotResult) {
    engine::Director* director = engine::Director::getInstance();
    desktop::DesktopWindow window;
    std::string error;
    if (!window.open("Cooking", kFrameWidth, kFrameHeight, error)) {
        engine::log("desktop: no window (" + error + "); run with --headless");
        return 1;
    }
    if (auto backend = desktop::createAudioBackend()) {
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    if (!startGame()) {
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        return 1;
    }
    desktop::DesktopInput input;
    bool quit = false;
    for (long frame = 0; !quit && !director->isEnded() && (options.frames < 0 || frame < options.frames);
         ++frame) {
        Uint64 start = SDL_GetTicks64();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            handleEvent(e, input, *director->getOpenGLView(), quit);
        }
        input.sendReading(double(start) / 1000.0);
        if (frame == options.frames - 1 && !options.screenshot.empty()) {
            requestScreenshot(options.screenshot, screenshotResult);
        }
        runFrame(director, double(start) / 1000.0);
        window.present(engine::Renderer::getInstance()->getFrame());
        Uint64 spent = SDL_GetTicks64() - start;
        auto budget = Uint64(director->getAnimationInterval() * 1000.0);
        if (spent < budget) {
            SDL_Delay(Uint32(budget - spent));
        }
    }
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--headless] [--frames N] [--screenshot FILE] [--resources DIR]\n",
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

    int screenshotResult = -1;
    int status =
        options.headless ? runHeadless(options, screenshotResult) : runWindow(options, screenshotResult);
    if (status == 0 && !options.screenshot.empty() && screenshotResult != 1) {
        engine::log("desktop: no screenshot was written");
        status = 1;
    }
    SDL_Quit();
    return status;
}
