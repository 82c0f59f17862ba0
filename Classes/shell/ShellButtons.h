#pragma once
// The click every button of the game's own screens plays first ("sub_button.mp3", once, pitch
// 1, pan 0, gain 1), and the one-item menus those screens put their buttons in.
namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace shell {

void playClickEffect();

// A menu at (0, 0) with anchor (0, 0) holding only `item`, so the item's position in the menu is
// its position on the menu's parent. Null when the item is null.
engine::Menu* menuWithItem(engine::MenuItem* item);

} // namespace shell
