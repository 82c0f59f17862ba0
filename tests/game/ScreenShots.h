#pragma once
// Screens of the game for review: `ctest -L screens` runs the programs that save them. Each
// saved screen is build/screens/<name>.png (the last frame the renderer drew, so the driver must
// render); saves from test programs running in parallel take a lock on the folder. Each save also
// appends "<program> <name>" to build/screens/.saved, from which the gallery check (tests/screens),
// run by ctest after every screen test of the run, learns what the run saved; it then writes
// build/screens/contact-sheet.png from all the screens in the folder, in the gallery's order of
// play, each scaled to a cell with its name under it. A save into a folder without a sheet starts
// one (the screens so far, by name). A new screen test (label screens) calls saveScreen and lists
// its screens in tests/screens/gallery.txt.
#include "engine/render/Image.h"

#include <string>
#include <vector>

namespace engine {
class FontFace;
}

namespace cooktest {

// The contact sheet's grid: kSheetColumns cells a row, each the screen fitted into its picture
// area above its name, which is written in full in at most two lines of kCaptionPixels-pixel
// text, centred, at least kCaptionMargin pixels inside the cell's sides.
constexpr int kSheetColumns = 8;
constexpr int kSheetCellWidth = 240;
constexpr int kSheetPictureHeight = 320;
constexpr int kSheetCaptionHeight = 44;
constexpr int kCaptionPixels = 16;
constexpr int kCaptionMargin = 4;

// The folder the screens go to (build/screens), created when needed.
[[nodiscard]] std::string screensFolder();
// Saves the renderer's last frame as <folder>/<name>.png (and starts the contact sheet when the
// folder has none); false (nothing written) when nothing was drawn or the file cannot be written.
bool saveScreen(const std::string& name);
// Writes <folder>/contact-sheet.png from every other PNG in the folder; false when the folder
// holds none or the sheet cannot be written.
bool writeContactSheet(const std::string& folder);
// The same with the screens named in `order` first, in that order, and every other one after
// them by name (the gallery's order of play, tests/screens/gallery.txt).
bool writeContactSheet(const std::string& folder, const std::vector<std::string>& order);

// A screen's name as the sheet writes it under the screen: one line when it fits the cell
// (kSheetCellWidth less kCaptionMargin on each side), otherwise two, broken after a dash: of the
// breaks whose two lines fit, the most even; when none fits, the last whose first line fits. The
// lines joined give the name back. A name without such a dash stays one line; what does not fit
// the sheet clips at the cell's sides.
[[nodiscard]] std::vector<std::string> captionLines(const engine::FontFace& face, const std::string& name);
// The caption's glyph picture (white glyphs, premultiplied): the lines centred one under the other.
[[nodiscard]] engine::Image renderCaption(const engine::FontFace& face, const std::string& name);

} // namespace cooktest
