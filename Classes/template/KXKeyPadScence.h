#pragma once
// The key-pad layer under every game screen: its creation step switches the key pad on, and the
// Android back key (the engine's key code 6, escape) asks the Java host for the exit
// confirmation dialog. Every other key, and every key release, does nothing.
#include "engine/core/Layer.h"

class KXKeyPadScence : public engine::Layer {
public:
    KXKeyPadScence() = default;

    // The engine layer's initialisation (false on failure), then the key pad on.
    bool init() override;
    void onKeyPressed(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
};
