/*
 * Builds the board of a brick breaker from three text layouts and keeps the counters by which its
 * round ends. scene() creates the layer and then hands it the status bar; init() sets up paddle,
 * ball, colours, wall, bars and pick-ups in an order where later steps read sizes and lines set by
 * earlier ones. The pieces then move in their own updates, and loseBall(), removeBrick() and
 * AddBallToScene() keep ballsInPlay_, bricksLeft_ and score_ in step with them. update() watches
 * these counters and moves playState_ forward, while touches drag the paddle and launch a waiting
 * rocket.
 */
#include "minigames/games/breakout/MiniGameBreakOutScene.h"

#include "minigames/games/breakout/Ball.h"
#include "minigames/games/breakout/Brick.h"
#include "minigames/games/breakout/Plate.h"
#include "minigames/games/breakout/PropElement.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/Director.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Constructed during static initialisation, this passes the game id and the scene factory to the
// scene table; nothing else here refers to it.
const MiniGameSceneTable::Registrar registrar(MiniGameBreakOutScene::kGameId, &MiniGameBreakOutScene::scene);

// The three walls, row 0 at the top, one text of 12 cells per row: a digit 1 to 5 is a brick of
// that colour slot, '0' an empty cell, and a letter 'a' to 'e' a cell that has colour slot 1 to 5
// but no brick (the last row of layout 2).
struct BrickLayout {
    // Number of entries of cells in use. The pointers after them are null, so a row must be
    // checked against this count before its text is read.
    int rows;
    const char* cells[16];
};
constexpr BrickLayout kWalls[MiniGameBreakOutScene::kLayouts] = {
    {13,
     {"110000000011", "122000000221", "122333333221", "122344443221", "122345543221", "122005500221",
      "122005500221", "122345543221", "122345543221", "122345543221", "122000000221", "122000000221",
      "110000000011"}},
    {15,
     {"112222222211", "001104401100", "000055550000", "000455554000", "003405504300", "003455554300",
      "023450054320", "023455554320", "020055550020", "020055550020", "123455554321", "123405504321",
      "100050050001", "103033330301", "101011110101"}},
    {16,
     {"110011110011", "530001100035", "530044440035", "530020200035", "530020200035", "530120210035",
      "531120211135", "543431111145", "533313133335", "502100012005", "502100012005", "502011102005",
      "500022200005", "500030300005", "500030300005", "0000c0c00000"}},
};

// Drawing order inside the layer. The bars have the highest value, so a piece that reaches the
// frame passes behind it.
constexpr int kBrickZ = 1;
constexpr int kPaddleZ = 2;
constexpr int kBallZ = 2;
constexpr int kPickUpZ = 3;
constexpr int kBarZ = 4;
// Used in the running scene, where the result is added, not among the layer's children like the
// values above.
constexpr int kOverlayZ = 10;
constexpr int kDropRows = 6; // the drop line lies this many brick heights below the top line

std::string path(const char* file) {
    return MiniGameUtil::getBreakOutPath(file);
}

// The cell's character, or '0' outside the layout.
char cellOf(int layout, int row, int column) {
    // The row test must come before the lookup: layout 0 has 13 rows, so row 13 would read a null
    // pointer.
    if (layout < 0 || layout >= MiniGameBreakOutScene::kLayouts || row < 0 || row >= kWalls[layout].rows ||
        column < 0 || column >= MiniGameBreakOutScene::kColumns) {
        return '0';
    }
    return kWalls[layout].cells[row][column];
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameBreakOutScene::scene() {
    MiniGameBreakOutScene* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    const MiniGameSceneLayout layout{path("bj.png"), -2, 0, false, 60, false};
    MiniGameCommomBgLayer* bar = nullptr;
    engine::Scene* scene = MiniGameSceneAssembly::createGameScene(layout, layer, bar);
    if (scene == nullptr) {
        return nullptr;
    }
    // The bar arrives after init() has run, so init() cannot use it, and a layer made by create()
    // alone has none; update() checks for null for that reason.
    layer->statusBar_ = bar;
    return scene;
}

MiniGameBreakOutScene* MiniGameBreakOutScene::create() {
    return engine::createWithInit<MiniGameBreakOutScene>();
}

MiniGameBreakOutScene::MiniGameBreakOutScene()
    : best_(engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0)) {}

// The order of the steps matters. The paddle and the measured sizes come first because the first
// ball is placed by them, the colour table must be full before the wall looks up its pictures, and
// the wall sets the lines by which addBars() places the frame.
bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    const engine::Size design = kMiniGameSizeDevice;
    engine::Sprite* brick = engine::Sprite::create(path("zhuankuai1.png"));
    engine::Sprite* bar = engine::Sprite::create(path("tiao.png"));
    paddle_ = Plate::create(path("hengtiao.png"));
    if (brick == nullptr || bar == nullptr || paddle_ == nullptr) {
        engine::log("MiniGameBreakOutScene: the pictures of the wall cannot be loaded");
        return false;
    }
    // The brick and bar sprites made above are only measured here; neither is added to the layer.
    brickSize_ = brick->getContentSize();
    barSize_ = bar->getContentSize();
    paddleSize_ = paddle_->getContentSize();
    paddle_->setPosition(design.width / 2.f, barSize_.height + paddleSize_.height / 2.f);
    paddle_->scheduleUpdate();
    addChild(paddle_, kPaddleZ);
    paddleLine_ = 0.8f * paddleSize_.height + barSize_.height;

    // The ball draws its direction before the colours are drawn, and the colours before the layout.
    AddBallToScene();
    // Five entries drawn from five slots without repeats make the table a permutation of 1 to 5.
    for (int& entry : colorTable_) {
        entry = confirmColorId();
    }
    InitBrickMatrix();
    addBars();
    extraBallPickUp_ = addPickUp("daoju3.png", PropElement::kExtraBallPickUp);
    rocketPickUp_ = addPickUp("daoju1.png", PropElement::kRocketPickUp);
    // AddBallToScene() returns nothing, so a ball that could not be built shows up here as a count
    // still at 0. Bricks and bars that fail to load are skipped without failing init().
    if (ballsMade_ != 1 || extraBallPickUp_ == nullptr || rocketPickUp_ == nullptr) {
        engine::log("MiniGameBreakOutScene: the ball or the pick-ups cannot be built");
        return false;
    }
    extraBallStock_ = kPickUpStock;
    rocketStock_ = kPickUpStock;
    scheduleUpdate();

    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void MiniGameBreakOutScene::addBars() {
    const engine::Size design = kMiniGameSizeDevice;
    const std::string picture = path("tiao.png");
    if (engine::Sprite* top = engine::Sprite::create(picture)) {
        top->setPosition(design.width / 2.f, topLine_);
        top->setScaleY(2.f);
        addChild(top, kBarZ);
    }
    if (engine::Sprite* bottom = engine::Sprite::create(picture)) {
        bottom->setPosition(design.width / 2.f, barSize_.height / 2.f);
        addChild(bottom, kBarZ);
    }
    // The side bars are the same picture turned by 90 degrees, so its width runs vertically. The
    // scale makes each one three picture widths longer than this length, half of that at either
    // end. Doubled thickness with the centre one bar height outside the wall puts the inner edge
    // on the wall line: with a bar 20 high and wallLeft_ at 60, the centre is at 40 and the edge
    // at 60.
    const float length = (topLine_ - paddleLine_) + 2.f * barSize_.height;
    const float centreY = paddleLine_ + length / 2.f;
    for (const float x : {wallLeft_ - barSize_.height, wallRight_ + barSize_.height}) {
        if (engine::Sprite* side = engine::Sprite::create(picture)) {
            side->setPosition(x, centreY);
            side->setScaleX(length / barSize_.width + 3.f);
            side->setScaleY(2.f);
            side->setRotation(90.f);
            addChild(side, kBarZ);
        }
    }
}

PropElement* MiniGameBreakOutScene::addPickUp(const char* picture, int kind) {
    PropElement* pickUp = PropElement::create(path(picture));
    if (pickUp == nullptr) {
        return nullptr;
    }
    // The pick-up is scheduled from the start but stays hidden and still until startFalling(); the
    // same object serves each drop of its kind.
    pickUp->setVisible(false);
    pickUp->scheduleUpdate();
    pickUp->setKind(kind);
    addChild(pickUp, kPickUpZ);
    return pickUp;
}

// ---- Wall -------------------------------------------------------------------------------------

int MiniGameBreakOutScene::confirmColorId() {
    int k = createRandomInt(0, 4);
    // Draws again until a free slot turns up, so it may be called at most five times per layer:
    // with all slots taken the loop would not end. A draw of 2 takes slot 2 and returns 3.
    while (colorSlots_[static_cast<std::size_t>(k)].taken) {
        k = createRandomInt(0, 4);
    }
    colorSlots_[static_cast<std::size_t>(k)] = ColorSlot{k + 1, true};
    return k + 1;
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) {
    const char cell = cellOf(layout, row, column);
    return cell >= '1' && cell <= '5';
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    const char cell = cellOf(layout, row, column);
    int slot = 0;
    if (cell >= '1' && cell <= '5') {
        slot = cell - '0';
    } else if (cell >= 'a' && cell <= 'e') {
        // A letter counts like its digit, so 'c' gives slot 3. With a colour table of 4, 1, 5, 2,
        // 3 that slot yields picture 5.
        slot = cell - 'a' + 1;
    }
    return slot == 0 ? 0 : colorTable_[static_cast<std::size_t>(slot - 1)];
}

int MiniGameBreakOutScene::layoutRows(int layout) {
    return layout >= 0 && layout < kLayouts ? kWalls[layout].rows : 0;
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const engine::Size design = kMiniGameSizeDevice;
    const float bw = brickSize_.width;
    const float bh = brickSize_.height;
    layout_ = createRandomInt(0, kLayouts - 1);
    // Centres the 12 columns: with a design width of 640 and bricks 50 wide, the wall runs from 20
    // to 620.
    wallLeft_ = (design.width - kColumns * bw) * 0.5f;
    wallRight_ = kColumns * bw + wallLeft_;
    topLine_ = engine::Director::getInstance()->getWinSize().height - dynamicValue(100.f);
    // Row r is centred r + 1 brick heights below the top line. With bricks 40 high and the top
    // line at 1000, row 0 is centred at 960, row 5 on the drop line at 760, and row 6 is the first
    // one centred below it.
    dropLine_ = topLine_ - kDropRows * bh;
    const int rows = layoutRows(layout_);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!isExistBrick(layout_, r, c)) {
                continue;
            }
            char picture[32];
            std::snprintf(picture, sizeof picture, "zhuankuai%d.png", getColorMatrixId(layout_, r, c));
            Brick* brick = Brick::create(path(picture));
            if (brick == nullptr) {
                continue;
            }
            brick->setPosition(wallLeft_ + (static_cast<float>(c) + 0.5f) * bw,
                               (topLine_ - 0.5f * bh) - (static_cast<float>(r) + 0.5f) * bh);
            addChild(brick, kBrickZ);
            brick->scheduleUpdate();
            // Counted only once the brick is on the layer. A brick counted without being there
            // could never be removed, and the wall would never count as empty.
            ++bricksLeft_;
        }
    }
}

// ---- Balls and the rocket ---------------------------------------------------------------------

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = Ball::create(path("qiu.png"));
    if (ball == nullptr) {
        return;
    }
    ballSize_ = ball->getContentSize();
    // The ball starts a tenth of its height clear of the paddle, so the paddle does not hit it at
    // once. With bar 20, paddle 30 and ball 20 high, the centre is at 62, the ball's lower edge at
    // 52 and the paddle's top at 50.
    ball->setPosition(paddle_->getPositionX(),
                      barSize_.height + paddleSize_.height + 0.6f * ballSize_.height);
    ball->scheduleUpdate();
    addChild(ball, kBallZ, kFirstBallTag + ballsMade_);
    // Upward, between 25 and 75 degrees from the horizontal, to the right or to the left.
    const int side = createRandomInt(0, 99);
    const int degrees = side < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    const float angle = static_cast<float>(degrees) * 3.1415926f / 180.f;
    // Cosine and sine split one fixed speed over both axes. At 120 degrees they are about -0.5 and
    // 0.87, so the ball goes left and up.
    ball->setDirection(angle, std::cos(angle) * dynamicValue(4.f), std::sin(angle) * dynamicValue(4.f));
    // Raised after the tag is taken, so the balls are numbered from 0 without gaps and loops can
    // run up to ballsMade_.
    ++ballsMade_;
    ++ballsInPlay_;
}

Ball* MiniGameBreakOutScene::getBall(int n) const {
    return dynamic_cast<Ball*>(getChildByTag(kFirstBallTag + n));
}

PropElement* MiniGameBreakOutScene::getRocket() const {
    return dynamic_cast<PropElement*>(getChildByTag(kRocketTag));
}

// The ball stays a child with its tag, so loops over the balls must ask isLost(). Calling this
// twice for one ball would lower the count twice and could end the game early.
void MiniGameBreakOutScene::loseBall(Ball* ball) {
    --ballsInPlay_;
    ball->markLost();
}

void MiniGameBreakOutScene::removeBrick(Brick* brick) {
    // This ends the layer's hold on the brick, so a caller must not rely on the pointer
    // afterwards.
    brick->removeFromParent();
    --bricksLeft_;
    ++score_;
}

void MiniGameBreakOutScene::createRocket() {
    PropElement* rocket = PropElement::create(path("daoju2.png"));
    if (rocket == nullptr) {
        return;
    }
    rocket->setKind(PropElement::kRocket);
    rocket->setPosition(paddle_->getPositionX(), paddleSize_.height + rocket->getContentSize().height / 2.f);
    rocket->scheduleUpdate();
    rocket->setSpeed(dynamicValue(2.f));
    rocket->setRocketState(PropElement::kRiding);
    addChild(rocket, kPickUpZ, kRocketTag);
    // Set once the rocket is on the layer; if its picture fails to load, the flag stays false and
    // no touch looks for a rocket.
    rocketActive_ = true;
}

// ---- Frame step, input, result ----------------------------------------------------------------

void MiniGameBreakOutScene::update(float /*dt*/) {
    if (playState_ == kRunning) {
        if (statusBar_ != nullptr) {
            statusBar_->getScoreAndTimer(0, score_);
        }
        if (ballsInPlay_ == 0 || bricksLeft_ == 0) {
            // Leaving kRunning stops the paddle, the rocket and the dragging; the next frame
            // attaches the overlay, and the third state keeps it from being attached again.
            playState_ = kEndDetected;
        }
    } else if (playState_ == kEndDetected) {
        MiniGameSceneAssembly::attachOverlay(this, MiniGameGameOver::scene(this));
        playState_ = kOverlayShown;
    }
}

bool MiniGameBreakOutScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (playState_ != kRunning) {
        return true;
    }
    const engine::Vec2 p = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    // A touch in the lower 30 percent of the design height just starts a drag, so the player can
    // steer without firing. A touch above that fires a riding rocket and starts a drag as well.
    if (p.y > 0.3f * kMiniGameSizeDevice.height && rocketActive_) {
        PropElement* rocket = getRocket();
        if (rocket != nullptr && rocket->getRocketState() == PropElement::kRiding) {
            rocket->setRocketState(PropElement::kFlying);
        }
    }
    dragAnchor_ = p;
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (playState_ != kRunning) {
        return;
    }
    dragPoint_ = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    const float half = paddleSize_.width / 2.f;
    // The paddle moves by the finger's step since the last event instead of jumping to the finger.
    float x = paddle_->getPositionX() + (dragPoint_.x - dragAnchor_.x);
    if (x < wallLeft_ + half) {
        x = wallLeft_ + half;
    } else if (x > wallRight_ - half) {
        x = wallRight_ - half;
    }
    paddle_->setPositionX(x);
    // The anchor follows the finger even when the paddle is held at a wall, so turning back moves
    // it at once. With a limit of 570, a step of 30 from 560 stops at 570, and a step of 10 back
    // gives 560.
    dragAnchor_ = dragPoint_;
}

void MiniGameBreakOutScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MiniGameBreakOutScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void MiniGameBreakOutScene::ToResult() {
    // An equal score writes nothing. The new best is stored before the running scene is looked up,
    // so it is kept even if no result can be shown.
    if (score_ > best_) {
        best_ = score_;
        engine::UserDefault::getInstance()->setIntegerForKey(kBestScoreKey, best_);
        engine::UserDefault::getInstance()->flush();
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        return;
    }
    if (engine::Scene* result = MiniGameResult::scene(score_, best_)) {
        running->addChild(result, kOverlayZ);
    }
}
