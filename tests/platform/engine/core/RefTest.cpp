#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Counted : public Ref {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

class FailingNode : public Node {
public:
    bool init() override { return false; }
};

TEST(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    testing::FrameDriver driver;
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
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
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(node));
}

} // namespace
} // namespace engine
