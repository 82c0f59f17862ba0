// The screens gallery's list and its contact sheet (label tools): every screen of the list says
// something of its own, every name fits its cell in full, and the sheet lays the screens out in
// the list's order, eight to a row, each with its name under it.
#include "GalleryList.h"
#include "ScreenShots.h"
#include "TemporaryFolder.h"

#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A failed read is recorded but does not stop the caller, because ASSERT_TRUE cannot be used in a
// function that returns a value. The caller then gets the entries read before the failure.
std::vector<cooktest::GalleryEntry> galleryEntries() {
    std::vector<cooktest::GalleryEntry> entries;
    std::string error;
    EXPECT_TRUE(cooktest::readGalleryList(COOK_GALLERY_LIST, entries, error)) << error;
    return entries;
}

// A file that cannot be opened gives an empty vector, which the callers notice when they load the
// font or the picture.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<engine::FontFace> captionFace() {
    return engine::FontFace::load(readFile(std::string(COOK_RESOURCE_DIR) + "/fonts/Helvetica-Bold.ttf"),
                                  "caption");
}

// Numbers the entries from 1 in the given order, so the expected messages can cite the positions
// as gallery.txt lines.
std::vector<cooktest::GalleryEntry> entriesNamed(const std::vector<std::string>& screens) {
    std::vector<cooktest::GalleryEntry> entries;
    for (const std::string& screen : screens) {
        entries.push_back({"screens", screen, int(entries.size()) + 1});
    }
    return entries;
}

TEST(ScreensGalleryList, EveryScreenOfTheGallerySaysSomethingOfItsOwn) {
    const std::vector<cooktest::GalleryEntry> entries = galleryEntries();
    // Without this, an empty or cut-off list would pass, as the loop below would have little or
    // nothing to report.
    ASSERT_GT(entries.size(), 100u);
    for (const std::string& line : cooktest::sharedScreenNames(entries)) {
        ADD_FAILURE() << line;
    }
}

TEST(ScreensGalleryList, NamesThatDifferOnlyInTheirNumberInOrderAreShared) {
    struct Case {
        std::vector<std::string> screens;
        std::vector<std::string> shared;
    };
    // The first three cases collide: "milkshake-00-apron" and "milkshake-01-apron" both reduce to
    // "milkshake-apron", "shell-title" is repeated outright, and the minigame pair loses its 1 and
    // 2. The rest must stay apart. A number counts as the order only as the second word, so
    // "shell-hall-passed-0" and "burger-alert-1-burnt" keep theirs.
    const std::array<Case, 7> cases = {{
        {{"milkshake-00-apron", "milkshake-01-apron"},
         {"gallery.txt line 2: milkshake-01-apron says what line 1 (milkshake-00-apron) says"}},
        {{"shell-title", "shell-hall", "shell-title"},
         {"gallery.txt line 3: shell-title says what line 1 (shell-title) says"}},
        {{"minigame-1-ladder-start", "minigame-2-ladder-start"},
         {"gallery.txt line 2: minigame-2-ladder-start says what line 1 (minigame-1-ladder-start) says"}},
        // The same step of different dishes, a state counted in the name, one step's variants.
        {{"burger-01-apron", "cake-01-apron", "donut-01-apron"}, {}},
        {{"shell-hall-passed-0", "shell-hall-passed-1", "shell-level-tip-1"}, {}},
        {{"donut-13-frying-done", "donut-13-frying-burnt", "donut-13-replay-alert"}, {}},
        {{"burger-alert-1-burnt", "burger-alert-2-replay", "samples-spine-test-a", "samples-spine-test-b"},
         {}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screens.front());
        EXPECT_EQ(cooktest::sharedScreenNames(entriesNamed(c.screens)), c.shared);
    }
}

TEST(ScreensGalleryList, ALineThatIsNotAProgramAndAScreenStopsTheReading) {
    const cooktest::TemporaryFolder folder("gallery-list");
    struct Case {
        const char* text;
        bool read;
        std::size_t entries;
        const char* error;
    };
    const std::array<Case, 4> cases = {{
        {"# order\n\nshell_screens shell-title  # first\nshell_screens shell-hall\n", true, 2, ""},
        {"shell_screens shell-title\nshell_screens\n", false, 1, ":2: expected"},
        {"shell_screens shell-title extra\n", false, 0, ":1: expected"},
        {nullptr, false, 0, "cannot read"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "no file");
        const std::string path = folder.file("gallery.txt");
        // Takes away the file of the case before, so that the null case really finds none. On the
        // first pass there is nothing to remove, which is not an error.
        fs::remove(path);
        if (c.text != nullptr) {
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before it is read back.
            std::ofstream(path) << c.text;
        }
        std::vector<cooktest::GalleryEntry> entries;
        std::string error;
        EXPECT_EQ(cooktest::readGalleryList(path, entries, error), c.read);
        EXPECT_EQ(entries.size(), c.entries);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ScreensContactSheet, EveryNameOfTheGalleryFitsItsCellInFull) {
    const std::shared_ptr<engine::FontFace> face = captionFace();
    ASSERT_NE(face, nullptr);
    int twoLines = 0;
    for (const cooktest::GalleryEntry& entry : galleryEntries()) {
        SCOPED_TRACE(entry.screen);
        const std::vector<std::string> lines = cooktest::captionLines(*face, entry.screen);
        // Joining the lines must give the name back exactly: a caption may be broken in two, but
        // no character may be dropped, added or shortened away.
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
        }
        EXPECT_EQ(joined, entry.screen);
        EXPECT_LE(lines.size(), 2u);
        twoLines += lines.size() == 2 ? 1 : 0;
        const engine::Image caption = cooktest::renderCaption(*face, entry.screen);
        // The margin is taken off twice, once for each side of the cell.
        EXPECT_LE(caption.width(), cooktest::kSheetCellWidth - 2 * cooktest::kCaptionMargin);
        EXPECT_LE(caption.height(), cooktest::kSheetCaptionHeight);
    }
    // Some names are longer than one line holds: the break is used, not only allowed for.
    EXPECT_GT(twoLines, 0);
}

// The sheet of a folder of one-colour screens: the listed ones in the list's order, an unlisted
// one after them, each colour in its cell and its name drawn under it, on both lines when it takes two.
TEST(ScreensContactSheet, LaysTheScreensOutInTheListsOrderEightToARowWithTheirNames) {
    const std::shared_ptr<engine::FontFace> face = captionFace();
    ASSERT_NE(face, nullptr);
    const cooktest::TemporaryFolder folder("contact-sheet");
    const std::vector<std::string> order = {
        "shell-title",          "shell-eat-layer-before-bites",     "burger-12-tomato-close-up",
        "cake-00-opening-talk", "minigame-7-card-memory-game-over", "minigame-instruction-screen",
        "donut-15-eat-layer",   "samples-spine-test-a-bones-jump",  "milkshake-19-display"};
    std::vector<std::string> screens = order;
    // Saved in the folder but absent from the order. Its name sorts before the others
    // alphabetically, so finding it last shows that the sheet does not simply follow file names.
    screens.push_back("a-screen-nobody-listed");
    const auto colourOf = [](std::size_t i) {
        // Gives each screen its own colour: the first is (0, 200, 90) and the tenth (180, 65, 90).
        // Red goes up by 20 a screen and would pass 255 at the fourteenth, so a much longer list
        // needs another formula.
        return engine::Color4B{std::uint8_t(20 * i), std::uint8_t(200 - 15 * i), 90, 255};
    };
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const engine::Color4B c = colourOf(i);
        ASSERT_TRUE(engine::Image(64, 96, engine::packPixel(c.r, c.g, c.b, c.a))
                        .savePng(folder.file(screens[i] + ".png")));
    }
    ASSERT_TRUE(cooktest::writeContactSheet(folder.path(), order));

    const std::vector<std::uint8_t> bytes = readFile(folder.file("contact-sheet.png"));
    engine::Image sheet;
    ASSERT_TRUE(sheet.loadPng(bytes.data(), bytes.size()));
    const int cellHeight = cooktest::kSheetPictureHeight + cooktest::kSheetCaptionHeight;
    EXPECT_EQ(sheet.width(), cooktest::kSheetColumns * cooktest::kSheetCellWidth);
    // Nine listed screens and one unlisted make ten, which at eight to a row fill one row and
    // start a second.
    EXPECT_EQ(sheet.height(), 2 * cellHeight);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i]);
        // With eight columns, the unlisted screen at index 9 falls in column 1 of row 1, both
        // counted from 0.
        const int left = int(i % cooktest::kSheetColumns) * cooktest::kSheetCellWidth;
        const int top = int(i / cooktest::kSheetColumns) * cellHeight;
        // The middle of the picture area is sampled, away from the edges where a scaled picture
        // may leave a border.
        EXPECT_EQ(
            sheet.pixelAt(left + cooktest::kSheetCellWidth / 2, top + cooktest::kSheetPictureHeight / 2),
            colourOf(i));
        // Rows of the caption band with ink, in its upper and lower half.
        std::array<bool, 2> inked = {false, false};
        for (int y = 0; y < cooktest::kSheetCaptionHeight; ++y) {
            for (int x = 0; x < cooktest::kSheetCellWidth; ++x) {
                // A pixel with red below 128 counts as ink, so the test relies on dark letters
                // over a light band.
                if (sheet.pixelAt(left + x, top + cooktest::kSheetPictureHeight + y).r < 128) {
                    // Doubling y before the division gives 0 for the upper half and 1 for the
                    // lower: in a band 40 high, row 19 gives 0 and row 20 gives 1.
                    inked[std::size_t(2 * y / cooktest::kSheetCaptionHeight)] = true;
                }
            }
        }
        EXPECT_TRUE(inked[0]);
        // Checked both ways: a name on two lines must reach the lower half, and a name on one line
        // must leave it without ink.
        EXPECT_EQ(inked[1], cooktest::captionLines(*face, screens[i]).size() == 2);
    }
}

} // namespace
