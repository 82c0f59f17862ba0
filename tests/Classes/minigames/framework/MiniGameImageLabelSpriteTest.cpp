// The digit-image label: alignment, spacing, remapping and characters without a picture.
#include "minigames/framework/MiniGameImageLabelSprite.h"

#include "FrameworkFixture.h"

#include <array>

namespace {

using frameworktest::FrameworkTest;

class MiniGameImageLabelSpriteTest : public FrameworkTest {
protected:
    // The x range the label's characters cover, in its own space.
    static std::pair<float, float> extent(const MiniGameImageLabelSprite* label) {
        const auto& characters = label->getCharacters();
        if (characters.empty()) {
            return {0.f, 0.f};
        }
        const engine::Sprite* last = characters.at(characters.size() - 1);
        return {characters.at(0)->getPositionX(), last->getPositionX() + last->getContentSize().width};
    }
};

// The digit pictures of the framework are 28 points wide.
TEST_F(MiniGameImageLabelSpriteTest, AlignmentPlacesTheRowAgainstTheOrigin) {
    struct Case {
        MiniGameImageLabelSpriteTextAlignment alignment;
        float from, to;
    };
    constexpr std::array<Case, 4> cases{{
        {kImageLabelAlignLeft, 0.f, 84.f},
        {kImageLabelAlignCenter, -42.f, 42.f},
        {kImageLabelAlignRight, -84.f, 0.f},
        {static_cast<MiniGameImageLabelSpriteTextAlignment>(7), -84.f, 0.f},
    }};
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::createTimeDigits();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->setTextWithSpace("123", 0.f, kImageLabelFileTypeImage, c.alignment);
        ASSERT_EQ(label->getImageLabelCount(), 3u);
        EXPECT_FLOAT_EQ(extent(label).first, c.from);
        EXPECT_FLOAT_EQ(extent(label).second, c.to);
        EXPECT_EQ(label->getCharacters().at(1)->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    }
    label->setTextWithSpace("12", 4.f, kImageLabelFileTypeImage, kImageLabelAlignLeft);
    EXPECT_FLOAT_EQ(label->getCharacters().at(1)->getPositionX(), 32.f);
    label->setTextWithSpace("", 0.f, kImageLabelFileTypeImage, kImageLabelAlignLeft);
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

TEST_F(MiniGameImageLabelSpriteTest, UnmappedCharactersAreSkippedAndMappedOnesDrawn) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::createTimeDigits();
    label->setTextWithSpace("+45", 0.f, kImageLabelFileTypeImage, kImageLabelAlignLeft);
    ASSERT_EQ(label->getImageLabelCount(), 2u) << "no picture for '+': the digits only";
    EXPECT_FLOAT_EQ(label->getCharacters().at(0)->getPositionX(), 0.f);

    // The digit set draws the minus of a negative number in the row, as wide as a digit, and
    // centres the whole row.
    label->setNumber(-45, kImageLabelAlignCenter);
    expectDigitRow(label, "-45", -42.f);

    // A second mapping of a character replaces the first (the minus, then 0) for later texts.
    label->mapTextWithImageName("-", MiniGameUtil::getUICommonPath("clock.png").c_str());
    label->mapTextWithImageName("0", MiniGameUtil::getUICommonPath("time_8.png").c_str());
    label->setNumber(-40, kImageLabelAlignLeft);
    ASSERT_EQ(label->getImageLabelCount(), 3u);
    EXPECT_FLOAT_EQ(label->getCharacters().at(0)->getContentSize().width, 64.f) << "the minus picture";
    engine::Sprite* eight = MiniGameUtil::createCommonSprite("time_8.png");
    EXPECT_EQ(label->getCharacters().at(2)->getTexture(), eight->getTexture());
}

} // namespace
