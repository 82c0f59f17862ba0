#pragma once
// The hint pointer of the make scenes and the eat layer: a sprite from one picture that runs one
// of three endless animations (a blink, a tilt-and-move gesture between two points, a tapping
// finger). Its user adds it where it is needed and takes it away by removing it with clean-up,
// which stops the animation. Frame loop only.
#include "engine/Types.h"
#include "engine/render/Sprite.h"

class VO_PromptSp : public engine::Sprite {
public:
    // The sprite of the picture file, shown flag set; null (with a log line) when the picture
    // cannot be loaded or the name is null.
    static VO_PromptSp* spriteWithFileName(const char* file);

    // Each starts an endless action; a second animation on the same sprite runs alongside.
    // Blink, a 1.0 s cycle: fade in over 0.3 s (from the current opacity), wait 0.1 s, fade out
    // over 0.5 s, wait 0.1 s.
    void promptPlayBlinkAnimation();
    // Anchor (0, 1) (the top-left corner is what the points place), then a 0.75 s cycle: rotate by
    // -15 degrees over 0.2 s, wait 0.1 s, move to `first` over 0.2 s, wait 0.1 s, over 0.05 s
    // rotate to 0 and move to `second` together, wait 0.1 s. Points in the parent's space.
    void promptPlayMoveAnimaton(engine::Vec2 first, engine::Vec2 second);
    // "common/ui_finger.png", "common/ui_shouzhi2.png", "common/ui_finger.png" at 0.1 s a frame.
    void promptPlayClickAnimation();

    void setPromptPoint(engine::Vec2 point) { setPosition(point); }
    void setShow(bool show) { show_ = show; }
    [[nodiscard]] bool getShow() const { return show_; }

protected:
    VO_PromptSp() = default;
    friend struct engine::Construction;

private:
    bool show_ = false;
};
