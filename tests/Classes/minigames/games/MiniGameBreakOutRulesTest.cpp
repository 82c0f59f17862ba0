// The brick breaker's rules on the frame driver: the three walls and their colours, the first
// ball's direction, the reflections, the paddle's bounce and loss, brick hits, the pick-ups and
// the rocket, the end and its overlay one frame later.
#include "RulesFixture.h"

#include "minigames/games/breakout/Ball.h"
#include "minigames/games/breakout/Brick.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/games/breakout/Plate.h"
#include "minigames/games/breakout/PropElement.h"

#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"

#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr float kBallHalf = 12.f; // the ball picture is 24 x 24 points

class BreakOutRulesTest : public gamestest::RulesTest {
protected:
    MiniGameBreakOutScene* start(std::uint32_t seed) {
        engine::Random::setSeed(seed);
        layer = MiniGameBreakOutScene::create();
        stage->addChild(layer);
        return layer;
    }
    [[nodiscard]] std::vector<Brick*> bricks() const {
        std::vector<Brick*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* brick = dynamic_cast<Brick*>(child)) {
                found.push_back(brick);
            }
        }
        return found;
    }
    // Takes bricks off the wall without scoring them (the count of bricks left stays), keeping
    // the one given, so that a ball can be placed freely.
    void clearWallBut(const Brick* kept = nullptr) {
        for (Brick* brick : bricks()) {
            if (brick != kept) {
                brick->removeFromParent();
            }
        }
    }
    // Holds the first ball still at a free place, so it cannot be lost while a test runs.
    void parkBall(const engine::Vec2& at) {
        layer->getBall(0)->setPosition(at);
        layer->getBall(0)->setDirection(0.f, 0.f, 0.f);
    }
    [[nodiscard]] int overlays() const {
        int n = 0;
        for (engine::Node* child : stage->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                n += dynamic_cast<MiniGameGameOver*>(inner) != nullptr ? 1 : 0;
            }
        }
        return n;
    }

    MiniGameBreakOutScene* layer = nullptr;
};

struct LayoutCase {
    int layout;
    int rows;
    int bricks;
};
constexpr LayoutCase kLayoutCases[] = {{0, 13, 114}, {1, 15, 114}, {2, 16, 109}};

TEST_F(BreakOutRulesTest, LayoutsHoldTheirBricksAndAllFiveColours) {
    start(1);
    for (const LayoutCase& row : kLayoutCases) {
        SCOPED_TRACE(row.layout);
        EXPECT_EQ(MiniGameBreakOutScene::layoutRows(row.layout), row.rows);
        int count = 0;
        std::set<int> pictures;
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < MiniGameBreakOutScene::kColumns; ++c) {
                if (MiniGameBreakOutScene::isExistBrick(row.layout, r, c)) {
                    ++count;
                    pictures.insert(layer->getColorMatrixId(row.layout, r, c));
                }
            }
        }
        EXPECT_EQ(count, row.bricks);
        EXPECT_EQ(pictures, (std::set<int>{1, 2, 3, 4, 5}));
    }
    // The last row of layout 2 has a colour slot in two cells but builds nothing.
    EXPECT_FALSE(MiniGameBreakOutScene::isExistBrick(2, 15, 4));
    EXPECT_EQ(layer->getColorMatrixId(2, 15, 4), layer->getColorTable()[2]);
    EXPECT_FALSE(MiniGameBreakOutScene::isExistBrick(3, 0, 0));
    EXPECT_EQ(layer->getColorMatrixId(3, 0, 0), 0);
}

TEST_F(BreakOutRulesTest, EveryGameBuildsOneLayoutInARandomColourOrderWithAnUpwardBall) {
    std::set<int> layouts;
    std::set<std::array<int, 5>> colourOrders;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        start(seed);
        // The draws come in this order: the ball's side and angle, the colours, the layout.
        engine::Random::setSeed(seed);
        const int side = createRandomInt(0, 99);
        const int degrees = side < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
        Ball* ball = layer->getBall(0);
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->getAngle(), degrees * 3.1415926f / 180.f, 1e-6f);
        EXPECT_NEAR(std::hypot(ball->getHorizontalSpeed(), ball->getVerticalSpeed()), 8.f, 1e-4f);
        // 25 to 75 degrees to the right, 115 to 165 to the left: never flatter than 15 degrees
        // from the horizontal, never steeper than 75.
        EXPECT_GE(ball->getVerticalSpeed(), 8.f * std::sin(15.f * 3.1415926f / 180.f) - 1e-4f);
        EXPECT_GE(std::fabs(ball->getHorizontalSpeed()), 8.f * std::cos(75.f * 3.1415926f / 180.f) - 1e-4f);

        std::array<int, 5> sorted = layer->getColorTable();
        colourOrders.insert(sorted);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 5>{1, 2, 3, 4, 5}));

        const int expected = kLayoutCases[layer->getLayout()].bricks;
        EXPECT_EQ(static_cast<int>(bricks().size()), expected);
        EXPECT_EQ(layer->getBricksLeft(), expected);
        layouts.insert(layer->getLayout());
        // The wall is centred, its top row half a brick below the top line 200 points under the top.
        EXPECT_FLOAT_EQ(layer->getWallLeft(), 32.f);
        EXPECT_FLOAT_EQ(layer->getWallRight(), 608.f);
        EXPECT_FLOAT_EQ(layer->getTopLine(), 760.f);
        layer->removeFromParent();
    }
    EXPECT_EQ(layouts, (std::set<int>{0, 1, 2}));
    EXPECT_GT(colourOrders.size(), 10u);
}

struct ReflectionCase {
    const char* name;
    engine::Vec2 from; // relative to (wall left, top line) or the right edge, see below
    engine::Vec2 speed;
    engine::Vec2 to;
    engine::Vec2 speedAfter;
};

TEST_F(BreakOutRulesTest, BallIsClampedToTheTopLineAndWallEdgesAndTurnsBack) {
    start(3);
    clearWallBut();
    const float left = layer->getWallLeft() + kBallHalf;
    const float right = layer->getWallRight() - kBallHalf;
    const float top = layer->getTopLine() - kBallHalf;
    const ReflectionCase cases[] = {
        {"top line", {320.f, top - 3.f}, {2.f, 5.f}, {322.f, top}, {2.f, -5.f}},
        {"left edge", {left + 2.f, 400.f}, {-5.f, 3.f}, {left, 403.f}, {5.f, 3.f}},
        {"right edge", {right - 2.f, 400.f}, {5.f, -3.f}, {right, 397.f}, {-5.f, -3.f}},
        {"top right corner", {right - 1.f, top - 1.f}, {4.f, 4.f}, {right, top}, {-4.f, -4.f}},
        {"free flight", {300.f, 400.f}, {-6.f, 4.f}, {294.f, 404.f}, {-6.f, 4.f}},
    };
    Ball* ball = layer->getBall(0);
    for (const ReflectionCase& row : cases) {
        SCOPED_TRACE(row.name);
        ball->setPosition(row.from);
        ball->setDirection(0.f, row.speed.x, row.speed.y);
        driver->step();
        EXPECT_FLOAT_EQ(ball->getPositionX(), row.to.x);
        EXPECT_FLOAT_EQ(ball->getPositionY(), row.to.y);
        EXPECT_FLOAT_EQ(ball->getHorizontalSpeed(), row.speedAfter.x);
        EXPECT_FLOAT_EQ(ball->getVerticalSpeed(), row.speedAfter.y);
    }
}

TEST_F(BreakOutRulesTest, PaddleBouncesABallFromAboveAndLosesOneFromTheSideEndingTheGame) {
    start(4);
    clearWallBut();
    Plate* paddle = layer->getPaddle();
    const float top = paddle->getPositionY() + 12.f;
    Ball* ball = layer->getBall(0);
    // Centre above the paddle's top edge: the vertical speed turns, the ball is lifted by 2.4.
    ball->setPosition(paddle->getPositionX(), top + 5.f);
    ball->setDirection(0.f, 0.f, -4.f);
    driver->step();
    EXPECT_FLOAT_EQ(ball->getVerticalSpeed(), 4.f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), top + 5.f + 2.4f + 4.f);
    EXPECT_FALSE(ball->isLost());

    // From the side: lost at once; the end is seen in that frame, the overlay comes a frame later.
    ball->setPosition(paddle->getPositionX() + 60.f + kBallHalf - 2.f, paddle->getPositionY());
    ball->setDirection(0.f, 0.f, 3.f);
    driver->step();
    EXPECT_TRUE(ball->isLost());
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(layer->getBallsInPlay(), 0);
    EXPECT_EQ(layer->getPlayState(), MiniGameBreakOutScene::kEndDetected);
    EXPECT_EQ(overlays(), 0);
    driver->step();
    EXPECT_EQ(layer->getPlayState(), MiniGameBreakOutScene::kOverlayShown);
    EXPECT_EQ(overlays(), 1);
    driver->step(5);
    EXPECT_EQ(overlays(), 1);
    EXPECT_EQ(layer->getBall(0), ball) << "a lost ball stays on the layer";
}

TEST_F(BreakOutRulesTest, BallBelowTheBottomBarIsLost) {
    start(5);
    Ball* ball = layer->getBall(0);
    ball->setPosition(100.f, 20.f); // away from the paddle
    ball->setDirection(0.f, 0.f, -5.f);
    driver->step();
    EXPECT_TRUE(ball->isLost());
    EXPECT_FLOAT_EQ(ball->getPositionY(), 15.f) << "the ball still moves in the frame it is lost";
    driver->step(3);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 15.f);
}

TEST_F(BreakOutRulesTest, BrickTurnsTheBallByWhereItMeetsItAndScoresOnce) {
    struct HitCase {
        const char* name;
        engine::Vec2 offset; // ball centre from the brick's centre
        engine::Vec2 speedAfter;
    };
    // The brick is 48 x 24; the ball moves by (0.5, 0.25) before the brick's test.
    const HitCase cases[] = {
        {"from below", {0.f, -12.f - kBallHalf + 1.f}, {0.5f, -0.25f}},
        {"from above", {0.f, 12.f + kBallHalf - 1.f}, {0.5f, -0.25f}},
        {"from the side", {-24.f - kBallHalf + 1.f, 0.f}, {-0.5f, 0.25f}},
    };
    for (const HitCase& row : cases) {
        SCOPED_TRACE(row.name);
        start(6);
        const engine::RefPtr<Brick> brick(bricks().back()); // held past its removal
        clearWallBut(brick.get());
        const int left = layer->getBricksLeft();
        Ball* ball = layer->getBall(0);
        ball->setPosition(brick->getPosition() + row.offset);
        ball->setDirection(0.f, 0.5f, 0.25f);
        driver->step();
        EXPECT_FLOAT_EQ(ball->getHorizontalSpeed(), row.speedAfter.x);
        EXPECT_FLOAT_EQ(ball->getVerticalSpeed(), row.speedAfter.y);
        EXPECT_EQ(brick->getParent(), nullptr);
        EXPECT_EQ(layer->getScore(), 1);
        EXPECT_EQ(layer->getBricksLeft(), left - 1);
        layer->removeFromParent();
    }
}

TEST_F(BreakOutRulesTest, OnlyBricksBelowTheDropLineDrawForAPickUpAndOneOfEachKindFalls) {
    start(7);
    std::vector<Brick*> wall = bricks();
    Brick* high = wall.front();
    Brick* low = wall.back();
    ASSERT_GE(high->getPositionY(), layer->getDropLine());
    ASSERT_LT(low->getPositionY(), layer->getDropLine());
    engine::Random::setSeed(99);
    for (int i = 0; i < 50; ++i) {
        high->CreateProp();
    }
    const std::uint32_t next = engine::Random::nextUint32();
    engine::Random::setSeed(99);
    EXPECT_EQ(next, engine::Random::nextUint32()) << "a brick above the drop line draws nothing";
    EXPECT_FALSE(layer->getExtraBallPickUp()->isFalling());
    EXPECT_FALSE(layer->getRocketPickUp()->isFalling());

    for (int i = 0; i < 200; ++i) {
        low->CreateProp();
    }
    // Nothing moves between the calls: each kind dropped once and blocks itself while it falls.
    EXPECT_TRUE(layer->getExtraBallPickUp()->isFalling());
    EXPECT_TRUE(layer->getRocketPickUp()->isFalling());
    EXPECT_TRUE(layer->getExtraBallPickUp()->isVisible());
    EXPECT_EQ(layer->getExtraBallPickUp()->getPosition(), low->getPosition());
    EXPECT_FLOAT_EQ(layer->getExtraBallPickUp()->getSpeed(), 3.f);
    EXPECT_EQ(layer->getExtraBallStock(), 2);
    EXPECT_EQ(layer->getRocketStock(), 2);
}

TEST_F(BreakOutRulesTest, CaughtExtraBallStartsASecondBallAndAMissedOneFallsForEver) {
    start(8);
    clearWallBut();
    parkBall({320.f, 500.f});
    Plate* paddle = layer->getPaddle();
    PropElement* extra = layer->getExtraBallPickUp();
    extra->startFalling(paddle->getPosition() + engine::Vec2(0.f, 90.f));
    driver->step(40);
    EXPECT_FALSE(extra->isFalling());
    EXPECT_FALSE(extra->isVisible());
    EXPECT_EQ(layer->getBallsMade(), 2);
    EXPECT_EQ(layer->getBallsInPlay(), 2);
    Ball* second = layer->getBall(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTag(), 11);
    EXPECT_GT(second->getVerticalSpeed(), 0.f);

    // Dropped beside the paddle: it falls past the bottom and keeps falling.
    parkBall({320.f, 500.f});
    second->setPosition(320.f, 600.f);
    second->setDirection(0.f, 0.f, 0.f);
    extra->startFalling({paddle->getPositionX() - 200.f, 200.f});
    driver->step(200);
    EXPECT_TRUE(extra->isFalling());
    EXPECT_LT(extra->getPositionY(), -300.f);
    EXPECT_EQ(layer->getBallsMade(), 2);
}

TEST_F(BreakOutRulesTest, DragMovesThePaddleWithinTheWallAndTheRocketFiresOnlyAboveAThird) {
    start(9);
    parkBall({320.f, 200.f});
    Plate* paddle = layer->getPaddle();
    PropElement* pickUp = layer->getRocketPickUp();
    pickUp->startFalling(paddle->getPosition() + engine::Vec2(0.f, 90.f));
    driver->step(40);
    PropElement* rocket = layer->getRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(layer->isRocketActive());
    EXPECT_EQ(rocket->getRocketState(), PropElement::kRiding);
    EXPECT_EQ(rocket->getKind(), PropElement::kRocket);

    // A drag from a touch at the bottom: the paddle follows the finger's x; the rocket rides.
    driver->touchBegan({100.f, 100.f});
    driver->step();
    driver->touchMoved({160.f, 150.f});
    driver->step();
    EXPECT_FLOAT_EQ(paddle->getPositionX(), 380.f);
    EXPECT_FLOAT_EQ(rocket->getPositionX(), 380.f);
    EXPECT_EQ(rocket->getRocketState(), PropElement::kRiding) << "a touch at the bottom does not fire";
    driver->touchMoved({900.f, 150.f});
    driver->step();
    EXPECT_FLOAT_EQ(paddle->getPositionX(), layer->getWallRight() - 60.f);
    driver->touchMoved({-900.f, 150.f});
    driver->step();
    EXPECT_FLOAT_EQ(paddle->getPositionX(), layer->getWallLeft() + 60.f);
    driver->touchEnded({-900.f, 150.f});
    driver->step();

    const int left = layer->getBricksLeft();
    driver->touchBegan({320.f, 0.3f * 960.f + 1.f});
    driver->step();
    driver->touchEnded({320.f, 0.3f * 960.f + 1.f});
    EXPECT_EQ(rocket->getRocketState(), PropElement::kFlying);
    driver->step(300);
    EXPECT_EQ(layer->getRocket(), nullptr) << "removed above the top line";
    EXPECT_FALSE(layer->isRocketActive());
    EXPECT_GT(layer->getScore(), 0);
    EXPECT_EQ(layer->getScore(), left - layer->getBricksLeft());
    EXPECT_FALSE(layer->getExtraBallPickUp()->isFalling()) << "rocket hits drop nothing";
}

} // namespace
