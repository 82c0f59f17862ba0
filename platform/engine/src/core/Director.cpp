/*
 * Drives the engine frame by frame: mainLoop hands out queued input, applies scene changes,
 * advances actions and timers, calls the render hook and drains the autorelease pool. Scene
 * methods only edit sceneStack_ and leaving_ and set a flag; applySceneChange later makes
 * runningScene_ follow the top of the stack. Input is queued under a mutex and dispatched from the
 * loop. After end the loop stands still until startAnimation or reset sets animating_ again.
 */
#include "engine/core/Director.h"

#include "engine/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Device.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

#include <algorithm>

namespace engine {

namespace {

// Design size reported while no view is set.
constexpr float kDefaultWidth = 640.f;
constexpr float kDefaultHeight = 960.f;

} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static auto* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// ---- View and sizes ----------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

GLView* Director::getOpenGLView() const {
    return view_.get();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(kDefaultWidth, kDefaultHeight);
}

// Scales the design size, not the view's frame: 640 x 960 with a factor of 2 gives 1280 x 1920.
Size Director::getWinSizeInPixels() const {
    return getWinSize() * contentScaleFactor_;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float factor) {
    // The negated test also refuses NaN, which a plain factor <= 0 would let through.
    if (!(factor > 0.f)) {
        log("Director: content scale factor must be positive, got " + std::to_string(factor));
        return;
    }
    contentScaleFactor_ = factor;
}

// Flips the y axis within the design height: with a height of 960, y = 100 becomes 860.
// convertToUI applies the same formula, so each undoes the other.
Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

// ---- Scenes ------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director: runWithScene with a null scene");
        return;
    }
    // Tests the stack, not runningScene_, so a second call is refused even before the first scene
    // has entered.
    if (!sceneStack_.empty()) {
        log("Director: runWithScene while a scene is running; use replaceScene");
        return;
    }
    sceneStack_.emplace_back(scene);
    sceneChangePending_ = true;
    ended_ = false;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: replaceScene with a null scene");
        return;
    }
    // With nothing to replace this acts as the first start, which also clears ended_.
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    // The replaced scene is kept alive here until applySceneChange can exit and clean it up.
    // Replacing A by B and then C within one frame leaves A and B here and C on the stack.
    leaving_.push_back(sceneStack_.back());
    sceneStack_.back() = scene;
    sceneChangePending_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director: pushScene with a null scene");
        return;
    }
    // The covered scene is not added to leaving_, since it stays on the stack and may return.
    sceneStack_.emplace_back(scene);
    sceneChangePending_ = true;
}

void Director::popScene() {
    // The last scene cannot be popped; end is the way to leave it.
    if (sceneStack_.size() <= 1) {
        log("Director: popScene with no scene underneath; ignored");
        return;
    }
    leaving_.push_back(sceneStack_.back());
    sceneStack_.pop_back();
    sceneChangePending_ = true;
}

Scene* Director::getRunningScene() const {
    return runningScene_.get();
}

void Director::setNotificationNode(Node* node) {
    notificationNode_ = node;
}

Node* Director::getNotificationNode() const {
    return notificationNode_.get();
}

// A scene that was covered or never entered is not running, so it skips the exit calls and gets
// only the cleanup.
void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) {
        scene->cleanup();
    }
}

void Director::applySceneChange() {
    if (!sceneChangePending_) {
        return;
    }
    // Cleared before the callbacks below, so a scene change requested from onExit or onEnter is
    // kept for the next frame.
    sceneChangePending_ = false;
    const auto onStack = [this](const RefPtr<Scene>& scene) {
        return std::find(sceneStack_.begin(), sceneStack_.end(), scene) != sceneStack_.end();
    };
    // A strong reference, because the callbacks may change the stack while next is still needed.
    RefPtr<Scene> next = sceneStack_.empty() ? nullptr : sceneStack_.back();
    if (next != runningScene_) {
        if (RefPtr<Scene> old = runningScene_) {
            // A pushed-over scene stays on the stack and keeps its timers for when it returns.
            exitScene(old.get(), !onStack(old));
        }
    }
    // Covered scenes popped or replaced without returning to the screen (a pause screen's restart
    // or quit) are cleaned up too, so their waiting actions and timers go with them.
    std::vector<RefPtr<Scene>> leaving;
    // Swapped into a local, so scenes that callbacks add to leaving_ wait for the next change and
    // do not disturb the loop.
    leaving.swap(leaving_);
    for (const RefPtr<Scene>& scene : leaving) {
        // Skips the running scene, which was exited above if it had to go. After replacing A by B
        // and then C in one frame, A is skipped here and B, which never entered, is only cleaned
        // up.
        if (scene != runningScene_ && scene != next && !onStack(scene)) {
            exitScene(scene.get(), true);
        }
    }
    // Pushing and popping within one frame ends here: the running scene is neither exited nor
    // entered again.
    if (next == runningScene_) {
        return;
    }
    // Set only after the exits, so getRunningScene still returns the old scene during its onExit,
    // and before onEnter, which already sees the new one.
    runningScene_ = next;
    if (next) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// ---- Frame loop --------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0.0)) {
        log("Director: animation interval must be positive, got " + std::to_string(seconds));
        return;
    }
    animationInterval_ = seconds;
}

void Director::startAnimation() {
    if (!animating_) {
        animating_ = true;
        // The first frame after a restart gets a zero delta, so the time spent stopped does not
        // reach actions and timers as one large step.
        nextDeltaZero_ = true;
    }
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::mainLoopAt(double nowSeconds) {
    double dt = 0.0;
    if (hasLastClock_ && animating_ && !nextDeltaZero_) {
        // Subtracted in double and narrowed to float afterwards, so a large clock value does not
        // lose the small difference. Readings of 10.0 and 10.5 give 0.5.
        dt = nowSeconds - lastClock_;
    }
    // Recorded even while stopped, so the stored reading never falls behind.
    lastClock_ = nowSeconds;
    hasLastClock_ = true;
    mainLoop(static_cast<float>(dt));
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        return;
    }
    if (nextDeltaZero_) {
        dt = 0.f;
        nextDeltaZero_ = false;
    }
    // A clock that runs backwards gives 0. With 0.f as the first argument, std::max also turns NaN
    // into 0.
    dt = std::max(0.f, dt);
    deltaTime_ = dt;

    scheduler_->beginFrame();
    // Input comes before the scene change, so a scene requested by a touch handler enters in this
    // same frame.
    dispatchInput();
    applySceneChange();
    actionManager_->update(dt);
    scheduler_->runUpdates(dt);
    scheduler_->runTimers(dt);
    scheduler_->runFrameLoopQueue();
    if (renderHook_) {
        renderHook_(runningScene_.get(), notificationNode_.get());
    }
    // Drained after the render hook, so autoreleased objects made during the frame last until it
    // has been drawn.
    AutoreleasePool::getInstance().drain();
    ++totalFrames_;
}

void Director::end() {
    sceneChangePending_ = false;
    leaving_.clear();
    if (RefPtr<Scene> old = runningScene_) {
        exitScene(old.get(), true);
    }
    // Covered scenes are not running, so they need cleanup but no exit calls.
    for (const RefPtr<Scene>& scene : sceneStack_) {
        scene->cleanup();
    }
    runningScene_ = nullptr;
    sceneStack_.clear();
    animating_ = false;
    ended_ = true;
}

// ---- Input -------------------------------------------------------------------------------

void Director::queueTouches(EventTouch::EventCode code, const std::vector<ViewTouch>& touches) {
    if (touches.empty()) {
        return;
    }
    InputItem item;
    item.kind = InputItem::Kind::TOUCH;
    item.touchCode = code;
    item.touches = touches;
    queueInput(std::move(item));
}

void Director::queueKey(EventKeyboard::KeyCode keyCode, bool pressed) {
    InputItem item;
    item.kind = InputItem::Kind::KEY;
    item.keyCode = keyCode;
    item.pressed = pressed;
    queueInput(std::move(item));
}

void Director::queueAcceleration(const Acceleration& acceleration) {
    InputItem item;
    item.kind = InputItem::Kind::ACCELERATION;
    item.acceleration = acceleration;
    queueInput(std::move(item));
}

void Director::queueInput(InputItem item) {
    // Held only for the push, so input may be queued from a thread other than the one running the
    // loop.
    std::lock_guard<std::mutex> lock(inputMutex_);
    input_.push_back(std::move(item));
}

void Director::dispatchInput() {
    std::vector<InputItem> items;
    {
        // The lock covers just the swap. A handler can therefore queue input without deadlocking
        // on inputMutex_, and that input is dispatched in the next frame.
        std::lock_guard<std::mutex> lock(inputMutex_);
        items.swap(input_);
    }
    for (const InputItem& item : items) {
        switch (item.kind) {
        case InputItem::Kind::TOUCH:
            dispatchTouches(item);
            break;
        case InputItem::Kind::KEY: {
            EventKeyboard event(item.keyCode, item.pressed);
            eventDispatcher_->dispatchEvent(&event);
            break;
        }
        case InputItem::Kind::ACCELERATION:
            // Checked at dispatch, so readings queued before the switch was turned off are
            // dropped.
            if (Device::isAccelerometerEnabled()) {
                EventAcceleration event(item.acceleration);
                eventDispatcher_->dispatchEvent(&event);
            }
            break;
        }
    }
}

// Turns the view's touches into Touch objects that persist from BEGAN to ENDED or CANCELLED,
// looked up by id in activeTouches_. The held list keeps them alive while the event carries raw
// pointers, even if a handler causes activeTouches_ to be cleared.
void Director::dispatchTouches(const InputItem& item) {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (const ViewTouch& vt : item.touches) {
        if (item.touchCode == EventTouch::EventCode::BEGAN) {
            if (activeTouches_.count(vt.id)) {
                log("Director: touch " + std::to_string(vt.id) + " began again without ending; restarted");
            }
            RefPtr<Touch> touch(createWithInit<Touch>([&](Touch& t) {
                t.setTouchInfo(vt.id, vt.viewPoint);
                return true;
            }));
            activeTouches_[vt.id] = touch;
            held.push_back(touch);
            touches.push_back(touch.get());
            continue;
        }
        auto it = activeTouches_.find(vt.id);
        if (it == activeTouches_.end()) {
            // A move or end without a known beginning is left out. If ids 1 and 7 end but only 1
            // is active, the event carries 1 alone.
            continue;
        }
        it->second->moveTo(vt.viewPoint);
        held.push_back(it->second);
        touches.push_back(it->second.get());
    }
    if (touches.empty()) {
        return;
    }
    EventTouch event(item.touchCode, touches);
    eventDispatcher_->dispatchEvent(&event);
    // Forgotten after the dispatch, and the same id can then begin again as a new touch.
    if (item.touchCode == EventTouch::EventCode::ENDED ||
        item.touchCode == EventTouch::EventCode::CANCELLED) {
        for (Touch* t : touches) {
            activeTouches_.erase(t->getId());
        }
    }
}

// ---- Reset -------------------------------------------------------------------------------

void Director::reset() {
    // Scenes are ended first, while the action manager, scheduler and dispatcher still hold their
    // state for the exit and cleanup callbacks to work on.
    end();
    if (RefPtr<Node> root = notificationNode_) {
        // Subtrees entered by hand under the notification node leave with it.
        for (Node* child : std::vector<Node*>(root->getChildren().begin(), root->getChildren().end())) {
            if (child->isRunning()) {
                child->onExit();
            }
        }
        root->cleanup();
    }
    notificationNode_ = nullptr;
    view_ = nullptr;
    contentScaleFactor_ = 1.f;
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    nextDeltaZero_ = false;
    displayStats_ = false;
    ended_ = false;
    hasLastClock_ = false;
    lastClock_ = 0.0;
    deltaTime_ = 0.f;
    totalFrames_ = 0;
    {
        std::lock_guard<std::mutex> lock(inputMutex_);
        input_.clear();
    }
    activeTouches_.clear();
    actionManager_->reset();
    scheduler_->reset();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    Device::reset();
    // Last, so objects autoreleased by the steps above are released as well.
    AutoreleasePool::getInstance().drain();
}

} // namespace engine
