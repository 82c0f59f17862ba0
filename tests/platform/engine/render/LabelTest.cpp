/*
 * Checks text drawn from system, TrueType and bitmap fonts, both through Label and directly
 * through FontFace. Most tests look at the label's size or at its own rendered picture, which
 * follow a change of text or alignment at once, without a frame being drawn. The colour and bitmap
 * font tests put the label in a 64 x 32 scene and read the pixels. The last part covers characters
 * a face lacks: two texts of equal length look alike when drawn as missing-glyph boxes and must
 * differ once a fallback supplies the glyphs.
 */
#include "RenderFixture.h"

#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

using namespace engine;
using rendertest::RenderTest;

namespace {

class LabelTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        useFrame(64, 32);
        scene = runScene();
    }

    // Mean x of the lit pixels of a label's picture (its ink), -1 when nothing is lit.
    static float inkCentreX(const Label* label) {
        // Reads the label's picture and not the frame, so the label need not be in a scene, and x
        // counts from the left edge of its box.
        const Image& image = label->getRenderedTexture()->getImage();
        double sum = 0, weight = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Weighting by alpha lets faint edge pixels count for less. Two full pixels at x =
                // 2 and x = 4 give 3.
                double a = image.pixelAt(x, y).a;
                sum += a * x;
                weight += a;
            }
        }
        return weight > 0 ? float(sum / weight) : -1.f;
    }

    Scene* scene = nullptr;
};

TEST_F(LabelTest, SystemFontTextIsDrawnInTheLabelColour) {
    Label* label = Label::createWithSystemFont("HI", "Helvetica-Bold", 20.f);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 10.f);
    EXPECT_GT(label->getContentSize().height, 15.f);
    label->setColor(Color3B(255, 0, 0));
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(label);
    frame();
    int red = 0, other = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color4B c = pixel(x, y);
            // Soft glyph edges are darker red and fall into neither count; any green or blue at
            // all lands in the other one.
            red += c.r > 200 && c.g == 0 && c.b == 0;
            other += c.g != 0 || c.b != 0;
        }
    }
    EXPECT_GT(red, 20) << "the glyph strokes are red";
    EXPECT_EQ(other, 0) << "nothing but red ink on black";
}

TEST_F(LabelTest, LongerTextIsWiderAndLineBreaksMakeItTaller) {
    Label* label = Label::createWithTTF("a", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16.f);
    ASSERT_NE(label, nullptr);
    Size one = label->getContentSize();
    label->setString("aaaa");
    // Four equal letters should be about four times as wide; asking for three leaves room for
    // rounding and side margins.
    EXPECT_GT(label->getContentSize().width, one.width * 3.f);
    label->setString("a\na");
    EXPECT_GT(label->getContentSize().height, one.height * 1.9f);
}

TEST_F(LabelTest, DimensionsFixTheBoxAndAlignmentPlacesTheTextInIt) {
    Label* label = Label::createWithSystemFont("i", "", 16.f, Size(60.f, 20.f), TextHAlignment::LEFT);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(60.f, 20.f));
    // The letter is narrow and the box 60 wide, so its ink shows the alignment clearly: near 0,
    // near 30 or near 60.
    float left = inkCentreX(label);
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    float centre = inkCentreX(label);
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    float right = inkCentreX(label);
    EXPECT_LT(left, 10.f);
    EXPECT_NEAR(centre, 30.f, 4.f);
    EXPECT_GT(right, 50.f);
}

TEST_F(LabelTest, WidthWrapsWordsOntoNewLines) {
    Label* oneLine = Label::createWithSystemFont("aa bb cc", "", 16.f);
    // The zero height leaves the box free to grow downwards, while half the width of the single
    // line forces at least one break.
    Label* wrapped =
        Label::createWithSystemFont("aa bb cc", "", 16.f, Size(oneLine->getContentSize().width / 2.f, 0.f));
    EXPECT_GT(wrapped->getContentSize().height, oneLine->getContentSize().height * 1.9f);
}

TEST_F(LabelTest, MissingFontFileGivesNoLabel) {
    EXPECT_EQ(Label::createWithTTF("x", "fonts/Nowhere.ttf", 12.f), nullptr);
    EXPECT_TRUE(logged("fonts/Nowhere.ttf"));
    // This file exists but cannot be parsed, a different path from the missing one above.
    writeText("fonts/Bad.ttf", "not a font");
    EXPECT_EQ(Label::createWithTTF("x", "fonts/Bad.ttf", 12.f), nullptr);
}

TEST_F(LabelTest, BitmapFontDrawsGlyphsFromItsPagePicture) {
    // Page: glyph "1" is a 2 x 3 white block at (0, 0), "2" a 1 x 3 block at (3, 0).
    writePicture("bm/page.png", 4, 3,
                 [](int x, int) { return x == 2 ? Color4B(0, 0, 0, 0) : Color4B::WHITE; });
    writeText("bm/digits.fnt", "info face=\"t\" size=3\n"
                               "common lineHeight=3 base=3 scaleW=4 scaleH=3 pages=1\n"
                               "page id=0 file=\"page.png\"\n"
                               "chars count=2\n"
                               "char id=49 x=0 y=0 width=2 height=3 xoffset=0 yoffset=0 xadvance=3 page=0\n"
                               "char id=50 x=3 y=0 width=1 height=3 xoffset=0 yoffset=0 xadvance=2 page=0\n");
    Label* label = Label::createWithBMFont("bm/digits.fnt", "121");
    ASSERT_NE(label, nullptr);
    // The advances add up to 3 + 2 + 3 = 8, and the height is the line height.
    EXPECT_EQ(label->getContentSize(), Size(8.f, 3.f));
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(label);
    frame();
    std::string row;
    // Reads the middle row to one column past the label. The glyphs start at x = 0, 3 and 5 with
    // widths 2, 1 and 2, which gives the pattern expected below.
    for (int x = 0; x < 9; ++x) {
        row += pixel(x, 1) == Color4B::WHITE ? '#' : '.';
    }
    EXPECT_EQ(row, "##.#.##..");
    EXPECT_EQ(Label::createWithBMFont("bm/none.fnt", "1"), nullptr);
    writeText("bm/broken.fnt", "garbage");
    EXPECT_EQ(Label::createWithBMFont("bm/broken.fnt", "1"), nullptr);
}

} // namespace

// ---- characters the font lacks ----

namespace {

// A file that cannot be opened gives an empty vector, so callers check the face they load from it.
std::vector<uint8_t> systemFontBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sizes are compared first because std::equal reads as many pixels from b as a has, and would run
// past the end of a smaller picture.
bool samePixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    return std::equal(a.data(), a.data() + size_t(a.width()) * size_t(a.height()), b.data());
}

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kCjkFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

} // namespace

TEST(FontFallback, CharactersAFaceLacksAreDrawnFromItsFallback) {
    auto face = FontFace::load(systemFontBytes(kDejaVu), "DejaVuSans.ttf");
    auto cjk = FontFace::load(systemFontBytes(kCjkFallback), "DroidSansFallbackFull.ttf");
    ASSERT_NE(face, nullptr);
    ASSERT_NE(cjk, nullptr) << "fonts-droid-fallback (tools/install-deps.sh) is not installed";
    // The rest of the test depends on this pair: a character the face lacks and the fallback has.
    EXPECT_FALSE(face->hasGlyph(U'泳'));
    EXPECT_TRUE(cjk->hasGlyph(U'泳'));

    // Alone, the face draws the same missing-glyph boxes for any two Chinese texts.
    const Image latinAlone = face->render(U"Swim", 32, TextBox{});
    // Both texts have three characters, so the boxes match in number as well as in shape.
    EXPECT_TRUE(samePixels(face->render(U"自由泳", 32, TextBox{}), face->render(U"蝶泳仰", 32, TextBox{})));

    // The list also holds a null and the face itself. Neither may break rendering, and the face
    // must not end up asking itself for a missing glyph without end.
    face->setFallbacks({cjk, nullptr, face});
    const Image freestyle = face->render(U"自由泳", 32, TextBox{});
    const Image butterfly = face->render(U"蝶泳仰", 32, TextBox{});
    EXPECT_FALSE(samePixels(freestyle, butterfly)) << "each character has its own glyph";
    // Three glyphs of 32 pixels make 96; the integer sum allows a tenth less, 86.
    EXPECT_GE(freestyle.width(), 3 * 32 * 9 / 10) << "three full-width glyphs";
    EXPECT_EQ(freestyle.height(), latinAlone.height()) << "the face's own line height";
    EXPECT_TRUE(samePixels(face->render(U"Swim", 32, TextBox{}), latinAlone)) << "the face's own glyphs stay";
    // Mixed text: the Latin part is drawn as before, the rest from the fallback.
    const Image mixed = face->render(U"Swim泳", 32, TextBox{});
    // One more full-width character must add over 28 pixels, again a tenth below 32.
    EXPECT_GT(mixed.width(), latinAlone.width() + 32 * 9 / 10);
}

TEST_F(LabelTest, SystemFontLabelsDrawChineseText) {
    Label* freestyle = Label::createWithSystemFont("自由泳", "", 32.f);
    Label* butterfly = Label::createWithSystemFont("蝶泳仰", "", 32.f);
    ASSERT_NE(freestyle, nullptr);
    ASSERT_NE(butterfly, nullptr);
    // Missing-glyph boxes would make these two pictures equal, so a difference shows that system
    // font labels reach a font with the characters.
    EXPECT_FALSE(
        samePixels(freestyle->getRenderedTexture()->getImage(), butterfly->getRenderedTexture()->getImage()));
}
