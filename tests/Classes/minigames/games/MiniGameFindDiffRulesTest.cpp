// Find the odd picture's touch rules on the frame driver: the inclusive hit box of the size of
// "a1.png", touches between pictures and during the rebuild wait, and the clock running out
// while a grid is faded out.
#include "RulesFixture.h"

#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/finddiff/MiniGameFindDiffScene.h"

#include "engine/render/TextureCache.h"

namespace {

// Each test gets a layer that is already started, since SetUp() calls goStart() itself. Fonts of
// state such as score or grid therefore never carry over between tests.
class MiniGameFindDiffRules : public gamestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        layer = MiniGameFindDiffScene::create();
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use the layer
        // without a null check.
        ASSERT_NE(layer, nullptr);
        stage->addChild(layer);
        layer->goStart();
    }
    [[nodiscard]] engine::Vec2 centre(std::size_t index) const {
        // The position is handed to driver->tap() and compared with stage coordinates without
        // conversion, so it relies on the layer and the picture's parents standing unshifted on
        // the stage. at() throws on an index outside the grid.
        return layer->getPictures().at(index)->getPictureSprite()->getPosition();
    }
    MiniGameFindDiffScene* layer = nullptr;
};

TEST_F(MiniGameFindDiffRules, TheFirstGridIsCentredInTheLowerNineTenths) {
    const engine::Size size = engine::TextureCache::getInstance()
                                  ->addImage(MiniGameUtil::getFindDiffPath("a1.png"))
                                  ->getContentSize();
    EXPECT_EQ(layer->getPictureSize(), size);
    ASSERT_EQ(layer->getPictures().size(), 4u);
    // The margin left over by two pictures and one gap of 20, halved. For a picture 200 wide it
    // would be (640 - 400 - 20) / 2 = 110.
    const float x0 = (640.f - 2.f * size.width - 20.f) / 2.f;
    const float y0 = (0.9f * 960.f - 2.f * size.height - 20.f) / 2.f;
    // Index c x rows + r: column first.
    EXPECT_EQ(centre(0), engine::Vec2(x0 + size.width / 2.f, y0 + size.height / 2.f));
    // With two rows, index 1 is column 0, row 1, so it stands above index 0, and index 2 (1 x 2 +
    // 0) is the first of the right column.
    EXPECT_EQ(centre(1), engine::Vec2(x0 + size.width / 2.f, y0 + size.height * 1.5f + 20.f));
    EXPECT_EQ(centre(2), engine::Vec2(x0 + size.width * 1.5f + 20.f, y0 + size.height / 2.f));
}

TEST_F(MiniGameFindDiffRules, TheHitBoxIsInclusiveAndOtherTouchesChangeNothing) {
    const float half = layer->getPictureSize().width / 2.f;
    struct Touch {
        const char* name;
        float dx;
        bool touches;
    };
    // The miss has to come first: a hit starts the rebuild wait, in which no touch is judged. The
    // hit in the last row also leaves that wait running for the second half of the test.
    const Touch touches[] = {{"just beside the edge, in the gap", half + 1.f, false},
                             {"exactly half a picture beside the centre", half, true}};
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.name);
        driver->clearAudioCalls();
        driver->tap(centre(0) + engine::Vec2(-touch.dx, 0.f));
        EXPECT_EQ(layer->isRebuildPending(), touch.touches);
        // The sum of both sounds is tested because picture 0 may or may not be the odd one; a
        // judged touch plays exactly one of them.
        EXPECT_EQ(effectsPlayed("touchWrong.mp3") + effectsPlayed("touchCorrect.mp3"), touch.touches ? 1 : 0);
    }
    // During the wait nothing is judged, whatever is touched.
    const int score = layer->getScore();
    driver->clearAudioCalls();
    for (std::size_t i = 0; i < 4; ++i) {
        driver->tap(centre(i));
    }
    EXPECT_EQ(layer->getScore(), score);
    EXPECT_TRUE(driver->audioCalls().empty());
}

TEST_F(MiniGameFindDiffRules, WhenTheClockRunsOutDuringTheWaitTheFadedGridStays) {
    // Leaves about 20 frames on the clock, so that the wait begun by the tap is still running when
    // the limit is reached within the 60 frames that follow.
    driver->step(MiniGameFindDiffScene::kFrameLimit - 20);
    // The address serves as the grid's identity: a rebuild would put another picture at the front.
    const Picture* first = layer->getPictures().front();
    driver->tap(centre(0));
    ASSERT_TRUE(layer->isRebuildPending());
    driver->step(60);
    EXPECT_EQ(layer->getPlayState(), MiniGameFindDiffScene::kEnded);
    EXPECT_FALSE(layer->isRebuildPending());
    EXPECT_EQ(layer->getFrames(), MiniGameFindDiffScene::kFrameLimit);
    EXPECT_EQ(layer->getPictures().front(), first) << "not rebuilt";
    EXPECT_EQ(first->getPictureSprite()->getOpacity(), 0);
}

} // namespace
