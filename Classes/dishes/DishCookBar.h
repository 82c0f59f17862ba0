#pragma once
// The cook bar a frying step runs against: a marker crosses a bar through three windows, raw, done
// and burnt, and the scene is called at the end of each; and the replay alert a burnt dish brings,
// with the flash the step starts again behind. The bar and the alert are owned by the layers they
// are added to; this object points at the bar until it is removed. Frame loop only.
#include "engine/Types.h"
#include "engine/render/MenuItem.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

class DishCookBar {
public:
    // The marker's three windows in seconds and the distance it runs in each (points), from
    // `markerStartX` on the bar's middle row.
    struct Windows {
        float raw;
        float done;
        float burnt;
        float run;
        float markerStartX;
    };
    // The windows of both frying steps, the burger's patty and cheese and the donut.
    static constexpr Windows kWindows{2.5f, 3.f, 2.5f, 160.f, 28.f};

    // Puts up the bar: `framePicture` at `position` on `layer` at `z`, "jindutiao2.png" centred on
    // it and the marker "f01.png" on that, and starts the marker: `atDone` runs when the raw window
    // ends, `atBurnt` when the done window ends, `atEnd` when the burnt one ends (each may be null).
    // A missing picture stands as an empty sprite, so the windows still run. A bar already up is
    // removed first.
    void start(engine::Node* layer, int z, const char* framePicture, engine::Vec2 position,
               const Windows& windows, engine::FiniteTimeAction* atDone, engine::FiniteTimeAction* atBurnt,
               engine::FiniteTimeAction* atEnd);
    // The marker shows "f02.png" (done) or "f03.png" (burnt); nothing without a bar.
    void showDone();
    void showBurnt();
    // The marker stops where it is; nothing without a bar.
    void stop();
    // Stops the marker and takes the bar off its layer.
    void remove();

    [[nodiscard]] engine::Sprite* frame() const { return frame_; }
    [[nodiscard]] engine::Sprite* marker() const { return marker_; }

    // Where a layer the size of `screen` stands so that it covers the device's window.
    [[nodiscard]] static engine::Vec2 windowOrigin(engine::Size screen);

    // The replay alert on `layer`: a pop layer (not self-dismissing) holding a black shade the size of
    // `screen` at windowOrigin fading to opacity 150 in 0.2 s, the frame "tanchukuang1.png" at
    // (0.5, 0.45) of the screen with "tishizi.png" in its middle, and under the frame the button
    // "ok1.png" / "ok2.png" calling `onOk` on `target`. Returns the button; null when it cannot be
    // made (the alert stands without it).
    static engine::MenuItemImage* showReplayAlert(engine::Node* layer, engine::Size screen,
                                                  engine::Ref* target, engine::SEL_MenuHandler onOk);
    // What the alert's button does: "sub_button.mp3", `layer` emptied (the alert with it), and a
    // white flash at windowOrigin that runs `atPeak` at full white and `atEnd` when it has faded.
    static void replay(engine::Node* layer, engine::Size screen, engine::FiniteTimeAction* atPeak,
                       engine::FiniteTimeAction* atEnd);

private:
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* marker_ = nullptr;
};
