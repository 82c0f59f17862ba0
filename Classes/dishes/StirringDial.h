#pragma once
// The stirring dial of the cake, the milk shake and the donut: a dial picture whose handle the player
// drags round it counter-clockwise, three hint arrows lighting in turn on it, and the progress bar that
// the counted turns fill. Every credited move advances the cook's current animation (her own update is
// off meanwhile) by its share of the half duration, so that one full circle plays half the animation.
// The dish gives the layers, the bar's height, the turns that fill the bar and what a credited move and
// the full bar do (its sound, its end of the step); the bar serves the cake's spatula slider too.
//
// The dial, its handle and arrows, and the bar are owned by the layers they are added to; this object
// only points at them and forgets them in closeDial and closeBar. The cook given to openDial and the
// hooks' targets must outlive the dial's use. Frame loop only.
#include "engine/Types.h"

#include <array>
#include <functional>

namespace engine {
class FiniteTimeAction;
class Node;
class Ref;
class ProgressTimer;
class Sprite;
class Touch;
namespace spine {
class SkeletonAnimation;
}
} // namespace engine

namespace dishes {

// How a move's angle below the float epsilon counts: as a (tiny) turn, or as no turn at all.
enum class TinyAngles { Count, AsZero };

// What differs between the dishes' dials.
struct StirringDialRules {
    float barHeight;              // the bar's y, as a fraction of the screen height
    int turnsToFill;              // full circles that fill the bar
    std::array<int, 3> arrowTags; // tags of the three hint arrows
    TinyAngles tinyAngles;
};

class StirringDial {
public:
    static constexpr float kRadius = 89.f;
    static constexpr engine::Vec2 kHandleHome{129.f, 218.f};

    explicit StirringDial(const StirringDialRules& rules) : rules_(rules) {}

    // `credited` runs after each counter-clockwise move, with the move's fraction of a circle and
    // after the advanced time has grown by it; `full` runs when a move fills the bar, after the bar
    // is set to 100, the dial stops accepting turns and the handle is back at its home.
    void setHooks(std::function<void(float fraction)> credited, std::function<void()> full);

    // The bar frame "jindutiao1_1.png" on `layer` at z 1, centred across `screen` at the rules'
    // height, holding a left-to-right bar "jindutiao2_1.png" at 0 percent. The advanced time
    // restarts. A missing picture leaves an empty sprite in its place, so the counting still works.
    void openBar(engine::Node* layer, engine::Size screen);
    // Removes the bar frame (and the bar with it); nothing without a bar.
    void closeBar();

    // The dial "ui_lmdc_0.png" on `layer` at z 2, at (screen width - 0.55 dial width, 0.3 screen
    // height), its handle "ui_ht.png" at kHandleHome, ready to turn; `cook` is advanced by the turns,
    // `halfDuration` seconds a circle. False, with a log line naming `owner` and nothing added, when
    // a picture is missing.
    bool openDial(engine::Node* layer, engine::Size screen, engine::spine::SkeletonAnimation* cook,
                  float halfDuration, const char* owner);
    // Removes the dial (its handle and arrows with it) and forgets the grab; nothing without a dial.
    void closeDial();

    // The three arrows "ui_hdt_n1.png" on the dial (made on the first call: scale 0.8, the first
    // mirrored at (54, 174) turned -44, the second at (54, 84) turned 44, the third at (129, 41)),
    // then the light chase on them. Nothing without a dial.
    void showHints();
    // Hides the arrows and stops their chase.
    void hideHints();
    // Runs the light chase on three arrows, first to last, each for ever: (light, 0.5 s, normal,
    // 1 s), (0.5 s, light, 0.5 s, normal, 0.5 s), (1 s, light, 0.5 s, normal).
    static void runHintChase(const std::array<engine::Sprite*, 3>& order);
    // An arrow's picture lit ("ui_hdt_n2.png") or back to normal ("ui_hdt_n1.png"), through the
    // texture cache; nothing for a node that is no sprite.
    static void lightHint(engine::Ref* arrow);
    static void dimHint(engine::Ref* arrow);

    // Moves the dial in 0.3 s to 1.5 screen widths (its y kept), then runs `then` (may be null); the
    // bar frame slides along when `withBar`.
    void slideAway(engine::Size screen, engine::FiniteTimeAction* then, bool withBar);

    // A touch began: when the dial accepts turns and the handle's grab box (handleBox) holds the
    // touch, the handle is grabbed; whether it was.
    bool grab(const engine::Touch* touch);
    // A move of a grabbed handle: the handle follows the finger round the circle and a
    // counter-clockwise move is credited (see the class comment); a clockwise one puts the handle back
    // where it was. Nothing while no handle is grabbed.
    void turn(const engine::Touch* touch);
    // The finger is lifted; whether the handle was grabbed.
    bool release();

    // The signed angle from `from` to `to` (unit vectors), in radians, counter-clockwise positive:
    // atan2 of their cross and dot products, an angle below the float epsilon in size taken as 0 when
    // `tiny` says so.
    [[nodiscard]] static float signedAngle(engine::Vec2 from, engine::Vec2 to, TinyAngles tiny);

    // The handle's grab box in its own space: its picture grown to at least m x m about its centre
    // (m = 100 with high-resolution pictures, else 50).
    [[nodiscard]] static engine::Rect handleBox(const engine::Sprite* handle);

    [[nodiscard]] engine::Sprite* dial() const { return dial_; }
    [[nodiscard]] engine::Sprite* handle() const { return handle_; }
    [[nodiscard]] engine::Sprite* barFrame() const { return barFrame_; }
    [[nodiscard]] engine::ProgressTimer* bar() const { return bar_; }
    [[nodiscard]] engine::Sprite* hint(int index) const {
        return arrows_.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool isGrabbed() const { return grabbed_; }
    [[nodiscard]] float halfDuration() const { return halfDuration_; }
    [[nodiscard]] float advancedTime() const { return advancedTime_; }

private:
    void credit(float degrees);

    StirringDialRules rules_;
    std::function<void(float)> credited_;
    std::function<void()> full_;
    engine::spine::SkeletonAnimation* cook_ = nullptr;
    engine::Sprite* barFrame_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Sprite* dial_ = nullptr;
    engine::Sprite* handle_ = nullptr;
    std::array<engine::Sprite*, 3> arrows_{};
    bool active_ = false;
    bool grabbed_ = false;
    engine::Vec2 centre_;
    engine::Vec2 lastTouch_;
    engine::Vec2 lastHandlePosition_;
    float turnedDegrees_ = 0.f;
    float halfDuration_ = 0.f;
    float advancedTime_ = 0.f;
};

} // namespace dishes
