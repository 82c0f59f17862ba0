#pragma once
// The director runs the frame loop: it holds the scene stack, the notification node, the view,
// the scheduler, the action manager and the event dispatcher, and steps one frame per mainLoop.
//
// One frame, in this order (mainLoop):
//   1. dispatch the input queued since the last frame (touches, key presses, accelerometer);
//   2. apply the pending scene change (run, replace, push, pop all take effect here, so a change
//      asked for by this frame's input already holds for its actions and updates: a scene pushed
//      by a button press stops the covered scene's updates in the frame of the press);
//   3. step the actions, follow actions included, in the order they were started;
//   4. run the per-frame updates in the order their nodes registered;
//   5. fire the timers;
//   6. run the frame-loop queue (work handed over from other threads);
//   7. render: the hook that the renderer installs draws the running scene, then the
//      notification node above it (and writes pending render-texture saves);
//   8. drain the autorelease pool.
// Without a render hook step 7 does nothing, so a headless program can run scenes and step frames.
//
// The director lives for the whole process (it is never destroyed); reset() returns it to its
// start state between tests.
#include "engine/Types.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;
class Touch;

class Director {
public:
    using RenderHook = std::function<void(Node* runningScene, Node* notificationNode)>;

    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- Services -------------------------------------------------------------------------
    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_.get(); }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // ---- View and sizes -------------------------------------------------------------------
    // The director retains the view. Without one the window is 640 x 960 points.
    void setOpenGLView(GLView* view);
    [[nodiscard]] GLView* getOpenGLView() const;
    // Window size in design points (the design resolution).
    [[nodiscard]] Size getWinSize() const;
    // Window size times the content scale factor.
    [[nodiscard]] Size getWinSizeInPixels() const;
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    // Pixels of a texture per design point; values <= 0 are refused with a log line. Default 1.
    void setContentScaleFactor(float factor);
    [[nodiscard]] float getContentScaleFactor() const { return contentScaleFactor_; }
    // View point (design points, origin top left, y down) to GL point (origin bottom left, y up)
    // and back.
    [[nodiscard]] Vec2 convertToGL(const Vec2& viewPoint) const;
    [[nodiscard]] Vec2 convertToUI(const Vec2& glPoint) const;

    // ---- Scenes ---------------------------------------------------------------------------
    // All scene changes take effect at the start of the next frame (for a change asked for by
    // input: in the frame that delivers it, right after the input); until then getRunningScene()
    // is the old scene. Replace exits and cleans up the old scene; push exits the covered scene
    // without cleanup and pop enters it again. A covered scene that is popped or replaced without
    // coming back to the screen is cleaned up without entering. Null scenes are refused with a
    // log line; popping the last scene is refused too.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    [[nodiscard]] Scene* getRunningScene() const;
    [[nodiscard]] std::size_t getSceneStackSize() const { return sceneStack_.size(); }

    // A node drawn above every scene and offered touches first. The director never enters it:
    // whoever adds a subtree to it runs that subtree's onEnter by hand. Retained.
    void setNotificationNode(Node* node);
    [[nodiscard]] Node* getNotificationNode() const;

    // ---- Frame loop -----------------------------------------------------------------------
    // Seconds per frame the host should aim for. Values <= 0 are refused. Default 1/60.
    void setAnimationInterval(double seconds);
    [[nodiscard]] double getAnimationInterval() const { return animationInterval_; }
    // While stopped, mainLoop does nothing. The first frame after startAnimation has a delta of 0,
    // so the time the animation was stopped is never counted.
    void startAnimation();
    void stopAnimation();
    [[nodiscard]] bool isAnimating() const { return animating_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }

    // Runs one frame with the given delta (negative deltas count as 0).
    void mainLoop(float dt);
    // Runs one frame at a clock reading (seconds): the delta is the time since the previous call
    // (0 for the first call and after a restart).
    void mainLoopAt(double nowSeconds);
    [[nodiscard]] float getDeltaTime() const { return deltaTime_; }
    [[nodiscard]] std::uint64_t getTotalFrames() const { return totalFrames_; }

    void setRenderHook(RenderHook hook) { renderHook_ = std::move(hook); }

    // Ends the game: the running scene exits and is cleaned up, the stack is emptied and the
    // animation stops. The host quits when it sees isEnded().
    void end();
    [[nodiscard]] bool isEnded() const { return ended_; }

    // ---- Input (thread-safe; delivered at the start of the next frame) --------------------
    struct ViewTouch {
        int id;
        Vec2 viewPoint; // design points, origin top left, y down
    };
    void queueTouches(EventTouch::EventCode code, const std::vector<ViewTouch>& touches);
    void queueKey(EventKeyboard::KeyCode keyCode, bool pressed);
    // Dropped at delivery while the device's accelerometer is off.
    void queueAcceleration(const Acceleration& acceleration);

    // Back to the start state: scenes exited and cleaned up, notification node and view dropped,
    // timers, actions, listeners and queued input and work discarded, settings at their
    // defaults, the autorelease pool drained. The render hook is kept.
    void reset();

private:
    Director();
    ~Director() = default;

    struct InputItem {
        enum class Kind { TOUCH, KEY, ACCELERATION } kind = Kind::KEY;
        EventTouch::EventCode touchCode = EventTouch::EventCode::BEGAN;
        std::vector<ViewTouch> touches;
        EventKeyboard::KeyCode keyCode = EventKeyboard::KeyCode::KEY_NONE;
        bool pressed = false;
        Acceleration acceleration;
    };

    void queueInput(InputItem item);
    void dispatchInput();
    void dispatchTouches(const InputItem& item);
    void applySceneChange();
    void exitScene(Scene* scene, bool cleanup);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;

    RefPtr<GLView> view_;
    float contentScaleFactor_ = 1.f;

    std::vector<RefPtr<Scene>> sceneStack_;
    // Scenes popped or replaced since the last scene change, cleaned up when it is applied.
    std::vector<RefPtr<Scene>> leaving_;
    RefPtr<Scene> runningScene_;
    bool sceneChangePending_ = false;
    RefPtr<Node> notificationNode_;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    bool displayStats_ = false;
    bool ended_ = false;
    bool hasLastClock_ = false;
    double lastClock_ = 0.0;
    float deltaTime_ = 0.f;
    std::uint64_t totalFrames_ = 0;
    RenderHook renderHook_;

    std::mutex inputMutex_;
    std::vector<InputItem> input_;
    std::map<int, RefPtr<Touch>> activeTouches_;
};

} // namespace engine
