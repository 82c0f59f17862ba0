#pragma once
// Mini-game 6, find the odd picture: a grid of alike pictures but one; touching the odd one
// scores 2 points and counts as a hit, touching another scores nothing; either touch fades the
// grid out and 40 frames later a new grid of a new pair fades in. The grid grows from 2 x 2 to
// 4 x 4 with the hits (3, 6, 9 and 12), and the other pictures come closer to the odd one. The
// game ends after 2700 frames (45 s); the best score is kept under "GAME_ONE_HIGHSCORE".
//
// Pair p uses "a<3p+3>.png" as the odd picture and "a<3p+2>.png" or "a<3p+1>.png" for the others;
// every picture is laid out and hit-tested with the size of "a1.png". The pictures of the current
// grid are children of the layer and held in the picture list; the index of the picture at
// column c, row r is c x rows + r. Random draws go through createRandomInt.
#include "minigames/games/finddiff/Picture.h"

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameDelegates.h"

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

#include <string>

class MiniGameCommomBgLayer;

class MiniGameFindDiffScene : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    static constexpr int kGameId = 6;
    static constexpr const char* kBestScoreKey = "GAME_ONE_HIGHSCORE";
    static constexpr int kFrameLimit = 2700;
    static constexpr int kRebuildFrames = 40;
    enum PlayState { kWaiting = -1, kRunning = 0, kEnded = 1 };

    // The game's scene: the shared "gamebg.png" (z -2), the status bar with a 45 s clock (z 3),
    // the game layer and the count-down (z 10). Null when a piece cannot be built.
    static engine::Scene* scene();
    static MiniGameFindDiffScene* create();

    MiniGameFindDiffScene() = default;

    bool init() override;
    void update(float dt) override;
    void GameTimeUpdate();
    void initCountDownLayer();
    void setStatusBar(MiniGameCommomBgLayer* bar) { statusBar_ = bar; }

    // Claims every touch; a touch on a picture ends the grid (see the header comment).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The pair of the next grid, never the pair of the one before.
    int getPairId();
    // Draws the odd picture's row, then its column, by the hits so far.
    void confirmRuleDifId();
    void InitPicMatrix(int rows, int columns);
    void ChangMatrixStyle();

    virtual void ToResult() override;
    virtual void goStart() override;

    // ---- What the player sees ---------------------------------------------------------------
    [[nodiscard]] int getPlayState() const { return playState_; }
    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getBest() const { return best_; }
    [[nodiscard]] int getHits() const { return hits_; }
    [[nodiscard]] int getRows() const { return rows_; }
    [[nodiscard]] int getColumns() const { return columns_; }
    [[nodiscard]] int getFrames() const { return frames_; }
    [[nodiscard]] bool isRebuildPending() const { return rebuildPending_; }
    [[nodiscard]] const engine::Vector<Picture*>& getPictures() const { return pictures_; }
    [[nodiscard]] const engine::Size& getPictureSize() const { return pictureSize_; }
    [[nodiscard]] engine::Sprite* getSelectionFrame() const { return selectionFrame_; }

private:
    // The index of the first picture whose centre lies within half a picture of the point, or -1.
    [[nodiscard]] int pictureAt(const engine::Vec2& point) const;
    void judgeTouch(int index);
    [[nodiscard]] static std::string pictureFile(int number);

    MiniGameCommomBgLayer* statusBar_ = nullptr; // in the same scene
    engine::Sprite* selectionFrame_ = nullptr;   // child at z 2
    int playState_ = kRunning;
    int rows_ = 2;
    int columns_ = 2;
    int hits_ = 0;
    int oddRow_ = 0;
    int oddColumn_ = 0;
    int oddIndex_ = 0;
    int lastPairId_ = -1;
    engine::Vector<Picture*> pictures_;
    engine::Size designSize_;
    engine::Size pictureSize_;
    int frameLimit_ = kFrameLimit;
    int frames_ = 0;
    int score_ = 0;
    int best_ = 0;
    int rebuildCounter_ = 0;
    bool rebuildPending_ = false;
};
