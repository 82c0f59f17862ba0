// The drag sprite: claims a touch on its hit area (at least 50 x 50 on Android), follows the
// finger's displacement, and reports start, moves and end in order; hidden, switched-off and
// covered sprites leave the touch to others.
#include "template/LMTouchableSprite.h"

#include "TemplateFixture.h"

#include "engine/services/Application.h"

#include <string>
#include <vector>

namespace {

using templatetest::TemplateTest;

// Writes every report into a journal, with the sprite's position at the time of the call.
class JournalDelegate : public LMTouchableSpriteDelegate {
public:
    // Both forms of each report land in the one journal, the plain one under a bare name and the
    // other with "+touch", so a single comparison checks their order as well as their number.
    void didStartMovingSprite(LMTouchableSprite* s) override { note("start", s); }
    void didMoveSprite(LMTouchableSprite* s) override { note("move", s); }
    void didEndMovingSprite(LMTouchableSprite* s) override { note("end", s); }
    void didStartMovingSpriteWithTouch(LMTouchableSprite* s, engine::Touch* t) override {
        noteTouch("start+touch", s, t);
    }
    void didMoveSpriteWithTouch(LMTouchableSprite* s, engine::Touch* t) override {
        noteTouch("move+touch", s, t);
    }
    void didEndMovingSpriteWithTouch(LMTouchableSprite* s, engine::Touch* t) override {
        noteTouch("end+touch", s, t);
    }

    std::vector<std::string> journal;
    std::vector<engine::Vec2> positions;
    // Optional; while it is empty, note() only records. A test sets it to act on the sprite from
    // inside the start report.
    std::function<void(LMTouchableSprite*)> onStart;

private:
    // Each call adds one entry to both lists, so positions[i] is where the sprite stood when
    // journal[i] was reported. The entry is written before onStart runs, so "start" is on record
    // whatever the callback does to the sprite.
    void note(const std::string& what, LMTouchableSprite* s) {
        journal.push_back(what);
        positions.push_back(s->getPosition());
        if (what == "start" && onStart) {
            onStart(s);
        }
    }
    // A null touch is written under a different name, so it fails the comparison with the expected
    // journal instead of passing unnoticed.
    void noteTouch(const std::string& what, LMTouchableSprite* s, engine::Touch* t) {
        journal.push_back(t != nullptr ? what : what + " without touch");
        positions.push_back(s->getPosition());
    }
};

class LMTouchableSpriteTest : public TemplateTest {
protected:
    // The picture has to be written first, because create() answers nullptr for a missing file.
    // Every sprite made here reports to the same delegate; a test that must tell two sprites apart
    // gives one of them its own.
    LMTouchableSprite* addTool(const std::string& picture, engine::Vec2 position,
                               engine::Node* parent = nullptr) {
        LMTouchableSprite* sprite = LMTouchableSprite::create(picture.c_str());
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(position);
        sprite->setDelegate(&delegate);
        (parent != nullptr ? parent : scene)->addChild(sprite);
        return sprite;
    }
    JournalDelegate delegate;
};

// Each axis grows by itself: 20 x 20 becomes 50 x 50 and 80 x 30 becomes 80 x 50, while 100 x 100
// stays. The offsets lie one point either side of the half sizes 25, 40 and 50, so 24 is claimed
// and 26 is not.
TEST_F(LMTouchableSpriteTest, TheHitAreaIsTheContentBoxGrownToAtLeastFiftyPoints) {
    writePicture("small.png", 20, 20);
    writePicture("flat.png", 80, 30);
    writePicture("large.png", 100, 100);
    struct Case {
        const char* picture;
        engine::Vec2 offset; // from the sprite's centre
        bool claimed;
    };
    const std::vector<Case> cases = {
        {"small.png", {0.f, 0.f}, true},    {"small.png", {24.f, 24.f}, true}, // inside the 50 x 50 box
        {"small.png", {-24.f, 0.f}, true},  {"small.png", {26.f, 0.f}, false}, // just outside it
        {"small.png", {0.f, -26.f}, false}, {"flat.png", {39.f, 24.f}, true},  // 80 x 50
        {"flat.png", {41.f, 0.f}, false},   {"flat.png", {0.f, 26.f}, false},  //
        {"large.png", {49.f, 49.f}, true},  {"large.png", {51.f, 0.f}, false}, // exactly the content
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.picture << " touched at offset " << c.offset.x << ", " << c.offset.y);
        LMTouchableSprite* sprite = addTool(c.picture, {300.f, 300.f});
        driver().step();
        // The delegate outlives the round, so entries from the previous case would make an
        // unclaimed tap look claimed.
        delegate.journal.clear();
        // The counter runs on through the whole test, so each round compares against its value
        // just before the tap.
        const int below = touchesBelow;
        driver().tap(engine::Vec2(300.f, 300.f) + c.offset);
        EXPECT_EQ(!delegate.journal.empty(), c.claimed);
        EXPECT_EQ(touchesBelow - below, c.claimed ? 0 : 1) << "a claimed touch is swallowed";
        // A sprite left in place would still sit at (300, 300) and could claim the next case's
        // tap.
        sprite->removeFromParent();
    }
}

// The tap is 45 points right of the centre: outside a 50 point box, which reaches 25, but inside a
// 100 point box, which reaches 50.
TEST_F(LMTouchableSpriteTest, HighResolutionIosDevicesGetAHundredPointBox) {
    writePicture("small.png", 20, 20);
    engine::Application::setTargetPlatform(engine::TargetPlatform::IPad);
    addTool("small.png", {300.f, 300.f});
    driver().step();
    driver().tap({345.f, 300.f});
    EXPECT_FALSE(delegate.journal.empty());
    // The platform is a global setting, so it is put back for the tests that follow. The check
    // above is an EXPECT, which lets the test go on to this line even when it fails.
    engine::Application::setTargetPlatform(engine::TargetPlatform::Android);
}

// The sprite stands at finger + (-10, 10) from the grab on, so the finger at (260, 250) puts it at
// (250, 260) and the finger at (300, 400) puts it at (290, 410).
TEST_F(LMTouchableSpriteTest, ADragReportsStartMovesAndEndInOrderAndKeepsTheGrabOffset) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    driver().step();

    driver().touchBegan({210.f, 190.f}); // grabbed 10 right, 10 below the centre
    driver().step();
    driver().touchMoved({260.f, 250.f});
    driver().step();
    driver().touchMoved({300.f, 400.f});
    driver().step();
    driver().touchEnded({300.f, 400.f});
    driver().step();

    const std::vector<std::string> expected = {"start", "start+touch", "move", "move+touch",
                                               "move",  "move+touch",  "end",  "end+touch"};
    EXPECT_EQ(delegate.journal, expected);
    // Entries 0 and 1 are the two start reports, so index 2 is the first "move".
    EXPECT_EQ(delegate.positions.at(2), engine::Vec2(250.f, 260.f)) << "moved before the move report";
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(290.f, 410.f)) << "the offset of the grab is kept";
    EXPECT_FALSE(sprite->isTouched());
    EXPECT_EQ(touchesBelow, 0);
}

// The cancel comes at the point of the grab, so the start pair is followed directly by the end
// pair with no move between.
TEST_F(LMTouchableSpriteTest, ACancelledTouchEndsTheDragLikeALiftedFinger) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    driver().step();
    driver().touchBegan({200.f, 200.f});
    driver().step();
    driver().touchCancelled({200.f, 200.f});
    driver().step();
    EXPECT_EQ(delegate.journal, (std::vector<std::string>{"start", "start+touch", "end", "end+touch"}));
    EXPECT_FALSE(sprite->isTouched());
}

// The 60 point pictures span x 170 to 230 and 190 to 250, so the touch at x = 210 lies on both.
// The later child of the same parent is on top; it travels the finger's 190 points, from 220 to
// 410.
TEST_F(LMTouchableSpriteTest, OnlyTheTopmostOfTwoOverlappingSpritesHearsTheTouch) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* bottom = addTool("tool.png", {200.f, 200.f});
    JournalDelegate topDelegate;
    // Built by hand because addTool() would attach the shared delegate, and the two journals could
    // not be told apart.
    LMTouchableSprite* top = LMTouchableSprite::create("tool.png");
    top->setPosition(220.f, 200.f);
    top->setDelegate(&topDelegate);
    scene->addChild(top);
    driver().step();
    driver().drag({210.f, 200.f}, {400.f, 200.f});
    EXPECT_TRUE(delegate.journal.empty()) << "the sprite below never hears of it";
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(200.f, 200.f));
    EXPECT_EQ(topDelegate.journal.front(), "start");
    EXPECT_EQ(top->getPosition(), engine::Vec2(410.f, 200.f));
}

// Only the grandparent is hidden; the tray and the sprite keep their own visible flag. The sprite
// therefore has to look at its whole chain of ancestors, not just at itself or its parent.
TEST_F(LMTouchableSpriteTest, AHiddenAncestorLetsTheTouchReachTheNodesBelow) {
    writePicture("tool.png", 60, 60);
    engine::Node* shelf = engine::Node::create();
    engine::Node* tray = engine::Node::create();
    scene->addChild(shelf);
    shelf->addChild(tray);
    addTool("tool.png", {200.f, 200.f}, tray);
    shelf->setVisible(false);
    driver().step();
    driver().tap({200.f, 200.f});
    EXPECT_TRUE(delegate.journal.empty());
    EXPECT_EQ(touchesBelow, 1);
}

// The finger stays down throughout. Neither the move while touch is off nor the one after it is
// back on is reported or followed, and the lift brings no end report, so a delegate cannot count
// on an end for every start.
TEST_F(LMTouchableSpriteTest, SwitchingTouchOffMidDragEndsItSilentlyAndOnAgainDoesNotResumeIt) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    driver().step();
    driver().touchBegan({200.f, 200.f});
    driver().step();
    sprite->setTouchEnabled(false);
    driver().touchMoved({300.f, 300.f});
    driver().step();
    sprite->setTouchEnabled(true);
    driver().touchMoved({350.f, 350.f});
    driver().step();
    driver().touchEnded({350.f, 350.f});
    driver().step();
    EXPECT_EQ(delegate.journal, (std::vector<std::string>{"start", "start+touch"}));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(200.f, 200.f));
}

TEST_F(LMTouchableSpriteTest, ASpriteSwitchedOffInItsStartReportStillClaimsTheTouchButDoesNotMove) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    // Runs inside the start report, while the sprite is still answering the touch. The second
    // start report is delivered all the same, but no move or end follows.
    delegate.onStart = [](LMTouchableSprite* s) { s->setTouchEnabled(false); };
    driver().step();
    driver().drag({200.f, 200.f}, {300.f, 300.f});
    EXPECT_EQ(touchesBelow, 0) << "the answer was already decided";
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(200.f, 200.f));
    EXPECT_EQ(delegate.journal, (std::vector<std::string>{"start", "start+touch"}));
}

TEST_F(LMTouchableSpriteTest, ACustomHitRectangleReplacesTheComputedArea) {
    writePicture("tool.png", 100, 100);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    // The rectangle is in the sprite's own coordinates. The 100 point picture centred on 200
    // begins at 150, so the area covers 150 to 180 on both axes: 160 hits it and 240 misses it.
    sprite->setRect(engine::Rect(0.f, 0.f, 30.f, 30.f)); // bottom-left corner of the picture
    driver().step();
    driver().tap({240.f, 240.f});
    EXPECT_TRUE(delegate.journal.empty()) << "on the picture but outside the custom area";
    EXPECT_EQ(touchesBelow, 1);
    driver().tap({160.f, 160.f});
    EXPECT_FALSE(delegate.journal.empty());
}

TEST_F(LMTouchableSpriteTest, WithoutADelegateTheSpriteStillFollowsTheFinger) {
    writePicture("tool.png", 60, 60);
    LMTouchableSprite* sprite = addTool("tool.png", {200.f, 200.f});
    // Takes away the delegate addTool() attached. Following the finger is the sprite's own work,
    // so it still moves by (60, 30).
    sprite->setDelegate(nullptr);
    driver().step();
    driver().drag({200.f, 200.f}, {260.f, 230.f});
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(260.f, 230.f));
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(LMTouchableSprite::create("missing.png"), nullptr);
}

} // namespace
