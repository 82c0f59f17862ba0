#pragma once
// Screens of the game for review: `ctest -L screens` runs the programs that save them. Each
// saved screen is build/screens/<name>.png (the last frame the renderer drew, so the driver must
// render), and after every save build/screens/contact-sheet.png is written again from all the
// screens in the folder, in name order, each scaled to a cell with its name under it. Saves from
// test programs running in parallel take a lock on the folder, so the sheet always holds every
// screen saved so far. Later issues add their screens by calling saveScreen from their own
// screen tests (label screens).
#include <string>
#include <vector>

namespace cooktest {

// The folder the screens go to (build/screens), created when needed.
[[nodiscard]] std::string screensFolder();
// Saves the renderer's last frame as <folder>/<name>.png and rewrites the contact sheet; false
// (nothing written) when nothing was drawn or the file cannot be written.
bool saveScreen(const std::string& name);
// Writes <folder>/contact-sheet.png from every other PNG in the folder; false when the folder
// holds none or the sheet cannot be written.
bool writeContactSheet(const std::string& folder);

} // namespace cooktest
