#pragma once
// The soak's random player: plays the whole game on a SoakHost for a number of frames with a seeded
// random source. Most moves lead on towards the round's next goal (each dish that has a player in
// the soak's dish table, then every mini-game the scene table holds, then every sample scene); the
// rest are random: taps anywhere and on live buttons, drags from the live tools to their targets
// or anywhere, tilts, shakes, back presses, background and foreground. A second thread makes the
// Java part's calls at random moments meanwhile. It counts the screens it reaches (every layer of
// the game's own classes near the top of the running scene, on the frame it appears) and the
// resident size after the first full round and at the end. The host is borrowed.
#include "SoakHost.h"

#include "engine/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace soak {

class SoakPlayer;

// One dish the soak can make: its number, a name for the report and a player that takes the
// running make scene (found below the running scene) from its start to its eat layer, stepping
// frames only through `player.playFrames` (the soak keeps moving the device and calling from Java
// meanwhile). False when the scene is not there or a step failed.
struct SoakDish {
    int dish;
    const char* name;
    bool (*play)(SoakPlayer& player);
};
// The dishes in the order of the hall (SoakDishes.cpp). A dish joins the soak by a row here.
const std::vector<SoakDish>& soakDishes();

struct SoakOptions {
    std::uint32_t seed = 1;
    std::int64_t frames = 200000;
    // Most of the frames a move of the game: the share of moves that are random instead.
    double randomShare = 0.3;
    // Frames one goal may take before the soak gives it up for this round (and relaunches).
    int goalFrameBudget = 20000;
    bool log = false;
};

struct SoakReport {
    std::int64_t frames = 0;
    int rounds = 0;
    std::int64_t javaCalls = 0;
    int relaunches = 0;
    std::map<std::string, int> relaunchReasons;
    // Screen class -> times it appeared.
    std::map<std::string, int> screens;
    // Goal ("dish 2 cake", "mini-game 4", "sample LabelTest") -> times reached.
    std::map<std::string, int> goalsReached;
    std::vector<std::string> goalsMissed; // goals never reached in the whole run
    long residentAfterFirstRoundKiB = 0;
    long residentAtEndKiB = 0;
    double seconds = 0.0;
};

class SoakPlayer {
public:
    SoakPlayer(SoakHost& host, const SoakOptions& options);

    // Plays until options.frames frames have run; the report of the run.
    SoakReport run();

    // ---- For the dish players ---------------------------------------------------------------
    [[nodiscard]] engine::testing::FrameDriver& input() { return host_.input(); }
    // Steps `frames` frames; between them the soak may press back or send the app to the
    // background for a moment (never a touch, a tilt or a shake, which the player's own gestures
    // would meet).
    void playFrames(int frames);
    [[nodiscard]] engine::Scene* runningScene() const;
    // The first node below the running scene (depth first) of class T, or null.
    template <class T> [[nodiscard]] T* find() const { return dynamic_cast<T*>(findFirst(isA<T>)); }

private:
    template <class T> static bool isA(engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }
    [[nodiscard]] engine::Node* findFirst(bool (*match)(engine::Node*)) const;

    struct Goal {
        enum class Kind { Dish, MiniGame, Sample } kind;
        int number;       // dish number, mini-game id
        std::string name; // for the report; the sample's class name
        const SoakDish* dish = nullptr;
    };
    std::vector<Goal> goalsOfRound() const;

    // One frame, with the soak's book-keeping (screens seen, the frame count).
    void frame();
    void frames(int count);
    // One move towards the goal on the screen that runs now; true once the goal is reached.
    bool moveTowards(const Goal& goal);
    // Which random moves may come: any; no touch (the device moved, back, background); only back
    // and background.
    enum class MoveSet { Any, NoTouch, LifeCycle };
    void randomMove(MoveSet set);
    void noteScreens();
    // A new start of the app (the soak's way out of a screen it cannot leave), counted by reason.
    void relaunch(const char* why);

    // Input helpers (design points, origin bottom left).
    void tap(const engine::Vec2& point);
    bool tapNode(const engine::Node* node);
    bool tapPicture(const std::string& picture);
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves);
    [[nodiscard]] engine::Node* findPicture(const std::string& picture) const;
    [[nodiscard]] std::vector<engine::Node*> liveButtons() const;
    [[nodiscard]] std::vector<engine::Node*> liveTouchables() const;
    [[nodiscard]] engine::Vec2 randomPoint();
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node);

    // Screens.
    bool playDishGoal(const Goal& goal);
    bool playMiniGame(const Goal& goal);
    void leaveMiniGames();
    bool playSample(const Goal& goal);

    [[nodiscard]] bool chance(double p) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p;
    }
    [[nodiscard]] int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    SoakHost& host_;
    SoakOptions options_;
    std::mt19937 random_;
    SoakReport report_;
    std::vector<std::string> lastScreens_;
    // The mini-game scene being played and the frame it was first seen (it is quit after a cap).
    const engine::Scene* gameScene_ = nullptr;
    std::int64_t gameStart_ = 0;
    bool quitGame_ = false; // leave the game on screen (it has been played to the cap, or is not the goal's)
    int pauseAttempts_ = 0;
    int gameId_ = 0; // the mini-game of the visit gameStart_ belongs to
};

// The process's resident set in KiB (from /proc/self/statm), 0 when unknown.
long residentKiB();

// The report as text: frames, rounds, time, screens by count, goals, memory.
std::string describe(const SoakReport& report, std::uint32_t seed);

} // namespace soak
