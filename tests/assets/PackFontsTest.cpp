/*
 * Checks that the fonts in the pack can be loaded and drawn, by two routes. Font bytes read
 * through FileUtils go straight to FontFace or BitmapFont, which render into an Image, and labels
 * are created by file or font name so that the engine does its own lookup. The fixture's driver
 * supplies the resource root, and its log serves as a further result to check.
 */
#include "PackFixture.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/FileUtils.h"

using namespace assettest;

namespace {

TEST_F(PackTest, PackagedTrueTypeFontsLoadAndDrawText) {
    for (const IndexEntry& entry : entriesOfKind("font")) {
        SCOPED_TRACE(entry.path);
        auto bytes = engine::FileUtils::getInstance()->getDataFromFile(entry.path);
        auto face = engine::FontFace::load(std::vector<uint8_t>(bytes.begin(), bytes.end()), entry.path);
        ASSERT_NE(face, nullptr);
        // The bounds are loose on purpose of portability between faces: eleven characters at size
        // 24 must come out wider than 24 and higher than 10, which an empty or nearly empty image
        // does not.
        engine::Image text = face->render(engine::decodeUtf8("Hello World"), 24, engine::TextBox{});
        EXPECT_GT(text.width(), 24);
        EXPECT_GT(text.height(), 10);
    }
}

TEST_F(PackTest, LabelsFindTheTitleFontAndTheBonusSystemFontInThePack) {
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("fonts/Marker Felt.ttf"));
    // A system font name is looked up as fonts/<name>.ttf in the pack first.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("fonts/Helvetica-Bold.ttf"));
    engine::Label* title = engine::Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->getContentSize().width, 0.f);
    engine::Label* countdown =
        engine::Label::createWithSystemFont("00:59:59", "Helvetica-Bold", 25, engine::Size(106, 26));
    ASSERT_NE(countdown, nullptr);
    // Has to come after both labels are created. It also fails a label that came back non-null
    // although the engine logged its font as missing.
    EXPECT_FALSE(driver->logContains("font file not found"));
}

TEST_F(PackTest, BitmapFontHasAGlyphForEveryCharacterOfTheLabelTest) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    auto font = engine::BitmapFont::parse(files->getStringFromFile("bmfonts/fnt.fnt"), "bmfonts/fnt.fnt",
                                          [&](const std::string& page) {
                                              // The page name handed to this callback is relative
                                              // to the .fnt file, so the folder is put in front
                                              // here.
                                              auto bytes = files->getDataFromFile("bmfonts/" + page);
                                              engine::Image image;
                                              image.loadPng(bytes.data(), bytes.size());
                                              return image;
                                          });
    ASSERT_NE(font, nullptr);
    // One character at a time, because in the whole string the width of the other glyphs would
    // hide a missing one.
    for (char ch : std::string("0123456789m")) {
        SCOPED_TRACE(std::string(1, ch));
        engine::Image glyph = font->render(engine::decodeUtf8(std::string(1, ch)), engine::TextBox{});
        EXPECT_GT(glyph.width(), 0);
    }
    engine::Label* label = engine::Label::createWithBMFont("bmfonts/fnt.fnt", "0123456789m");
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 0.f);
}

} // namespace
