/*
 * Checks a label that shows text as a row of picture sprites, and a label derived from it that
 * counts from one number to another. Characters are first mapped to pictures, a text call then
 * rebuilds the row, and the tests read back the sprites' positions, colours and textures, or
 * pixels of the drawn frame. The counting tests also advance the frame driver, because the number
 * shown changes only as time passes. They keep two values apart: the number asked for, which
 * changes at once, and the text laid out at the moment, which follows it.
 */
#include "template/LMImageLabelSprite.h"
#include "WidgetTestSupport.h"
#include "template/KXUtilities.h"
#include "template/LMImageLabelSpriteFormated.h"
#include "template/LMImageLabelSpriteFromTo.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

using templatetest::WidgetTest;

// The level digits of the pack are 30 points wide.
constexpr float kDigitWidth = 30.f;

// Gives the label one picture per digit, keyed by the digit as a one-character string. Both
// strings are temporaries, so the pointers passed are valid only until the statement ends.
void mapLevelDigits(LMImageLabelSprite* label) {
    for (int d = 0; d <= 9; ++d) {
        label->mapTextWithImageName(std::to_string(d).c_str(),
                                    ("ul_lv-shuzi" + std::to_string(d) + ".png").c_str());
    }
}

// Returns the x of each character sprite in the order the label holds them. The tests compare
// these floats exactly, which works because their widths and spaces are whole numbers.
std::vector<float> characterXs(const LMImageLabelSprite* label) {
    std::vector<float> xs;
    for (engine::Sprite* sprite : label->getCharacters()) {
        xs.push_back(sprite->getPositionX());
    }
    return xs;
}

class ImageLabelTest : public WidgetTest {
protected:
    LMImageLabelSprite* label = nullptr;
    // The base set-up runs first because the scene used at the end comes from it. The digits are
    // mapped before a test sets text, since a character without a mapping gets no sprite.
    void SetUp() override {
        WidgetTest::SetUp();
        label = LMImageLabelSprite::node();
        mapLevelDigits(label);
        scene->addChild(label);
    }
};

// Each digit starts where the one before it ended plus the space, and the alignment shifts the
// whole row: by nothing for left, by half the total for centre (-96 / 2 = -48, then -16 and 16),
// by the full total for right. The value 7, which is none of the three named alignments here,
// gives the same places as right.
TEST_F(ImageLabelTest, AlignmentsPlaceEachDigitByItsOwnWidthPlusTheSpace) {
    struct Case {
        LMImageLabelSpriteTextAlignment alignment;
        std::vector<float> xs;
    };
    // Total = 3 x (30 + 2) = 96, gap after the last digit included.
    const std::array<Case, 4> cases{{
        {kImageLabelSpriteAlignLeft, {0.f, 32.f, 64.f}},
        {kImageLabelSpriteAlignCenter, {-48.f, -16.f, 16.f}},
        {kImageLabelSpriteAlignRight, {-96.f, -64.f, -32.f}},
        {static_cast<LMImageLabelSpriteTextAlignment>(7), {-96.f, -64.f, -32.f}},
    }};
    // The same label is laid out again for each case, so a child count of 3 also proves that the
    // previous row was removed and not added to.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->setTextWithSpace("007", 2.f, kImageLabelSpriteFileTypeImage, c.alignment);
        ASSERT_EQ(label->getImageLabelCount(), 3u);
        EXPECT_EQ(characterXs(label), c.xs);
        EXPECT_EQ(label->getChildrenCount(), 3u);
        // The label reports no size of its own, so a parent can't use its content size to place
        // it.
        EXPECT_EQ(label->getContentSize(), engine::Size::ZERO);
    }
}

// A one-character text still counts its space in this layout: right-aligned, "5" starts at -(30 +
// 10) = -40. Neither the space nor the alignment of that call carries over to a later plain
// setText.
TEST_F(ImageLabelTest, ShortTextKeepsItsSpaceForThisLayoutButStoresNone) {
    label->setTextWithSpace("5", 10.f, kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignRight);
    ASSERT_EQ(label->getImageLabelCount(), 1u);
    EXPECT_EQ(characterXs(label), std::vector<float>{-(kDigitWidth + 10.f)});
    EXPECT_EQ(label->getSpace(), 0.f);
    EXPECT_EQ(label->getAlignment(), kImageLabelSpriteAlignLeft) << "the call's alignment is not stored";

    label->setText("42");
    EXPECT_EQ(characterXs(label), (std::vector<float>{0.f, kDigitWidth})) << "stored space 0, left";
}

// An unmapped character takes no room: in "1x2" the 2 starts at 30, directly after the 1, while
// getText still returns the whole string. A layout clears all children, so a node the owner added
// to the label is detached too.
TEST_F(ImageLabelTest, UnmappedCharactersAreLeftOutAndOwnersChildrenGoWithTheNextLayout) {
    auto* extra = engine::Node::create();
    label->addChild(extra);
    label->setTextWithSpace("1x2", 0.f, kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignLeft);
    EXPECT_EQ(extra->getParent(), nullptr);
    EXPECT_EQ(label->getText(), "1x2");
    EXPECT_EQ(characterXs(label), (std::vector<float>{0.f, kDigitWidth}));

    // This replaces the picture mapped to 3 in the set-up. The new name can't be loaded, so the
    // row ends up empty.
    label->mapTextWithImageName("3", "missing.png");
    label->setText("3");
    EXPECT_EQ(label->getImageLabelCount(), 0u) << "a picture that cannot load is left out";
    // A null text is accepted and stored as the empty string.
    label->setText(nullptr);
    EXPECT_EQ(label->getText(), "");
}

// Anchor and colour are passed on differently. The anchor is set before there is text and reaches
// characters made later, while the label's own anchor stays zero. The colour is applied only to
// the characters present at the call, so the next text starts white again.
TEST_F(ImageLabelTest, LetterAnchorAndColourReachTheCharactersShownNow) {
    label->setAnchorPoint({0.5f, 0.5f});
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2::ZERO) << "the label's own anchor stays";
    label->setText("12");
    label->setColor(engine::Color3B(255, 0, 0));
    for (engine::Sprite* s : label->getCharacters()) {
        EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(s->getColor(), engine::Color3B(255, 0, 0));
    }
    label->setText("34");
    for (engine::Sprite* s : label->getCharacters()) {
        EXPECT_EQ(s->getColor(), engine::Color3B::WHITE) << "new characters keep their own colour";
    }
}

// The file type given with the text decides where the mapped name is looked up: among the
// registered frames or as an image file. The frame is cut 10 points wide, so the second 4 at x =
// 10 shows that the frame's width counts, not the 30 of the whole digit picture.
TEST_F(ImageLabelTest, FrameTypeReadsTheSpriteFrameCache) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("ul_lv-shuzi4.png");
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0.f, 0.f, 10.f, 40.f)), "four");
    label->mapTextWithImageName("4", "four");
    label->setTextWithSpace("44", 0.f, kImageLabelSpriteFileTypeFrame, kImageLabelSpriteAlignLeft);
    EXPECT_EQ(characterXs(label), (std::vector<float>{0.f, 10.f}));
    label->setTextWithSpace("4", 0.f, kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignLeft);
    EXPECT_EQ(label->getImageLabelCount(), 0u) << "as an image file the frame name does not exist";
}

TEST_F(ImageLabelTest, DigitsAreDrawnAtTheirPlaces) {
    label->setPosition(320.f, 480.f);
    // With this letter anchor a sprite's x is its left edge and its y the middle of its height, so
    // the row at y = 480 runs through the digits.
    label->setAnchorPoint({0.f, 0.5f});
    label->setTextWithSpace("2026", 4.f, kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignCenter);
    driver->step();
    saveScreenshot("image_label_2026_centred");
    // Centred: total = 4 x 34 = 136, so the first digit starts 68 left of the origin.
    const engine::Color4B background = framePixel(5, 5);
    // The row covers x 252 to 388. The samples fall on the middle of the first digit (267), 4 left
    // of the row (248), the middle of the last digit (354 + 15 = 369), and the row's end behind
    // the trailing gap (388).
    EXPECT_NE(framePixel(320 - 68 + 15, 480), background);
    EXPECT_EQ(framePixel(320 - 68 - 4, 480), background);
    EXPECT_NE(framePixel(320 + 68 - 4 - 15, 480), background);
    EXPECT_EQ(framePixel(320 + 68, 480), background);
}

class CountingLabelTest : public WidgetTest {
protected:
    LMImageLabelSpriteFormated* label = nullptr;
    void SetUp() override {
        WidgetTest::SetUp();
        label = LMImageLabelSpriteFormated::create(kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignLeft,
                                                   6, 2);
        ASSERT_NE(label, nullptr);
        mapLevelDigits(label);
        scene->addChild(label);
    }
    // The text shown (the characters laid out), as opposed to the value asked for.
    [[nodiscard]] std::string shown() const { return label->LMImageLabelSprite::getText(); }
};

// Halfway through the one-second count about 50 is expected, and the wide bounds leave room for
// frame rounding. The two waits add up to 1.1 s, past the end, so the last value must be exact.
TEST_F(CountingLabelTest, CountRunsFromZeroToTheValueAndEndsOnIt) {
    EXPECT_EQ(label->getMaxLength(), 6u);
    EXPECT_EQ(label->getRemainder(), 2u);
    label->setText("100", 1.f);
    EXPECT_EQ(label->getText(), "100") << "the value asked for at once";
    driver->stepSeconds(0.5f);
    const long long halfway = std::stoll(shown());
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 70);
    driver->stepSeconds(0.6f);
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(label->getImageLabelCount(), 3u);
}

// After a quarter of the way from 50 to 20 the label shows about 42. A new count then begins at
// 20, the earlier target, so the display jumps there before it runs to 30.
TEST_F(CountingLabelTest, CountsDownAndASecondCountStartsFromTheFirstsTarget) {
    label->setText("50");
    EXPECT_EQ(shown(), "50");
    label->setText("20", 1.f);
    driver->stepSeconds(0.25f);
    const long long first = std::stoll(shown());
    EXPECT_LT(first, 50);
    EXPECT_GT(first, 20);

    label->setText("30", 1.f);
    driver->step();
    EXPECT_EQ(shown(), "20") << "starts from the value asked for, not from the number shown";
    driver->stepSeconds(1.1f);
    EXPECT_EQ(shown(), "30");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
}

// Asking again for the current target does nothing, with or without a duration: it neither jumps
// to 90 nor restarts the count. A different value with duration 0 is shown at once, but the
// running count overwrites it on its next updates and still ends at 90.
TEST_F(CountingLabelTest, TheValueAlreadyAskedForChangesNothingEvenDuringACount) {
    label->setText("10");
    label->setText("90", 1.f);
    driver->stepSeconds(0.3f);
    const std::string during = shown();
    label->setText("90");
    label->setText("90", 0.5f);
    EXPECT_EQ(shown(), during);
    EXPECT_NE(label->getActionByTag(LMImageLabelSpriteFormated::kCountActionTag), nullptr)
        << "the count goes on";
    label->setText("7", 0.f);
    EXPECT_EQ(shown(), "7") << "duration 0 shows at once";
    driver->stepSeconds(1.f);
    EXPECT_EQ(shown(), "90") << "a plain setText does not stop the running count";
}

// The text "09" tests both ends of the mapping. One factory uses the digit itself in the picture
// name, the other the digit plus one, so its 0 is ui_gold_1.png and its 9 is ui_gold_10.png.
TEST_F(CountingLabelTest, NumberFactoriesMapEachDigitToItsPicture) {
    struct Case {
        LMImageLabelSpriteFormated* label;
        const char* pictureOfZero;
        const char* pictureOfNine;
    };
    const std::array<Case, 2> cases{{
        {KXUtilities::font_gk_number(kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignRight, 3, 1),
         "ul_lv-shuzi0.png", "ul_lv-shuzi9.png"},
        {KXUtilities::font_coins_number(kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignRight, 3, 1),
         "ui_gold_1.png", "ui_gold_10.png"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureOfZero);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->getAlignment(), kImageLabelSpriteAlignRight);
        EXPECT_EQ(c.label->getMaxLength(), 3u);
        c.label->setText("09");
        ASSERT_EQ(c.label->getImageLabelCount(), 2u);
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        // The cache is asked after setText has loaded the pictures. Comparing textures shows which
        // picture each character uses.
        EXPECT_EQ(c.label->getCharacters().at(0)->getTexture(), cache->getTextureForKey(c.pictureOfZero));
        EXPECT_EQ(c.label->getCharacters().at(1)->getTexture(), cache->getTextureForKey(c.pictureOfNine));
    }
}

// Runs the count action directly, without the label's setText. No digits are mapped here, so no
// sprites appear and only the label's text is checked.
TEST(ImageLabelCountTest, ReverseCountsBackOverTheSameDurationAndLargeValuesSaturate) {
    engine::testing::FrameDriver driver;
    auto* label =
        LMImageLabelSpriteFormated::create(kImageLabelSpriteFileTypeImage, kImageLabelSpriteAlignLeft, 0, 0);
    auto* scene = engine::Scene::create();
    scene->addChild(label);
    driver.runScene(scene);

    LMImageLabelSpriteFromTo* count = LMImageLabelSpriteFromTo::create(2.f, 10, 20);
    ASSERT_NE(count, nullptr);
    // The reverse swaps the two ends and keeps the duration, so running it goes from 20 to 10.
    LMImageLabelSpriteFromTo* back = count->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), 2.f);
    EXPECT_EQ(back->getFrom(), 20);
    EXPECT_EQ(back->getTo(), 10);

    label->runAction(back);
    driver.stepSeconds(2.1f);
    EXPECT_EQ(label->LMImageLabelSprite::getText(), "10");

    // The extremes of the 64-bit range neither overflow nor trap.
    label->runAction(LMImageLabelSpriteFromTo::create(0.1f, LLONG_MIN, LLONG_MAX));
    driver.stepSeconds(0.2f);
    EXPECT_EQ(label->LMImageLabelSprite::getText(), std::to_string(LLONG_MAX));
    // A count that is not finite is refused.
    EXPECT_EQ(LMImageLabelSpriteFromTo::create(std::numeric_limits<float>::infinity(), 0, 1), nullptr);
    EXPECT_EQ(LMImageLabelSpriteFromTo::create(-1.f, 0, 1), nullptr);
}

} // namespace
