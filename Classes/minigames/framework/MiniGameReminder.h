#pragma once
// The instruction screen shown before a mini-game: a top bar with the game's name
// ("name<id>.png") and a start button over a panel with its rules ("remind<id>.png"). Start
// replaces this screen with the game's scene (from the mini-game scene table) 0.5 s after the
// press, so the game lies directly over the selection page; pressing it again meanwhile opens the
// game once. The back key asks for the exit dialog and neither starts the game nor closes.
#include "minigames/framework/MiniGameBaseLayer.h"

#include "engine/core/Scene.h"

class MiniGameReminder : public MiniGameBaseLayer {
public:
    // A new instruction scene for the game of globle_GameId (the argument is not read): the
    // background "tsbg.png" at z 0, the screen at z 1, its bar layer at z 4. Null when the
    // screen or its pictures cannot be built.
    static engine::Scene* scene(int games);
    static MiniGameReminder* create();

    MiniGameReminder() = default;

    bool init() override;
    // The top bar and the rules panel of the mini-game id; false when a picture is missing.
    bool initReminderLayer();
    // The start button: the button sound, then closeScene once after 0.5 s.
    void closeReminder(engine::Ref* sender);
    // Replaces the running scene with the game's new scene; when the game's scene cannot be
    // built (not in this game yet, or its builder fails) the screen stays, with a log line.
    void closeScene(float dt);

    [[nodiscard]] int getMiniGameId() const { return miniGameId_; }
    // The bar layer; held by the screen until scene() has handed it to the scene.
    [[nodiscard]] engine::Layer* getBarLayer() const { return barLayer_.get(); }

private:
    engine::Size designSize_;
    engine::RefPtr<engine::Layer> barLayer_;
    int miniGameId_ = 0;
};
