#pragma once
// The selection page, the menu of the nine mini-games: a top bar with a close button over a
// vertically scrolling grid of nine picture cells, two to a row. The cell of grid index i stands
// for the mini-game id i + 1 (its tag) and shows "game<id>.png"; it sets globle_GameId and pushes
// the instruction screen of its game. The close button pops the page 0.6 s after the press. The
// grid is attached in the first frame in which the page's scene runs. The back key asks for the
// exit dialog and the page stays.
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameScrollViewDelegate.h"

#include "engine/core/Scene.h"

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    // A new selection scene: the background "bg.png" at z 0, the page at z 1 (nine cells), its
    // bar layer at z 4. The page reads neither argument: every opener gets the same page. Null
    // when the page cannot be built.
    static engine::Scene* scene(int games, bool keepPropInfo);
    // Null when a picture of the top bar is missing.
    static MiniGameMainPage* create();

    MiniGameMainPage() = default;

    bool init() override;
    // Attaches the grid over the running scene on its first call; later calls do nothing.
    void update(float dt) override;

    // The close button: disables itself, plays the button sound and schedules goBack in 0.6 s.
    void closeMainPage(engine::Ref* sender);
    // Pops the selection scene: back to the opener.
    void goBack(float dt);
    // Every cell: the button sound, globle_GameId = the cell's tag, and the instruction screen of
    // that game pushed over the page (nothing more when it cannot be built).
    void selectCellInScrollItemMenuCallFunc(engine::Ref* sender);

    // The cell source of the grid.
    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    // The top bar; held by the page until scene() has handed it to the scene.
    [[nodiscard]] engine::Layer* getBarLayer() const { return barLayer_.get(); }
    // The grid layer once attached (a child of the page's scene), else null.
    [[nodiscard]] engine::Layer* getGridLayer() const { return gridLayer_; }

private:
    engine::Size designSize_;
    engine::RefPtr<engine::Layer> barLayer_;
    int cellCount_ = 9;
    bool gridShown_ = false;
    engine::Layer* gridLayer_ = nullptr;
};
