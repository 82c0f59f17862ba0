#pragma once
// The pause screen, a scene of its own pushed over the running game by the status bar's pause
// button (the game stays on the director's stack without updates, actions or touches). Three
// ways out: continue (the close button, 0.5 s later), restart the paused game through the
// mini-game scene table, or quit to a fresh selection page. The back key asks for the exit
// dialog and leaves the screen open.
#include "minigames/framework/MiniGameBaseLayer.h"

#include "engine/core/Scene.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    // A new scene: the background "gamebg.png" at z 0, the pause layer at z 1 and its bar layer
    // at z 4. Null when the pause layer cannot be built.
    static engine::Scene* scene();
    // Null when a picture of the screen is missing.
    static MiniGamePause* create();

    MiniGamePause();

    bool init() override;

    // Close button: the button sound, then closePage once after 0.5 s (a second press only
    // plays the sound again).
    void closePause(engine::Ref* sender);
    // Asks for the banner again and pops the pause screen: the game goes on where it stood.
    void closePage(float dt);
    // Pops the pause screen and replaces the paused game with a new scene of the same game.
    // When the game's scene cannot be built (a log line) the pause screen stays.
    void Restart(engine::Ref* sender);
    // Pops the pause screen and the game and replaces the selection page under them with a new
    // one.
    void Quit(engine::Ref* sender);

    // The top bar; held by the layer until scene() has handed it to the scene.
    [[nodiscard]] engine::Layer* getBarLayer() const { return barLayer_.get(); }
    [[nodiscard]] int getGameId() const { return gameId_; }

private:
    bool initGameBar();
    bool initPanel();

    engine::Size designSize_;
    engine::RefPtr<engine::Layer> barLayer_;
    int gameId_;
};
