#pragma once
// A sprite of the milk shake's scene that can fade itself out: its opacity drops by one every
// 0.01 s until it reaches 0, and then it removes itself from its parent. Two flags (shown, has a
// child) are kept for its user and read by nothing else. Its parent owns it; frame loop only.
#include "engine/render/Sprite.h"

class VO_Element : public engine::Sprite {
public:
    // The sprite of the picture file; null (with a log line) when the picture cannot be loaded or
    // the name is null.
    static VO_Element* spriteWithFileName(const char* file);

    [[nodiscard]] bool getShow() const { return show_; }
    void setShow(bool show) { show_ = show; }
    [[nodiscard]] bool getHaveChild() const { return haveChild_; }
    void setHaveChild(bool haveChild) { haveChild_ = haveChild; }

    // Starts (or restarts) the fade; at opacity 0 the timer stops and the sprite leaves its parent
    // with clean-up. pauseFadeout stops the timer and keeps the opacity reached.
    void startFadeout();
    void pauseFadeout();
    void reduceOpacity(float dt);

protected:
    VO_Element() = default;
    friend struct engine::Construction;

private:
    bool show_ = true;
    bool haveChild_ = false;
};
