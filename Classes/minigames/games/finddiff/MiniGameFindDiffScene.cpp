/*
 * Plays the find-the-odd game as a cycle of grids. init builds the first one; a touch on a picture
 * passes through pictureAt to judgeTouch, which scores it and sets rebuildPending_, and update
 * then counts frames until ChangMatrixStyle puts up the next grid. hits_ steers the difficulty: it
 * selects the kStages entry for the grid size and the odd place, and decides which file the other
 * pictures show. The clock counts update calls rather than elapsed time, and stands still unless
 * playState_ is kRunning.
 */
#include "minigames/games/finddiff/MiniGameFindDiffScene.h"

#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"

#include <cmath>
#include <cstdio>

namespace {

// Hands over the game's id with the address of scene(), not a built scene.
const MiniGameSceneTable::Registrar registrar(MiniGameFindDiffScene::kGameId, &MiniGameFindDiffScene::scene);

// At 60 frames a second (2700 frames for 45 s) this is 30 frames, so a fade is over before the
// rebuild at frame 40.
constexpr float kFadeSeconds = 0.5f;

// Two-way draw: 1 to 5 give 1, 6 to 10 give 0.
int twoWay() {
    return createRandomInt(1, 10) <= 5 ? 1 : 0;
}

// Three-way draw: 61 to 90 give 0, 31 to 60 give 1, 1 to 30 give 2.
int threeWay() {
    const int r = createRandomInt(1, 90);
    return r > 60 ? 0 : (r > 30 ? 1 : 2);
}

// Four-way draw: 76 to 100 give 0, 51 to 75 give 1, 26 to 50 give 2, 1 to 25 give 3.
int fourWay() {
    const int r = createRandomInt(1, 100);
    return r > 75 ? 0 : (r > 50 ? 1 : (r > 25 ? 2 : 3));
}

// The grid size reached with a number of hits, and the grid's two draws of the odd place.
struct GridStage {
    int fromHits;
    int rows;
    int columns;
    int (*row)();
    int (*column)();
};

// The lowest row of the first grids holds the odd picture in 95 grids of 100.
int firstGridsRow() {
    return createRandomInt(1, 100) <= 5 ? 1 : 0;
}

// Entries must stay in ascending fromHits order for stageFor, and a draw must stay within its
// grid: 3 x 4 pairs threeWay (0 to 2) with fourWay (0 to 3). A draw beyond the last row or column
// would leave the grid without an odd picture.
const GridStage kStages[] = {
    {0, 2, 2, &firstGridsRow, &twoWay}, {3, 2, 3, &twoWay, &threeWay},  {6, 3, 3, &threeWay, &threeWay},
    {9, 3, 4, &threeWay, &fourWay},     {12, 4, 4, &fourWay, &fourWay},
};

// The last entry whose threshold is reached wins: 7 hits pass 0, 3 and 6 but not 9, which gives
// the 3 x 3 grid. From 12 hits on it stays at 4 x 4.
const GridStage& stageFor(int hits) {
    const GridStage* stage = &kStages[0];
    for (const GridStage& candidate : kStages) {
        if (hits >= candidate.fromHits) {
            stage = &candidate;
        }
    }
    return *stage;
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameFindDiffScene::scene() {
    return MiniGameRound::createCountDownScene<MiniGameFindDiffScene>(
        MiniGameSceneLayout{MiniGameUtil::getUICommonPath("gamebg.png"), -2, 0, true, 45, false});
}

MiniGameFindDiffScene* MiniGameFindDiffScene::create() {
    return engine::createWithInit<MiniGameFindDiffScene>();
}

std::string MiniGameFindDiffScene::pictureFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "a%d.png", number);
    return MiniGameUtil::getFindDiffPath(name);
}

bool MiniGameFindDiffScene::init() {
    best_ = engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0);
    if (engine::Texture2D* first = engine::TextureCache::getInstance()->addImage(pictureFile(1))) {
        pictureSize_ = first->getContentSize();
    } else {
        engine::log("MiniGameFindDiffScene: a1.png cannot be measured; pictures are laid out without size");
    }
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    designSize_ = kMiniGameSizeDevice;
    selectionFrame_ = engine::Sprite::create(MiniGameUtil::getFindDiffPath("select1.png"));
    if (selectionFrame_ == nullptr) {
        selectionFrame_ = engine::Sprite::create();
    }
    selectionFrame_->setVisible(false);
    addChild(selectionFrame_, 2);
    // Needs pictureSize_ and designSize_, both set above, to place the pictures.
    InitPicMatrix(rows_, columns_);
    scheduleUpdate();
    setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
    // Claimed touches still travel on to listeners behind this layer.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void MiniGameFindDiffScene::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // Keeps update, and with it the clock, idle until goStart sets kRunning.
    playState_ = kWaiting;
}

void MiniGameFindDiffScene::goStart() {
    playState_ = kRunning;
}

// ---- Grids ------------------------------------------------------------------------------------

int MiniGameFindDiffScene::getPairId() {
    int pair = createRandomInt(0, 7);
    // lastPairId_ starts at -1, which no draw gives, so the first pair is accepted at once.
    while (pair == lastPairId_) {
        pair = createRandomInt(0, 7);
    }
    lastPairId_ = pair;
    return pair;
}

void MiniGameFindDiffScene::confirmRuleDifId() {
    // The draws follow hits_ while the grid is built from rows_ and columns_. judgeTouch raises
    // the hits and adopts the new size in one go, so the drawn place lies inside the grid.
    const GridStage& stage = stageFor(hits_);
    oddRow_ = stage.row();
    oddColumn_ = stage.column();
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    const int pair = getPairId();
    // Each pair owns three consecutive files: pair 2 has a9.png as the odd picture and a8.png or
    // a7.png for the others. Pairs 0 to 7 thus need a1.png to a24.png.
    const std::string oddFile = pictureFile(3 * pair + 3);
    const float w = pictureSize_.width;
    const float h = pictureSize_.height;
    const float gap = dynamicValue(10.f);
    // Half of the width left over by the pictures and the gaps between them, which centres the
    // grid. Vertically it is centred within the lower 90% of the height.
    const float x0 = (designSize_.width - columns * w - (columns - 1) * gap) / 2.f;
    const float y0 = (0.9f * designSize_.height - rows * h - (rows - 1) * gap) / 2.f;

    int other = 3 * pair + 2;
    // Drawn once per grid, not per picture, so all the others stay alike. Below 6 hits they use
    // 3p+2, from 6 to 11 hits 3p+1, and from 12 on either one with equal chance.
    if (hits_ >= 12) {
        other = createRandomInt(1, 100) <= 50 ? 3 * pair + 1 : 3 * pair + 2;
    } else if (hits_ >= 6) {
        other = 3 * pair + 1;
    }
    const std::string otherFile = pictureFile(other);
    confirmRuleDifId();

    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const bool odd = c == oddColumn_ && r == oddRow_;
            if (odd) {
                // Matches the order of the pushBack calls, column by column from the bottom row
                // up: with 2 rows, column 2, row 1 is index 5. Swapping the two loops would break
                // the comparison in judgeTouch.
                oddIndex_ = c * rows + r;
            }
            Picture* picture = Picture::create(odd ? oddFile : otherFile);
            if (picture == nullptr) {
                continue;
            }
            engine::Sprite* sprite = picture->getPictureSprite();
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            sprite->setPosition(x0 + c * (w + gap) + w / 2.f, y0 + r * (h + gap) + h / 2.f);
            // Starts transparent, so the picture does not flash up before the fade-in takes hold.
            sprite->setOpacity(0);
            sprite->runAction(engine::FadeIn::create(kFadeSeconds));
            addChild(picture, 2);
            pictures_.pushBack(picture);
        }
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    // Walks a copy, because eraseObject shortens pictures_ inside the loop. The list has to be
    // empty before InitPicMatrix, or the new indices would not start at 0.
    const engine::Vector<Picture*> old = pictures_;
    for (Picture* picture : old) {
        picture->setVisible(false);
        picture->removeFromParent();
        pictures_.eraseObject(picture);
    }
    InitPicMatrix(rows_, columns_);
}

// ---- Touches ----------------------------------------------------------------------------------

int MiniGameFindDiffScene::pictureAt(const engine::Vec2& point) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // The holder stays at the layer's origin, so the inner sprite's position can be compared
        // with the touch directly.
        const engine::Vec2 centre = pictures_.at(i)->getPictureSprite()->getPosition();
        if (std::fabs(centre.x - point.x) <= pictureSize_.width / 2.f &&
            std::fabs(centre.y - point.y) <= pictureSize_.height / 2.f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool MiniGameFindDiffScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // A grid that is already fading takes no second touch, so one grid cannot score twice.
    if (rebuildPending_) {
        return true;
    }
    const int index = pictureAt(touch->getLocation());
    if (index >= 0) {
        judgeTouch(index);
    }
    return true;
}

void MiniGameFindDiffScene::judgeTouch(int index) {
    engine::Sprite* touched = pictures_.at(static_cast<std::size_t>(index))->getPictureSprite();
    selectionFrame_->setVisible(true);
    selectionFrame_->setPosition(touched->getPosition());

    const char* frame = "select1.png";
    if (index == oddIndex_) {
        // The odd picture found plays the "wrong" sound, another picture the "correct" one.
        engine::AudioEngine::getInstance()->playEffect("touchWrong.mp3");
        score_ += 2;
        ++hits_;
        // Looked up after the hit is counted. The size changes only on reaching a threshold
        // exactly: the third hit gives 2 x 3, the fourth leaves it alone.
        const GridStage& stage = stageFor(hits_);
        if (stage.fromHits == hits_) {
            rows_ = stage.rows;
            columns_ = stage.columns;
        }
        frame = "select2.png";
    } else {
        engine::AudioEngine::getInstance()->playEffect("touchCorrect.mp3");
    }
    // If the picture cannot be loaded, the frame keeps the texture it had.
    if (engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(MiniGameUtil::getFindDiffPath(frame))) {
        selectionFrame_->setTexture(texture);
    }
    selectionFrame_->runAction(engine::FadeOut::create(kFadeSeconds));

    rebuildPending_ = true;
    // Restarts the count that update compares with kRebuildFrames; right and wrong touches both
    // lead to a new grid.
    rebuildCounter_ = 0;
    for (Picture* picture : pictures_) {
        picture->getPictureSprite()->runAction(engine::FadeOut::create(kFadeSeconds));
    }
}

void MiniGameFindDiffScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MiniGameFindDiffScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MiniGameFindDiffScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

// ---- Frame step and result --------------------------------------------------------------------

void MiniGameFindDiffScene::update(float /*dt*/) {
    if (playState_ != kRunning) {
        return;
    }
    // Runs before the rebuild check: when time runs out in this frame, it clears rebuildPending_
    // and no new grid is built.
    GameTimeUpdate();
    if (rebuildPending_) {
        ++rebuildCounter_;
        if (rebuildCounter_ == kRebuildFrames) {
            rebuildPending_ = false;
            selectionFrame_->setVisible(false);
            // The fade-out left the frame at opacity 0; without this it would stay invisible at
            // the next touch.
            selectionFrame_->setOpacity(255);
            ChangMatrixStyle();
        }
    }
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    ++frames_;
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(MiniGameRound::secondsLeft(frameLimit_, frames_), score_);
    }
    // Equality is enough, since frames_ rises by one per call and kEnded stops further calls; the
    // game-over display is thus requested once.
    if (frames_ == frameLimit_) {
        MiniGameRound::showGameOver(this, this);
        playState_ = kEnded;
        rebuildPending_ = false;
    }
}

void MiniGameFindDiffScene::ToResult() {
    // best_ is updated first, so the result shows the best score with this game included.
    best_ = MiniGameRound::recordBestScore(kBestScoreKey, score_, best_);
    MiniGameRound::showResult(score_, best_);
}
