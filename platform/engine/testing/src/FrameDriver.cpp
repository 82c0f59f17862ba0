/*
 * Turns test calls into work on the process-wide Director and services. Input calls only queue
 * events on the director; step() then runs mainLoop with the fixed frame delta, so a test that
 * queues touches or keys by itself must step before looking at the result. Composite gestures such
 * as tap and drag do their own stepping. Construction and destruction share resetAll, while log
 * lines arrive through a sink that writes into this object.
 */
#include "engine/testing/FrameDriver.h"

#include "RendererReset.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/services/TestHooks.h"
#include "engine/services/UserDefault.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace engine::testing {

namespace {

// Creates a uniquely named folder and returns its path with a trailing slash. mkdtemp replaces the
// X characters in place, hence the mutable string; on failure the process aborts, as there is no
// folder to run with.
std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cook-engine-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("FrameDriver: mkdtemp");
        std::abort();
    }
    return pattern + "/";
}

std::string typeName(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer is released with free, not
    // delete. If it fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// Checks a node before its children, so a matching parent wins over a matching descendant, and the
// first match in child order ends the search. Null is accepted, which lets callers pass a running
// scene that may not exist.
template <class Match> Node* findDepthFirst(Node* node, const Match& match) {
    if (!node) {
        return nullptr;
    }
    if (match(node)) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findDepthFirst(child, match)) {
            return found;
        }
    }
    return nullptr;
}

void dumpNode(const Node* node, int depth, std::ostringstream& out) {
    // Two spaces per level, so a grandchild of the root starts at column 4. Name, tag and the
    // hidden mark appear only when they differ from the usual empty, INVALID_TAG and visible.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << typeName(*node);
    if (!node->getName().empty()) {
        out << " name=" << node->getName();
    }
    if (node->getTag() != Node::INVALID_TAG) {
        out << " tag=" << node->getTag();
    }
    out << " z=" << node->getLocalZOrder() << " pos=(" << node->getPosition().x << ", "
        << node->getPosition().y << ")";
    if (!node->isVisible()) {
        out << " hidden";
    }
    out << '\n';
    for (const Node* child : node->getChildren()) {
        dumpNode(child, depth + 1, out);
    }
}

} // namespace

FrameDriver::FrameDriver(const DriverOptions& options)
    : options_(options), writablePath_(makeTemporaryFolder()) {
    // Installed before anything else in the body so that messages from the checks and the reset
    // below are captured too. The sink holds `this`, so the object must stay at one address until
    // the destructor removes it.
    setLogSink([this](const std::string& line) {
        logLines_.push_back(line);
        if (options_.echoLog) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    });
    // Written as a negated comparison because NaN fails every comparison; zero, negative and
    // infinite deltas end up here as well.
    if (!(options_.frameDelta > 0.f) || !std::isfinite(options_.frameDelta)) {
        log("FrameDriver: frame delta must be a positive time, got " + std::to_string(options_.frameDelta) +
            "; using 1/60 s");
        options_.frameDelta = 1.f / 60.f;
    }
    // Must come before the view is set up, since the reset would otherwise act on a director that
    // already has it. It also relies on writablePath_, filled in the initializer list.
    resetAll();
    Director* d = director();
    GLView* view = GLView::createWithFrameSize("test", options_.frameSize);
    view->setDesignResolutionSize(options_.designSize.width, options_.designSize.height, options_.policy);
    d->setOpenGLView(view);
    d->setAnimationInterval(options_.frameDelta);
    // A failed install is only logged; the driver goes on without drawing.
    if (options_.installRenderer && !detail::installRenderer()) {
        log("FrameDriver: no renderer in this test build (link engine_testing, not engine_testing_core)");
    }
}

FrameDriver::~FrameDriver() {
    // The order matters: the reset runs while the sink can still write to logLines_, then the sink
    // is dropped before that member dies, and the folder goes last because the reset still passes
    // its path on.
    resetAll();
    setLogSink({});
    std::error_code ignored;
    // The error_code overload keeps a failed deletion from throwing out of the destructor.
    std::filesystem::remove_all(writablePath_, ignored);
}

void FrameDriver::resetAll() {
    detail::resetRenderer();
    director()->setRenderHook(nullptr);
    director()->reset();
    testhooks::ServicesSetup setup;
    setup.resourceRoot = options_.resourceRoot;
    setup.writablePath = writablePath_;
    setup.randomSeed = options_.randomSeed;
    testhooks::resetServices(setup);
}

Director* FrameDriver::director() const {
    return Director::getInstance();
}

// ---- Frames ------------------------------------------------------------------------------

void FrameDriver::runScene(Scene* scene) {
    // runWithScene is used only when there is neither a running scene nor anything on the stack.
    if (director()->getRunningScene() || director()->getSceneStackSize() > 0) {
        director()->replaceScene(scene);
    } else {
        director()->runWithScene(scene);
    }
    step();
}

// Zero or a negative count runs nothing. The counter rises after mainLoop returns, so code running
// inside the first frame still sees frames() as 0.
void FrameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        director()->mainLoop(options_.frameDelta);
        ++frames_;
    }
}

void FrameDriver::stepSeconds(float seconds) {
    // With a delta of 1/60 s, 0.51 s is about 30.6 and rounds up to 31 frames. The result is
    // capped at 1e9 below so that the conversion to int can't overflow, even for infinity.
    const double exact = static_cast<double>(seconds) / options_.frameDelta;
    if (!(exact > 1.0)) { // also NaN and negative times: one frame
        step();
        return;
    }
    // Tolerate float noise: 0.5 s at 1/60 s is 30 frames, not 31.
    step(static_cast<int>(std::min(std::ceil(exact - 1e-6), 1e9)));
}

// ---- Input -------------------------------------------------------------------------------

void FrameDriver::queueTouch(EventTouch::EventCode code, const Vec2& point, int id) {
    // Callers give points with a bottom-left origin; convertToUI changes them to the UI
    // coordinates the queue takes.
    director()->queueTouches(code, {{id, director()->convertToUI(point)}});
}

void FrameDriver::touchBegan(const Vec2& point, int id) {
    queueTouch(EventTouch::EventCode::BEGAN, point, id);
}

void FrameDriver::touchMoved(const Vec2& point, int id) {
    queueTouch(EventTouch::EventCode::MOVED, point, id);
}

void FrameDriver::touchEnded(const Vec2& point, int id) {
    queueTouch(EventTouch::EventCode::ENDED, point, id);
}

void FrameDriver::touchCancelled(const Vec2& point, int id) {
    queueTouch(EventTouch::EventCode::CANCELLED, point, id);
}

void FrameDriver::tap(const Vec2& point, int id) {
    touchBegan(point, id);
    // Separates the two events, so listeners get the began and the ended in different frames.
    step();
    touchEnded(point, id);
    step();
}

// From (0, 0) to (100, 0) with 4 moves, x goes 25, 50, 75, 100, and the whole drag takes 6 frames:
// one for began, four for the moves, one for ended.
void FrameDriver::drag(const Vec2& from, const Vec2& to, int moves, int id) {
    touchBegan(from, id);
    step();
    // Zero or negative counts still make one move, which also keeps the division below from
    // dividing by zero.
    const int count = std::max(1, moves);
    for (int i = 1; i <= count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(count);
        // The last move uses `to` itself, so rounding can't leave the drag short of its end point.
        touchMoved(i == count ? to : from + (to - from) * f, id);
        step();
    }
    touchEnded(to, id);
    step();
}

void FrameDriver::pressKey(EventKeyboard::KeyCode key) {
    director()->queueKey(key, true);
}

void FrameDriver::releaseKey(EventKeyboard::KeyCode key) {
    director()->queueKey(key, false);
}

// Unlike tap, both events are queued before the same frame.
void FrameDriver::pressBack() {
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    releaseKey(EventKeyboard::KeyCode::KEY_BACK);
    step();
}

void FrameDriver::accelerate(double x, double y, double z) {
    Acceleration acc;
    acc.x = x;
    acc.y = y;
    acc.z = z;
    // Time comes from the frames stepped, not a clock, so runs repeat exactly: after 60 frames at
    // 1/60 s it is about 1.
    acc.timestamp = static_cast<double>(frames_) * options_.frameDelta;
    director()->queueAcceleration(acc);
}

// ---- Scene graph -------------------------------------------------------------------------

Scene* FrameDriver::runningScene() const {
    return director()->getRunningScene();
}

Node* FrameDriver::findByName(const std::string& name, Node* root) const {
    auto match = [&name](const Node* n) { return n->getName() == name; };
    // An explicit root limits the search to its subtree, with no fallback to the notification
    // node.
    if (root) {
        return findDepthFirst(root, match);
    }
    if (Node* found = findDepthFirst(runningScene(), match)) {
        return found;
    }
    return findDepthFirst(director()->getNotificationNode(), match);
}

Node* FrameDriver::findByTag(int tag, Node* root) const {
    // Searching for Node::INVALID_TAG finds the first untagged node.
    auto match = [tag](const Node* n) { return n->getTag() == tag; };
    if (root) {
        return findDepthFirst(root, match);
    }
    if (Node* found = findDepthFirst(runningScene(), match)) {
        return found;
    }
    return findDepthFirst(director()->getNotificationNode(), match);
}

std::string FrameDriver::dumpTree(Node* root) const {
    std::ostringstream out;
    if (root) {
        dumpNode(root, 0, out);
        return out.str();
    }
    // Without a root, the scene and the notification node are printed one after the other, both at
    // depth 0; with neither present the result is empty.
    if (Node* scene = runningScene()) {
        dumpNode(scene, 0, out);
    }
    if (Node* notification = director()->getNotificationNode()) {
        dumpNode(notification, 0, out);
    }
    return out.str();
}

// ---- Services ----------------------------------------------------------------------------

std::vector<AudioCall> FrameDriver::audioCalls() const {
    return AudioEngine::getInstance()->getRecordedCalls();
}

void FrameDriver::clearAudioCalls() {
    AudioEngine::getInstance()->clearRecordedCalls();
}

ValueMap FrameDriver::keyValueStore() const {
    return UserDefault::getInstance()->getContents();
}

void FrameDriver::reopenKeyValueStore() {
    testhooks::reopenUserDefault();
}

// ---- Log ---------------------------------------------------------------------------------

bool FrameDriver::logContains(const std::string& text) const {
    // Matches a case-sensitive substring within a single captured entry; text spread over two
    // entries isn't found.
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine::testing
