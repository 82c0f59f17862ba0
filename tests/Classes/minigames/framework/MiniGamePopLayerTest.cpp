// The overlays' modal backdrop: it swallows every touch while shown, refuses under a hidden
// ancestor, survives its own self-dismissal until the touch is handled, and keeps its flag.
#include "minigames/framework/MiniGamePopLayer.h"

#include "FrameworkFixture.h"

namespace {

using frameworktest::FrameworkTest;

class MiniGamePopLayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        countTouchesBelow();
    }
};

TEST_F(MiniGamePopLayerTest, ASelfDismissingLayerTakesTheTouchAndIsTouchedWhenItLeaves) {
    engine::Node* holder = engine::Node::create();
    opener->addChild(holder);
    engine::RefPtr<engine::Sprite> background(MiniGameUtil::createCommonSprite("clock.png"));
    opener->addChild(background.get());
    // First with the parent's reference the only one, as in a game (the sanitizer build watches
    // the layer's last moments), then held, to read its flag afterwards.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "only in the scene graph");
        MINIGAMEUI::MiniGamePopLayer* layer = MINIGAMEUI::MiniGamePopLayer::create();
        holder->addChild(layer);
        layer->setBackgroundSprite(background.get());
        driver->step();
        engine::RefPtr<MINIGAMEUI::MiniGamePopLayer> watch(held ? layer : nullptr);
        driver->tap({320.f, 100.f});
        EXPECT_EQ(touchesBelow, 0) << "the removing touch is still swallowed";
        EXPECT_EQ(holder->getChildrenCount(), 0u);
        EXPECT_EQ(background->getParent(), nullptr) << "its background sprite went with it";
        if (held) {
            EXPECT_TRUE(watch->isTouched());
        }
        opener->addChild(background.get());
    }
}

TEST_F(MiniGamePopLayerTest, AModalLayerKeepsSwallowingUntilAnAncestorIsHidden) {
    engine::Node* holder = engine::Node::create();
    opener->addChild(holder);
    MINIGAMEUI::MiniGamePopLayer* pop = MINIGAMEUI::MiniGamePopLayer::createModal();
    holder->addChild(pop);
    EXPECT_FALSE(pop->isTouched());
    for (int i = 0; i < 2; ++i) {
        driver->tap({20.f + 300.f * static_cast<float>(i), 900.f});
    }
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), holder) << "not self-dismissing";

    holder->setVisible(false);
    driver->tap({320.f, 480.f});
    EXPECT_EQ(touchesBelow, 1) << "a hidden ancestor lets the touch through";

    // With no parent it still takes its background sprite away; closeView with any node closes.
    engine::Sprite* background = MiniGameUtil::createCommonSprite("clock.png");
    opener->addChild(background);
    engine::RefPtr<MINIGAMEUI::MiniGamePopLayer> loose(MINIGAMEUI::MiniGamePopLayer::create());
    loose->setBackgroundSprite(background);
    loose->removeFromParent();
    EXPECT_EQ(background->getParent(), nullptr);
    pop->closeView(nullptr);
    EXPECT_EQ(pop->getParent(), nullptr);
}

} // namespace
