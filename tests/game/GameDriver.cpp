/*
 * Launches the game inside a test process and plays it frame by frame. The constructor lays out
 * the wall clock, Java answers, stored values and app configuration first, because the launch it
 * ends with reads them. After that, taps, drags, tilts and key presses go to the frame driver and
 * step frames themselves, so their effect is in the scene when they return; the background,
 * foreground and clock calls step none. Node searches walk the live scene graph, and recorded Java
 * calls are moved from the host into the driver's own log whenever a test asks for them.
 */
#include "GameDriver.h"

#include "KVAppConfigManagerAux.h"
#include "androidhost/GameHost.h"
#include "androidhost/Jvm.h"
#include "engine/core/GLView.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "shell/GameApplication.h"
#include "shell/GameSharedService.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <typeinfo>

namespace cooktest {
namespace {

// Design size and frame size are the same, so one design point is one screen pixel.
engine::testing::DriverOptions frameOptions(const GameDriverOptions& options) {
    engine::testing::DriverOptions frame;
    frame.frameSize = options.frameSize;
    frame.designSize = options.frameSize;
    frame.randomSeed = options.randomSeed;
    frame.resourceRoot = COOK_RESOURCE_DIR;
    frame.echoLog = options.echoLog;
    frame.installRenderer = options.render;
    return frame;
}

// The value's own type picks the setter, so the game reads the entry back with the matching
// getter; strings take the default branch.
void store(const std::string& key, const engine::Value& value) {
    engine::UserDefault* kv = engine::UserDefault::getInstance();
    switch (value.getType()) {
    case engine::Value::Type::Boolean:
        kv->setBoolForKey(key, value.asBool());
        break;
    case engine::Value::Type::Integer:
        kv->setIntegerForKey(key, value.asInt());
        break;
    case engine::Value::Type::Float:
        kv->setFloatForKey(key, value.asFloat());
        break;
    case engine::Value::Type::Double:
        kv->setDoubleForKey(key, value.asDouble());
        break;
    default:
        kv->setStringForKey(key, value.asString());
        break;
    }
}

// Depth first from root: every node for which match holds.
void collect(engine::Node* root, const std::function<bool(engine::Node*)>& match,
             std::vector<engine::Node*>& out) {
    // Callers pass the running scene and the notification node unchecked, and either may be null.
    if (root == nullptr) {
        return;
    }
    if (match(root)) {
        out.push_back(root);
    }
    for (engine::Node* child : root->getChildren()) {
        collect(child, match, out);
    }
}

// With a null buffer __cxa_demangle allocates the text, which the caller must free, hence the copy
// into a string first. A name that can't be demangled comes back as it was.
std::string demangled(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && text != nullptr ? text : name;
    std::free(text);
    return result;
}

} // namespace

GameDriver::GameDriver(const GameDriverOptions& options)
    : options_(options), frames_(std::make_unique<engine::testing::FrameDriver>(frameOptions(options))) {
    // Fixed before the library loads, so start-up code already sees the chosen time.
    engine::Clock::fixTime(options_.startTime);
    // On a failed load launched_ stays false and no frame is stepped.
    if (!androidhost::loadGame()) {
        return;
    }
    androidhost::resetAnswers();
    // The SDK keeps its files in this driver's folder too.
    androidhost::setAnswer("KVHelper.getWritablePath", frames_->writablePath());
    for (const auto& [key, value] : options_.javaAnswers) {
        androidhost::setAnswer(key, value);
    }
    (void)androidhost::takeCalls();
    for (const auto& [key, value] : options_.storedValues) {
        store(key, value);
    }
    if (!options_.storedValues.empty()) {
        engine::UserDefault::getInstance()->flush();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // configuration is reset below.
    if (!options_.appConfig.empty()) {
        std::ofstream(frames_->writablePath() + "appconfig.json") << options_.appConfig;
    }
    // The SDK's configuration as at a launch: read from the files as they lie now.
    kavuna::AppConfigManagerAux::getInstance()->resetForTesting();
    launched_ = launch();
}

GameDriver::~GameDriver() {
    // Destroyed by hand because members would otherwise outlive this body: the engine goes down
    // while the clock is still fixed.
    frames_.reset();
    engine::Clock::followSystemTime();
}

bool GameDriver::launch() {
    GameSharedService::getGameInstance()->resetForRelaunch();
    if (auto* app = dynamic_cast<GameApplication*>(engine::Application::getInstance())) {
        app->resetForRelaunch();
    }
    // The answer is kept while the frames run; they are stepped even when the hook answers false.
    const bool ok = androidhost::launchGame();
    step(options_.framesAfterLaunch);
    return ok;
}

// Stored values and Java answers from the options are not applied again, so the game finds what it
// saved itself. The wall clock and the log of Java calls carry on too.
bool GameDriver::relaunch() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(engine::GLView::createWithFrameSize("game-driver", options_.frameSize));
    frames_->reopenKeyValueStore();
    launched_ = launch();
    return launched_;
}

// ---- Frames ----------------------------------------------------------------------------------

void GameDriver::step(int frames) {
    // Frames go one at a time so that an SDK tick comes before each.
    for (int i = 0; i < frames; ++i) {
        androidhost::tickSdk();
        frames_->step(1);
    }
}

void GameDriver::stepSeconds(float seconds) {
    // Rounds up to whole frames, at least one. The small subtraction keeps float error from adding
    // a frame: at a delta of 1/60, 0.8 s may divide to 48.000002, which must give 48, not 49.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / frames_->frameDelta() - 1e-4f)));
    step(frames);
}

bool GameDriver::waitUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        step();
    }
    // Checks once more, since the last frame may have made it true; with maxFrames 0 this is the
    // only check.
    return done();
}

// ---- Finding nodes -----------------------------------------------------------------------------

std::vector<engine::Node*> GameDriver::findAllByPicture(const std::string& picture) const {
    std::vector<engine::Node*> found;
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(picture);
    if (texture == nullptr) {
        return found;
    }
    // The cast of a null node gives null, so a menu item without a normal image simply doesn't
    // match.
    auto shows = [texture](const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite != nullptr && sprite->getTexture() == texture;
    };
    // A button yields one node, the item, rather than the item and its image sprite.
    auto match = [&shows](engine::Node* node) {
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
            return shows(item->getNormalImage());
        }
        // A menu item's own image counts as the item (found above).
        return shows(node) && dynamic_cast<engine::MenuItemSprite*>(node->getParent()) == nullptr;
    };
    // The scene goes first, so findByPicture prefers its nodes. Visibility is not tested: hidden
    // nodes count.
    collect(runningScene(), match, found);
    collect(engine::Director::getInstance()->getNotificationNode(), match, found);
    return found;
}

engine::Node* GameDriver::findByPicture(const std::string& picture) const {
    const std::vector<engine::Node*> all = findAllByPicture(picture);
    return all.empty() ? nullptr : all.front();
}

engine::Node* GameDriver::findByTag(int tag) const {
    return frames_->findByTag(tag);
}

// Works in the node's own space, so anchor, scale and rotation are accounted for: a 100 x 40 node
// gives local (50, 20). The node must not be null.
engine::Vec2 GameDriver::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// ---- Input -------------------------------------------------------------------------------------

bool GameDriver::tap(const engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    tapAt(centreOf(node));
    return true;
}

void GameDriver::tapAt(const engine::Vec2& point) {
    frames_->touchBegan(point);
    // The frame in between lets the game handle the press before the release. Only the point is
    // kept, so the node may vanish meanwhile.
    step();
    frames_->touchEnded(point);
    step();
}

bool GameDriver::drag(const engine::Node* from, const engine::Node* to, int moves) {
    if (from == nullptr || to == nullptr) {
        return false;
    }
    // Both centres are read before the touch begins; a target that moves during the drag is not
    // followed.
    dragBetween(centreOf(from), centreOf(to), moves);
    return true;
}

void GameDriver::dragBetween(const engine::Vec2& from, const engine::Vec2& to, int moves) {
    frames_->touchBegan(from);
    step();
    const int count = std::max(1, moves);
    for (int i = 1; i <= count; ++i) {
        // Runs from 1/count to exactly 1, so the last move lands on the target: from x 0 to 80 in
        // 8 moves gives 10, 20 up to 80.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        frames_->touchMoved(engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        step();
    }
    frames_->touchEnded(to);
    step();
}

void GameDriver::tilt(double x, double y, double z) {
    frames_->accelerate(x, y, z);
    step();
}

void GameDriver::shake(int times) {
    for (int i = 0; i < times; ++i) {
        tilt(2.0, 0.0, -1.0);
        tilt(-2.0, 0.0, -1.0);
    }
    // Ends at rest, so the last swing doesn't linger as the current reading; 3 times make 7
    // frames.
    tilt(0.0, 0.0, -1.0);
}

void GameDriver::pressBack() {
    // Press and release both arrive before the same frame.
    frames_->pressKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    frames_->releaseKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    step();
}

// ---- App life cycle ----------------------------------------------------------------------------

void GameDriver::enterBackground() {
    androidhost::enterBackground();
}

void GameDriver::enterForeground() {
    androidhost::enterForeground();
}

// Moves wall time only; no frame runs, so scheduled actions don't advance.
void GameDriver::advanceClock(double seconds) {
    engine::Clock::advanceBy(seconds);
}

// ---- What the game did -------------------------------------------------------------------------

void GameDriver::collectJavaCalls() const {
    // Appends to the mutable log, which lets the const readers gather new calls without losing
    // older ones.
    for (std::string& call : androidhost::takeCalls()) {
        javaCalls_.push_back(std::move(call));
    }
}

std::vector<std::string> GameDriver::javaCalls(const std::string& prefix) const {
    collectJavaCalls();
    std::vector<std::string> calls;
    for (const std::string& call : javaCalls_) {
        // An empty prefix matches every call. Matches are copied, so asking again gives them
        // again.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            calls.push_back(call);
        }
    }
    return calls;
}

void GameDriver::clearJavaCalls() {
    // Gathers first, so calls still waiting in the host are dropped as well.
    collectJavaCalls();
    javaCalls_.clear();
}

engine::ValueMap GameDriver::flushedKeyValueStore() const {
    // Parses the file rather than asking the live store, so values set but not yet flushed don't
    // show.
    return engine::FileUtils::getInstance()->getValueMapFromFile(
        engine::UserDefault::getInstance()->getFilePath());
}

engine::Scene* GameDriver::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

std::size_t GameDriver::sceneStackSize() const {
    return engine::Director::getInstance()->getSceneStackSize();
}

std::vector<std::string> GameDriver::screenClassNames() const {
    std::vector<std::string> names;
    if (engine::Scene* scene = runningScene()) {
        for (engine::Node* child : scene->getChildren()) {
            // typeid on the dereferenced pointer gives the object's actual class, not Node; the
            // name includes its namespaces.
            names.push_back(demangled(typeid(*child).name()));
        }
    }
    return names;
}

} // namespace cooktest
