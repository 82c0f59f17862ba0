// The result screen: centred score and best (negative scores with their minus), and Quit from the 32nd frame
// on, back to a fresh selection page under the opener.
#include "minigames/framework/MiniGameResult.h"

#include "FrameworkFixture.h"

#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"

#include <array>
#include <utility>

namespace {

using frameworktest::FrameworkTest;

// Shows the result screen inside a game scene and checks its Quit and its two rows of digits. The
// result's own scene is not pushed but added as a child of the running game scene, so leaving it
// means popping the game and replacing the selection page below. No frame runs between adding the
// result and returning it, so the frames a test steps afterwards are the first ones the screen
// sees.
class MiniGameResultTest : public FrameworkTest {
protected:
    // opener <- selection page <- a game scene holding the result screen.
    MiniGameResult* showResult(int score, int best) {
        director()->pushScene(MiniGameMainPage::scene(4, true));
        driver->step();
        oldPage = driver->runningScene();
        game = engine::Scene::create();
        director()->pushScene(game);
        driver->step();
        engine::Scene* container = MiniGameResult::scene(score, best);
        game->addChild(container, 10);
        return dynamic_cast<MiniGameResult*>(container->getChildren().at(0));
    }
    // Kept for identity checks: after Quit the running scene must differ from this page, although
    // it is again a selection page.
    engine::Scene* oldPage = nullptr;
    engine::Scene* game = nullptr;
};

TEST_F(MiniGameResultTest, QuitActsFromTheThirtySecondFrameAndIsNotRemembered) {
    for (const int updates : {1, 30, 31, 32}) {
        SCOPED_TRACE(updates);
        MiniGameResult* result = showResult(3, 7);
        ASSERT_NE(result, nullptr);
        driver->step(updates);
        // Called directly, without the button, so the frame count at the moment of the call is
        // exactly `updates`.
        result->Quit(nullptr);
        driver->step();
        if (updates < 32) {
            EXPECT_EQ(driver->runningScene(), game) << "ignored";
            // With 31 updates the screen passes its 32nd frame during these steps, so a stored
            // early press would act here.
            driver->step(40);
            EXPECT_EQ(driver->runningScene(), game) << "an early press is not remembered";
        } else {
            EXPECT_EQ(director()->getSceneStackSize(), 2u) << "the game popped, the page replaced";
            EXPECT_NE(driver->runningScene(), oldPage);
            EXPECT_NE(find<MiniGameMainPage>(), nullptr);
        }
        backToOpener();
    }
}

// A whack game ends below zero when bombs were hit early: the minus shows, in the row of digits.
TEST_F(MiniGameResultTest, ScoreAndBestAreCentredWhateverTheirLengthAndSign) {
    struct Case {
        int score, best;
        const char *scoreText, *bestText;
    };
    const std::array<Case, 5> cases{{
        {0, 0, "0", "0"},
        {7, 1234, "7", "1234"},
        {-15, 40, "-15", "40"},
        {-5, 0, "-5", "0"},
        {-1234, 7, "-1234", "7"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreText);
        MiniGameResult* result = showResult(c.score, c.best);
        ASSERT_NE(result, nullptr);
        for (MiniGameImageLabelSprite* label : {result->getScoreLabel(), result->getBestLabel()}) {
            const auto& characters = label->getCharacters();
            ASSERT_FALSE(characters.empty());
            const engine::Sprite* last = characters.at(characters.size() - 1);
            // A character's x is its left edge, so the row's right end is the last x plus its
            // width. For "-15" the three pictures take 84 points: the first starts at -42, the
            // last at 14, and 14 + 28 = 42.
            EXPECT_FLOAT_EQ(characters.at(0)->getPositionX(),
                            -(last->getPositionX() + last->getContentSize().width))
                << "as far left of the panel's middle as right";
        }
        EXPECT_EQ(result->getScoreLabel()->getText(), c.scoreText);
        EXPECT_EQ(result->getBestLabel()->getText(), c.bestText);
        // The pictures are 28 points wide.
        for (const auto& [label, text] : {std::pair{result->getScoreLabel(), std::string(c.scoreText)},
                                          std::pair{result->getBestLabel(), std::string(c.bestText)}}) {
            // Half of 28 points per character gives the left end: "-1234" has five, so its row
            // starts at -70. The minus counts as a full character.
            expectDigitRow(label, text, -14.f * static_cast<float>(text.size()));
        }
        // Goes back to the opener, so the next case builds its stack from the same start.
        backToOpener();
    }
}

} // namespace
