#pragma once
// The short celebration between eating and the display scene: a cheer and four flapping balloons
// that rise from below the screen to above it while a modal pop layer keeps the scene below from
// being touched. After the fourth balloon's rise has ended (about 1.7 s) the delegate is told,
// once, and the pop layer goes; the empty balloon layer stays until its scene ends.
//
// Ownership: the pop layer and the balloons are children (the layer also holds the pop layer);
// the delegate is borrowed. The delegate's call may replace the scene or remove this layer: the
// layer keeps itself alive until the call-back has returned. Frame loop only.
#include "engine/core/Layer.h"
#include "template/KXPopLayer.h"

class UI_CheerfulBalloonDelegate {
public:
    virtual void CheerfulBalloonActionEnd() = 0;

protected:
    ~UI_CheerfulBalloonDelegate() = default;
};

class UI_CheerfulBalloon : public engine::Layer {
public:
    static constexpr int kBalloonCount = 4;

    // Starts the sound and the balloons at once; null when the engine's layer initialisation
    // fails.
    static UI_CheerfulBalloon* create() { return engine::createWithInit<UI_CheerfulBalloon>(); }
    bool init() override;

    void setCheerfulBalloonDelegate(UI_CheerfulBalloonDelegate* delegate) { delegate_ = delegate; }
    // The end of one balloon's rise: the balloon is removed with clean-up; the fourth end tells
    // the delegate (when set) and then removes the pop layer.
    void cheerfulBalloonActionEndCallback(engine::Node* balloon);

    // Null once the fourth balloon has ended with a delegate set.
    [[nodiscard]] KXUI::KXPopLayer* getBalloonPopLayer() const { return popLayer_.get(); }
    [[nodiscard]] int getEndedBalloonCount() const { return endedBalloons_; }

    // One balloon: its two frames, x as a fraction of the design width, wait and rise time (s).
    struct Balloon {
        const char* firstFrame;
        const char* secondFrame;
        float xFraction;
        float wait;
        float riseTime;
    };
    static const Balloon kBalloons[kBalloonCount];

protected:
    UI_CheerfulBalloon() = default;
    friend struct engine::Construction;

private:
    engine::RefPtr<KXUI::KXPopLayer> popLayer_;
    int endedBalloons_ = 0;
    UI_CheerfulBalloonDelegate* delegate_ = nullptr;
};
