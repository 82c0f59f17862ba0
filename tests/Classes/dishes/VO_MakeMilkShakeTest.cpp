// The milk shake's make scene on the frame driver over the generated asset pack: every step by its
// gesture up to the eat layer, and the rules along the road (the layers and the swallowing
// listener, drops off target, the hit box, the busy flag, the scoop's taps, the blender tap, a
// shaker reporting twice, the stirring dial's turns, grabs and sounds, the finish chain).
#include "dishes/VO_MakeMilkShake.h"

#include "MilkShakeSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"
#include "shell/GameSharedService.h"
#include "shell/UI_CheerfulBalloon.h"
#include "shell/VO_PromptSp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using cooktest::MilkShakePlayer;
using Shake = VO_MakeMilkShake;

class VO_MakeMilkShakeTest : public cooktest::MilkShakeSceneTest {
protected:
    [[nodiscard]] bool cookPlays(int track, const char* animation) const {
        engine::spine::TrackEntry* entry = scene->getCook()->getCurrent(track);
        return entry != nullptr && entry->getAnimationName() == animation;
    }
    [[nodiscard]] int childrenNamed(engine::Node* parent, engine::Node* like) const {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            count += child == like ? 1 : 0;
        }
        return count;
    }
};

TEST_F(VO_MakeMilkShakeTest, LayersStandAtTheirOrdersAndTheApronSlidesInAloneAfterTheStart) {
    engine::Scene* running = driver->runningScene();
    const std::array<std::pair<engine::Node*, int>, 7> layers{{
        {scene->getBackgroundLayer(), 0},
        {scene, 1},
        {scene->getCookLayer(), 2},
        {scene->getButtonLayer(), 3},
        {scene->getShelfLayer(), 5},
        {scene->getDialLayer(), 6},
        {scene->getAdLayer(), 8},
    }};
    for (const auto& [layer, z] : layers) {
        SCOPED_TRACE(z);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), running);
        EXPECT_EQ(layer->getLocalZOrder(), z);
    }
    EXPECT_TRUE(cookPlays(1, "G_wenqun03_1"));
    EXPECT_TRUE(scene->getCook()->isUpdateScheduled());
    EXPECT_EQ(scene->getToolCount(), 0);
    EXPECT_FALSE(scene->getDoneButton()->isVisible());
    EXPECT_FALSE(scene->getDoneArrow()->isVisible());

    player->wait(0.35f);
    ASSERT_EQ(scene->getToolCount(), 1);
    LMTouchableSprite* apron = scene->getTool(Shake::kApron);
    EXPECT_TRUE(apron->isTouchEnabled());
    EXPECT_LT(apron->getPositionY(), 84.f) << "still sliding up";
    player->wait(0.3f);
    EXPECT_NEAR(apron->getPositionY(), 84.f, 0.01f);
    EXPECT_EQ(scene->getTargetArrow(), nullptr) << "the arrow is made at the first pick-up";
}

// The main layer's listener claims every touch that no tool takes, so nothing under it (the
// background) sees one, and a tap that meets no condition changes nothing.
TEST_F(VO_MakeMilkShakeTest, TheMainListenerSwallowsTouchesNoToolTakes) {
    int below = 0;
    engine::EventListenerTouchOneByOne* spy = engine::EventListenerTouchOneByOne::create();
    spy->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(spy, scene->getBackgroundLayer());
    player->tap(engine::Vec2(300.f, 600.f));
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(cookPlays(1, "G_wenqun03_1"));
}

TEST_F(VO_MakeMilkShakeTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    if (HasFatalFailure()) {
        return;
    }
    for (int i = 0; i < Shake::kToolCount; ++i) {
        EXPECT_TRUE(scene->isToolDone(i)) << i;
    }
    EXPECT_EQ(scene->getTapCount(Shake::kScoop), 3);
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), Shake::kDishNumber);
    EXPECT_TRUE(cookPlays(3, "G_xiguan02_11"));
    EXPECT_FALSE(scene->getMiniGameButton()->isEnabled());
    EXPECT_GE(effectsPlayed("icemaker.mp3"), 2);
    EXPECT_GE(effectsPlayed("mix.mp3"), 1);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 4);
    // The milk's stream and the cup's pour: each plays once.
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 2);
    // Every loop has ended: nothing plays any more.
    driver->clearAudioCalls();
    player->wait(8.f);
    for (const char* sound : {"pour_water.mp3", "icemaker.mp3", "mix.mp3", "shake_salt.mp3"}) {
        EXPECT_EQ(effectsPlayed(sound), 0) << sound;
    }
}

TEST_F(VO_MakeMilkShakeTest, AToolDroppedOffTargetFliesHomeWithItsShelfPictureAndStaysLive) {
    ASSERT_NO_FATAL_FAILURE(player->playToMilk());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kMilk));
    // The blender's parts came with its pick-up and stay hidden with it after its hit.
    EXPECT_NE(scene->getBlenderPart(0), nullptr);
    EXPECT_NE(scene->getBlenderPart(1), nullptr);
    LMTouchableSprite* milk = scene->getTool(Shake::kMilk);
    const engine::Vec2 home = scene->getHomePosition(Shake::kMilk);
    const engine::Size shelfSize = milk->getContentSize();
    player->dragToolTo(Shake::kMilk, [] { return engine::Vec2(600.f, 800.f); });
    EXPECT_TRUE(scene->getTargetArrow()->isVisible()) << "the arrow keeps blinking where it is";
    EXPECT_EQ(milk->getLocalZOrder(), 3);
    player->wait(0.45f);
    EXPECT_NEAR(milk->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(milk->getPositionY(), home.y, 0.01f);
    EXPECT_EQ(milk->getContentSize().width, shelfSize.width) << "its shelf picture is back";
    EXPECT_TRUE(milk->isTouchEnabled());
    EXPECT_EQ(milk->getNumberOfRunningActions(), 0u) << "no pulse";
    EXPECT_FALSE(scene->isToolDone(Shake::kMilk));
    player->dragToolOntoArrow(Shake::kMilk);
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_NE(scene->getPourSprite(), nullptr);
}

TEST_F(VO_MakeMilkShakeTest, TheBlenderDroppedOffTargetLosesItsParts) {
    ASSERT_TRUE(player->waitForLiveTool(Shake::kApron));
    player->dragToolOntoArrow(Shake::kApron);
    ASSERT_TRUE(player->waitForLiveTool(Shake::kIceCreamBox));
    player->dragToolOntoArrow(Shake::kIceCreamBox);
    ASSERT_TRUE(player->waitForLiveTool(Shake::kBlender));
    player->dragToolTo(Shake::kBlender, [] { return engine::Vec2(600.f, 800.f); });
    ASSERT_NE(scene->getBlenderPart(0), nullptr) << "made at the pick-up";
    EXPECT_EQ(scene->getBlenderPart(1)->getParent(), scene->getBlenderPart(0));
    player->wait(0.45f);
    EXPECT_EQ(scene->getBlenderPart(0), nullptr);
    EXPECT_EQ(scene->getBlenderPart(1), nullptr);
    LMTouchableSprite* blender = scene->getTool(Shake::kBlender);
    for (engine::Node* child : blender->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(child), nullptr) << "no part left on the blender";
    }
    // A second pick-up makes them again.
    player->dragToolOntoArrow(Shake::kBlender);
    EXPECT_NE(scene->getBlenderPart(0), nullptr);
    EXPECT_TRUE(scene->isToolDone(Shake::kBlender));
}

// A hit is the tool's unscaled content box meeting the arrow's box; touching edges count.
TEST_F(VO_MakeMilkShakeTest, AHitNeedsTheUnscaledBoxToMeetTheArrowEdgesIncluded) {
    ASSERT_TRUE(player->waitForLiveTool(Shake::kApron));
    LMTouchableSprite* apron = scene->getTool(Shake::kApron);
    const engine::Vec2 from = MilkShakePlayer::worldPosition(apron);
    driver->touchBegan(from);
    driver->step();
    ASSERT_NE(scene->getTargetArrow(), nullptr);
    const engine::Rect arrow = scene->getTargetArrow()->getBoundingBox();
    const float halfWidth = apron->getContentSize().width / 2;
    apron->setScale(0.5f); // the scale does not shrink the box
    struct Case {
        float gap; // between the tool's right edge and the arrow's left edge
        bool hit;
    };
    for (const Case c : {Case{1.f, false}, Case{0.f, true}}) {
        SCOPED_TRACE(c.gap);
        const engine::Vec2 inCook(arrow.getMinX() - c.gap - halfWidth, arrow.getMidY());
        apron->setPosition(
            apron->getParent()->convertToNodeSpace(scene->getCook()->convertToWorldSpace(inCook)));
        scene->didMoveSprite(apron);
        EXPECT_EQ(scene->isStepBusy(), c.hit);
    }
    EXPECT_FALSE(apron->isVisible());
    EXPECT_TRUE(cookPlays(1, "G_wenqun01_1"));
    driver->touchEnded(from);
    driver->step();
}

TEST_F(VO_MakeMilkShakeTest, WhileBusyAHitIsRefusedAndAnyCompletionClearsTheFlag) {
    ASSERT_TRUE(player->waitForLiveTool(Shake::kApron));
    player->dragToolOntoArrow(Shake::kApron);
    ASSERT_TRUE(player->waitForLiveTool(Shake::kIceCreamBox));
    player->dragToolOntoArrow(Shake::kIceCreamBox);
    ASSERT_TRUE(scene->isStepBusy());
    // A second tool made live by hand while the box's step runs does not hit.
    LMTouchableSprite* blender = scene->getTool(Shake::kBlender);
    blender->setTouchEnabled(true);
    player->dragToolOntoArrow(Shake::kBlender);
    EXPECT_TRUE(blender->isVisible());
    EXPECT_FALSE(scene->isToolDone(Shake::kBlender));
    EXPECT_TRUE(cookPlays(1, "G_bingqilinhezi01_2"));
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isStepBusy(); }));
    EXPECT_TRUE(cookPlays(2, "G_bingqilinhezi02_2"));
    // A looping animation's loop end clears it too, and changes nothing else.
    player->dragToolOntoArrow(Shake::kBlender);
    ASSERT_TRUE(scene->isStepBusy());
    scene->getCook()->clearTracks();
    scene->getCook()->setAnimation(4, "G_wenqun02_1", true);
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isStepBusy(); }, 3.f));
    EXPECT_EQ(scene->getToolCount(), Shake::kToolCount);
}

TEST_F(VO_MakeMilkShakeTest, ScoopTapsCountOnlyInTheirBoxAndOnlyWhileTheCookWaits) {
    ASSERT_NO_FATAL_FAILURE(player->playToScoopFinger());
    // The scoop's finger is made anew even while one is stored.
    engine::RefPtr<VO_PromptSp> first = scene->getHintFinger();
    scene->HomeShowPrompt(scene->getTool(Shake::kScoop));
    ASSERT_NE(scene->getHintFinger(), first.get());
    EXPECT_EQ(scene->getHintFinger()->getLocalZOrder(), 30);
    first->removeFromParent();
    struct Case {
        float fx, fy;
        bool counts;
    };
    // Just outside each edge of the 100 x 250 box, then inside its lower left corner.
    for (const Case c : {Case{-0.02f, 0.5f, false}, Case{1.02f, 0.5f, false}, Case{0.5f, -0.01f, false},
                         Case{0.5f, 1.01f, false}, Case{0.01f, 0.01f, true}}) {
        SCOPED_TRACE(std::to_string(c.fx) + ", " + std::to_string(c.fy));
        player->tap(player->scoopBoxPoint(c.fx, c.fy));
        EXPECT_EQ(scene->getTapCount(Shake::kScoop), c.counts ? 1 : 0);
    }
    EXPECT_EQ(scene->getHintFinger(), nullptr);
    EXPECT_TRUE(cookPlays(1, "G_bingjilinshaozi02_4"));
    // Before the cook pauses again a tap does nothing.
    player->tap(player->scoopBoxPoint());
    EXPECT_EQ(scene->getTapCount(Shake::kScoop), 1);
    ASSERT_TRUE(player->waitForScoopFinger());
    const float paused = scene->getCook()->getCurrent(1)->getTrackTime();
    player->wait(0.5f);
    EXPECT_EQ(scene->getCook()->getCurrent(1)->getTrackTime(), paused) << "the cook waits";
    player->tap(player->scoopBoxPoint());
    ASSERT_TRUE(player->waitForScoopFinger());
    player->tap(player->scoopBoxPoint());
    EXPECT_EQ(scene->getTapCount(Shake::kScoop), 3);
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Shake::kScoop); }));
    EXPECT_TRUE(scene->getTool(Shake::kMilk)->isTouchEnabled());
    // A fourth tap does nothing: no finger is shown.
    player->tap(player->scoopBoxPoint());
    EXPECT_EQ(scene->getTapCount(Shake::kScoop), 3);
}

// The offered finger removal takes a given finger off its parent; when that is the hint finger
// shown, the scene forgets it, so a later tap reads no removed finger. Its numbered slots are never
// filled and clear nothing.
TEST_F(VO_MakeMilkShakeTest, RemovingTheShownFingerByHandForgetsItAndTheSlotsClearNothing) {
    ASSERT_NO_FATAL_FAILURE(player->playToScoopFinger());
    engine::RefPtr<VO_PromptSp> finger = scene->getHintFinger();
    for (int type : {1, 5, 0}) {
        SCOPED_TRACE(type);
        scene->HomeChangePrompt(type, type == 0 ? nullptr : finger.get());
        EXPECT_EQ(scene->getHintFinger(), finger.get());
        EXPECT_NE(finger->getParent(), nullptr);
    }
    scene->HomeChangePrompt(0, finger.get());
    EXPECT_EQ(finger->getParent(), nullptr);
    EXPECT_EQ(scene->getHintFinger(), nullptr);
    player->tap(player->scoopBoxPoint());
    EXPECT_EQ(scene->getTapCount(Shake::kScoop), 0) << "no finger, no tap";
}

// The blender's finger answers only once the sugar is in and the cup is not yet done.
TEST_F(VO_MakeMilkShakeTest, ABlenderTapBeforeTheSugarIsDoneStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(player->playToMilk());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kMilk));
    scene->HomeShowPrompt(scene->getTool(Shake::kBlender));
    VO_PromptSp* finger = scene->getHintFinger();
    ASSERT_NE(finger, nullptr);
    // A second call keeps the finger it has.
    scene->HomeShowPrompt(scene->getTool(Shake::kBlender));
    EXPECT_EQ(scene->getHintFinger(), finger);
    driver->clearAudioCalls();
    player->tap(player->fingerCentre());
    EXPECT_EQ(scene->getHintFinger(), finger);
    EXPECT_EQ(effectsPlayed("icemaker.mp3"), 0);
    EXPECT_FALSE(cookPlays(2, "G_jiaoban01_7"));
}

TEST_F(VO_MakeMilkShakeTest, TheBlenderTapWorksInsideTheFingerOnceAndTheCupSlidesIn) {
    ASSERT_NO_FATAL_FAILURE(player->playToMilk());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kMilk));
    player->dragToolOntoArrow(Shake::kMilk);
    ASSERT_TRUE(player->tiltUntilPoured());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kSugar));
    player->dragToolOntoArrow(Shake::kSugar);
    ASSERT_TRUE(player->shakeSugar());
    ASSERT_TRUE(player->waitUntil([&] { return scene->getHintFinger() != nullptr; }));
    // The cup is live already, parked off screen.
    LMTouchableSprite* cup = scene->getTool(Shake::kCup);
    EXPECT_TRUE(cup->isTouchEnabled());
    EXPECT_GT(cup->getPositionX(), driver->runningScene()->getContentSize().width);
    const engine::Rect box = scene->getHintFinger()->getBoundingBox();
    player->tap(
        scene->getShelfLayer()->convertToWorldSpace(engine::Vec2(box.getMaxX() + 2.f, box.getMidY())));
    EXPECT_NE(scene->getHintFinger(), nullptr) << "beside the finger";
    driver->clearAudioCalls();
    player->tap(player->fingerCentre());
    EXPECT_EQ(scene->getHintFinger(), nullptr);
    EXPECT_TRUE(cookPlays(2, "G_jiaoban01_7"));
    EXPECT_EQ(effectsPlayed("icemaker.mp3"), 1);
    player->wait(2.1f);
    EXPECT_EQ(effectsPlayed("icemaker.mp3"), 2) << "again after 2 s";
    ASSERT_TRUE(player->waitForLiveTool(Shake::kCup));
    EXPECT_TRUE(cookPlays(3, "G_jiaoban04_7"));
    driver->clearAudioCalls();
    player->wait(2.5f);
    EXPECT_EQ(effectsPlayed("icemaker.mp3"), 0) << "the ice maker stopped with the blending";
}

// The page flash and the offered white flash cover the shelf layer under its tools (z 1, tag 1030),
// fade in for their first phase and take themselves away when they have faded out.
TEST_F(VO_MakeMilkShakeTest, BothShelfFlashesLieUnderTheToolsAndRemoveThemselves) {
    struct Case {
        const char* name;
        void (*start)(Shake& dish);
        engine::Color3B colour;
        float fadeIn;
        float whole;
        int toolsAfter;
    };
    // The white flash first: its peak adds no tools, the page's adds the nine icons.
    const std::array<Case, 2> cases{{
        {"white", [](Shake& dish) { dish.playSceneReplaceAnimation(); }, {250, 250, 250}, 0.3f, 0.6f, 1},
        {"page", [](Shake& dish) { dish.sceneChange(); }, {50, 50, 50}, 0.8f, 1.4f, Shake::kToolCount},
    }};
    player->wait(0.35f);
    engine::Layer* shelf = scene->getShelfLayer();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        entry.start(*scene);
        engine::Node* flash = shelf->getChildByTag(Shake::kFlashTag);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->getLocalZOrder(), 1);
        EXPECT_EQ(flash->getColor(), entry.colour);
        EXPECT_EQ(flash->getOpacity(), 0);
        player->wait(entry.fadeIn - 0.05f);
        EXPECT_EQ(scene->getToolCount(), 1) << "before the peak";
        player->wait(0.1f);
        EXPECT_EQ(scene->getToolCount(), entry.toolsAfter);
        player->wait(entry.whole - entry.fadeIn);
        EXPECT_EQ(shelf->getChildByTag(Shake::kFlashTag), nullptr);
    }
}

// The sugar's completion brings the cup in, the cup's the last three tools; each slides from its
// parking place to its home in 0.3 s, and only the stirring rod is made live by it.
TEST_F(VO_MakeMilkShakeTest, ParkedToolsSlideHomeInAThirdOfASecondAfterTheSugarAndTheCup) {
    player->wait(0.35f);
    player->dragToolOntoArrow(Shake::kApron);
    ASSERT_TRUE(player->waitForLiveTool(Shake::kIceCreamBox)) << "the second page";
    const float parked = 1.5f * driver->runningScene()->getContentSize().width;
    struct Case {
        int given;
        std::vector<int> slid;
    };
    const std::array<Case, 3> cases{{
        {Shake::kBlender, {}},
        {Shake::kSugar, {Shake::kCup}},
        {Shake::kCup, {Shake::kStirringRod, Shake::kCream, Shake::kStraw}},
    }};
    std::vector<int> stillParked{Shake::kCup, Shake::kStirringRod, Shake::kCream, Shake::kStraw};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.given);
        scene->moveInTool(scene->getTool(entry.given));
        player->wait(0.15f);
        for (const int index : entry.slid) {
            SCOPED_TRACE(index);
            const float x = scene->getTool(index)->getPositionX();
            EXPECT_LT(x, parked - 1.f) << "on its way";
            EXPECT_GT(x, scene->getHomePosition(index).x + 1.f) << "not there yet";
            stillParked.erase(std::find(stillParked.begin(), stillParked.end(), index));
        }
        player->wait(0.2f);
        for (const int index : entry.slid) {
            EXPECT_NEAR(scene->getTool(index)->getPositionX(), scene->getHomePosition(index).x, 0.01f);
            EXPECT_NEAR(scene->getTool(index)->getPositionY(), scene->getHomePosition(index).y, 0.01f);
        }
        for (const int index : stillParked) {
            EXPECT_NEAR(scene->getTool(index)->getPositionX(), parked, 0.01f) << index;
        }
    }
    EXPECT_TRUE(scene->getTool(Shake::kStirringRod)->isTouchEnabled());
    EXPECT_FALSE(scene->getTool(Shake::kCream)->isTouchEnabled());
    EXPECT_FALSE(scene->getTool(Shake::kStraw)->isTouchEnabled());
}

TEST_F(VO_MakeMilkShakeTest, TheMilkStreamStopsItsSoundAndHandsOverToTheSugar) {
    ASSERT_NO_FATAL_FAILURE(player->playToMilk());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kMilk));
    player->dragToolOntoArrow(Shake::kMilk);
    driver->clearAudioCalls();
    ASSERT_TRUE(player->tiltUntilPoured());
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1);
    player->wait(0.45f);
    EXPECT_TRUE(cookPlays(0, "G_daoniunai01_5"));
    ASSERT_TRUE(player->waitUntil([&] { return scene->getPourSprite() == nullptr; }));
    EXPECT_TRUE(scene->isToolDone(Shake::kMilk));
    EXPECT_FALSE(scene->getTool(Shake::kMilk)->isVisible());
    EXPECT_FALSE(scene->getTool(Shake::kSugar)->isTouchEnabled()) << "the cook still pours";
    ASSERT_TRUE(player->waitForLiveTool(Shake::kSugar));
    EXPECT_TRUE(cookPlays(3, "G_daoniunai02_5"));
    player->wait(5.f);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1) << "its 4 s timer was stopped with the stream";
}

TEST_F(VO_MakeMilkShakeTest, AShakerReportingTwiceSprinklesOnce) {
    ASSERT_NO_FATAL_FAILURE(player->playToMilk());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kMilk));
    player->dragToolOntoArrow(Shake::kMilk);
    ASSERT_TRUE(player->tiltUntilPoured());
    ASSERT_TRUE(player->waitForLiveTool(Shake::kSugar));
    player->dragToolOntoArrow(Shake::kSugar);
    ASSERT_TRUE(
        player->waitUntil([&] { return scene->getShaker() != nullptr && scene->getShaker()->isVisible(); }));
    engine::RefPtr<LMShakeAccelerateSprite> shaker = scene->getShaker();
    // On a device that sends no readings the player touches the shaker late: the touch reports,
    // and the shaker's 3 s check reports once more while the sugar still falls.
    driver->clearAudioCalls();
    player->wait(2.f);
    player->tap(MilkShakePlayer::worldCentre(shaker.get()));
    EXPECT_EQ(shaker->getReportCount(), 1);
    EXPECT_EQ(shaker->getChildrenCount(), 1u) << "the falling sugar";
    player->wait(1.f);
    EXPECT_GE(shaker->getReportCount(), 2);
    EXPECT_EQ(shaker->getChildrenCount(), 1u);
    ASSERT_TRUE(player->waitUntil([&] { return scene->isToolDone(Shake::kSugar); }));
    EXPECT_EQ(scene->getShaker(), nullptr);
    EXPECT_FALSE(shaker->isVisible());
    EXPECT_EQ(shaker->getChildrenCount(), 0u);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 4);
    EXPECT_TRUE(cookPlays(1, "G_tangfen02_6"));
    EXPECT_NE(scene->getHintFinger(), nullptr);
    player->wait(3.f);
    EXPECT_EQ(effectsPlayed("shake_salt.mp3"), 4);
}

TEST_F(VO_MakeMilkShakeTest, TheDialCreditsOnlyCounterClockwiseTurnsAndFillsAfterFive) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    EXPECT_FALSE(scene->getCook()->isUpdateScheduled()) << "the dial drives the cook";
    EXPECT_NEAR(scene->getHalfDuration(), 1.f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene->getTip(i)->getTag(), Shake::kTipTag);
    }
    engine::Sprite* handle = scene->getDialHandle();
    const engine::Vec2 start = handle->getPosition();
    const float cookTime = scene->getCook()->getCurrent(2)->getTrackTime();
    driver->clearAudioCalls();
    player->turnDial(-90.f);
    EXPECT_NEAR(handle->getPositionX(), start.x, 0.5f);
    EXPECT_NEAR(handle->getPositionY(), start.y, 0.5f);
    EXPECT_EQ(scene->getBar()->getPercentage(), 0.f);
    EXPECT_EQ(scene->getCook()->getCurrent(2)->getTrackTime(), cookTime);
    EXPECT_EQ(effectsPlayed("mix.mp3"), 0);

    // Half a turn, let go (the sound stops at once), then the rest of the turn in a new grab.
    player->turnDial(180.f);
    EXPECT_EQ(effectsPlayed("mix.mp3"), 1);
    const auto calls = driver->audioCalls();
    EXPECT_EQ(calls.back().operation, "stopEffect");
    EXPECT_NEAR(scene->getBar()->getPercentage(), 10.f, 0.05f);
    player->turnDial(180.f);
    EXPECT_NEAR(scene->getBar()->getPercentage(), 20.f, 0.05f);
    EXPECT_NEAR(scene->getCook()->getCurrent(2)->getTrackTime() - cookTime, 1.f, 1e-3f);

    // One slow turn keeps "mix.mp3" repeating every 3 s while the finger stays down.
    driver->clearAudioCalls();
    player->turnDial(360.f, 1.2f);
    EXPECT_EQ(effectsPlayed("mix.mp3"), 2) << "300 moves of a frame each: 5 s";
    EXPECT_NEAR(scene->getBar()->getPercentage(), 40.f, 0.05f);

    for (int turn = 2; turn < Shake::kTurnsToFill; ++turn) {
        EXPECT_TRUE(scene->isStirringActive()) << turn;
        player->turnDial(360.f);
    }
    EXPECT_FALSE(scene->isStirringActive());
    EXPECT_EQ(scene->getBar()->getPercentage(), 100.f);
    EXPECT_TRUE(cookPlays(4, "G_jiaobanbang03_9"));
    EXPECT_TRUE(scene->getCook()->isUpdateScheduled());
    EXPECT_FALSE(scene->getTip(0)->isVisible());
    ASSERT_TRUE(player->waitUntil([&] { return scene->getDial() == nullptr; }));
    EXPECT_EQ(scene->getDialHandle(), nullptr);
    EXPECT_EQ(scene->getProgressFrame(), nullptr);
    EXPECT_TRUE(scene->isToolDone(Shake::kStirringRod));
    EXPECT_TRUE(scene->getTool(Shake::kCream)->isTouchEnabled());
}

TEST_F(VO_MakeMilkShakeTest, TheHandleIsGrabbedInASquareOfAtLeastFiftyPoints) {
    ASSERT_NO_FATAL_FAILURE(player->playToStirringDial());
    engine::Sprite* handle = scene->getDialHandle();
    const engine::Rect grab = Shake::getSliderRect(handle);
    EXPECT_GE(grab.size.width, 50.f);
    EXPECT_GE(grab.size.height, 50.f);
    EXPECT_NEAR(grab.getMidX(), handle->getContentSize().width / 2, 1e-4f);
    EXPECT_NEAR(grab.getMidY(), handle->getContentSize().height / 2, 1e-4f);
    // A grab just outside the square turns nothing.
    const engine::Vec2 outside =
        handle->convertToWorldSpace(engine::Vec2(grab.getMaxX() + 2.f, grab.getMidY()));
    driver->touchBegan(outside);
    driver->step();
    const engine::Vec2 centre = MilkShakePlayer::worldCentre(scene->getDial());
    const engine::Vec2 arm = outside - centre;
    const float c = std::cos(0.3f);
    const float s = std::sin(0.3f);
    driver->touchMoved(centre + engine::Vec2(arm.x * c - arm.y * s, arm.x * s + arm.y * c));
    driver->step();
    driver->touchEnded(outside);
    driver->step();
    EXPECT_EQ(scene->getBar()->getPercentage(), 0.f);
}

TEST_F(VO_MakeMilkShakeTest, TheFinishEmptiesTheShakeOpensTheBalloonsAndStoresThePassFlag) {
    player->playToEatLayer();
    ASSERT_FALSE(HasFatalFailure());
    engine::spine::SkeletonAnimation* cook = scene->getCook();
    ASSERT_NE(cook->findSlot("naixi4")->getAttachment(), nullptr);
    scene->makeFinish();
    EXPECT_EQ(cook->findSlot("naixi4")->getAttachment(), nullptr);
    EXPECT_EQ(cook->findSlot("naiyou04")->getAttachment(), nullptr);
    bool balloons = false;
    for (engine::Node* child : driver->runningScene()->getChildren()) {
        if (dynamic_cast<UI_CheerfulBalloon*>(child) != nullptr) {
            balloons = true;
            EXPECT_EQ(child->getLocalZOrder(), 160);
        }
    }
    EXPECT_TRUE(balloons);
    player->wait(1.f);
    EXPECT_EQ(cook->findSlot("naixi4")->getAttachment(), nullptr) << "the straw's loop keeps it empty";
    EXPECT_NE(cook->findSlot("beizi")->getAttachment(), nullptr);
}

} // namespace
