// Where things fall within one frame, as the games count on it: input first, then the scene
// change, the actions (the camera among them), the per-frame updates in the order they were
// registered, then the timers. Each test plays a game's pattern frame by frame at 60 frames a
// second.
#include "Recorder.h"
#include "engine/core/Action.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::Journal;
using test::RecorderNode;

constexpr float kWidth = 640.f;
constexpr float kHeight = 960.f;

class FrameOrderTest : public ::testing::Test {
protected:
    RecorderNode* makeNode(const std::string& label) { return RecorderNode::create(&journal, label); }

    // A button: a one-by-one listener on `node` that claims touches inside its content and runs
    // `onEnded` when such a touch ends.
    void onTap(Node* node, std::function<void()> onEnded) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [node](Touch* touch, Event*) {
            const Size size = node->getContentSize();
            return Rect(0.f, 0.f, size.width, size.height)
                .containsPoint(node->convertTouchToNodeSpace(touch));
        };
        listener->onTouchEnded = [onEnded](Touch*, Event*) { onEnded(); };
        driver.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    Journal journal; // outlives the driver, whose reset makes the nodes exit
    testing::FrameDriver driver;
};

// A camera written the way a game subclasses the engine's: it holds the followed node a quarter of
// the window from the left and notes every step the action manager makes.
class QuarterCamera : public Follow {
public:
    static QuarterCamera* create(Node* followed, const Rect& world, Journal* journal) {
        return createWithInit<QuarterCamera>([&](QuarterCamera& camera) {
            camera.journal_ = journal;
            return camera.initWithTarget(followed, world);
        });
    }
    bool initWithTarget(Node* followed, const Rect& world) override {
        if (!Follow::initWithTarget(followed, world)) {
            return false;
        }
        halfScreenSize_ = Vec2(0.25f * kWidth, 0.5f * kHeight);
        return true;
    }
    void step(float dt) override {
        journal_->push_back("camera:step");
        Follow::step(dt);
    }

private:
    Journal* journal_ = nullptr;
};

TEST_F(FrameOrderTest, CameraStepsBeforeTheUpdatesWhichRunInTheOrderTheyWereRegistered) {
    // Built before the scene runs, as a game layer's init does: the play layer, its bird and a
    // cloud register their updates first, the scene layer that holds them registers last.
    Scene* scene = Scene::create();
    RecorderNode* sceneLayer = makeNode("scene");
    RecorderNode* play = makeNode("play");
    RecorderNode* bird = makeNode("bird");
    RecorderNode* cloud = makeNode("cloud");
    sceneLayer->addChild(play);
    play->addChild(cloud);
    play->addChild(bird, 2);
    bird->setPosition(0.4f * kWidth, 0.5f * kHeight);
    play->scheduleUpdate();
    bird->scheduleUpdate();
    cloud->scheduleUpdate();
    sceneLayer->scheduleUpdate();
    scene->addChild(sceneLayer);

    QuarterCamera* camera = QuarterCamera::create(bird, Rect(0.f, 0.f, 4.f * kWidth, kHeight), &journal);
    ASSERT_NE(camera, nullptr);
    play->runAction(camera);
    // One plain step at once places the layer before the first frame is drawn.
    camera->Follow::step(0.f);
    EXPECT_EQ(play->getPosition(), Vec2(0.25f * kWidth - 0.4f * kWidth, 0.f));

    std::vector<float> birdXSeenByPlay;
    bird->onUpdate = [](RecorderNode* self) { self->setPositionX(self->getPositionX() + 4.f); };
    int frame = 0;
    play->onUpdate = [&](RecorderNode* self) {
        // The camera of this frame has already placed the layer for the bird as it stands.
        EXPECT_FLOAT_EQ(self->getPositionX(), 0.25f * kWidth - bird->getPositionX());
        if (++frame == 2) {
            // Pick-ups appear during the play layer's update: they run from the next frame on,
            // after everything registered before them, in the order they appeared.
            for (const char* label : {"pick1", "pick2"}) {
                RecorderNode* pick = makeNode(label);
                self->addChild(pick, 1);
                pick->scheduleUpdate();
            }
        }
    };

    driver.runScene(scene);
    driver.step(2);
    // The second frame holds the pick-ups' enter (they join a running layer) inside the play
    // layer's update; their own updates start in the third.
    Journal actual = journal;
    ASSERT_GE(actual.size(), 9u);
    EXPECT_EQ(Journal(actual.begin(), actual.begin() + 9),
              (Journal{"scene:enter", "play:enter", "cloud:enter", "bird:enter", "camera:step", "play:update",
                       "bird:update", "cloud:update", "scene:update"}));
    EXPECT_EQ(Journal(actual.begin() + 9, actual.end()),
              (Journal{"camera:step", "play:update", "pick1:enter", "pick2:enter", "bird:update",
                       "cloud:update", "scene:update", "camera:step", "play:update", "bird:update",
                       "cloud:update", "scene:update", "pick1:update", "pick2:update"}));
}

TEST_F(FrameOrderTest, TiltReadAtTheStartOfAFrameSteersInItAndAFallReachesTheSceneLayerInTheSameFrame) {
    Scene* scene = Scene::create();
    RecorderNode* sceneLayer = makeNode("scene");
    RecorderNode* play = makeNode("play");
    RecorderNode* jumper = makeNode("jumper");
    sceneLayer->addChild(play);
    play->addChild(jumper, 2);
    scene->addChild(sceneLayer);

    Device::setAccelerometerEnabled(true);
    double tilt = 0.0;
    driver.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&tilt](Acceleration* a, Event*) { tilt = a->x; }), play);
    std::vector<double> steering;
    play->onUpdate = [&](RecorderNode*) { steering.push_back(tilt); };
    bool fell = false;
    jumper->onUpdate = [&](RecorderNode* self) { fell = self->getPositionY() < 0.f; };
    std::vector<std::uint64_t> overlayFrames;
    sceneLayer->onUpdate = [&](RecorderNode* self) {
        if (fell && !self->getChildByName("game over")) {
            Node* overlay = Node::create();
            self->addChild(overlay, 10, "game over");
            overlayFrames.push_back(driver.director()->getTotalFrames());
        }
    };
    play->scheduleUpdate();
    jumper->scheduleUpdate();
    sceneLayer->scheduleUpdate();
    driver.runScene(scene);

    driver.accelerate(0.5, 0.0, -1.0);
    driver.step();
    EXPECT_EQ(steering, (std::vector<double>{0.0, 0.5}))
        << "the reading queued before the frame steers in it";

    jumper->setPositionY(-1.f);
    const std::uint64_t fallFrame = driver.director()->getTotalFrames();
    driver.step();
    EXPECT_EQ(overlayFrames, std::vector<std::uint64_t>{fallFrame})
        << "the jumper's update comes first, the scene layer's sees the fall in the same frame";
}

TEST_F(FrameOrderTest, PauseScreenStopsTheGameInTheFrameOfThePressAndItsReturnIsTheGamesFirstFrameBack) {
    Scene* game = Scene::create();
    RecorderNode* layer = makeNode("game");
    game->addChild(layer);
    Node* pauseButton = Node::create();
    pauseButton->setContentSize(Size(100.f, 100.f));
    game->addChild(pauseButton, 3);
    RefPtr<Scene> pauseScreen(Scene::create()); // built ahead, kept until the press
    Node* resumeButton = Node::create();
    resumeButton->setContentSize(Size(100.f, 100.f));
    pauseScreen->addChild(resumeButton);

    // The game's frame step: after a return from the pause screen it first sets a mark, and on the
    // frame after that starts the reel sound again.
    bool pausedFlag = false;
    bool resumeMark = false;
    std::vector<std::uint64_t> updateFrames;
    layer->onUpdate = [&](RecorderNode*) {
        updateFrames.push_back(driver.director()->getTotalFrames());
        if (pausedFlag) {
            if (!resumeMark) {
                resumeMark = true;
            } else {
                AudioEngine::getInstance()->playEffect("reel.mp3");
                pausedFlag = false;
                resumeMark = false;
            }
        }
    };
    layer->scheduleUpdate();
    int reelRepeats = 0;
    layer->schedule([&reelRepeats](float) { ++reelRepeats; }, 2.f, "reel");
    int gameTouches = 0;
    auto* gameListener = EventListenerTouchAllAtOnce::create();
    gameListener->onTouchesBegan = [&gameTouches](const std::vector<Touch*>&, Event*) { ++gameTouches; };
    driver.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(gameListener, layer);
    onTap(pauseButton, [&] {
        pausedFlag = true;
        AudioEngine::getInstance()->stopAllEffects();
        driver.director()->pushScene(pauseScreen.get());
    });
    onTap(resumeButton, [&] { driver.director()->popScene(); });

    driver.runScene(game);
    driver.step(59); // 60 frames on the screen: the 2 s timer is half way
    driver.touchBegan(Vec2(10.f, 10.f));
    driver.step();
    ASSERT_EQ(gameTouches, 0) << "the pause button swallows its touch";
    driver.touchEnded(Vec2(10.f, 10.f));
    const std::uint64_t pressFrame = driver.director()->getTotalFrames();
    driver.step();
    EXPECT_EQ(updateFrames.size(), 61u) << "the press takes the game off the screen before its update";
    EXPECT_EQ(updateFrames.back(), pressFrame - 1);

    driver.tap(Vec2(kWidth / 2.f, kHeight / 2.f), 1); // beside the resume button
    driver.step(300);
    EXPECT_EQ(updateFrames.size(), 61u);
    EXPECT_EQ(reelRepeats, 0) << "the timer does not count under the pause screen";
    EXPECT_EQ(gameTouches, 0) << "listeners of the covered game hear nothing";

    driver.touchBegan(Vec2(10.f, 10.f));
    driver.step();
    driver.clearAudioCalls();
    driver.touchEnded(Vec2(10.f, 10.f));
    const std::uint64_t returnFrame = driver.director()->getTotalFrames();
    driver.step();
    EXPECT_EQ(updateFrames.back(), returnFrame) << "the frame of the return runs the game's update";
    EXPECT_TRUE(driver.audioCalls().empty()) << "the first frame back only sets the mark";
    driver.step();
    ASSERT_EQ(driver.audioCalls().size(), 1u) << "the second frame back starts the sound";
    EXPECT_EQ(driver.audioCalls()[0].operation, "playEffect");
    EXPECT_EQ(driver.audioCalls()[0].file, "reel.mp3");

    // The 2 s timer counts exactly the frames in which the game's update runs: it fires in the
    // 120th of them.
    const std::size_t framesOnScreen = updateFrames.size();
    driver.step(static_cast<int>(120 - framesOnScreen) - 1);
    EXPECT_EQ(reelRepeats, 0);
    driver.step();
    EXPECT_EQ(reelRepeats, 1);
}

TEST_F(FrameOrderTest, JumpEndCallBackFindsTheStepsMovesEndedInTheFrameTheClimbersAnimationEnds) {
    Scene* scene = Scene::create();
    RecorderNode* climber = makeNode("climber");
    climber->setPosition(100.f, 200.f);
    scene->addChild(climber);
    std::array<Node*, 3> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i] = Node::create();
        steps[i]->setPosition(124.f * static_cast<float>(i), 88.f * static_cast<float>(i));
        scene->addChild(steps[i], 1);
    }
    Node* button = Node::create();
    button->setContentSize(Size(kWidth, kHeight));
    scene->addChild(button, 3);

    const Vec2 move(-124.f, -88.f);
    std::vector<std::uint64_t> endFrames;
    std::vector<Vec2> stepsAtEnd;
    std::size_t actionsLeftOnSteps = 99;
    onTap(button, [&] {
        // The press: the climber jumps on the spot, the world moves one step down and left, and
        // the climber's four-picture animation (4 x 0.05 s) is followed by the jump's end.
        climber->runAction(JumpBy::create(0.2f, Vec2::ZERO, 176.f, 1));
        for (Node* s : steps) {
            s->runAction(MoveBy::create(0.2f, move));
        }
        climber->runAction(Sequence::create(DelayTime::create(4 * 0.05f), CallFunc::create([&] {
                                                endFrames.push_back(driver.director()->getTotalFrames());
                                                actionsLeftOnSteps = 0;
                                                for (Node* s : steps) {
                                                    stepsAtEnd.push_back(s->getPosition());
                                                    actionsLeftOnSteps += s->getNumberOfRunningActions();
                                                }
                                            }),
                                            nullptr));
    });
    driver.runScene(scene);

    driver.touchBegan(Vec2(10.f, 10.f));
    driver.step();
    driver.touchEnded(Vec2(10.f, 10.f));
    const std::uint64_t pressFrame = driver.director()->getTotalFrames();
    driver.step(12);
    EXPECT_TRUE(endFrames.empty());
    driver.step();
    ASSERT_EQ(endFrames, std::vector<std::uint64_t>{pressFrame + 12}) << "0.2 s after the press frame";
    EXPECT_EQ(actionsLeftOnSteps, 0u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec2 start(124.f * static_cast<float>(i), 88.f * static_cast<float>(i));
        EXPECT_EQ(stepsAtEnd[i], start + move) << "exactly on the target when the call-back looks";
    }
    EXPECT_EQ(climber->getPosition(), Vec2(100.f, 200.f)) << "a jump on the spot lands where it took off";
    EXPECT_EQ(climber->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameOrderTest, MovesStartedByASortHaveEndedWhenTheNextSwipeCanFirstBeJudged) {
    Scene* scene = Scene::create();
    RecorderNode* layer = makeNode("sorting");
    layer->setContentSize(Size(kWidth, kHeight));
    scene->addChild(layer);
    // A queue of three items; the front one flies into its box, the others move up one place.
    const std::array<Vec2, 3> places{Vec2(320.f, 192.f), Vec2(320.f, 300.f), Vec2(320.f, 400.f)};
    const Vec2 box(100.f, 150.f);
    std::vector<Node*> queue;
    for (const Vec2& p : places) {
        Node* item = Node::create();
        item->setPosition(p);
        layer->addChild(item, 1);
        queue.push_back(item);
    }

    int stage = 0;
    bool busy = false;
    int sortFrames = 0;
    std::vector<std::uint64_t> sortStarts;
    std::vector<std::vector<Vec2>> positionsAtStart;
    std::uint64_t removedFrame = 0;
    RefPtr<Node> front;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        if (!busy && touch->getLocation().x - touch->getStartLocation().x > 0.1f * kWidth) {
            stage = 1;
            busy = true;
        }
    };
    driver.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    layer->onUpdate = [&](RecorderNode*) {
        if (!busy) {
            return;
        }
        if (stage == 1) {
            sortStarts.push_back(driver.director()->getTotalFrames());
            std::vector<Vec2> before;
            for (Node* item : queue) {
                before.push_back(item->getPosition());
            }
            positionsAtStart.push_back(before);
            Vec2 target = box;
            for (std::size_t i = 0; i < queue.size(); ++i) {
                const Vec2 was = queue[i]->getPosition();
                if (i == 0) {
                    queue[i]->runAction(
                        Spawn::create(MoveTo::create(0.25f, target), ScaleTo::create(0.25f, 0.1f), nullptr));
                } else {
                    queue[i]->runAction(MoveTo::create(0.25f, target));
                }
                target = was;
            }
            stage = 2;
            sortFrames = 0;
            return;
        }
        if (++sortFrames == 15) {
            front = queue.front();
            front->removeFromParent();
            queue.erase(queue.begin());
            removedFrame = driver.director()->getTotalFrames();
            busy = false;
            stage = 0;
        }
    };
    layer->scheduleUpdate();
    driver.runScene(scene);

    driver.touchBegan(Vec2(300.f, 100.f));
    driver.step();
    driver.touchMoved(Vec2(400.f, 100.f));
    const std::uint64_t swipeFrame = driver.director()->getTotalFrames();
    driver.step();
    ASSERT_EQ(sortStarts, std::vector<std::uint64_t>{swipeFrame})
        << "judged and started in the frame of the move";
    driver.step(15);
    EXPECT_EQ(removedFrame, swipeFrame + 15);
    EXPECT_EQ(front->getParent(), nullptr);
    EXPECT_EQ(front->getNumberOfRunningActions(), 0u) << "removal with clean-up stops its flight";

    // The earliest next swipe: a new touch whose move reaches the frame right after the removal.
    driver.touchEnded(Vec2(400.f, 100.f));
    driver.touchBegan(Vec2(300.f, 100.f));
    driver.touchMoved(Vec2(400.f, 100.f));
    driver.step();
    ASSERT_EQ(sortStarts.size(), 2u);
    EXPECT_EQ(sortStarts[1], swipeFrame + 16);
    EXPECT_EQ(positionsAtStart[1], (std::vector<Vec2>{places[0], places[1]}))
        << "every item stands exactly on its new place when the next sort reads it";
}

} // namespace
} // namespace engine
