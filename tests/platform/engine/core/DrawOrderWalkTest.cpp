/*
 * Checks the order in which the draw walk visits a tree and the later sort by global z. A subclass
 * logs the walk's three hooks as text, so nesting and order show in one string.
 */
#include "engine/core/DrawOrderWalk.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Names in walk order, then sorted by global z; names starting with "skip" are not entered.
class NameWalk : public DrawOrderWalk {
public:
    std::vector<Node*> taken;
    std::string events;

private:
    // rfind with position 0 matches only at the start of the name. Returning false drops the node
    // and its subtree, with neither take nor leave called.
    bool enter(Node* node) override {
        if (node->getName().rfind("skip", 0) == 0) {
            return false;
        }
        events += "<" + node->getName();
        return true;
    }
    void take(Node* node) override {
        taken.push_back(node);
        events += " " + node->getName();
    }
    void leave(Node* node) override { events += " " + node->getName() + ">"; }
};

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST(DrawOrderWalkTest, NegativeZChildrenComeFirstSkippedSubtreesVanishAndGlobalZSortsStably) {
    testing::FrameDriver driver;
    RefPtr<Node> root(named("root"));
    Node* below = named("below");
    Node* above = named("above");
    Node* skipped = named("skip");
    root->addChild(above, 1);
    root->addChild(below, -1);
    root->addChild(skipped, 2);
    skipped->addChild(named("hidden child"));
    above->addChild(named("inner"), -5);
    below->setGlobalZOrder(3.f);
    NameWalk walk;
    walk.walk(root.get());
    // Children with negative z are walked between their parent's enter and take, the others after
    // the take; hence "inner" precedes "above".
    EXPECT_EQ(walk.events, "<root<below below below> root<above<inner inner inner> above above> root>");
    // Only "below" has a global z, 3, and moves last. The others tie at 0 and keep walk order.
    DrawOrderWalk::sortByGlobalZ(walk.taken.begin(), walk.taken.end(), [](Node* n) { return n; });
    std::string sorted;
    for (Node* n : walk.taken) {
        sorted += n->getName() + " ";
    }
    EXPECT_EQ(sorted, "root inner above below ");
}

} // namespace
} // namespace engine
