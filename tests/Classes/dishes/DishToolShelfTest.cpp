// The shelf of tools: its indices, the live tool's pulse, page turns, sending tools home, and the
// flash a scene changes pages behind.
#include "dishes/DishToolShelf.h"

#include "DishPartsFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"

#include <array>

namespace {

// Fills a DishToolShelf with tools at known starts and homes, then steps the frame driver to
// sample what its actions do. Tools are found by the index they got in the order of placing, and
// page turns and trips home aim at the home stored with each one. Pulse, pick-up and flash are
// static and work on the node they are handed, without a shelf. Follow-ups are observed through
// the fixture's calls list or a lambda, so the time stepped before each check matters.
class DishToolShelfTest : public DishPartsFixture {
protected:
    void SetUp() override {
        DishPartsFixture::SetUp();
        runLayer();
    }

    // `count` tools on the layer, tool i starting at (100 i, 50) with its home at (100 i, 75).
    void fillShelf(int count) {
        // Start and home differ in y, 50 against 75, so a check can tell a tool that has moved
        // home from one still waiting.
        for (int i = 0; i < count; ++i) {
            const float x = 100.f * static_cast<float>(i);
            LMTouchableSprite* tool = shelf.place(layer.get(), "tbweiqun.png", 110 + i, engine::Vec2(x, 50.f),
                                                  engine::Vec2(x, 75.f), nullptr, "Test");
            // A failed assertion here leaves fillShelf but not the test that called it.
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(shelf.indexOf(tool), i);
        }
    }

    DishToolShelf shelf;
};

TEST_F(DishToolShelfTest, APlacedToolWaitsUntouchableAtItsStartAndAMissingPictureAddsNothing) {
    fillShelf(2);
    LMTouchableSprite* tool = shelf.tool(1);
    EXPECT_EQ(tool->getParent(), layer.get());
    // The z order is chosen by place itself, as no argument gives it.
    EXPECT_EQ(tool->getLocalZOrder(), 2);
    EXPECT_EQ(tool->getTag(), 111);
    EXPECT_FALSE(tool->isTouchEnabled());
    EXPECT_EQ(tool->getPosition(), engine::Vec2(100.f, 50.f));
    EXPECT_EQ(shelf.home(1), engine::Vec2(100.f, 75.f));
    EXPECT_FALSE(shelf.isDone(1));

    driver->clearLog();
    EXPECT_EQ(shelf.place(layer.get(), "no-such-tool.png", 120, engine::Vec2(0.f, 0.f),
                          engine::Vec2(0.f, 0.f), nullptr, "Test"),
              nullptr);
    EXPECT_TRUE(driver->logContains("Test: no tool picture no-such-tool.png"));
    // A picture that cannot be loaded must leave neither a gap in the indices nor an empty node on
    // the layer, so both counts stay at 2.
    EXPECT_EQ(shelf.count(), 2);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST_F(DishToolShelfTest, IndicesOffTheShelfAnswerTheDefaultsAndChangeNothing) {
    fillShelf(2);
    // Marks one tool before the bad indices are tried, so the checks after the loop can show that
    // neither the marked nor the unmarked tool changed.
    shelf.setDone(1);
    // With two tools the valid indices are 0 and 1, so 2 is the first one past the end.
    for (const int index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        shelf.setDone(index);
        EXPECT_EQ(shelf.tool(index), nullptr);
        EXPECT_EQ(shelf.home(index), engine::Vec2(0.f, 0.f));
        EXPECT_FALSE(shelf.isDone(index));
    }
    EXPECT_FALSE(shelf.isDone(0));
    EXPECT_TRUE(shelf.isDone(1));
    EXPECT_EQ(shelf.indexOf(shelf.tool(1)), 1);
    // A node that was never placed is answered with -1, which the other calls in turn treat as off
    // the shelf.
    EXPECT_EQ(shelf.indexOf(layer.get()), -1);
    shelf.sendHome(5, 0.2f, record("home"));
    // Longer than the 0.2 s trip, so a follow-up that had been started would have been recorded by
    // now.
    driver->stepSeconds(0.5f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DishToolShelfTest, ALiveToolIsTouchableInFullColourAndPulsesBetweenItsScales) {
    fillShelf(1);
    LMTouchableSprite* tool = shelf.tool(0);
    // Darkens the tool first, otherwise the check for full colour could pass without makeLive
    // doing anything.
    tool->setColor(engine::Color3B(50, 50, 50));
    tool->setScale(0.55f);
    DishToolShelf::makeLive(tool, 0.55f, 0.25f);
    EXPECT_TRUE(tool->isTouchEnabled());
    EXPECT_EQ(tool->getColor(), engine::Color3B(255, 255, 255));
    bool sparkles = false;
    // The sparkles are recognised by their type and their z order of 11, since makeLive does not
    // return them.
    for (engine::Node* child : tool->getChildren()) {
        sparkles = sparkles ||
                   (dynamic_cast<engine::ParticleSystem*>(child) != nullptr && child->getLocalZOrder() == 11);
    }
    EXPECT_TRUE(sparkles);
    // The first step starts the action, so the times below count from the pulse's beginning: the
    // samples fall at 0.35, 0.70 and 1.05 s and find the top, the bottom and the top again.
    driver->step(); // the pulse starts
    driver->stepSeconds(0.35f);
    EXPECT_NEAR(tool->getScale(), 0.55f, 1e-3f) << "held at the top for 0.1 s";
    driver->stepSeconds(0.35f);
    EXPECT_NEAR(tool->getScale(), 0.25f, 1e-3f);
    driver->stepSeconds(0.35f);
    EXPECT_NEAR(tool->getScale(), 0.55f, 1e-3f) << "and again, forever";

    // An ordinary sprite is accepted as well; it has no touch switch to check, so the colour is
    // what is compared.
    engine::Sprite* plain = engine::Sprite::create("tbweiqun.png");
    layer->addChild(plain);
    DishToolShelf::makeLive(plain);
    EXPECT_EQ(plain->getColor(), engine::Color3B(255, 255, 255));
    // Both calls must simply return on null; getting past them is the whole check.
    DishToolShelf::makeLive(nullptr);
    DishToolShelf::pulse(nullptr);
}

TEST_F(DishToolShelfTest, APickedUpToolStopsPulsingAndAToolBackHomeStandsAtFullSizeInItsRow) {
    fillShelf(2);
    LMTouchableSprite* tool = shelf.tool(0);
    DishToolShelf::makeLive(tool);
    // Lets the pulse run first, so that pickUp has something to stop.
    driver->stepSeconds(0.5f);
    DishToolShelf::pickUp(tool, 10, 0.55f);
    EXPECT_EQ(tool->getLocalZOrder(), 10);
    EXPECT_EQ(tool->getScale(), 0.55f);
    // A pulse still running would have moved the scale off 0.55 in this time.
    driver->stepSeconds(0.5f);
    EXPECT_EQ(tool->getScale(), 0.55f) << "the pulse is stopped";

    // Returns the tool's index and restores its z order and scale, undoing what pickUp raised and
    // shrank.
    EXPECT_EQ(shelf.standHome(tool, 2), 0);
    EXPECT_EQ(tool->getLocalZOrder(), 2);
    EXPECT_EQ(tool->getScale(), 1.f);
    EXPECT_EQ(shelf.standHome(layer.get(), 2), -1);
    EXPECT_EQ(layer->getLocalZOrder(), 0) << "a node off the shelf is left alone";
}

TEST_F(DishToolShelfTest, ATurnedPageSlidesItsToolsAndCallsOnlyTheFirstToolIn) {
    fillShelf(5);
    std::vector<engine::Node*> arrived;
    // Tools 0 and 1 leave while 2 to 4 come in, over 0.3 s. The checks at 0.2 s and 0.4 s fall on
    // either side of the arrival.
    shelf.turnPage(0, 1, 2, 4, 640.f, 0.3f,
                   engine::CallFuncN::create([&arrived](engine::Node* node) { arrived.push_back(node); }));
    driver->stepSeconds(0.2f);
    EXPECT_TRUE(arrived.empty()) << "called on arrival, not before";
    driver->stepSeconds(0.2f);
    // Targets come from the homes and not from where the tools stood: tool 1, with its home at x
    // 100, ends at 100 - 640 = -540, and every y becomes 75 although the tools started at 50. The
    // incoming tools stop exactly at home.
    const std::array<engine::Vec2, 5> expected{
        {{-640.f, 75.f}, {-540.f, 75.f}, {200.f, 75.f}, {300.f, 75.f}, {400.f, 75.f}}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shelf.tool(i)->getPositionX(), expected[static_cast<std::size_t>(i)].x, 1e-3f);
        EXPECT_NEAR(shelf.tool(i)->getPositionY(), expected[static_cast<std::size_t>(i)].y, 1e-3f);
    }
    // Three tools come in, yet the follow-up runs once, on the first of them. CallFuncN passes the
    // node it runs on, which is how the test knows which one it was.
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0], shelf.tool(2));
}

TEST_F(DishToolShelfTest, AToolSentHomeArrivesBeforeWhatFollowsRuns) {
    fillShelf(2);
    engine::Vec2 atCall;
    // Reads the position inside the follow-up itself, because a look after stepping could not tell
    // whether the tool had arrived before the call or after it.
    shelf.sendHome(1, 0.2f, engine::CallFunc::create([&] { atCall = shelf.tool(1)->getPosition(); }));
    driver->stepSeconds(0.3f);
    EXPECT_EQ(atCall, engine::Vec2(100.f, 75.f));
}

TEST_F(DishToolShelfTest, AFlashFadesInRunsItsPeakHoldsFadesOutAndRunsItsEnd) {
    struct Case {
        DishToolShelf::FlashAnchor anchor;
        engine::Vec2 expectedAnchor;
    };
    for (const Case& c : {Case{DishToolShelf::FlashAnchor::Centre, engine::Vec2(0.5f, 0.5f)},
                          Case{DishToolShelf::FlashAnchor::BottomLeft, engine::Vec2(0.f, 0.f)}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Clears the records of the previous round, which would otherwise make the exact
        // comparisons below fail.
        calls.clear();
        // The fade in takes 0.2 s, the hold 0.4 s and the fade out 0.4 s, 1.0 s in all. The
        // colour's alpha of 100 is the opacity the flash begins with.
        const DishToolShelf::Flash timing{{255, 255, 255, 100}, 0.2f, 0.4f, 0.4f, c.anchor};
        engine::LayerColor* flash =
            DishToolShelf::flash(layer.get(), 30, engine::Vec2(0.f, 12.f), engine::Size(640.f, 960.f), timing,
                                 record("peak"), record("end"));
        EXPECT_EQ(flash->getParent(), layer.get());
        EXPECT_EQ(flash->getLocalZOrder(), 30);
        // The position is the same for both anchors, so the choice of anchor does not shift the
        // point given.
        EXPECT_EQ(flash->getPosition(), engine::Vec2(0.f, 12.f));
        EXPECT_EQ(flash->getAnchorPoint(), c.expectedAnchor);
        EXPECT_EQ(flash->getOpacity(), 100);
        driver->stepSeconds(0.25f);
        EXPECT_EQ(flash->getOpacity(), 255);
        // The list holds just the peak, so this also proves that the end has not run early.
        EXPECT_EQ(calls, std::vector<std::string>{"peak"});
        // Brings the time to 0.75 s, which is 0.15 s into the fade out that starts at 0.6 s.
        driver->stepSeconds(0.5f);
        EXPECT_LT(flash->getOpacity(), 255) << "fading out after the hold";
        // At 1.05 s the whole flash is over, 0.05 s past its planned length.
        driver->stepSeconds(0.3f);
        EXPECT_EQ(flash->getOpacity(), 0);
        EXPECT_EQ((std::vector<std::string>{"peak", "end"}), calls);
        // The flash is still there at opacity 0 after its end, so the test takes it down before
        // the next round adds another.
        flash->removeFromParent();
    }
}

} // namespace
