#pragma once
// The status bar over the top of every mini-game: a strip along the top edge, the game bar with
// the pause button, the score and, for timed games, a clock with the remaining seconds that ticks
// ("counter.mp3") once at each of the last eleven seconds, 10 down to 0. The game reports seconds
// and score through getScoreAndTimer; the bar draws them on its next frame. It never counts time
// or ends a game itself. Its pictures are children of its bar layer; the game keeps a borrowed
// pointer to it (both live in the game's scene).
#include "engine/core/Layer.h"

class MiniGameImageLabelSprite;

class MiniGameCommomBgLayer : public engine::Layer {
public:
    // The bar of a game with (hasTimer) or without a clock starting at `seconds`; null when a
    // picture of the bar is missing.
    static MiniGameCommomBgLayer* creatUILayer(bool hasTimer, int seconds);

    MiniGameCommomBgLayer() = default;

    bool init() override;
    // Builds the clock and its label when the bar has a timer; nothing otherwise.
    bool initTimer();
    // The per-frame redraw: with a timer and seconds >= 0, a tick when the seconds fell below the
    // lowest ticked value (starting at 11), then the seconds; with a score >= 0, the score.
    // Negative values leave their label as it was.
    void update(float dt) override;
    // Stores both values; nothing is drawn before the next update.
    void getScoreAndTimer(int seconds, int score);
    // The pause button: stops the sound effects, plays the button sound, pushes the pause screen
    // over the game and sets the pause flag.
    void Pause(engine::Ref* sender);

    // Set by the pause button; the bar never clears it (the fishing game reads and clears it).
    [[nodiscard]] bool isPausePressed() const { return pausePressed_; }
    void setPausePressed(bool pressed) { pausePressed_ = pressed; }

    [[nodiscard]] bool hasTimer() const { return hasTimer_; }
    [[nodiscard]] MiniGameImageLabelSprite* getTimerLabel() const { return timerLabel_; }
    [[nodiscard]] MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel_; }

private:
    bool initGameBar();

    engine::Size designSize_;
    engine::Layer* barLayer_ = nullptr; // child at z 5
    bool hasTimer_ = false;
    int lastTickedSecond_ = 11;
    MiniGameImageLabelSprite* timerLabel_ = nullptr; // child of the bar layer
    int seconds_ = 0;
    MiniGameImageLabelSprite* scoreLabel_ = nullptr; // child of the bar layer
    int score_ = 0;
    bool pausePressed_ = false;
};
