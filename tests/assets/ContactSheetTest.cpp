// Writes contact sheets of the pack for review: every picture on a checkerboard (so transparency
// shows), fitted into a cell, with its file name and size in points under it. The sheets go to
// contact-sheets/sheet-NN.png in the build folder of these tests, 48 pictures each, in index order.
#include "PackIndex.h"

#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// The sheet measures 8 * 160 = 1280 by 6 * 150 = 900 pixels.
constexpr int kColumns = 8, kRows = 6;
// The picture area takes the upper 112 rows of a cell. The 38 rows below it hold two captions,
// starting at rows 112 and 132.
constexpr int kCellWidth = 160, kCellHeight = 150, kPictureHeight = 112;

engine::Image loadPicture(const std::string& path) {
    std::ifstream in(fs::path(packRoot()) / path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image image;
    image.loadPng(bytes.data(), bytes.size());
    return image;
}

// Premultiplied "source over" of one pixel.
engine::PackedPixel over(engine::PackedPixel dst, engine::Color4B src) {
    engine::Color4B d = engine::unpackPixel(dst);
    // Because the source is premultiplied, no channel exceeds its alpha and the sum stays within
    // 255. For example, 128 at alpha 128 over 235 gives 128 + 235 * 127 / 255 = 245.
    auto mix = [&](uint8_t s, uint8_t b) { return uint8_t(s + b * (255 - src.a) / 255); };
    return engine::packPixel(mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), mix(src.a, d.a));
}

void drawPicture(engine::Image& sheet, const engine::Image& picture, int left, int top) {
    // An empty picture has no size to divide by below. Its cell keeps the bare checkerboard and
    // the captions.
    if (picture.empty()) {
        return;
    }
    // The picture must fit 150 by 106 pixels and is enlarged at most four times. A 300x100 picture
    // gets min(0.5, 1.06, 4) = 0.5 and becomes 150x50; a 10x10 icon stops at 40x40.
    float scale = std::min({float(kCellWidth - 10) / float(picture.width()),
                            float(kPictureHeight - 6) / float(picture.height()), 4.f});
    // A very flat or narrow picture could round down to nothing: 2000x5 is scaled by 0.075, which
    // leaves a height of 0.375. It is then drawn one pixel high.
    int w = std::max(1, int(float(picture.width()) * scale)),
        h = std::max(1, int(float(picture.height()) * scale));
    int x0 = left + (kCellWidth - w) / 2, y0 = top + (kPictureHeight - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Takes the nearest source pixel at or before the position, without smoothing. As w
            // and h are rounded down, the position stays inside the picture.
            engine::Color4B src = picture.pixelAt(int(float(x) / scale), int(float(y) / scale));
            engine::PackedPixel* row = sheet.row(y0 + y);
            row[x0 + x] = over(row[x0 + x], src);
        }
    }
}

// Black text from the face's white glyph picture, clipped to the cell. Names use 14 pixels, the
// smallest size at which the font's underscores show.
void drawCaption(engine::Image& sheet, const engine::FontFace& face, const std::string& text, int pixelSize,
                 int left, int top) {
    engine::Image glyphs = face.render(engine::decodeUtf8(text), pixelSize, engine::TextBox{});
    // Centres the text but keeps it at least 2 pixels inside the cell. Text 200 pixels wide starts
    // at 2 and loses its right end, so the beginning of a long name stays readable.
    int x0 = left + std::max(2, (kCellWidth - glyphs.width()) / 2);
    for (int y = 0; y < glyphs.height() && top + y < sheet.height(); ++y) {
        for (int x = 0; x < glyphs.width() && x0 + x < left + kCellWidth - 2; ++x) {
            uint8_t a = glyphs.pixelAt(x, y).a;
            engine::PackedPixel* row = sheet.row(top + y);
            // The glyph's alpha serves as coverage: 255 gives solid black, 0 leaves the
            // background, and the sheet stays opaque in between.
            row[x0 + x] = over(row[x0 + x], engine::Color4B{0, 0, 0, a});
        }
    }
}

TEST(ContactSheetTest, WritesSheetsOfEveryPictureWithItsNameAndSizeForReview) {
    // Font pages are appended, so they follow all the pictures on the sheets.
    std::vector<IndexEntry> pictures = entriesOfKind("picture");
    std::vector<IndexEntry> pages = entriesOfKind("fontpage");
    pictures.insert(pictures.end(), pages.begin(), pages.end());
    ASSERT_FALSE(pictures.empty());

    std::ifstream fontFile(fs::path(packRoot()) / "fonts/Helvetica-Bold.ttf", std::ios::binary);
    auto face = engine::FontFace::load(
        std::vector<uint8_t>((std::istreambuf_iterator<char>(fontFile)), std::istreambuf_iterator<char>()),
        "caption");
    ASSERT_NE(face, nullptr);

    // Old sheets must go first: if the pack had shrunk, leftovers would upset the count at the
    // end. The whole folder is deleted, so nothing else may be kept in it.
    fs::remove_all(COOK_CONTACT_SHEET_DIR);
    fs::create_directories(COOK_CONTACT_SHEET_DIR);
    const size_t perSheet = kColumns * kRows;
    // Rounds up, so a partly filled last sheet counts too: 100 pictures give 147 / 48 = 3 sheets.
    size_t sheets = (pictures.size() + perSheet - 1) / perSheet;
    for (size_t s = 0; s < sheets; ++s) {
        engine::Image sheet(kColumns * kCellWidth, kRows * kCellHeight);
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                // Squares of 8 pixels alternate in the picture area; the caption strip is one
                // plain light grey.
                bool light = ((x / 8) + (y / 8)) % 2 == 0 && y % kCellHeight < kPictureHeight;
                uint8_t grey = light ? 235 : (y % kCellHeight < kPictureHeight ? 205 : 250);
                sheet.row(y)[x] = engine::packPixel(grey, grey, grey, 255);
            }
        }
        for (size_t i = s * perSheet; i < std::min(pictures.size(), (s + 1) * perSheet); ++i) {
            const IndexEntry& entry = pictures[i];
            // Cells fill row by row. Picture 59 is cell 11 of the second sheet: column 3, row 1,
            // so left is 480 and top is 150.
            int cell = int(i - s * perSheet);
            int left = (cell % kColumns) * kCellWidth, top = (cell / kColumns) * kCellHeight;
            drawPicture(sheet, loadPicture(entry.path), left, top);
            fs::path path(entry.path);
            std::string folder = path.parent_path().generic_string();
            if (folder.rfind("MiniGames/", 0) == 0) {
                // Drops the 10 characters of "MiniGames/" to leave room for the size in the narrow
                // caption.
                folder = folder.substr(10);
            }
            drawCaption(sheet, *face, path.filename().string(), 14, left, top + kPictureHeight);
            drawCaption(sheet, *face,
                        (folder.empty() ? "" : folder + "  ") + std::to_string(entry.width * 2) + "x" +
                            std::to_string(entry.height * 2),
                        12, left, top + kPictureHeight + 20);
        }
        char name[32];
        std::snprintf(name, sizeof name, "sheet-%02zu.png", s + 1);
        std::string error;
        ASSERT_TRUE(sheet.savePng((fs::path(COOK_CONTACT_SHEET_DIR) / name).string(), &error)) << error;
    }
    size_t written = 0;
    for (const auto& item : fs::directory_iterator(COOK_CONTACT_SHEET_DIR)) {
        written += item.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(written, sheets);
}

} // namespace
