// The cheese burger's make scene on the frame driver over the generated asset pack: every step
// by its gesture up to the eat layer, and the rules along the road (drops off target, the
// transparent tools, the cook bar's windows, the burnt patty and cheese with the replay alert,
// the close-up's swipes, the assembly's pauses, the page flash).
#include "dishes/VO_MakeCheeseBurgerScene.h"

#include "BurgerSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Menu.h"
#include "engine/render/TextureCache.h"
#include "shell/GameSharedService.h"
#include "template/KXPopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using cooktest::BurgerPlayer;
using Burger = VO_MakeCheeseBurgerScene;

// Plays the cheese burger's make scene with simulated gestures and judges it by the scene's
// getters, the pictures shown, the skeleton's current animations and the recorded sounds. The
// helpers find what the scene has no getter for, such as the replay alert and the dark icons under
// transparent tools, and watch a node's scale to tell whether it pulses. Tests of late steps play
// through the earlier phases first: the frying, the vegetables on a second shelf, then the
// assembly, whose tools are added last. Waits are placed just before and just after a moment, so
// each also pins its timing.
class VO_MakeCheeseBurgerSceneTest : public cooktest::BurgerSceneTest {
protected:
    [[nodiscard]] static bool showsPicture(const engine::Sprite* sprite, const char* file) {
        // Pictures are compared by texture pointer, since the cache keeps one texture per file.
        // The check for a null texture matters: without it a sprite with no texture would match a
        // file that was never loaded.
        return sprite != nullptr && sprite->getTexture() != nullptr &&
               sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(file);
    }
    // The replay alert's OK item, or null while no alert is up.
    [[nodiscard]] engine::MenuItem* replayItem() const {
        // The alert has no getter, so it is recognised by its type among the top layer's children.
        // Its OK item is the first entry of the first menu on it that has entries.
        for (engine::Node* child : scene->getTopLayer()->getChildren()) {
            if (dynamic_cast<KXUI::KXPopLayer*>(child) == nullptr) {
                continue;
            }
            for (engine::Node* part : child->getChildren()) {
                if (auto* menu = dynamic_cast<engine::Menu*>(part);
                    menu != nullptr && !menu->getChildren().empty()) {
                    return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(0));
                }
            }
        }
        return nullptr;
    }
    // A function of its own returning void, because ASSERT_NE needs that. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE, so a missing alert stops the test and not just this helper.
    void tapReplay() {
        engine::MenuItem* ok = replayItem();
        ASSERT_NE(ok, nullptr);
        player->tap(BurgerPlayer::boxCentre(ok));
    }
    // The plain sprite (not a tool) on the shelf layer showing `picture`, or null.
    [[nodiscard]] engine::Sprite* shelfIcon(const char* picture) const {
        for (engine::Node* child : scene->getShelfLayer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Tools are sprites too and may show the same picture as an icon, so they are passed
            // over. A child that is no sprite casts to null, which showsPicture answers with
            // false.
            if (dynamic_cast<LMTouchableSprite*>(child) == nullptr && showsPicture(sprite, picture)) {
                return sprite;
            }
        }
        return nullptr;
    }
    // The tools from `first` on as a phase's shelf shows them when tool `live` has just become
    // live: that one in full colour, the transparent ones (tool index, icon picture) clear over
    // their dark icons at the same place, every other tool dark.
    void expectShelfPhase(int first, int live,
                          std::initializer_list<std::pair<int, const char*>> transparent) {
        constexpr engine::Color3B kDark{50, 50, 50};
        constexpr engine::Color3B kFull{255, 255, 255};
        // Starting at `first` leaves out the tools of earlier phases, which have left the shelf
        // and no longer follow its colours.
        for (int i = first; i < scene->getToolCount(); ++i) {
            SCOPED_TRACE(i);
            LMTouchableSprite* tool = scene->getTool(i);
            const auto over =
                std::find_if(transparent.begin(), transparent.end(),
                             [i](const std::pair<int, const char*>& entry) { return entry.first == i; });
            // Opaque tools carry the phase's state in their own colour: full for the live one,
            // dark for the others.
            if (over == transparent.end()) {
                EXPECT_EQ(tool->getColor(), i == live ? kFull : kDark);
                EXPECT_EQ(tool->getOpacity(), 255);
                continue;
            }
            // A transparent tool stays in full colour at opacity 0, and the icon beneath it
            // carries the dark look. Darkening the tool itself would show once it is picked up and
            // turns opaque.
            EXPECT_EQ(tool->getColor(), kFull);
            EXPECT_EQ(tool->getOpacity(), 0);
            engine::Sprite* icon = shelfIcon(over->second);
            ASSERT_NE(icon, nullptr) << over->second;
            EXPECT_EQ(icon->getColor(), kDark);
            // Both hang on the shelf layer, so their positions can be compared without conversion.
            EXPECT_EQ(icon->getPosition(), tool->getPosition());
        }
    }
    // Smallest and largest scale of a node over `seconds`.
    std::pair<float, float> scaleRange(const engine::Node* node, float seconds) {
        // Both bounds start at the present scale, so a node that does not pulse gives back two
        // identical numbers and callers may compare them exactly.
        float low = node->getScale();
        float high = low;
        // Counts in frames of 1/60 s: 0.8 s gives 48 steps. The scene runs on meanwhile, so the
        // caller's clock moves by the same time.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            player->step();
            low = std::min(low, node->getScale());
            high = std::max(high, node->getScale());
        }
        return {low, high};
    }
    // After a restart: the patty live without its pulse, the guide finger showing the way, the
    // cheese dark and transparent, the hot oil again.
    void expectPattyStepRestarted() {
        LMTouchableSprite* patty = scene->getTool(Burger::kPatty);
        EXPECT_TRUE(patty->isTouchEnabled());
        EXPECT_FALSE(scene->isStepBusy());
        EXPECT_FALSE(scene->isBurnt());
        EXPECT_FALSE(scene->isToolDone(Burger::kPatty));
        EXPECT_FALSE(scene->isToolDone(Burger::kCheese));
        EXPECT_EQ(scene->getCookBar(), nullptr);
        EXPECT_NE(scene->getGuideFinger(), nullptr);
        // The cheese itself is transparent, so its dark state has to be read from the icon.
        EXPECT_EQ(scene->getCheeseIcon()->getColor(), (engine::Color3B{50, 50, 50}));
        EXPECT_FALSE(scene->getTool(Burger::kCheese)->isTouchEnabled());
        EXPECT_EQ(scene->getTool(Burger::kCheese)->getOpacity(), 0);
        EXPECT_EQ(currentAnimation(2), "G_daoyou03_4");
        EXPECT_TRUE(scene->getTopLayer()->getChildren().empty());
        // One second is long enough to catch a pulse: at the start of the scene the apron's has
        // already brought it below full size after 0.6 s.
        const auto [low, high] = scaleRange(patty, 1.f);
        EXPECT_EQ(low, 1.f) << "no pulse after a restart";
        EXPECT_EQ(high, 1.f);
    }
};

TEST_F(VO_MakeCheeseBurgerSceneTest, SubLayersStandOnTheSceneAtTheirOrdersAndOnlyTheApronIsLive) {
    engine::Scene* running = driver->runningScene();
    EXPECT_EQ(scene->getParent(), running);
    EXPECT_EQ(scene->getLocalZOrder(), 4);
    EXPECT_EQ(scene->getBottomLayer()->getParent(), running);
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(scene->getShelfLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(scene->getButtonLayer()->getLocalZOrder(), 5);
    EXPECT_EQ(scene->getTopLayer()->getLocalZOrder(), 7);
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 1);
    // Only the tools of the first shelf exist at the start. Indices from there up to kToolCount
    // are valid only once the assembly has begun.
    EXPECT_EQ(scene->getToolCount(), Burger::kFirstShelfToolCount);
    for (int i = 0; i < scene->getToolCount(); ++i) {
        EXPECT_EQ(scene->getTool(i)->isTouchEnabled(), i == Burger::kApron) << i;
        EXPECT_EQ(scene->getTool(i)->getTag(), 100 + i);
    }
    EXPECT_EQ(scene->getTool(Burger::kCheese)->getOpacity(), 0);
    EXPECT_EQ(scene->getTargetArrow()->getParent(), scene->getCook());
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->getDoneItem()->isVisible());
    EXPECT_EQ(currentAnimation(0), "G_wenqun03_1");
    // No opening talk: the apron pulses from the start, and the cook blinks every 5 s.
    player->wait(0.6f);
    EXPECT_LT(scene->getTool(Burger::kApron)->getScale(), 1.f);
    player->wait(4.5f);
    EXPECT_EQ(currentAnimation(5), "G_zhayan");
}

TEST_F(VO_MakeCheeseBurgerSceneTest, EachShelfPhaseStandsDarkAndItsTransparentToolsClearOverDarkIcons) {
    {
        SCOPED_TRACE("cooking and vegetables");
        // The knife, the board and the vegetables are expected dark from the start too, although
        // they are not yet on screen; only the cheese is clear over an icon.
        expectShelfPhase(Burger::kApron, Burger::kApron, {{Burger::kCheese, "ico_zhishi1.png"}});
    }
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_NO_FATAL_FAILURE(player->playFryingToVegetables());
    ASSERT_NO_FATAL_FAILURE(player->playVegetablesToAssembly());
    // Asserted before the lookup, because the assembly's tool indices would be out of range on the
    // shorter list.
    ASSERT_EQ(scene->getToolCount(), Burger::kToolCount);
    SCOPED_TRACE("assembly");
    expectShelfPhase(Burger::kBun, Burger::kBun,
                     {{Burger::kTomatoSlices, "ico_fanqie1.png"},
                      {Burger::kOnionSlices, "ico_yangcong1.png"},
                      {Burger::kLettuce, "tbshengcai.png"}});
    // The patty lies on the plate as a sprite of its own, so the plate's dark colour is not enough
    // and the patty's is checked separately.
    EXPECT_EQ(scene->getCookedPatty()->getColor(), (engine::Color3B{50, 50, 50}));
    EXPECT_EQ(scene->getTool(Burger::kPlate)->getTag(), 100 + Burger::kPlate);
}

TEST_F(VO_MakeCheeseBurgerSceneTest, EveryStepByItsGestureEndsWithTheEatLayerAndEveryToolDone) {
    player->playToEatLayer();
    if (HasFatalFailure()) {
        return;
    }
    // The loop below asks for every index up to kToolCount, so a shorter list must stop the test
    // here.
    ASSERT_EQ(scene->getToolCount(), Burger::kToolCount);
    for (int i = 0; i < Burger::kToolCount; ++i) {
        EXPECT_TRUE(scene->isToolDone(i)) << i;
    }
    EXPECT_EQ(scene->getEatLayer()->getParent(), driver->runningScene());
    EXPECT_EQ(scene->getEatLayer()->getLocalZOrder(), 160);
    EXPECT_EQ(currentAnimation(0), "G_shalajiang03_13");
    EXPECT_EQ(effectsPlayed("switch.mp3"), 1);
    // Three cuts belong to the tomato's close-up, as its own test counts; the other three come
    // from the rest of the run.
    EXPECT_EQ(effectsPlayed("cut.mp3"), 6);
    EXPECT_EQ(effectsPlayed("pour_water.mp3"), 1);
    // The scene keeps the id of each running loop and sets it back to kNoSound when the loop is
    // stopped. A leftover id would mean a loop that nothing ended.
    EXPECT_EQ(scene->getPourSoundId(), Burger::kNoSound);
    EXPECT_EQ(scene->getFryingSoundId(), Burger::kNoSound);
    EXPECT_EQ(scene->getPattySoundId(), Burger::kNoSound);
    // Every sound loop has ended.
    const int frying = effectsPlayed("jianzha.mp3");
    const int patty = effectsPlayed("xunhuanyoujian.wav");
    player->wait(6.f);
    EXPECT_EQ(effectsPlayed("jianzha.mp3"), frying);
    EXPECT_EQ(effectsPlayed("xunhuanyoujian.wav"), patty);
}

TEST_F(VO_MakeCheeseBurgerSceneTest, TheTiltedOilBottlePoursATurnedStreamFourTimesThenGoesHome) {
    ASSERT_NO_FATAL_FAILURE(player->simpleStep(Burger::kApron, "01-apron", nullptr));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kPan));
    player->dragToolOntoArrow(Burger::kPan);
    // The getter names the finger to wait for, and the tap goes in once that finger is shown. The
    // oil bottle becomes live only after the stove has been tapped.
    ASSERT_TRUE(player->tapWhenShown(&Burger::getStoveTapFinger));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kOilBottle));
    player->dragToolOntoArrow(Burger::kOilBottle);
    ASSERT_TRUE(player->tiltUntilPoured());
    LMPourOutAccelerateSprite* pour = scene->getPourSprite();
    ASSERT_NE(pour, nullptr);
    const auto& children = pour->getChildren();
    // The stream has no getter, so it is found by its anchor at the top right corner. That corner
    // is the point the sprite is placed by and turned about, so the rotation and position below
    // hold for the bottle's neck.
    const auto stream = std::find_if(children.begin(), children.end(), [](engine::Node* child) {
        return child->getAnchorPoint() == engine::Vec2(1.f, 1.f);
    });
    ASSERT_NE(stream, children.end()) << "the oil falls from the bottle's neck";
    EXPECT_FLOAT_EQ((*stream)->getRotation(), -78.f);
    EXPECT_EQ((*stream)->getPosition(), engine::Vec2(2.f, 85.f));
    EXPECT_TRUE(showsPicture(dynamic_cast<engine::Sprite*>(*stream), "youping3.png"));
    // Two frames of 0.15 s, four times: the bottle goes home after 1.2 s.
    player->wait(1.1f);
    EXPECT_EQ(scene->getPourSprite(), pour);
    player->wait(0.2f);
    EXPECT_EQ(scene->getPourSprite(), nullptr);
    EXPECT_TRUE(scene->getTool(Burger::kOilBottle)->isVisible());
}

TEST_F(VO_MakeCheeseBurgerSceneTest, AToolDroppedOffTargetFliesHomeAndIsLiveAgain) {
    LMTouchableSprite* apron = scene->getTool(Burger::kApron);
    const engine::Vec2 home = scene->getHomePosition(Burger::kApron);
    player->dragToolTo(Burger::kApron, [] { return engine::Vec2(600.f, 900.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible());
    EXPECT_FALSE(scene->isStepBusy());
    player->wait(0.3f);
    EXPECT_NEAR(apron->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(apron->getPositionY(), home.y, 0.01f);
    EXPECT_TRUE(apron->isTouchEnabled());
    EXPECT_FALSE(scene->isToolDone(Burger::kApron));
    EXPECT_EQ(apron->getScale(), 1.f) << "its pulse does not restart";
    // The second drag shows that the flight home left the apron usable and the step still open.
    player->dragToolOntoArrow(Burger::kApron);
    EXPECT_TRUE(scene->isStepBusy());
    EXPECT_FALSE(apron->isVisible());
    EXPECT_EQ(currentAnimation(0), "G_wenqun01_1");
}

TEST_F(VO_MakeCheeseBurgerSceneTest,
       APattyLeftUntilBurntShowsTheReplayAlertAfterTwoSecondsAndReplayRestartsTheStep) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    // The marker's picture follows the bar's windows: f01 while the patty is raw, f02 while it may
    // be flipped, f03 once it is burnt.
    EXPECT_TRUE(showsPicture(scene->getBarMarker(), "f01.png"));
    ASSERT_TRUE(player->waitUntil([&] { return scene->getFlipTapFinger() != nullptr; }));
    EXPECT_TRUE(showsPicture(scene->getBarMarker(), "f02.png"));
    ASSERT_TRUE(player->waitUntil([&] { return scene->isBurnt(); }));
    EXPECT_TRUE(showsPicture(scene->getBarMarker(), "f03.png"));
    // The chance to flip ends with the burning, so the finger must go at the same time; a tap on
    // it would otherwise still flip a burnt patty.
    EXPECT_EQ(scene->getFlipTapFinger(), nullptr);
    EXPECT_EQ(currentAnimation(2), "G_shenniuroubing05_5");
    EXPECT_TRUE(scene->isStepBusy()) << "no tool can be used until the alert";
    // The alert is due 2 s after the burning. At 1.9 s there must be none, and the wait of 0.2 s
    // further down carries the test just past the moment.
    player->wait(1.9f);
    EXPECT_EQ(replayItem(), nullptr);
    EXPECT_EQ(currentAnimation(2), "G_shenniuroubing06_5");
    player->wait(0.2f);
    ASSERT_NE(replayItem(), nullptr);
    EXPECT_FALSE(scene->isStepBusy());
    // The patty's step has to be open again, or the replay could not take the patty a second time.
    EXPECT_FALSE(scene->isToolDone(Burger::kPatty));

    // These sounds have been played before, so the counts are taken now and only the increase
    // after the tap is judged.
    const int clicks = effectsPlayed("sub_button.mp3");
    const int frying = effectsPlayed("jianzha.mp3");
    ASSERT_NO_FATAL_FAILURE(tapReplay());
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), clicks + 1);
    EXPECT_EQ(replayItem(), nullptr);
    player->wait(1.1f);
    EXPECT_GT(effectsPlayed("jianzha.mp3"), frying) << "the frying sound again";
    EXPECT_NE(scene->getFryingSoundId(), Burger::kNoSound);
    EXPECT_EQ(scene->getPattySoundId(), Burger::kNoSound);
    expectPattyStepRestarted();

    // The patty is fried again and flipped in time.
    player->dragToolOntoArrow(Burger::kPatty);
    ASSERT_TRUE(player->tapWhenShown(&Burger::getFlipTapFinger));
    EXPECT_TRUE(player->waitForStepDone(Burger::kPatty));
    EXPECT_TRUE(player->waitForLiveTool(Burger::kCheese));
}

TEST_F(VO_MakeCheeseBurgerSceneTest, ABurntCheeseAlsoUndoesThePattyAndTheSecondBarStartsRaw) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_TRUE(player->tapWhenShown(&Burger::getFlipTapFinger));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kCheese));
    // Kept to show that the cheese gets a bar of its own instead of the patty's bar running on.
    engine::Sprite* firstBar = scene->getCookBar();
    player->dragToolOntoArrow(Burger::kCheese);
    ASSERT_TRUE(scene->isStepBusy());
    EXPECT_NE(scene->getCookBar(), firstBar) << "a new bar for the cheese";
    EXPECT_TRUE(showsPicture(scene->getBarMarker(), "f01.png"));
    // A new bar's marker starts at about 28. The margin of 10 covers the frames run since the
    // drop, yet a marker carried over from the first bar would lie far to the right.
    EXPECT_NEAR(scene->getBarMarker()->getPositionX(), 28.f, 10.f) << "a few frames after the drop";
    EXPECT_EQ(scene->getTool(Burger::kCheese)->getOpacity(), 255);
    EXPECT_EQ(currentAnimation(2), "G_zhishipian06_6");
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCheeseTapFinger() != nullptr; }));
    ASSERT_TRUE(player->waitUntil([&] { return scene->isBurnt(); }));
    EXPECT_EQ(scene->getCheeseTapFinger(), nullptr);
    EXPECT_EQ(currentAnimation(2), "G_zhishipian04_6");
    ASSERT_TRUE(player->waitUntil([&] { return replayItem() != nullptr; }, 2.5f));
    // The patty had been flipped in time, yet the burnt cheese undoes it too, as the replay begins
    // at the patty and not at the cheese.
    EXPECT_FALSE(scene->isToolDone(Burger::kPatty));
    ASSERT_NO_FATAL_FAILURE(tapReplay());
    player->wait(1.1f);
    expectPattyStepRestarted();
}

TEST_F(VO_MakeCheeseBurgerSceneTest, ATapOnThePanBeforeTheDoneWindowDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    // One second into the frying the marker is still in the raw window, so no finger stands on the
    // pan.
    player->wait(1.f);
    const float markerX = scene->getBarMarker()->getPositionX();
    const int flips = effectsPlayed("fangroufanrou.mp3");
    // The tap goes to the pan's bone itself, the place where a flip would be made, so only the
    // timing can be the reason for ignoring it.
    player->tap(player->boneInWorld("GUO"));
    EXPECT_EQ(scene->getFlipTapFinger(), nullptr);
    EXPECT_EQ(currentAnimation(2), "G_shenniuroubing02_5");
    EXPECT_EQ(effectsPlayed("fangroufanrou.mp3"), flips);
    EXPECT_FALSE(scene->isToolDone(Burger::kPatty));
    EXPECT_TRUE(scene->isStepBusy());
    player->wait(0.2f);
    EXPECT_GT(scene->getBarMarker()->getPositionX(), markerX) << "the bar runs on";
}

// The flip tap needs only the finger's box; the stove and cheese taps also need it shown.
TEST_F(VO_MakeCheeseBurgerSceneTest, TheFlipTapIgnoresTheFingersVisibilityTheCheeseTapDoesNot) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_TRUE(player->waitUntil([&] { return scene->getFlipTapFinger() != nullptr; }));
    engine::Sprite* flip = scene->getFlipTapFinger();
    // Hiding the finger leaves its box in place. The null finger and the flip animation after the
    // tap show that the box alone decides here.
    flip->setVisible(false);
    player->tap(BurgerPlayer::boxCentre(flip));
    EXPECT_EQ(scene->getFlipTapFinger(), nullptr);
    EXPECT_EQ(currentAnimation(2), "G_shenniuroubing03_5");
    ASSERT_TRUE(player->waitForStepDone(Burger::kPatty));
    EXPECT_FALSE(scene->getCookBar()->isVisible()) << "hidden by the flip's event";

    ASSERT_TRUE(player->waitForLiveTool(Burger::kCheese));
    player->dragToolOntoArrow(Burger::kCheese);
    ASSERT_TRUE(player->waitUntil([&] { return scene->getCheeseTapFinger() != nullptr; }));
    engine::Sprite* serve = scene->getCheeseTapFinger();
    serve->setVisible(false);
    player->tap(BurgerPlayer::boxCentre(serve));
    // The finger must be the same sprite and the step still open, so that the same tap works as
    // soon as the finger is visible again.
    EXPECT_EQ(scene->getCheeseTapFinger(), serve);
    EXPECT_FALSE(scene->isToolDone(Burger::kCheese));
    serve->setVisible(true);
    player->tap(BurgerPlayer::boxCentre(serve));
    EXPECT_EQ(scene->getCheeseTapFinger(), nullptr);
    EXPECT_TRUE(scene->isToolDone(Burger::kCheese));
    EXPECT_TRUE(scene->getCook()->isPaused());
    EXPECT_NE(scene->getPlate(), nullptr);
    // A slot without an attachment draws nothing, so emptying these four takes the served food and
    // its smoke off the cook's skeleton while the plate stands there.
    for (const char* slot : {"zhishi3", "niurou1", "niurouyan1", "niurouyan2"}) {
        EXPECT_EQ(scene->getCook()->findSlot(slot)->getAttachment(), nullptr) << slot;
    }
}

TEST_F(VO_MakeCheeseBurgerSceneTest, ATransparentCheeseDroppedOffTargetFliesHomeTransparentAndStaysLive) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_TRUE(player->tapWhenShown(&Burger::getFlipTapFinger));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kCheese));
    LMTouchableSprite* cheese = scene->getTool(Burger::kCheese);
    engine::Sprite* icon = scene->getCheeseIcon();
    EXPECT_EQ(cheese->getOpacity(), 0);
    // The cheese is at opacity 0 and a pulse on it could not be seen. Sampling the icon for 0.8 s
    // must find a scale other than 1.
    EXPECT_NE(scaleRange(icon, 0.8f).first, 1.f) << "the icon pulses in the cheese's place";
    const engine::Vec2 home = scene->getHomePosition(Burger::kCheese);
    player->dragToolTo(Burger::kCheese, [] { return engine::Vec2(600.f, 800.f); });
    EXPECT_FALSE(scene->getTargetArrow()->isVisible()) << "the cheese's arrow never shows";
    // Picking it up made the cheese opaque so that the child sees what is dragged; the flight home
    // has to undo this, which is checked after the wait.
    EXPECT_EQ(cheese->getOpacity(), 255);
    player->wait(0.3f);
    EXPECT_NEAR(cheese->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(cheese->getPositionY(), home.y, 0.01f);
    EXPECT_EQ(cheese->getOpacity(), 0);
    EXPECT_TRUE(cheese->isTouchEnabled());
    EXPECT_EQ(scaleRange(icon, 1.f), std::make_pair(1.f, 1.f)) << "the icon does not pulse again";

    // Picked up, it shows beside its icon: up and to the left of where it lay.
    player->dragToolTo(
        Burger::kCheese, [&] { return scene->getShelfLayer()->convertToWorldSpace(home); }, 1);
    player->wait(0.3f);
    const engine::Vec2 from = BurgerPlayer::worldPosition(cheese);
    driver->touchBegan(from);
    player->step();
    // The shift of 40 to the left and 40 up is applied on the first touch, before a move has been
    // sent.
    EXPECT_NEAR(cheese->getPositionX(), home.x - 40.f, 0.01f);
    EXPECT_NEAR(cheese->getPositionY(), home.y + 40.f, 0.01f);
    driver->touchEnded(from);
    player->step();
}

TEST_F(VO_MakeCheeseBurgerSceneTest, ThePageFlashSwapsTheShelfBehindTheWhiteAndLeavesTheTopLayerEmpty) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_TRUE(player->tapWhenShown(&Burger::getFlipTapFinger));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kCheese));
    player->dragToolOntoArrow(Burger::kCheese);
    ASSERT_TRUE(player->tapWhenShown(&Burger::getCheeseTapFinger));
    EXPECT_FALSE(scene->isStepBusy());
    // The wait ends on the first frame with a child on the top layer, so the flash is caught while
    // it is still fading in and the old shelf is still in place.
    ASSERT_TRUE(player->waitUntil([&] { return !scene->getTopLayer()->getChildren().empty(); }, 1.f));
    auto* flash = dynamic_cast<engine::LayerColor*>(scene->getTopLayer()->getChildren().at(0));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_LT(flash->getOpacity(), 255);
    EXPECT_GT(scene->getTool(Burger::kBoard)->getPositionX(), driver->runningScene()->getContentSize().width)
        << "the board waits off screen";
    player->wait(0.25f);
    // At full white the swap can be made unseen. The old shelf must now be off to the left and the
    // new one at its home positions.
    EXPECT_EQ(flash->getOpacity(), 255);
    EXPECT_NEAR(scene->getTool(Burger::kBoard)->getPositionX(), scene->getHomePosition(Burger::kBoard).x,
                0.01f);
    EXPECT_LT(scene->getTool(Burger::kApron)->getPositionX(), 0.f);
    EXPECT_FALSE(scene->getTool(Burger::kBoard)->isTouchEnabled()) << "live only when the flash has gone";
    // Serving the cheese had paused the cook; she has to run again for the vegetable steps.
    EXPECT_FALSE(scene->getCook()->isPaused());
    EXPECT_EQ(scene->getCookedPatty()->getParent(), scene->getPlate());
    // The board becomes live only at the end of the flash, so at this point the white layer must
    // have been removed as well.
    ASSERT_TRUE(player->waitForLiveTool(Burger::kBoard, 1.f));
    EXPECT_TRUE(scene->getTopLayer()->getChildren().empty());
}

TEST_F(VO_MakeCheeseBurgerSceneTest, TheCloseUpCutsOnlyOnASwipeAcrossItsShownArrow) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_NO_FATAL_FAILURE(player->playFryingToVegetables());
    ASSERT_NO_FATAL_FAILURE(player->simpleStep(Burger::kBoard, "board", nullptr));
    ASSERT_NO_FATAL_FAILURE(player->simpleStep(Burger::kKnife, "knife", nullptr));
    ASSERT_TRUE(player->waitForLiveTool(Burger::kTomato));
    player->dragToolOntoArrow(Burger::kTomato);
    ASSERT_TRUE(player->waitUntil([&] { return scene->isCloseUpOpen(); }));
    EXPECT_FALSE(scene->getMiniGameButton()->isEnabled());
    // The count starts at -1 and the first cut makes it 0, so it works as the index of the last
    // cut and -1 means that none has been made.
    EXPECT_EQ(scene->getCutCount(), -1);
    EXPECT_TRUE(showsPicture(scene->getCloseUpVegetable(), "fanqie1.png"));

    // A touch resting on the arrow does not cut.
    player->tap(BurgerPlayer::boxCentre(scene->getCloseUpArrow()));
    EXPECT_EQ(scene->getCutCount(), -1);
    ASSERT_TRUE(player->swipeKnife());
    EXPECT_EQ(scene->getCutCount(), 0);
    EXPECT_FALSE(scene->getCloseUpArrow()->isVisible());
    // While the knife moves its arrow is hidden: a swipe across where it stands does nothing.
    const engine::Rect box = scene->getCloseUpArrow()->getBoundingBox();
    // The arrow hangs on the knife, so its box is in the knife's space and the points are
    // converted through the knife.
    engine::Node* knife = scene->getCloseUpKnife();
    // The swipe starts 20 above the box, passes through its middle and ends 20 below, a path that
    // would cut if the arrow were shown.
    driver->touchBegan(knife->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMaxY() + 20.f)));
    player->step();
    driver->touchMoved(knife->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
    player->step();
    driver->touchEnded(knife->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMinY() - 20.f)));
    player->step();
    EXPECT_EQ(scene->getCutCount(), 0);
    player->wait(0.3f);
    EXPECT_TRUE(showsPicture(scene->getCloseUpVegetable(), "fanqie2.png"));

    ASSERT_TRUE(player->swipeKnife());
    ASSERT_TRUE(player->swipeKnife());
    // Three swipes give 0, 1 and 2. The step to 3 comes half a second later by itself, when the
    // last cut has played out, and then the final picture follows.
    EXPECT_EQ(scene->getCutCount(), 2);
    player->wait(0.5f);
    EXPECT_EQ(scene->getCutCount(), 3);
    EXPECT_TRUE(
        player->waitUntil([&] { return showsPicture(scene->getCloseUpVegetable(), "fanqie5.png"); }, 0.5f));
    ASSERT_TRUE(player->waitUntil([&] { return !scene->isCloseUpOpen(); }));
    // Reset on closing, so that the next vegetable's close-up starts counting from the beginning.
    EXPECT_EQ(scene->getCutCount(), -1);
    EXPECT_TRUE(scene->getMiniGameButton()->isEnabled());
    EXPECT_TRUE(scene->getTopLayer()->getChildren().empty());
    EXPECT_EQ(currentAnimation(0), "G_daozi02_8");
    EXPECT_TRUE(scene->isToolDone(Burger::kTomato));
    // The tool on the shelf now shows the cut tomato, the same picture the assembly later uses for
    // the slices' icon.
    EXPECT_TRUE(showsPicture(scene->getTool(Burger::kTomato), "ico_fanqie1.png"));
    EXPECT_EQ(effectsPlayed("cut.mp3"), 3);
    EXPECT_TRUE(player->waitForLiveTool(Burger::kOnion));
}

TEST_F(VO_MakeCheeseBurgerSceneTest, TheAssemblyPausesAtEachEventAndTheShelfSlidesAtTheLast) {
    ASSERT_NO_FATAL_FAILURE(player->playToPattyOnPan());
    ASSERT_NO_FATAL_FAILURE(player->playFryingToVegetables());
    ASSERT_NO_FATAL_FAILURE(player->playVegetablesToAssembly());
    ASSERT_EQ(scene->getToolCount(), Burger::kToolCount);
    const float width = driver->runningScene()->getContentSize().width;
    // The two wait beyond the right edge; the third pause brings them in, and their home positions
    // are checked only after the loop.
    EXPECT_GT(scene->getTool(Burger::kLettuce)->getPositionX(), width);
    EXPECT_GT(scene->getTool(Burger::kSauce)->getPositionX(), width);

    ASSERT_NO_FATAL_FAILURE(player->simpleStep(Burger::kBun, "bun", nullptr));
    LMTouchableSprite* plate = scene->getTool(Burger::kPlate);
    // The plate is one sprite reached in two ways: made when the burger is served and entered
    // among the tools for the assembly.
    ASSERT_EQ(plate, scene->getPlate());
    EXPECT_EQ(scene->getCookedPatty()->getColor(), (engine::Color3B{255, 255, 255}));
    // One second covers the pulse from end to end. The margin of 0.02 is there because single
    // frames need not fall exactly on its turning points.
    const auto [low, high] = scaleRange(plate, 1.f);
    EXPECT_NEAR(low, 0.25f, 0.02f);
    EXPECT_NEAR(high, 0.55f, 0.02f);
    // Picked up and released off target, it flies home at 0.55 and stays live without its pulse.
    player->dragToolTo(Burger::kPlate, [] { return engine::Vec2(600.f, 800.f); });
    EXPECT_FLOAT_EQ(plate->getScale(), 0.55f);
    player->wait(0.3f);
    EXPECT_TRUE(plate->isTouchEnabled());
    EXPECT_FALSE(scene->isToolDone(Burger::kPlate));
    EXPECT_EQ(scaleRange(plate, 0.8f), std::make_pair(0.55f, 0.55f));

    // `event` only labels the failure trace. The pause itself is recognised by the cook standing
    // still and the next tool going live.
    struct Pause {
        int dropped;
        const char* event;
        int next;
    };
    // The rows form a chain: the tool that goes live at one pause is the one dropped for the next,
    // and the last row leads to the lettuce.
    const std::array<Pause, 3> pauses{{{Burger::kPlate, "G_niurou", Burger::kTomatoSlices},
                                       {Burger::kTomatoSlices, "G_fanqie", Burger::kOnionSlices},
                                       {Burger::kOnionSlices, "G_chongtou", Burger::kLettuce}}};
    for (const Pause& pause : pauses) {
        SCOPED_TRACE(pause.event);
        ASSERT_TRUE(player->waitForLiveTool(pause.dropped));
        player->dragToolOntoArrow(pause.dropped);
        EXPECT_TRUE(scene->isToolDone(pause.dropped));
        EXPECT_FALSE(scene->getTool(pause.dropped)->isVisible());
        ASSERT_TRUE(player->waitForLiveTool(pause.next));
        EXPECT_TRUE(scene->getCook()->isPaused());
        // The track time is read, half a second passes, and it must be exactly the same. The
        // paused flag alone would not show that the animation really stands still.
        const float time = scene->getCook()->getCurrent(1)->getTrackTime();
        player->wait(0.5f);
        EXPECT_EQ(scene->getCook()->getCurrent(1)->getTrackTime(), time) << "the cook waits";
        // All three pauses lie within one animation, so each drop resumes it where it stopped
        // instead of starting another.
        EXPECT_EQ(currentAnimation(1), "G_shengcai01_12");
    }
    EXPECT_NEAR(scene->getTool(Burger::kLettuce)->getPositionX(), scene->getHomePosition(Burger::kLettuce).x,
                0.01f);
    EXPECT_NEAR(scene->getTool(Burger::kSauce)->getPositionX(), scene->getHomePosition(Burger::kSauce).x,
                0.01f);
    // The bun's shelf has moved out to the left, which shows that the whole row slid and that the
    // new tools did not merely appear.
    EXPECT_LT(scene->getTool(Burger::kBun)->getPositionX(), 0.f);
    // On screen but not yet usable: the sauce has to wait until the lettuce has been dropped and
    // the animation has run to its end.
    EXPECT_FALSE(scene->getTool(Burger::kSauce)->isTouchEnabled());
    player->dragToolOntoArrow(Burger::kLettuce);
    EXPECT_FALSE(scene->getCook()->isPaused());
    ASSERT_TRUE(player->waitForLiveTool(Burger::kSauce));
    EXPECT_EQ(currentAnimation(1), "G_shengcai02_12");
    // Finishing the layers does not finish the burger; the sauce is still to come, so the eat
    // layer must not be there yet.
    EXPECT_EQ(scene->getEatLayer(), nullptr);
}

} // namespace
