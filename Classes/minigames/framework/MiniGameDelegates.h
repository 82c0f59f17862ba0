#pragma once
// The one-operation interfaces through which the framework's overlays hand control to a game. A
// game layer inherits the ones it needs beside MiniGameBaseLayer and hands the overlay a pointer
// to that part of itself; the overlay does not own it (the game layer outlives its overlays, both
// live in the game's scene).

// The tap-to-start overlay calls goStart() once, in the frame whose input held the first touch.
class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

// The count-down overlay calls goStart() once, after "GO" (4 s after it was built).
class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

// The game-over overlay calls ToResult() when its OK button is pressed; the game then stores a
// better score and adds the result screen.
class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};
