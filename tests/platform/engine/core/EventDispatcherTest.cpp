/*
 * Checks who hears an input event, in which order, and what stops it. Listeners are tied to a node
 * or to a fixed priority, the driver queues input, and the dispatcher hands it out when a frame
 * runs. A one-by-one listener claims a touch by returning true from its began handler and then
 * receives the rest of that touch; if it also swallows, listeners further down are left out. The
 * handlers write to a journal, whose exact content and order the tests compare.
 */
#include "engine/core/EventDispatcher.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// The listeners capture the fixture and write to its journal, so the journal is declared before
// the driver and outlives it.
class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        driver.runScene(scene);
    }

    // A full-window node under `parent` at z, with a one-by-one listener that notes each event
    // under `label` and claims the touch when `claims`.
    Node* addTouchNode(Node* parent, int z, const std::string& label, bool claims, bool swallows) {
        Node* node = Node::create();
        node->setContentSize(Size(640.f, 960.f));
        parent->addChild(node, z);
        addTouchListener(node, label, claims, swallows);
        return node;
    }

    // Labels and the claim answer are captured by value, so the listener does not depend on the
    // caller's strings. The value of claims becomes the began handler's return value, which
    // decides whether moved, ended and cancelled follow. Swallowing is set separately, so a test
    // can have a claim that still lets the touch through.
    EventListenerTouchOneByOne* addTouchListener(Node* node, const std::string& label, bool claims,
                                                 bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, label, claims](Touch*, Event*) {
            journal.push_back(label + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, label](Touch*, Event*) { journal.push_back(label + ":moved"); };
        listener->onTouchEnded = [this, label](Touch*, Event*) { journal.push_back(label + ":ended"); };
        listener->onTouchCancelled = [this, label](Touch*, Event*) {
            journal.push_back(label + ":cancelled");
        };
        // Tied to the node, the listener takes its turn from the node's place in the tree and is
        // heard only while the node is on screen and not paused.
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    EventDispatcher* dispatcher() const { return driver.director()->getEventDispatcher(); }

    Journal journal;
    testing::FrameDriver driver;
    Scene* scene = nullptr;
};

// Nobody claims, so the touch passes through the whole list and the journal shows the complete
// order. Drawing goes scene-back, its child, behind, container, front, front-later, and touches
// run through that backwards. Of two nodes with equal z, the one added later is drawn on top and
// served first.
TEST_F(EventDispatcherTest, TouchesGoInReverseDrawOrderWithNegativeZChildrenAfterTheirParent) {
    Node* container = addTouchNode(scene, 0, "container", false, false);
    addTouchNode(container, -1, "behind", false, false);
    addTouchNode(container, 1, "front", false, false);
    addTouchNode(container, 1, "front-later", false, false);
    Node* sibling = addTouchNode(scene, -1, "scene-back", false, false);
    addTouchNode(sibling, 2, "scene-back-child", false, false);
    driver.touchBegan(Vec2(10.f, 10.f));
    driver.step();
    EXPECT_EQ(journal, (Journal{"front-later:began", "front:began", "container:began", "behind:began",
                                "scene-back-child:began", "scene-back:began"}));
}

TEST_F(EventDispatcherTest, ClaimedTouchGetsItsMovesAndEndOnlyAtTheClaimingListeners) {
    addTouchNode(scene, 0, "below", true, false);
    addTouchNode(scene, 1, "above", false, false);
    // Two steps of dragging give two moves. "above" declined the beginning and hears nothing
    // further, although it lies on top.
    driver.drag(Vec2(10.f, 10.f), Vec2(50.f, 50.f), 2);
    EXPECT_EQ(journal, (Journal{"above:began", "below:began", "below:moved", "below:moved", "below:ended"}));
}

TEST_F(EventDispatcherTest, SwallowedTouchReachesNoListenerBelowAndNoAllAtOnceListener) {
    addTouchNode(scene, 0, "below", true, false);
    addTouchNode(scene, 1, "modal", true, true);
    // An all-at-once listener receives only touches that were not swallowed, so it is the witness
    // for what got through.
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { journal.push_back("all:began"); };
    all->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { journal.push_back("all:ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    driver.tap(Vec2(10.f, 10.f));
    EXPECT_EQ(journal, (Journal{"modal:began", "modal:ended"}));

    // Without the modal claim, the touch goes on down and reaches the all-at-once listener.
    journal.clear();
    // The last child is the modal node, the one with the highest z. What remains is "below", which
    // claims without swallowing, so its claim does not hide the touch from the other kind of
    // listener.
    scene->getChildren().back()->removeFromParent();
    driver.tap(Vec2(10.f, 10.f));
    EXPECT_EQ(journal, (Journal{"below:began", "all:began", "below:ended", "all:ended"}));
}

TEST_F(EventDispatcherTest, EachFingerIsClaimedOnItsOwn) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> began;
    std::vector<int> ended;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // Claims only the second finger.
    l->onTouchBegan = [&began](Touch* t, Event*) {
        began.push_back(t->getId());
        return t->getId() == 2;
    };
    l->onTouchEnded = [&ended](Touch* t, Event*) { ended.push_back(t->getId()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    std::vector<std::size_t> allSizes;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&allSizes](const std::vector<Touch*>& t, Event*) { allSizes.push_back(t.size()); };
    all->onTouchesEnded = [&allSizes](const std::vector<Touch*>& t, Event*) { allSizes.push_back(t.size()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    // Both fingers go into one event. Finger 1 is declined and passes on, finger 2 is claimed and
    // swallowed, so the all-at-once listener gets a list of 1 instead of 2 at the beginning and
    // again at the end.
    driver.director()->queueTouches(EventTouch::EventCode::BEGAN, {{1, Vec2(1.f, 1.f)}, {2, Vec2(2.f, 2.f)}});
    driver.step();
    driver.director()->queueTouches(EventTouch::EventCode::ENDED, {{1, Vec2(1.f, 1.f)}, {2, Vec2(2.f, 2.f)}});
    driver.step();
    EXPECT_EQ(began, (std::vector<int>{1, 2}));
    EXPECT_EQ(ended, (std::vector<int>{2}));
    EXPECT_EQ(allSizes, (std::vector<std::size_t>{1, 1})) << "only the unswallowed finger";
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfMidTouchHearsNothingMore) {
    EventListenerTouchOneByOne* self = nullptr;
    Node* node = Node::create();
    scene->addChild(node, 1);
    self = EventListenerTouchOneByOne::create();
    self->onTouchBegan = [this, &self](Touch*, Event*) {
        journal.push_back("self:began");
        // The listener leaves the dispatcher from within its own handler and still returns true.
        // The claim is worth nothing by then: the end of the touch does not come back to it, while
        // the node below claims the touch normally.
        dispatcher()->removeEventListener(self);
        return true;
    };
    self->onTouchEnded = [this](Touch*, Event*) { journal.push_back("self:ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(self, node);
    addTouchNode(scene, 0, "below", true, false);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(journal, (Journal{"self:began", "below:began", "below:ended"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesComeBeforeAndAfterTheSceneGraph) {
    addTouchNode(scene, 0, "graph", false, false);
    // Adds a listener that declines, so the touch goes on and the order of the whole list becomes
    // visible.
    auto fixed = [this](const std::string& label, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, label](Touch*, Event*) {
            journal.push_back(label);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Added out of order on purpose. Lower numbers come first, negative ones before the scene
    // graph and positive ones after it: -10, -5, graph, 1, 5.
    fixed("late", 5);
    fixed("early", -5);
    fixed("earliest", -10);
    fixed("later", 1);
    driver.touchBegan(Vec2(1.f, 1.f));
    driver.step();
    EXPECT_EQ(journal, (Journal{"earliest", "early", "graph:began", "later", "late"}));
}

// "first" declines, "second" claims and swallows, and "third" is therefore left out even though it
// sits on the same node.
TEST_F(EventDispatcherTest, SeveralListenersOfOneNodeAreServedInTheOrderTheyWereAdded) {
    Node* node = addTouchNode(scene, 0, "first", false, false);
    addTouchListener(node, "second", true, true);
    addTouchListener(node, "third", false, false);
    driver.touchBegan(Vec2(1.f, 1.f));
    driver.step();
    EXPECT_EQ(journal, (Journal{"first:began", "second:began"}));
}

TEST_F(EventDispatcherTest, ListenersOfPausedOrOffScreenNodesGetNothing) {
    // Lies on top and would swallow the touch, so "live" can hear it only if the paused node is
    // passed over.
    Node* paused = addTouchNode(scene, 1, "paused", true, true);
    paused->pause();
    // Has no parent and so is not on screen; the reference keeps it alive. Its listener is
    // registered but stays silent.
    RefPtr<Node> away(Node::create());
    addTouchListener(away.get(), "away", true, true);
    addTouchNode(scene, 0, "live", false, false);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(journal, (Journal{"live:began"}));
    paused->resume();
    journal.clear();
    driver.tap(Vec2(1.f, 1.f));
    // Once resumed, the top node swallows again and "live" hears nothing.
    EXPECT_EQ(journal, (Journal{"paused:began", "paused:ended"}));
}

TEST_F(EventDispatcherTest, PausedNodeHearsNoKeysNoTiltAndNothingMoreOfATouchItClaimed) {
    Node* node = addTouchNode(scene, 0, "node", true, true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode, Event*) { journal.push_back("node:key"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([this](Acceleration*, Event*) { journal.push_back("node:tilt"); }),
        node);
    // The accelerometer is off by default. Without this line the missing tilt would say nothing
    // about the pause.
    Device::setAccelerometerEnabled(true);

    driver.touchBegan(Vec2(1.f, 1.f));
    driver.step();
    node->pause(); // as a pause screen pauses the game under it
    // The rest of the claimed touch arrives during the pause. It is not delivered, and it is not
    // saved up for the time after the resume either.
    driver.touchMoved(Vec2(2.f, 2.f));
    driver.touchEnded(Vec2(2.f, 2.f));
    driver.pressKey(EventKeyboard::KeyCode::KEY_BACK);
    driver.accelerate(0.5, 0.0, -1.0);
    driver.step();
    EXPECT_EQ(journal, (Journal{"node:began"}));

    node->resume();
    journal.clear();
    driver.touchMoved(Vec2(3.f, 3.f)); // the touch ended while paused: its claim is gone
    driver.pressKey(EventKeyboard::KeyCode::KEY_BACK);
    driver.accelerate(0.5, 0.0, -1.0);
    driver.tap(Vec2(1.f, 1.f));
    // The move is missing because its touch is over, whereas the key, the tilt and the new tap
    // arrive in the order they were sent.
    EXPECT_EQ(journal, (Journal{"node:key", "node:tilt", "node:began", "node:ended"}));
}

TEST_F(EventDispatcherTest, FingerThatBeginsAgainWithoutEndingIsClaimedAfresh) {
    // The host lost the end of a touch (the finger left the window): the same finger begins again.
    bool claimNext = true;
    Node* node = Node::create();
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, &claimNext](Touch*, Event*) {
        journal.push_back("began");
        return claimNext;
    };
    l->onTouchMoved = [this](Touch*, Event*) { journal.push_back("moved"); };
    l->onTouchEnded = [this](Touch*, Event*) { journal.push_back("ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    driver.touchBegan(Vec2(1.f, 1.f));
    driver.step();
    // From here on the listener declines. The second beginning therefore has to replace the first
    // claim; if the old one survived, the move and the end would still reach the listener and add
    // two entries.
    claimNext = false;
    driver.touchBegan(Vec2(5.f, 5.f));
    driver.touchMoved(Vec2(6.f, 6.f));
    driver.touchEnded(Vec2(6.f, 6.f));
    driver.step();
    EXPECT_EQ(journal, (Journal{"began", "began"})) << "the declined new touch is not the old claim's";
}

TEST_F(EventDispatcherTest, RemovingAListenerOrItsNodeDuringDispatchIsSafe) {
    Node* lower = addTouchNode(scene, 0, "lower", false, false);
    Node* upper = Node::create();
    scene->addChild(upper, 1);
    auto* l = EventListenerTouchOneByOne::create();
    // Removes the node that is next in line and then the listener's own node while the touch is
    // being handed out. "lower" must be skipped although it was due in this same round, and the
    // claim returned afterwards must not bring the end of the touch.
    l->onTouchBegan = [this, lower, upper](Touch*, Event*) {
        journal.push_back("upper:began");
        lower->removeFromParent();
        upper->removeFromParent();
        return true;
    };
    l->onTouchEnded = [this](Touch*, Event*) { journal.push_back("upper:ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, upper);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(journal, (Journal{"upper:began"})) << "removed nodes hear nothing more";
    // Gives the dispatcher frames in which to finish dropping the removed nodes' listeners before
    // they are counted.
    driver.step(2);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u) << "their listeners went with them";
}

TEST_F(EventDispatcherTest, NotificationNodeIsServedBeforeTheRunningScene) {
    // Claims and swallows, so if the scene were served first the dialog would hear nothing.
    Node* top = addTouchNode(scene, 100, "scene-top", true, true);
    top->setGlobalZOrder(1000.f); // global z orders within a tree, not above the notification node
    Node* notification = Node::create();
    driver.director()->setNotificationNode(notification);
    Node* root = Node::create();
    // Without this call the root would not count as being on screen, and the dialog's listener
    // below it would stay silent.
    root->onEnter(); // the notification node does not enter what is added to it
    notification->addChild(root);
    addTouchNode(root, 0, "dialog", true, true);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(journal, (Journal{"dialog:began", "dialog:ended"}));
}

TEST_F(EventDispatcherTest, GlobalZOrderLiftsANodeAboveTheTreeOrder) {
    Node* low = addTouchNode(scene, 0, "low", false, false);
    addTouchNode(scene, 1, "high", false, false);
    // The lower local z would place this node second. Global z is compared first and 1 beats the
    // default 0, in touch order just as in drawing.
    low->setGlobalZOrder(1.f);
    driver.touchBegan(Vec2(1.f, 1.f));
    driver.step();
    EXPECT_EQ(journal, (Journal{"low:began", "high:began"}));
}

TEST_F(EventDispatcherTest, TouchLocationIsInDesignPointsWithYUp) {
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&seen](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    // Records the change since the touch's previous position rather than the position: (110, 230)
    // less (100, 200) gives (10, 30).
    l->onTouchMoved = [&seen](Touch* t, Event*) { seen.push_back(t->getDelta()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    driver.touchBegan(Vec2(100.f, 200.f));
    driver.step();
    driver.touchMoved(Vec2(110.f, 230.f));
    driver.step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Vec2(100.f, 200.f));
    EXPECT_EQ(seen[1], Vec2(10.f, 30.f));
}

// A layer built like the game's screens: key pad on, back key (code 6) handled.
class BackKeyLayer : public Layer {
public:
    static BackKeyLayer* create() { return createWithInit<BackKeyLayer>(); }
    // The key pad is switched on only after the base class has been set up, and a failed base init
    // is passed on to the caller.
    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        setKeypadEnabled(true);
        return true;
    }
    void onKeyPressed(EventKeyboard::KeyCode code, Event*) override {
        pressed.push_back(static_cast<int>(code));
    }
    void onKeyReleased(EventKeyboard::KeyCode code, Event*) override {
        released.push_back(static_cast<int>(code));
    }
    std::vector<int> pressed;
    std::vector<int> released;
};

TEST_F(EventDispatcherTest, KeyPadRoutesKeyPressesToTheLayerAndTheBackKeyIsCode6) {
    BackKeyLayer* layer = BackKeyLayer::create();
    scene->addChild(layer);
    driver.pressBack();
    driver.pressKey(EventKeyboard::KeyCode::KEY_MENU);
    driver.step();
    // pressBack sends a press and a release, pressKey only a press, which is why the released list
    // holds just the back key.
    EXPECT_EQ(layer->pressed, (std::vector<int>{6, static_cast<int>(EventKeyboard::KeyCode::KEY_MENU)}));
    EXPECT_EQ(layer->released, (std::vector<int>{6}));
    layer->setKeypadEnabled(false);
    driver.pressBack();
    EXPECT_EQ(layer->pressed.size(), 2u);
}

// A layer using the layer's own touch switch, in either mode.
class TouchLayer : public Layer {
public:
    static TouchLayer* create() { return createWithInit<TouchLayer>(); }
    // Claims the touch, so the end is delivered too when the layer works one by one.
    bool onTouchBegan(Touch*, Event*) override {
        seen.emplace_back("began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { seen.emplace_back("ended"); }
    // Notes the number of touches, which tells this handler's entry apart from the one-by-one
    // entries. The matching ended handler is not overridden, so an all-at-once tap leaves a single
    // entry.
    void onTouchesBegan(const std::vector<Touch*>& touches, Event*) override {
        seen.push_back("touches began " + std::to_string(touches.size()));
    }
    Journal seen;
};

TEST_F(EventDispatcherTest, LayerTouchSwitchRoutesTouchesToItsHandlersInTheChosenMode) {
    TouchLayer* layer = TouchLayer::create();
    scene->addChild(layer);
    // Lies under the layer and claims what reaches it, so its journal shows whether the layer let
    // the touch through.
    addTouchNode(scene, -1, "below", true, false);
    layer->setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    layer->setTouchEnabled(true);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(layer->seen, (Journal{"began", "ended"}));
    EXPECT_TRUE(journal.empty()) << "the layer swallows by default";

    layer->seen.clear();
    // The mode is changed while touch is switched on, so the layer has to exchange its listener
    // for one of the other kind. The later count of 1 shows that the old one did not stay behind.
    layer->setTouchMode(Touch::DispatchMode::ALL_AT_ONCE);
    driver.tap(Vec2(1.f, 1.f));
    EXPECT_EQ(layer->seen, (Journal{"touches began 1"})) << "one-by-one listeners come first";
    // In this mode the layer no longer swallows, so the node beneath claims the touch.
    EXPECT_EQ(journal, (Journal{"below:began", "below:ended"}));
    EXPECT_EQ(dispatcher()->getListenersForTarget(layer).size(), 1u);
    layer->setTouchEnabled(false);
    EXPECT_TRUE(dispatcher()->getListenersForTarget(layer).empty());
}

TEST_F(EventDispatcherTest, AccelerometerReadingsArriveInGOnlyWhileTheDeviceIsOn) {
    std::vector<Acceleration> readings;
    auto* l =
        EventListenerAcceleration::create([&readings](Acceleration* a, Event*) { readings.push_back(*a); });
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // Sent while the device is off: the reading is dropped, and it does not turn up later when the
    // device is switched on.
    driver.accelerate(0.f, 0.f, -1.f);
    driver.step();
    EXPECT_TRUE(readings.empty()) << "the accelerometer is off by default";
    Device::setAccelerometerEnabled(true);
    Device::setAccelerometerInterval(1.f / 60.f);
    driver.accelerate(-0.4, 0.1, -0.9);
    driver.step();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_DOUBLE_EQ(readings[0].x, -0.4);
    EXPECT_DOUBLE_EQ(readings[0].z, -0.9);
    // A device that sends nothing: frames go by without a reading.
    driver.step(180);
    EXPECT_EQ(readings.size(), 1u);
}

TEST_F(EventDispatcherTest, CustomEventsReachListenersOfTheirNameWithTheirData) {
    int received = 0;
    void* data = nullptr;
    // Custom events are matched by name and delivered within the dispatch call, so the results can
    // be checked without running a frame.
    dispatcher()->addCustomEventListener("coins", [&](EventCustom* e) {
        ++received;
        data = e->getUserData();
    });
    // Adds 100 so that a delivery to the wrong name would show clearly in the count.
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { received += 100; });
    int payload = 5;
    dispatcher()->dispatchCustomEvent("coins", &payload);
    EXPECT_EQ(received, 1);
    // The data pointer is passed through as it is; the payload belongs to the sender and need only
    // last for the dispatch call.
    EXPECT_EQ(data, &payload);
    dispatcher()->removeCustomEventListeners("coins");
    dispatcher()->dispatchCustomEvent("coins");
    EXPECT_EQ(received, 1);
}

TEST_F(EventDispatcherTest, ListenerCannotBeRegisteredTwice) {
    auto* l = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // The second registration uses the other kind of priority and is refused all the same: a
    // listener has one place in the dispatcher. The first registration stays, and the refusal is
    // logged.
    dispatcher()->addEventListenerWithFixedPriority(l, 3);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_TRUE(driver.logContains("already registered"));
}

} // namespace
} // namespace engine
