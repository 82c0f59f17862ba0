/*
 * Checks how the portal button lays out its nine letters and how it animates them. The layout is
 * read straight after create(), before any frame runs: the default radius bends the letters round
 * a start button, while radius zero gives a flat row and no button. The animation needs the node
 * in the running scene, and its test follows one timeline whose waits add up, so changing one wait
 * shifts every later check.
 */
#include "template/KX3344qSprite.h"
#include "WidgetTestSupport.h"

#include "engine/render/Menu.h"

#include <cmath>

namespace {

using templatetest::WidgetTest;

constexpr double kPi = 3.14159265358979323846;
// The letter pictures of the pack are all 28 points wide.
constexpr float kLetterWidth = 28.f;

class PortalButtonTest : public WidgetTest {};

TEST_F(PortalButtonTest, LettersSitOnTheArcRotatedAwayFromTheCentre) {
    KX3344qSprite* portal = KX3344qSprite::create();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getRadius(), 72.f);
    EXPECT_EQ(portal->getAnimStartDelay(), 1.4f);
    // The ratio is the angle in radians that one letter width spans on the arc, about 0.389.
    // Neighbours stand 0.8 of that apart, 17.8 degrees. Letter 0 is turned by -69.1 degrees and
    // letter 8 by 73.5, so the arc is not quite symmetric.
    const double ratio = kLetterWidth / 72.0;
    for (int i = 0; i < KX3344qSprite::kLetterCount; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* letter = portal->getLetters()[i];
        ASSERT_NE(letter, nullptr);
        // Equal widths w on radius R: angle pi/2 + (3.1 - 0.8 i) w / R, turned by (0.8 i - 3.1) w / R.
        const double angle = kPi / 2.0 + (3.1 - 0.8 * i) * ratio;
        EXPECT_NEAR(letter->getPositionX(), 72.0 * std::cos(angle), 1e-3);
        EXPECT_NEAR(letter->getPositionY(), 72.0 * std::sin(angle), 1e-3);
        EXPECT_NEAR(letter->getRotation(), (0.8 * i - 3.1) * ratio * 180.0 / kPi, 1e-3);
        EXPECT_EQ(letter->getScale(), 0.f) << "invisible until its first pop";
    }
    ASSERT_NE(portal->getStartItem(), nullptr);
    EXPECT_EQ(portal->getContentSize(), portal->getStartItem()->getContentSize());
    // The portal has no parent here, so its own position is already a world position.
    portal->setPosition(500.f, 100.f);
    EXPECT_EQ(portal->getStartItem()->convertToWorldSpaceAR(engine::Vec2::ZERO), engine::Vec2(500.f, 100.f))
        << "the start button is centred on the position";
    EXPECT_EQ(portal->getStartItem()->getParent()->getLocalZOrder(), -1) << "the start button lies behind";
}

TEST_F(PortalButtonTest, RadiusZeroLaysACentredRowWithoutTurning) {
    KX3344qSprite* portal = KX3344qSprite::create(0.5f, 0.f, 0.2f);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getStartItem(), nullptr);
    EXPECT_EQ(portal->getContentSize(), engine::Size::ZERO);
    EXPECT_EQ(portal->getOffsetAlpha(), 0.5f);
    // Nine steps of 22.4 points make 201.6, so the first letter's centre lies at -100.8 + 14 =
    // -86.8 and the last at 92.4.
    const float total = 9.f * 0.8f * kLetterWidth;
    for (int i = 0; i < KX3344qSprite::kLetterCount; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* letter = portal->getLetters()[i];
        EXPECT_NEAR(letter->getPositionX(), -total / 2.f + 0.8f * kLetterWidth * i + kLetterWidth / 2.f,
                    1e-3);
        EXPECT_EQ(letter->getPositionY(), 0.f);
        EXPECT_EQ(letter->getRotation(), 0.f);
    }
}

TEST_F(PortalButtonTest, ButtonGrowsInAndLettersPopInTurnEveryCycle) {
    KX3344qSprite* portal = KX3344qSprite::create();
    portal->setPosition(320.f, 480.f);
    scene->addChild(portal);
    driver->step(); // the actions' first step shows their start
    driver->stepSeconds(0.9f);
    EXPECT_EQ(portal->getScale(), 0.f) << "waits one second";
    driver->stepSeconds(0.5f);
    EXPECT_NEAR(portal->getScale(), 0.8f, 1e-4) << "1.0 after 1.2 s, settled at 0.8 at 1.4 s";

    engine::Sprite* first = portal->getLetters()[0];
    engine::Sprite* last = portal->getLetters()[8];
    // Letter 0 pops (peak scale 2) at 1.5 s of each 2.5 s cycle; letter 8 at 2.3 s.
    driver->stepSeconds(0.1f);
    EXPECT_NEAR(first->getScale(), 2.f, 0.2f);
    EXPECT_EQ(last->getScale(), 0.f);
    driver->stepSeconds(0.8f);
    EXPECT_NEAR(last->getScale(), 2.f, 0.2f);
    EXPECT_NEAR(first->getScale(), 1.f, 1e-4);
    // From 2.3 s this runs one full cycle to 4.8 s, where letter 8 must peak again.
    driver->stepSeconds(2.5f);
    EXPECT_NEAR(last->getScale(), 2.f, 0.2f) << "the next cycle pops at the same time";
    saveScreenshot("portal_button");
}

} // namespace
