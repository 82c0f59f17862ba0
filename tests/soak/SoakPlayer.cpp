/*
 * Plays the game at random, but with a direction, until a set number of frames has passed. Each
 * round lists its goals (dishes, mini-games, sample scenes), and run() calls moveTowards() again
 * and again for one goal until it is reached or its frame budget is spent, when the app is
 * relaunched. moveTowards() keeps no plan: it looks at which screen is up, makes one short move
 * and returns, so a random move that leads astray is simply steered back from. The moves step the
 * game through frame(), which also drives the frame count and the record of screens seen.
 * Meanwhile a second thread makes the Java calls, and run() joins it before it fills in the end of
 * the report that describe() turns into text.
 */
#include "SoakPlayer.h"

#include "SoakJavaCalls.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "samples/SampleScenes.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_DisplayScene.h"
#include "shell/VO_EatAndDrinkLayer.h"
#include "shell/VO_HallScene.h"
#include "shell/VO_MakeSceneEntry.h"
#include "shell/VO_SelectLevelTipLayer.h"
#include "shell/VO_StartScene.h"
#include "template/KXDesignSize.h"
#include "template/KXIAPScene.h"
#include "template/LMTouchableSprite.h"

#include <cxxabi.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <typeinfo>

namespace soak {
namespace {

// Gives the class the node really has, not the pointer's static type. The node must not be null,
// as typeid would throw.
std::string className(const engine::Node* node) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    // The demangled text lies in a malloc'ed buffer, so it is copied before the free. Should
    // demangling fail, the mangled name serves instead, and free(nullptr) does nothing.
    std::string result = status == 0 && text != nullptr ? text : typeid(*node).name();
    std::free(text);
    return result;
}

// A node is on screen when it and every ancestor are visible.
bool shown(const engine::Node* node) {
    // The walk goes up to the root, so a visible button in a hidden layer does not count. A null
    // node answers true, which is why callers check for null first.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// Gathers matches in tree order, a parent before its children. A hidden node cuts off everything
// below it, while a matching node's children are still searched. Results are appended to out,
// which lets liveButtons() fill one list from two roots; match must leave the tree unchanged, as
// the child lists are being walked.
void collect(engine::Node* root, const std::function<bool(engine::Node*)>& match,
             std::vector<engine::Node*>& out) {
    if (root == nullptr || !root->isVisible()) {
        return;
    }
    if (match(root)) {
        out.push_back(root);
    }
    for (engine::Node* child : root->getChildren()) {
        collect(child, match, out);
    }
}

// Depth-first search that counts the root itself and stops at the first hit. Unlike collect() it
// ignores visibility, so what it finds may be hidden.
engine::Node* firstBelow(engine::Node* root, bool (*match)(engine::Node*)) {
    if (root == nullptr) {
        return nullptr;
    }
    if (match(root)) {
        return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = firstBelow(child, match)) {
            return found;
        }
    }
    return nullptr;
}

// The screens of a running scene: its direct children of the game's own layer classes, and those
// of the plain scenes the game uses as containers for its overlays, plus the notification node's.
void screensBelow(engine::Node* root, int depth, std::vector<std::string>& out) {
    if (root == nullptr) {
        return;
    }
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child) != nullptr) {
            std::string name = className(child);
            // rfind with position 0 tests for a prefix only, so the engine's own layers are left
            // out and a game class with engine:: later in its name is not.
            if (name.rfind("engine::", 0) != 0) {
                out.push_back(std::move(name));
            }
        }
        // The descent goes through every child, layer or not. With depth 1 a scene's children and
        // grandchildren are looked at, with depth 0 the direct children alone.
        if (depth > 0) {
            screensBelow(child, depth - 1, out);
        }
    }
}

// The Java part's calls on a thread of their own, each after a random pause of up to 20 ms.
class JavaThread {
public:
    // The thread starts in the constructor's body, when every member it uses is ready. The host is
    // borrowed and must outlive this object; its callFromJava() runs while the main thread steps
    // frames.
    JavaThread(SoakHost& host, std::uint32_t seed) : host_(host), random_(seed) {
        thread_ = std::thread([this] { run(); });
    }
    // Joining here too covers an early way out of run(): destroying a std::thread that is still
    // joinable would end the process.
    ~JavaThread() { stop(); }
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    // May be called more than once, as run() and then the destructor do: the second time the
    // thread is no longer joinable. After it returns, no Java call is under way.
    void stop() {
        {
            // The flag is set under the mutex so that it cannot change between the waiting
            // thread's check and its going to sleep, where the wake-up would be lost.
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    [[nodiscard]] std::int64_t calls() const { return calls_.load(); }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            // The pause is real time and lasts 10.1 ms on average ((200 + 20000) / 2
            // microseconds), so about 99 calls a second at most. The seed repeats the order of
            // choices, but not the frames at which they fall.
            const auto pause =
                std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(random_));
            // True means stopping_ was set, false that the pause ran out. A spurious wake-up finds
            // the flag unset and goes on waiting.
            if (wake_.wait_for(lock, pause, [this] { return stopping_; })) {
                break;
            }
            // The call is made without the lock, so that stop() can set its flag during a long
            // call and then wait in join().
            lock.unlock();
            (void)host_.callFromJava(static_cast<std::uint32_t>(random_()));
            ++calls_;
            lock.lock();
        }
    }

    SoakHost& host_;
    std::mt19937 random_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Atomic because the count goes up outside the lock and calls() may be asked for while the
    // thread runs.
    std::atomic<std::int64_t> calls_{0};
    std::thread thread_;
};

// 3600 frames, a minute at the 60 frames a second that describe() reckons with.
constexpr int kMiniGameFrameCap = 60 * 60; // a game still running after this is paused and quit
constexpr int kSampleFrames = 600;

} // namespace

// The second number in statm is the resident size in pages: with pages of 4096 bytes, 25,000 pages
// make 25,000 * 4 = 100,000 KiB. Answers 0 when the file cannot be read.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

SoakPlayer::SoakPlayer(SoakHost& host, const SoakOptions& options)
    : host_(host), options_(options), random_(options.seed) {}

// ---- Scene graph ---------------------------------------------------------------------------

engine::Scene* SoakPlayer::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* SoakPlayer::findFirst(bool (*match)(engine::Node*)) const {
    return firstBelow(runningScene(), match);
}

// Finds what shows a picture by comparing texture pointers, so the name must be the key under
// which the texture was cached. A picture not loaded yet gives null, as does one that is loaded
// but not visible.
engine::Node* SoakPlayer::findPicture(const std::string& picture) const {
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(picture);
    if (texture == nullptr) {
        return nullptr;
    }
    std::vector<engine::Node*> found;
    // A null node is fine here, since dynamic_cast turns it into null; a button without a normal
    // image just does not match.
    auto shows = [texture](const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite != nullptr && sprite->getTexture() == texture;
    };
    collect(
        runningScene(),
        [&shows](engine::Node* node) {
            // For a button the item is returned rather than the sprite inside it, and it is known
            // by its normal image whichever image it shows at the moment.
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
                return shows(item->getNormalImage());
            }
            // A sprite directly inside a button is passed over, as the button has been judged by
            // its own line above.
            return shows(node) && dynamic_cast<engine::MenuItemSprite*>(node->getParent()) == nullptr;
        },
        found);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Node*> SoakPlayer::liveButtons() const {
    std::vector<engine::Node*> found;
    auto live = [](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        return item != nullptr && item->isEnabled() && shown(item);
    };
    collect(runningScene(), live, found);
    // The notification node hangs outside the running scene, so its buttons need a search of their
    // own. Without such a node collect() adds nothing.
    collect(engine::Director::getInstance()->getNotificationNode(), live, found);
    return found;
}

std::vector<engine::Node*> SoakPlayer::liveTouchables() const {
    std::vector<engine::Node*> found;
    collect(
        runningScene(),
        [](engine::Node* node) {
            auto* sprite = dynamic_cast<LMTouchableSprite*>(node);
            return sprite != nullptr && sprite->isTouchEnabled() && shown(sprite);
        },
        found);
    return found;
}

// Takes the middle in the node's own space and converts it, so the position and scale of its
// ancestors are allowed for: a node of 100 by 60 is asked for the world position of its (50, 30).
engine::Vec2 SoakPlayer::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

engine::Vec2 SoakPlayer::randomPoint() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    // Inside braces x is drawn before y by the language's rules, which keeps the points of a seed
    // the same.
    return {std::uniform_real_distribution<float>(0.f, size.width)(random_),
            std::uniform_real_distribution<float>(0.f, size.height)(random_)};
}

// ---- Frames --------------------------------------------------------------------------------

void SoakPlayer::frame() {
    // Frames are counted here and nowhere else, and the budgets in run() rest on this count; steps
    // a host makes while it relaunches are not in it. Screens are sampled on every fifth frame, so
    // one that comes and goes between two samples is not recorded.
    host_.step();
    ++report_.frames;
    if (report_.frames % 5 == 0) {
        noteScreens();
    }
}

void SoakPlayer::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

// Counts how often a screen appears, not how long it stays: samples of A, then A and B, then A,
// then A and B give A once and B twice.
void SoakPlayer::noteScreens() {
    std::vector<std::string> now;
    screensBelow(runningScene(), 1, now);
    screensBelow(engine::Director::getInstance()->getNotificationNode(), 0, now);
    // Sorted because the list becomes lastScreens_, which the next sample searches with
    // binary_search; duplicates go so that two layers of one class count as one appearance.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (const std::string& name : now) {
        if (!std::binary_search(lastScreens_.begin(), lastScreens_.end(), name)) {
            ++report_.screens[name];
        }
    }
    lastScreens_ = std::move(now);
}

void SoakPlayer::playFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Rarely, and only the back key and the app's life cycle: the dish player's gestures and
        // its tilts and shakes go on around these.
        if (chance(0.004)) {
            // The move steps frames of its own on top of count, so a dish player must take count
            // as the least number of frames that pass, not the exact one.
            randomMove(MoveSet::LifeCycle);
        }
        frame();
    }
}

// ---- Input ---------------------------------------------------------------------------------

void SoakPlayer::tap(const engine::Vec2& point) {
    // Press and release fall into different frames, so the game runs one frame with the finger
    // down. A tap costs two frames.
    host_.input().touchBegan(point);
    frame();
    host_.input().touchEnded(point);
    frame();
}

// True says that a tap was made, not that anything answered it. The node is read before the first
// frame and not touched after it, as the tap may well remove it.
bool SoakPlayer::tapNode(const engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    tap(centreOf(node));
    return true;
}

bool SoakPlayer::tapPicture(const std::string& picture) {
    return tapNode(findPicture(picture));
}

void SoakPlayer::drag(const engine::Vec2& from, const engine::Vec2& to, int moves) {
    host_.input().touchBegan(from);
    frame();
    for (int i = 1; i <= moves; ++i) {
        // The last step has t = 1 and lands on the end point: with 4 moves t is 0.25, 0.5, 0.75
        // and 1. A drag takes moves + 2 frames, and with no moves the division is never reached.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        host_.input().touchMoved(from + (to - from) * t);
        frame();
    }
    host_.input().touchEnded(to);
    frame();
}

void SoakPlayer::randomMove(MoveSet set) {
    // The kinds are ordered so that raising the lower bound drops whole groups: below 45 lie the
    // touches, from 45 to 71 tilt and shake, from 72 the back key, the trip to the background and
    // waiting. A new kind has to go into the band of its group, or NoTouch and LifeCycle would let
    // it through or lose it. In the full range each step of one is one percent, so back gets 10
    // and waiting 12.
    const int kind = uniform(set == MoveSet::Any ? 0 : set == MoveSet::NoTouch ? 45 : 72, 99);
    if (kind < 20) {
        tap(randomPoint());
    } else if (kind < 38) {
        const std::vector<engine::Node*> buttons = liveButtons();
        if (!buttons.empty()) {
            tapNode(buttons[static_cast<std::size_t>(uniform(0, int(buttons.size()) - 1))]);
        }
    } else if (kind < 45) {
        // From a live tool to its target (the first shown arrow-like target is not known here, so
        // anywhere on the screen; the dish players drag onto the targets).
        const std::vector<engine::Node*> tools = liveTouchables();
        const engine::Vec2 from =
            tools.empty() ? randomPoint()
                          : centreOf(tools[static_cast<std::size_t>(uniform(0, int(tools.size()) - 1))]);
        drag(from, randomPoint(), uniform(2, 12));
    } else if (kind < 62) {
        host_.input().accelerate(std::uniform_real_distribution<double>(-1.0, 1.0)(random_),
                                 std::uniform_real_distribution<double>(-1.0, 1.0)(random_), -1.0);
        frame();
    } else if (kind < 72) {
        // A shake: the sideways reading jumps between 2 and -2 for six frames, then a level
        // reading closes it so that the swing is not the last value the game was given.
        for (int i = 0; i < 3; ++i) {
            host_.input().accelerate(2.0, 0.0, -1.0);
            frame();
            host_.input().accelerate(-2.0, 0.0, -1.0);
            frame();
        }
        host_.input().accelerate(0.0, 0.0, -1.0);
        frame();
    } else if (kind < 82) {
        host_.input().pressKey(engine::EventKeyboard::KeyCode::KEY_BACK);
        host_.input().releaseKey(engine::EventKeyboard::KeyCode::KEY_BACK);
        frame();
    } else if (kind < 88) {
        host_.enterBackground();
        // Frames go on between the two calls, so the game is also stepped while it believes itself
        // in the background.
        frames(uniform(1, 20));
        host_.enterForeground();
        frame();
    } else {
        frames(uniform(1, 30));
    }
}

void SoakPlayer::relaunch(const char* why) {
    ++report_.relaunches;
    ++report_.relaunchReasons[why];
    host_.relaunch();
}

// ---- Goals ---------------------------------------------------------------------------------

std::vector<SoakPlayer::Goal> SoakPlayer::goalsOfRound() const {
    std::vector<Goal> goals;
    for (const SoakDish& dish : soakDishes()) {
        // A dish without a scene builder cannot be entered from the hall, so it is not made a goal
        // that could only be missed.
        if (VO_MakeSceneEntry::hasSceneBuilder(dish.dish)) {
            goals.push_back(
                {Goal::Kind::Dish, dish.dish, "dish " + std::to_string(dish.dish) + " " + dish.name, &dish});
        }
    }
    // Both ends of the range count, and ids without a builder are passed over.
    for (int id = MiniGameSceneTable::kFirstGameId; id <= MiniGameSceneTable::kLastGameId; ++id) {
        if (MiniGameSceneTable::hasBuilder(id)) {
            goals.push_back({Goal::Kind::MiniGame, id, "mini-game " + std::to_string(id), nullptr});
        }
    }
    for (const std::string& name : samples::sampleSceneNames()) {
        goals.push_back({Goal::Kind::Sample, 0, name, nullptr});
    }
    return goals;
}

SoakReport SoakPlayer::run() {
    const auto started = std::chrono::steady_clock::now();
    // The xor with a fixed non-zero number gives the Java thread a seed that differs from the
    // player's but still follows from it.
    JavaThread java(host_, options_.seed ^ 0x9e3779b9u);
    std::set<std::string> reached;
    std::vector<std::string> all;
    while (report_.frames < options_.frames) {
        // A round is full once each goal has had its turn, reached or given up. Finding the frames
        // used up before a goal's turn begins makes it incomplete.
        bool complete = true;
        for (const Goal& goal : goalsOfRound()) {
            if (std::find(all.begin(), all.end(), goal.name) == all.end()) {
                all.push_back(goal.name);
            }
            if (report_.frames >= options_.frames) {
                complete = false;
                break;
            }
            const std::int64_t start = report_.frames;
            bool done = false;
            // The budget is looked at between moves only. A single move can be long, since a dish
            // player goes through its whole dish in one, so a goal may run past its budget.
            while (!done && report_.frames - start < options_.goalFrameBudget &&
                   report_.frames < options_.frames) {
                done = moveTowards(goal);
            }
            if (done) {
                ++report_.goalsReached[goal.name];
                reached.insert(goal.name);
                if (options_.log) {
                    std::printf("soak: frame %lld reached %s\n", static_cast<long long>(report_.frames),
                                goal.name.c_str());
                }
            } else if (report_.frames < options_.frames) {
                // Stuck: a new start of the app, as a player would do.
                std::printf("soak: frame %lld: %s not reached in %d frames; screens:",
                            static_cast<long long>(report_.frames), goal.name.c_str(),
                            options_.goalFrameBudget);
                for (const std::string& name : lastScreens_) {
                    std::printf(" %s", name.c_str());
                }
                std::printf("\n");
                if (options_.log) {
                    std::printf(
                        "soak: mini-game %d, quitting %d, visit of %d since frame %lld, %d pause presses\n",
                        globle_GameId, quitGame_, gameId_, static_cast<long long>(gameStart_),
                        pauseAttempts_);
                    std::printf("%s\n", host_.input().dumpTree().substr(0, 6000).c_str());
                }
                relaunch("a goal given up");
            }
        }
        if (options_.log) {
            // The two figures differ in meaning: resident memory includes what the allocator keeps
            // after a free, while the heap figure counts the blocks still in use.
            std::printf("soak: round ends at frame %lld: resident %ld KiB, native heap in use %zu KiB\n",
                        static_cast<long long>(report_.frames), residentKiB(), mallinfo2().uordblks / 1024);
        }
        // The frame driver keeps the engine's log lines for tests that read them; the soak reads none.
        host_.input().clearLog();
        if (complete) {
            ++report_.rounds;
            // Measured after the first full round, when each goal has had a turn and what the
            // first visits load has had its chance to load, so that it can be compared with the
            // size at the end.
            if (report_.rounds == 1) {
                report_.residentAfterFirstRoundKiB = residentKiB();
            }
        }
    }
    // Stopped before the count is read, so that the number is final and no Java call runs during
    // the last measurement.
    java.stop();
    report_.javaCalls = java.calls();
    for (const std::string& name : all) {
        // One success in the whole run is enough: a goal reached in one round and given up in
        // another is not missed.
        if (reached.count(name) == 0) {
            report_.goalsMissed.push_back(name);
        }
    }
    report_.residentAtEndKiB = residentKiB();
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report_;
}

// Makes one move on whatever screen is up and answers true only when the goal is fulfilled: at the
// result page of its mini-game, at the display scene of its dish, after a sample, or when a game
// has run to its cap. The order of the checks is part of the logic, because several screens can be
// in the tree together and the one on top has to be handled first.
bool SoakPlayer::moveTowards(const Goal& goal) {
    engine::Scene* scene = runningScene();
    if (scene == nullptr) {
        // The app ended itself (a sample scene's close button ends the director): a new start.
        relaunch("the app ended itself");
        return false;
    }
    // The mini-game screens first: they run above the title and the make scenes.
    if (find<MiniGamePause>() != nullptr) {
        // Back into the goal's game (now and then from its start again); out of any other, or of one
        // that has run too long.
        const bool goalGame = goal.kind == Goal::Kind::MiniGame && globle_GameId == goal.number && !quitGame_;
        frames(uniform(10, 60));
        // Mostly x1.png, which goes on with the game; in the other 15 percent re1.png, which
        // begins it again.
        if (goalGame && chance(0.85)) {
            tapPicture(MiniGameUtil::getUICommonPath("x1.png"));
        } else if (goalGame) {
            tapPicture(MiniGameUtil::getUICommonPath("re1.png"));
        } else {
            tapPicture(MiniGameUtil::getUICommonPath("quit1.png"));
            // Forgets the visit, so that the next entry into the same game gets a new start frame
            // in playMiniGame(). Otherwise a game that ran to its cap in one round would be over
            // the cap at once in the next.
            gameId_ = 0;
        }
        frames(40);
        return false;
    }
    if (find<MiniGameResult>() != nullptr) {
        // Read before the tap, since leaving the page may change the current game's number.
        const bool ours = goal.kind == Goal::Kind::MiniGame && globle_GameId == goal.number;
        frames(35);
        tapPicture(MiniGameUtil::getUICommonPath("quit1.png"));
        gameId_ = 0;
        frames(10);
        return ours;
    }
    if (find<MiniGameGameOver>() != nullptr) {
        frames(45);
        tapPicture(MiniGameUtil::getUICommonPath("ok1.png"));
        frame();
        // Not a success yet: a mini-game goal is counted at the result page or at the cap.
        return false;
    }
    if (auto* reminder = find<MiniGameReminder>()) {
        if (!MiniGameSceneTable::hasBuilder(reminder->getMiniGameId())) {
            // The instruction screen of a game this build lacks has no way out but the exit
            // dialog: the app starts anew, as the player would make it.
            frames(uniform(30, 120));
            relaunch("an instruction screen without its game");
            return false;
        }
        frames(uniform(2, 30));
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
        } else {
            tapPicture(MiniGameUtil::getUICommonPath("start.png"));
            frames(45);
        }
        return false;
    }
    if (find<MiniGameMainPage>() != nullptr) {
        return playMiniGame(goal);
    }
    // Any running game is recognised by the common base class among the scene's direct children,
    // so a new game needs no line here. The menu page is kept out, as it has been dealt with
    // above.
    for (engine::Node* child : scene->getChildren()) {
        auto* game = dynamic_cast<MiniGameBaseLayer*>(child);
        if (game != nullptr && dynamic_cast<MiniGameMainPage*>(child) == nullptr) {
            return playMiniGame(goal);
        }
    }

    // The road of a dish (the display scene holds the eat layer it was handed).
    if (auto* display = find<VO_DisplayScene>()) {
        // A dish made on the way to another goal does not count, so the scene's number has to
        // match the goal's.
        const bool ours = goal.kind == Goal::Kind::Dish &&
                          GameSharedService::getGameInstance()->getSceneId() == goal.number;
        frames(70);
        if (chance(0.3) && display->getShareItem() != nullptr) {
            tapNode(display->getShareItem());
            frames(20);
        }
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
        }
        // The frames and the random move above may have replaced the scene, so display is compared
        // with what is there now before it is used again.
        if (find<VO_DisplayScene>() == display && display->getDoneItem() != nullptr) {
            tapNode(display->getDoneItem());
            frames(30);
        }
        return ours;
    }
    if (auto* eat = find<VO_EatAndDrinkLayer>()) {
        // With the done button shown, it is pressed in 40 percent of the turns and the dish is
        // tapped in the others, which makes 1.5 taps on average before the scene is left. The null
        // check has to come first, as shown() answers true for null.
        if (eat->getDoneItem() != nullptr && shown(eat->getDoneItem()) && chance(0.4)) {
            tapNode(eat->getDoneItem());
            frames(10);
        } else if (eat->getDishPicture() != nullptr) {
            const engine::Vec2 centre = centreOf(eat->getDishPicture());
            tap(centre + engine::Vec2(float(uniform(-120, 120)), float(uniform(-120, 120))));
            frames(uniform(2, 20));
        } else {
            randomMove(MoveSet::Any);
        }
        return false;
    }
    if (find<UI_CheerfulBalloon>() != nullptr) {
        if (chance(0.2)) {
            randomMove(MoveSet::Any);
        } else {
            frames(30);
        }
        return false;
    }
    if (auto* tip = find<VO_SelectLevelTipLayer>()) {
        frames(uniform(2, 20));
        // The tip of another dish can be open after a random tap in the hall; it is closed again
        // and the hall is tried anew.
        const bool ours = goal.kind == Goal::Kind::Dish && tip->getDishNumber() == goal.number;
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
        } else if (ours) {
            tapNode(tip->getStartItem());
            frames(50);
        } else {
            tapPicture("nanniu7.png");
            frames(10);
        }
        return false;
    }
    if (find<VO_HallScene>() != nullptr) {
        frames(uniform(2, 20));
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
        } else if (goal.kind == Goal::Kind::Dish) {
            // Buttons are tagged from the base upwards and dishes numbered from 1, so dish 3 has
            // the tag kDishTagBase + 2. A missing or disabled button leads to a random move.
            auto* button = dynamic_cast<engine::MenuItem*>(
                host_.input().findByTag(VO_HallScene::kDishTagBase + goal.number - 1));
            if (button != nullptr && button->isEnabled()) {
                tapNode(button);
            } else {
                randomMove(MoveSet::Any);
            }
            frames(10);
        } else {
            // The other goals start from the title, so the hall is left.
            tapPicture("nanniu7.png");
            frames(10);
        }
        return false;
    }
    if (auto* title = find<VO_StartScene>()) {
        frames(uniform(2, 40));
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
            return false;
        }
        if (goal.kind == Goal::Kind::Dish) {
            frames(50); // the start button slides in
            tapNode(title->getStartItem());
            frames(10);
        } else if (goal.kind == Goal::Kind::MiniGame) {
            tapPicture("common/pt_play4.png");
            frames(10);
        } else if (engine::Scene* sample = samples::createSampleScene(goal.name)) {
            // The desktop host's --scene: the sample in place of the title.
            engine::Director::getInstance()->replaceScene(sample);
            frames(2);
            return playSample(goal);
        }
        return false;
    }
    // A make scene: the dish's player takes it to its eat layer.
    if (find<KXIAPScene>() != nullptr) {
        return playDishGoal(goal);
    }
    // A screen none of the checks knows: random moves until a known one appears or the budget is
    // spent.
    randomMove(MoveSet::Any);
    return false;
}

// Plays the dish whose make scene is running, which need not be the goal's, from the first tool to
// the eat layer. The answer is false even when that worked, because a dish counts only at the
// display scene, which later moves arrive at.
bool SoakPlayer::playDishGoal(const Goal& /*goal*/) {
    const int dish = GameSharedService::getGameInstance()->getCurrentUnlockLevelId();
    const SoakDish* entry = nullptr;
    for (const SoakDish& row : soakDishes()) {
        entry = row.dish == dish ? &row : entry;
    }
    if (entry == nullptr) {
        // No player for this dish: random moves until the goal's budget runs out and the app starts anew.
        randomMove(MoveSet::Any);
        return false;
    }
    // Before the first tool: the device moved, back pressed, the app away for a moment.
    for (int i = uniform(0, 4); i > 0; --i) {
        randomMove(MoveSet::NoTouch);
    }
    const bool played = entry->play(*this);
    if (!played) {
        std::printf("soak: frame %lld: the player of dish %d did not reach the eat layer\n",
                    static_cast<long long>(report_.frames), dish);
        relaunch("a dish player that did not finish");
    }
    return false;
}

// Handles both the menu page of the mini-games and a running game. On the menu it heads for the
// goal's cell, or closes the page when the goal is something else.
bool SoakPlayer::playMiniGame(const Goal& goal) {
    if (auto* page = find<MiniGameMainPage>()) {
        (void)page;
        frames(uniform(2, 20));
        if (goal.kind != Goal::Kind::MiniGame) {
            tapPicture(MiniGameUtil::getUICommonPath("guanbi1.png"));
            frames(40);
            return false;
        }
        if (chance(options_.randomShare)) {
            randomMove(MoveSet::Any);
            return false;
        }
        std::vector<engine::Node*> cells;
        collect(
            runningScene(),
            [&goal](engine::Node* node) {
                return dynamic_cast<engine::MenuItemImage*>(node) != nullptr && node->getTag() == goal.number;
            },
            cells);
        engine::Node* cell = cells.empty() ? nullptr : cells.front();
        if (cell == nullptr) {
            // One frame is stepped although nothing is done, so that waiting for the cell uses up
            // the goal's budget.
            frame();
            return false;
        }
        // A cell in the lowest 15 percent of the screen (below y = 144 on a height of 960) is not
        // tapped; a drag of 200 points upwards moves the list first, and the next move looks at
        // the cell's place again.
        if (centreOf(cell).y < 0.15f * kMiniGameSizeDevice.height) {
            drag({320.f, 250.f}, {320.f, 450.f}, 8);
            frames(30);
            return false;
        }
        tapNode(cell);
        frames(30);
        return false;
    }
    // A game runs: random play, most of it on what the game shows, until it ends.
    if (find<MiniGameTapLayer>() != nullptr) {
        frames(uniform(5, 40));
        tap(randomPoint());
        return false;
    }
    // Another scene pointer means that a game has begun or begun again, so the marks for leaving
    // are cleared. The start frame is renewed only when the game's number differs from the
    // visit's.
    if (gameScene_ != runningScene()) {
        gameScene_ = runningScene();
        // A restart from the pause screen goes on with the same visit.
        if (gameId_ != globle_GameId) {
            gameId_ = globle_GameId;
            gameStart_ = report_.frames;
        }
        quitGame_ = false;
        pauseAttempts_ = 0;
    }
    if (goal.kind != Goal::Kind::MiniGame || globle_GameId != goal.number || quitGame_) {
        // Not the game of this goal, or one played to the cap: out through the pause screen. A
        // game that keeps the pause button from the finger for long (an overlay that swallows
        // touches) is left by a new start of the app.
        if (++pauseAttempts_ > 40) {
            relaunch("a mini-game that would not pause");
            return false;
        }
        // Set before the pause button is tapped, since the branch for the pause screen reads it:
        // without it, a goal game that has run to its cap would be resumed there instead of quit.
        quitGame_ = true;
        tapPicture(MiniGameUtil::getUICommonPath("pause1.png"));
        frames(uniform(10, 60));
        return false;
    }
    if (report_.frames - gameStart_ > kMiniGameFrameCap) {
        // A game that runs on without an end (card memory played at random...) counts as played
        // once it has run for the cap.
        quitGame_ = true;
        // The goal is met while the game still runs. The mark stays set, so the next moves leave
        // through the pause screen whatever the next goal is.
        return true;
    }
    // Out of 100 turns 35 tap a sprite, 7 a button, 18 drag, 15 tilt, 15 tap anywhere, 2 make a
    // general random move and 8 wait.
    const int kind = uniform(0, 99);
    if (kind < 35) {
        std::vector<engine::Node*> sprites;
        collect(
            runningScene(),
            [](engine::Node* node) {
                // Sprites without a width are left out, as they have no area to hit.
                return dynamic_cast<engine::Sprite*>(node) != nullptr && node->getContentSize().width > 0.f;
            },
            sprites);
        if (!sprites.empty()) {
            tapNode(sprites[static_cast<std::size_t>(uniform(0, int(sprites.size()) - 1))]);
        }
    } else if (kind < 42) {
        const std::vector<engine::Node*> buttons = liveButtons();
        if (!buttons.empty()) {
            tapNode(buttons[static_cast<std::size_t>(uniform(0, int(buttons.size()) - 1))]);
        }
    } else if (kind < 60) {
        drag(randomPoint(), randomPoint(), uniform(3, 15));
    } else if (kind < 75) {
        // The sideways tilt is drawn once and held for 5 to 60 frames, long enough for a game
        // steered by tilting to follow it.
        const double x = std::uniform_real_distribution<double>(-0.8, 0.8)(random_);
        for (int i = uniform(5, 60); i > 0; --i) {
            host_.input().accelerate(x, -0.3, -0.9);
            frame();
        }
    } else if (kind < 90) {
        tap(randomPoint());
    } else if (kind < 92) {
        randomMove(MoveSet::Any);
    } else {
        frames(uniform(1, 30));
    }
    return false;
}

bool SoakPlayer::playSample(const Goal& goal) {
    // Counts the frames that really passed, not the moves. The longest move is a wait of 20
    // frames, so a sample gets between 600 and 619.
    for (int played = 0; played < kSampleFrames;) {
        const std::int64_t before = report_.frames;
        if (chance(0.5)) {
            tap(randomPoint());
        } else if (chance(0.5)) {
            drag(randomPoint(), randomPoint(), uniform(2, 10));
        } else {
            frames(uniform(1, 20));
        }
        played += static_cast<int>(report_.frames - before);
    }
    (void)goal;
    // Back to the title, as a new start of the host without --scene would show it.
    if (engine::Scene* title = VO_StartScene::scene()) {
        engine::Director::getInstance()->replaceScene(title);
    }
    frames(2);
    // A sample has no end of its own to wait for, so having been played for its frames is what
    // fulfils the goal.
    return true;
}

// ---- Report --------------------------------------------------------------------------------

std::string describe(const SoakReport& report, std::uint32_t seed) {
    std::ostringstream out;
    // Whole seconds at 60 frames each, so 7250 frames read as 120 s of play; the second time is
    // the one the run really took.
    out << "soak: seed " << seed << " (COOK_SOAK_SEED=" << seed << " replays it), " << report.frames
        << " frames (" << report.frames / 60 << " s of play) in " << report.seconds << " s, " << report.rounds
        << " full rounds, " << report.javaCalls << " calls from the Java thread, " << report.relaunches
        << " relaunches\n";
    out << "soak: screens reached (times):\n";
    for (const auto& [name, count] : report.screens) {
        out << "  " << name << " " << count << "\n";
    }
    for (const auto& [why, count] : report.relaunchReasons) {
        out << "soak: relaunched " << count << " times for " << why << "\n";
    }
    out << "soak: goals reached (times):\n";
    for (const auto& [name, count] : report.goalsReached) {
        out << "  " << name << " " << count << "\n";
    }
    for (const std::string& name : report.goalsMissed) {
        out << "  NOT REACHED: " << name << "\n";
    }
    // Rounded down to whole MiB: 102,399 KiB read as 99 MiB, so the printed sizes hide changes
    // smaller than that.
    out << "soak: resident " << report.residentAfterFirstRoundKiB / 1024 << " MiB after the first round, "
        << report.residentAtEndKiB / 1024 << " MiB at the end\n";
    return out.str();
}

} // namespace soak
