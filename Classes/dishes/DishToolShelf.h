#pragma once
// The tools of a make scene's shelf in step order, each with its home on the shelf and its done
// flag; making a tool the live one (touchable, in full colour, pulsing); page slides, sending a
// tool home or on to another place, and the flash a scene changes pages behind. The tools are
// owned by the layer they stand on and held here as well until this object goes; frame loop only.
#include "engine/Types.h"
#include "engine/core/Vector.h"
#include "template/LMTouchableSprite.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
class LayerColor;
class Node;
} // namespace engine

class DishToolShelf {
public:
    // A tool that waits for its turn stands dark; the live one stands in full colour.
    static constexpr engine::Color3B kDark{50, 50, 50};
    static constexpr engine::Color3B kLit{255, 255, 255};
    // Whether a flash is anchored at its bottom-left corner or keeps a layer's centre anchor.
    enum class FlashAnchor { Centre, BottomLeft };
    // A flash's colour (its alpha is the opacity it starts at) and its three phases in seconds:
    // fading in to full opacity, holding, fading out.
    struct Flash {
        engine::Color4B colour;
        float fadeIn;
        float hold;
        float fadeOut;
        FlashAnchor anchor;
    };

    // Appends `tool` (not null) with its home, not done; returns its index.
    int add(LMTouchableSprite* tool, engine::Vec2 home);
    // A new tool showing `picture` on `layer` at z 2, tagged `tag`, centred on `start`, untouchable,
    // reporting its drags to `delegate` (which must outlive it), appended with `home`. Null, with a
    // log line naming `owner` and nothing added, when the picture is missing.
    LMTouchableSprite* place(engine::Node* layer, const char* picture, int tag, engine::Vec2 start,
                             engine::Vec2 home, LMTouchableSpriteDelegate* delegate, const char* owner);

    // Null, (0, 0) and false for an index out of range.
    [[nodiscard]] LMTouchableSprite* tool(int index) const;
    [[nodiscard]] engine::Vec2 home(int index) const;
    [[nodiscard]] bool isDone(int index) const;
    [[nodiscard]] int count() const { return static_cast<int>(tools_.size()); }
    // The index of `tool`; -1 when it is not on the shelf.
    [[nodiscard]] int indexOf(const engine::Ref* tool) const;

    // Sets the done flag of tool `index`; an index out of range is ignored.
    void setDone(int index, bool done = true);

    // The pulse a live tool runs, forever: 0.3 s to scale `top`, 0.1 s still, 0.3 s to `low`; and
    // the sparkle "jilu_ok.plist" over its centre (z 11), gone when it ends. Null is ignored.
    static void pulse(engine::Node* node, float top = 1.f, float low = 0.7f);
    // Makes `node` the live tool: touchable when it is a touchable sprite, full colour, pulsing
    // between `top` and `low`. Null is ignored.
    static void makeLive(engine::Node* node, float top = 1.f, float low = 0.7f);

    // A tool picked up: its pulse stopped, at scale `scale`, and at z `z` among its siblings.
    static void pickUp(engine::Node* tool, int z, float scale = 1.f);
    // A tool back home: at scale 1 and at z `z` among its siblings; its index, or -1 (nothing
    // changed) when `node` is not on the shelf.
    int standHome(engine::Node* node, int z) const;

    // Moves `node` to `place` in `seconds`, then runs `then` (may be null) on it. Null is ignored.
    static void sendTo(engine::Node* node, engine::Vec2 place, float seconds, engine::FiniteTimeAction* then);
    // Moves tool `index` home in `seconds`, then runs `then` (may be null). An index out of range
    // is ignored.
    void sendHome(int index, float seconds, engine::FiniteTimeAction* then) const;
    // A step's tool is through: shown again, done, and sent home like sendHome.
    void sendDoneToolHome(int index, float seconds, engine::FiniteTimeAction* then);
    // A tool let go off its target: untouchable until it is home, where `then` (may be null) runs;
    // it takes 0.2 s. A tool not on the shelf goes to home's (0, 0).
    void dropBack(LMTouchableSprite* tool, engine::FiniteTimeAction* then) const;
    // A tool arriving home: touchable again while its step is still to do (false), untouchable
    // once it is done (true). An index out of range answers false and changes nothing.
    bool settle(int index) const;

    // Turns the page: tools firstOut to lastOut slide in `seconds` to their homes one `pageWidth`
    // to the left, tools firstIn to lastIn slide to their homes, and `onFirstIn` (may be null) runs
    // on tool firstIn when it arrives. Indices out of range are skipped.
    void turnPage(int firstOut, int lastOut, int firstIn, int lastIn, float pageWidth, float seconds,
                  engine::FiniteTimeAction* onFirstIn) const;

    // A flash of `size` at `origin` on `layer` at `z`: it fades in, runs `atPeak`, holds, fades
    // out and runs `atEnd` (either may be null). The layer owns it; it stays until removed.
    static engine::LayerColor* flash(engine::Node* layer, int z, engine::Vec2 origin, engine::Size size,
                                     const Flash& flash, engine::FiniteTimeAction* atPeak,
                                     engine::FiniteTimeAction* atEnd);

private:
    engine::Vector<LMTouchableSprite*> tools_;
    std::vector<engine::Vec2> homes_;
    std::vector<bool> done_;
};
