#include "shell/ShellButtons.h"

#include "engine/render/Menu.h"
#include "engine/services/AudioEngine.h"

namespace shell {

void playClickEffect() {
    engine::AudioEngine::getInstance()->playEffect("sub_button.mp3", false, 1.0f, 0.0f, 1.0f);
}

engine::Menu* menuWithItem(engine::MenuItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    return menu;
}

} // namespace shell
