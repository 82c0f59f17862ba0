#pragma once
// Drives the engine from a test: construction puts the director and the services back to their
// start state (fixed frame delta, fixed random seed, a fresh temporary writable folder, a view of
// the chosen frame and design size, empty texture and sprite-frame caches, no render work left
// waiting from an earlier test) and captures the engine log; destruction resets everything again
// and deletes the folder. Frames are drawn only when the options ask for the renderer. Link
// engine_testing for that; engine_testing_core is the same driver without a renderer. Input is given in
// design points with the origin at the bottom left (what Touch::getLocation() reports) and reaches listeners
// at the start of the next frame, as on the device.
//
// One driver at a time: the director and the services are process-wide.
#include "engine/Types.h"
#include "engine/core/Event.h"
#include "engine/core/GLView.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Director;
class Node;
class Scene;
} // namespace engine

namespace engine::testing {

struct DriverOptions {
    Size frameSize{640.f, 960.f};  // pixels
    Size designSize{640.f, 960.f}; // points
    ResolutionPolicy policy = ResolutionPolicy::SHOW_ALL;
    float frameDelta = 1.f / 60.f; // seconds per stepped frame
    std::uint32_t randomSeed = 1;
    std::string resourceRoot; // "" leaves FileUtils at the current directory
    bool echoLog = false;     // also print captured log lines to standard error
    // Draws every frame with the software renderer (Renderer::getFrame() holds the last one), as
    // the game's start-up does; off, frames run headless without drawing. Needs engine_testing.
    bool installRenderer = false;
};

class FrameDriver {
public:
    explicit FrameDriver(const DriverOptions& options = DriverOptions());
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    [[nodiscard]] Director* director() const;
    [[nodiscard]] float frameDelta() const { return options_.frameDelta; }
    // Frames stepped since construction.
    [[nodiscard]] std::uint64_t frames() const { return frames_; }

    // ---- Frames ---------------------------------------------------------------------------
    // Runs (or replaces with) the scene and steps one frame, so it is running on return.
    void runScene(Scene* scene);
    void step(int frames = 1);
    // Steps as many frames as `seconds` of frame deltas take (rounded up, at least one).
    void stepSeconds(float seconds);

    // ---- Input (design points, origin bottom left) ----------------------------------------
    void touchBegan(const Vec2& point, int id = 0);
    void touchMoved(const Vec2& point, int id = 0);
    void touchEnded(const Vec2& point, int id = 0);
    void touchCancelled(const Vec2& point, int id = 0);
    // Began, one frame, ended, one frame.
    void tap(const Vec2& point, int id = 0);
    // Began at `from`, `moves` evenly spaced moves ending at `to` (a frame after each), ended.
    void drag(const Vec2& from, const Vec2& to, int moves = 4, int id = 0);
    void pressKey(EventKeyboard::KeyCode key);
    void releaseKey(EventKeyboard::KeyCode key);
    // Press and release of the back key (code 6), then one frame.
    void pressBack();
    // An accelerometer reading in g (dropped by the engine while the accelerometer is off).
    void accelerate(double x, double y, double z);

    // ---- Scene graph ----------------------------------------------------------------------
    [[nodiscard]] Scene* runningScene() const;
    // Depth-first search from `root` (default: the running scene, then the notification node).
    [[nodiscard]] Node* findByName(const std::string& name, Node* root = nullptr) const;
    [[nodiscard]] Node* findByTag(int tag, Node* root = nullptr) const;
    // One line per node, indented by depth: type, name, tag, z, position, visibility.
    [[nodiscard]] std::string dumpTree(Node* root = nullptr) const;

    // ---- Services -------------------------------------------------------------------------
    [[nodiscard]] std::vector<AudioCall> audioCalls() const;
    void clearAudioCalls();
    // Everything the key-value store holds now.
    [[nodiscard]] ValueMap keyValueStore() const;
    // Drops the store's memory without flushing, as a restart would; the next use reads the file.
    void reopenKeyValueStore();
    [[nodiscard]] const std::string& writablePath() const { return writablePath_; }

    // ---- Log ------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<std::string>& logLines() const { return logLines_; }
    [[nodiscard]] bool logContains(const std::string& text) const;
    void clearLog() { logLines_.clear(); }

private:
    void queueTouch(EventTouch::EventCode code, const Vec2& point, int id);
    void resetAll();

    DriverOptions options_;
    std::string writablePath_;
    std::vector<std::string> logLines_;
    std::uint64_t frames_ = 0;
};

} // namespace engine::testing
