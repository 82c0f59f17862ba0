/*
 * Switches key input on only after the base layer has initialised, and passes the back key on
 * through JNI.
 */
#include "template/KXKeyPadScence.h"

#include "template/ZBJni.h"

bool KXKeyPadScence::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setKeypadEnabled(true);
    return true;
}

void KXKeyPadScence::onKeyPressed(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        showExitConfirmDlgJNI();
    }
}
