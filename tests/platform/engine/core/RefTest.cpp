/*
 * Checks who owns a reference-counted object and when it dies: through the autorelease pool,
 * RefPtr handles, createWithInit and the containers. The helper classes add to a counter held by
 * the test when they are destroyed, so a deletion can be seen without touching the dead object.
 * Where the pool is involved, a frame stepped by the driver is what drains it.
 */
#include "engine/core/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/RefContainers.h"
#include "engine/core/Vector.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The counter is written from the destructor, so it must outlive the object; the tests declare it
// before the handles and containers that hold these objects.
class Counted : public Ref {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Sends createWithInit down its failure path.
class FailingNode : public Node {
public:
    bool init() override { return false; }
};

// Counts its destructions in the counter its initialiser is given; initialising fails on request.
class Initialised : public Ref {
public:
    ~Initialised() override { ++*destroyed_; }
    bool init(int* destroyed, bool succeed) {
        // Stored even when the call is going to fail, because a failed object is destroyed too and
        // its destructor writes through this pointer.
        destroyed_ = destroyed;
        return succeed;
    }

private:
    int* destroyed_ = nullptr;
};

TEST(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    testing::FrameDriver driver;
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    // Hands the reference that came with new to the pool, so no release() may follow.
    object->autorelease();
    EXPECT_EQ(destroyed, 0);
    driver.step();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RetainedObjectSurvivesTheDrainAndDiesOnLastRelease) {
    testing::FrameDriver driver;
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    object->autorelease();
    {
        // The count goes from 1 to 2 here, back to 1 when the step drains the pool, to 2 again
        // with the copy, and to 0 when both handles leave the block.
        RefPtr<Counted> handle(object);
        driver.step();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(object->getReferenceCount(), 1u);
        RefPtr<Counted> copy = handle;
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, CreateReturnsNullWhenInitialisationFails) {
    testing::FrameDriver driver;
    EXPECT_EQ(createWithInit<FailingNode>(), nullptr);
    Node* node = Node::create();
    ASSERT_NE(node, nullptr);
    // A created object belongs to the pool, so a caller who needs it beyond the frame must retain
    // it or add it to something that does.
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(node));
}

TEST(RefTest, CreateWithInitPassesArgumentsToInitOrRunsTheGivenInitialiserAndDestroysFailures) {
    testing::FrameDriver driver;
    int destroyed = 0;
    Initialised* byArguments = createWithInit<Initialised>(&destroyed, true);
    Initialised* byInitialiser =
        createWithInit<Initialised>([&](Initialised& object) { return object.init(&destroyed, true); });
    ASSERT_NE(byArguments, nullptr);
    ASSERT_NE(byInitialiser, nullptr);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(byArguments));
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(byInitialiser));
    EXPECT_EQ(createWithInit<Initialised>(&destroyed, false), nullptr);
    EXPECT_EQ(
        createWithInit<Initialised>([&](Initialised& object) { return object.init(&destroyed, false); }),
        nullptr);
    // The two failures are destroyed at once, without a frame. The two successes wait in the pool
    // for the step below, which brings the count to 4.
    EXPECT_EQ(destroyed, 2);
    driver.step();
    EXPECT_EQ(destroyed, 4);
}

TEST(RefTest, VectorEraseIfKeepsTheOrderOfTheRestAndReleasesOnlyTheRemoved) {
    int destroyed = 0;
    std::vector<Counted*> made;
    Vector<Counted*> vector;
    for (int i = 0; i < 5; ++i) {
        made.push_back(new Counted(&destroyed));
        vector.pushBack(made.back());
        // Gives up the reference from new, leaving the vector as the sole owner.
        made.back()->release();
    }
    // From here on made holds pointers to dead objects at 1 and 3; it may be used for comparing
    // addresses but not for reaching the objects.
    vector.eraseIf([&](Counted* c) { return c == made[1] || c == made[3]; });
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(vector.raw(), (std::vector<Counted*>{made[0], made[2], made[4]}));
    vector.eraseIf([](Counted*) { return false; });
    EXPECT_EQ(vector.size(), 3u);
    vector.clear();
    EXPECT_EQ(destroyed, 5);
}

TEST(RefTest, ArrayRetainsItsObjectsUntilRemovedOrDestroyed) {
    testing::FrameDriver driver;
    int destroyed = 0;
    // The handle carries the array itself past the step, which would otherwise drain it together
    // with its objects.
    RefPtr<Array> array(Array::create());
    for (int i = 0; i < 3; ++i) {
        auto* object = new Counted(&destroyed);
        array->addObject(object);
        object->release();
    }
    driver.step();
    EXPECT_EQ(destroyed, 0);
    array->removeObjectAtIndex(1);
    EXPECT_EQ(destroyed, 1);
    // Two objects are left, so index 5 is out of range: the result is null and the log gets a
    // message.
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
    EXPECT_TRUE(driver.logContains("objectAtIndex 5"));
    // Drops the last reference to the array, which releases the two remaining objects: 1 + 2 = 3.
    array = nullptr;
    EXPECT_EQ(destroyed, 3);
}

TEST(RefTest, DictionaryReleasesAReplacedObject) {
    testing::FrameDriver driver;
    int destroyed = 0;
    RefPtr<Dictionary> map(Dictionary::create());
    auto* first = new Counted(&destroyed);
    map->setObject(first, "0");
    first->release();
    auto* second = new Counted(&destroyed);
    map->setObject(second, "0");
    second->release();
    // The replaced object dies inside setObject, without waiting for a frame.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(map->objectForKey("0"), second);
    EXPECT_EQ(map->objectForKey("1"), nullptr);
}

TEST(RefTest, FormattedStringStaysValidUntilTheEndOfTheFrame) {
    testing::FrameDriver driver;
    // The pointer leads into an autoreleased String, so it must not be kept after the next drain;
    // copy the text if it is needed longer.
    const char* path = String::createWithFormat("MiniGames/UICommon/%s", "gamebg.png")->getCString();
    EXPECT_STREQ(path, "MiniGames/UICommon/gamebg.png");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and %d
    // needs an argument of exactly that type.
    EXPECT_EQ(String::createWithFormat("%d", -2147483647 - 1)->getString(), "-2147483648");
    EXPECT_EQ(String::create("42 coins")->intValue(), 42);
}

} // namespace
} // namespace engine
