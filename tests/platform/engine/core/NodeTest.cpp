/*
 * Checks scene graph nodes with a real director behind them: child order, coordinate transforms,
 * opacity, enter and exit, and what becomes of actions, timers and listeners when a node is
 * paused, removed or moved. The tests build small trees from autoreleased nodes and, where they
 * need a running scene, hand the tree to the fixture's driver, which also advances the frames.
 * Results are read from the nodes themselves or from the journal that recorder nodes write. A test
 * that steps frames after removing a node holds that node in a RefPtr, because the parent no
 * longer keeps it alive.
 */
#include "EngineTestSupport.h"
#include "Recorder.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {

namespace {

using test::Journal;
using test::RecorderNode;

constexpr float kTolerance = 1e-3f;

// Compares the axes separately, so a failure shows which one is off. The tolerance is there
// because scaled and rotated floats need not land exactly on the expected whole numbers.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

class NodeTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so swapping these two would let
    // exiting recorder nodes push into a vector that is already gone.
    Journal journal; // outlives the driver, whose reset makes the nodes exit
    testing::FrameDriver driver;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndReorderingMovesToTheEndOfTheZ) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    // The z values arrive as 1, -1, 1, 0. Sorted they give b (-1), d (0), then a and c, which tie
    // at 1 and stay in order of arrival.
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    std::vector<Node*> order(parent->getChildren().begin(), parent->getChildren().end());
    EXPECT_EQ(order, (std::vector<Node*>{b, d, a, c}));

    a->setLocalZOrder(1); // unchanged z: nothing moves
    order.assign(parent->getChildren().begin(), parent->getChildren().end());
    EXPECT_EQ(order, (std::vector<Node*>{b, d, a, c}));

    parent->reorderChild(a, 1); // same z, but a becomes the latest arrival
    order.assign(parent->getChildren().begin(), parent->getChildren().end());
    EXPECT_EQ(order, (std::vector<Node*>{b, d, c, a}));

    // 5 lies above the highest other z, 1, so b goes from first to last.
    b->setLocalZOrder(5);
    EXPECT_EQ(parent->getChildren().back(), b);
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The refused call changes neither parent and shows up only in the log, so a node has to leave
    // its old parent before it is added to a new one.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_TRUE(driver.logContains("already has a parent"));
}

// The expected points follow from taking the local point relative to the anchor, scaling, rotating
// and adding the position. For the clockwise case, (100, 25) is (50, 0) from the centre, turns
// into (0, -50) and lands on (200, 250). For the mirrored case the same offset becomes (-50, 0),
// giving (150, 300).
TEST_F(NodeTest, TransformAppliesAnchorScaleMirrorAndClockwiseRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Vec2 local, expectedWorld;
    };
    // Node of size 100 x 50 at (200, 300).
    const std::array<Case, 6> cases{{
        {"bottom-left anchor", {0.f, 0.f}, false, 1.f, 1.f, 0.f, {10.f, 5.f}, {210.f, 305.f}},
        {"centre anchor", {0.5f, 0.5f}, false, 1.f, 1.f, 0.f, {50.f, 25.f}, {200.f, 300.f}},
        {"anchor ignored for position", {0.5f, 0.5f}, true, 1.f, 1.f, 0.f, {0.f, 0.f}, {200.f, 300.f}},
        {"scale 2 about the centre", {0.5f, 0.5f}, false, 2.f, 2.f, 0.f, {100.f, 50.f}, {300.f, 350.f}},
        {"mirrored x", {0.5f, 0.5f}, false, -1.f, 1.f, 0.f, {100.f, 25.f}, {150.f, 300.f}},
        {"90 degrees clockwise", {0.5f, 0.5f}, false, 1.f, 1.f, 90.f, {100.f, 25.f}, {200.f, 250.f}},
    }};
    for (const Case& c : cases) {
        // The checks sit on the same lines for all six cases, so a failure needs the case's name
        // to be told apart.
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100.f, 50.f));
        node->setPosition(200.f, 300.f);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->convertToWorldSpace(c.local), c.expectedWorld);
        // The way back is checked from the expected point, not from the computed one, so an error
        // that cancels out over a round trip would still be caught.
        expectNear(node->convertToNodeSpace(c.expectedWorld), c.local);
    }
}

TEST_F(NodeTest, WorldConversionGoesThroughEveryAncestor) {
    Node* outer = Node::create();
    outer->setPosition(100.f, 100.f);
    outer->setScale(2.f);
    Node* inner = Node::create();
    inner->setPosition(10.f, 0.f);
    outer->addChild(inner);
    // The inner position is scaled along with the point: (5, 5) + (10, 0) = (15, 5), times 2 is
    // (30, 10), plus (100, 100) is (130, 110).
    expectNear(inner->convertToWorldSpace(Vec2(5.f, 5.f)), Vec2(130.f, 110.f));
    expectNear(inner->convertToNodeSpace(Vec2(130.f, 110.f)), Vec2(5.f, 5.f));
}

TEST_F(NodeTest, OpacityReachesTheSubtreeOnlyBelowNodesThatCascadeIt) {
    // holder (cascading) > plain > leaf: a fade of the holder reaches every level below it,
    // while a node without the cascade keeps its opacity to itself.
    Node* holder = Node::create();
    Node* plain = Node::create();
    Node* leaf = Node::create();
    holder->addChild(plain);
    plain->addChild(leaf);
    holder->setOpacity(128);
    plain->setOpacity(255);
    leaf->setOpacity(200);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200) << "off by default";

    // Switching the cascade on takes effect at once, without a frame. The leaf is reached through
    // plain although plain does not cascade yet: 200 x 128 / 255 is 100.4, so 100.
    holder->setCascadeOpacityEnabled(true);
    EXPECT_EQ(plain->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100) << "200 x 128 / 255, rounded";
    EXPECT_EQ(holder->getDisplayedOpacity(), 128) << "its own value is not scaled by itself";
    EXPECT_EQ(leaf->getOpacity(), 200) << "the child's own value stays";

    plain->setCascadeOpacityEnabled(true);
    plain->setOpacity(0);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 0);

    // The action is added while the holder is on no scene and gets its time after runScene; 0.6 s
    // then covers the whole 0.5 s fade.
    holder->runAction(FadeTo::create(0.5f, 0));
    // Back to full opacity, so that a leaf at 0 can come only from the holder's fade.
    plain->setOpacity(255);
    Scene* scene = Scene::create();
    scene->addChild(holder);
    driver.runScene(scene);
    driver.stepSeconds(0.6f);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 0) << "a fade of the holder fades the leaf";
    holder->removeFromParent();
    // plain still cascades after this, but at 255, which leaves the leaf's 200 unchanged.
    plain->removeFromParent();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200) << "a removed subtree is no longer scaled";
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInTheParentsSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100.f, 50.f));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200.f, 300.f);
    node->setRotation(90.f);
    // A quarter turn swaps the sides, so the box is 50 wide and 100 high around (200, 300). Its
    // origin is therefore (200 - 25, 300 - 50) = (175, 250).
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 175.f, kTolerance);
    EXPECT_NEAR(box.origin.y, 250.f, kTolerance);
    EXPECT_NEAR(box.size.width, 50.f, kTolerance);
    EXPECT_NEAR(box.size.height, 100.f, kTolerance);
}

TEST_F(NodeTest, EnterRunsParentFirstAndExitRunsChildrenFirst) {
    Scene* scene = Scene::create();
    RecorderNode* parent = RecorderNode::create(&journal, "parent");
    parent->addChild(RecorderNode::create(&journal, "child"));
    scene->addChild(parent);
    driver.runScene(scene);
    // Replacing the scene with an empty one is what makes the first tree exit; the empty scene
    // adds nothing to the journal.
    driver.runScene(Scene::create());
    EXPECT_EQ(journal, (Journal{"parent:enter", "child:enter", "child:exit", "parent:exit"}));
}

TEST_F(NodeTest, AddingToARunningNodeEntersTheChildAtOnce) {
    Scene* scene = Scene::create();
    // The scene has to run before the node is added, otherwise the enter entry would come from
    // runScene and prove nothing about addChild. No frame is stepped afterwards either.
    driver.runScene(scene);
    RecorderNode* node = RecorderNode::create(&journal, "late");
    scene->addChild(node);
    EXPECT_TRUE(node->isRunning());
    EXPECT_EQ(journal, (Journal{"late:enter"}));
}

TEST_F(NodeTest, CleanupStopsActionsAndTimersOfTheWholeSubtreeButKeepsListeners) {
    Scene* scene = Scene::create();
    RecorderNode* parent = RecorderNode::create(&journal, "parent");
    RecorderNode* child = RecorderNode::create(&journal, "child");
    parent->addChild(child);
    scene->addChild(parent);
    driver.runScene(scene);
    child->schedule(&RecorderNode::tick, 0.f);
    child->runAction(MoveBy::create(1.f, Vec2(100.f, 0.f)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    child->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, child);

    // Keeps the parent, and through it the child, alive for the checks after the removal.
    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled(&RecorderNode::tick));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    // Cleanup leaves the listener registered; it goes when its node is destroyed, as
    // ListenersAreDroppedWhenTheirNodeDies shows.
    EXPECT_EQ(child->getEventDispatcher()->getListenersForTarget(child).size(), 1u);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForTheNextScene) {
    Scene* first = Scene::create();
    Node* node = Node::create();
    first->addChild(node);
    driver.runScene(first);
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    driver.step(10);
    // Ten frames are about a sixth of the one-second move, so there is plenty of it left to resume
    // later.
    const float x = node->getPositionX();

    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(false);
    driver.step(10);
    // Exact comparison is right here: a waiting action must not write the position at all.
    EXPECT_EQ(node->getPositionX(), x) << "actions wait while the node is off the screen";

    Scene* second = Scene::create();
    second->addChild(node);
    driver.runScene(second);
    driver.step(5);
    EXPECT_GT(node->getPositionX(), x);
}

TEST_F(NodeTest, NodeMovedToAnotherSceneKeepsItsListeners) {
    Scene* first = Scene::create();
    Node* node = Node::create();
    node->setContentSize(Size(640.f, 960.f));
    first->addChild(node);
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&touches](Touch*, Event*) {
        ++touches;
        return true;
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    driver.runScene(first);
    driver.tap(Vec2(10.f, 10.f));
    EXPECT_EQ(touches, 1);

    // The display scene takes over nodes of the make scene this way.
    RefPtr<Node> keep(node);
    node->removeFromParent();
    driver.tap(Vec2(10.f, 10.f));
    EXPECT_EQ(touches, 1) << "a node off the screen hears nothing";
    // The listener is not registered again for the second scene, so the second touch proves that
    // the first registration survived the removal.
    Scene* second = Scene::create();
    second->addChild(node);
    driver.runScene(second);
    driver.tap(Vec2(10.f, 10.f));
    EXPECT_EQ(touches, 2);
}

TEST_F(NodeTest, ListenersAreDroppedWhenTheirNodeDies) {
    EventDispatcher* dispatcher = driver.director()->getEventDispatcher();
    {
        RefPtr<Node> node(Node::create());
        dispatcher->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), node.get());
        EXPECT_EQ(dispatcher->getListenerCount(), 1u);
        // The step drains the autorelease pool, which leaves the RefPtr as the last owner. Without
        // it the node would outlive the block and the count would still be 1.
        driver.step();
    }
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(NodeTest, PauseStopsActionsTimersAndUpdateUntilResume) {
    Scene* scene = Scene::create();
    RecorderNode* node = RecorderNode::create(&journal, "n");
    scene->addChild(node);
    driver.runScene(scene);
    node->scheduleUpdate();
    node->schedule(&RecorderNode::tick, 0.f);
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    // Lets the move get under way, so that the pause interrupts a running action.
    driver.step(3);
    node->pause();
    journal.clear();
    const float x = node->getPositionX();
    driver.step(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(node->getPositionX(), x);
    node->resume();
    driver.step();
    // One entry of each kind after one frame: the five paused frames are not made up for on
    // resume.
    EXPECT_EQ(journal, (Journal{"n:update", "n:tick"}));
    EXPECT_GT(node->getPositionX(), x);
}

TEST_F(NodeTest, NodeRemovingItselfInItsUpdateLivesUntilTheCallReturns) {
    Scene* scene = Scene::create();
    RecorderNode* node = RecorderNode::create(&journal, "self");
    bool destroyed = false;
    // The destructor writes through this pointer, so the flag has to live longer than the node.
    node->watchDestruction(&destroyed);
    bool aliveAfterRemoval = false;
    node->onUpdate = [&](RecorderNode* self) {
        self->removeFromParent();
        // Read inside the callback because the node is gone once the step returns; afterwards only
        // the flags and the journal may be looked at.
        aliveAfterRemoval = !destroyed && self->getParent() == nullptr;
        // Uses the node's name and journal pointer after the removal, which works only while the
        // object still exists.
        self->note("still here");
    };
    scene->addChild(node);
    driver.runScene(scene);
    node->scheduleUpdate();
    driver.step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(destroyed) << "released at the end of the frame";
    EXPECT_EQ(journal.back(), "self:still here");
}

} // namespace
} // namespace engine
