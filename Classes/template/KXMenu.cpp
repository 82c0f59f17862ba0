#include "template/KXMenu.h"

KXMenu* KXMenu::createWithArray(const engine::Vector<engine::MenuItem*>& items) {
    return engine::createWithInit<KXMenu>(items);
}

void KXMenu::onEnter() {
    engine::Menu::onEnter();
}

void KXMenu::onExit() {
    engine::Node::onExit();
}
