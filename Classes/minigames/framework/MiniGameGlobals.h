#pragma once
// State and helpers every mini-game shares. Frame loop only.

// The mini-game id of the game being played (1 ladder climb, 2 bird fly, 3 tilt jump, 4 brick
// breaker, 5 fishing, 6 find the odd picture, 7 card memory, 8 sorting, 9 whack); -1 until the
// selection page's first cell is chosen. The instruction and pause screens read it when built.
extern int globle_GameId;

// A uniform integer in [lo, hi]: r = (a 31-bit draw of the engine's random source) modulo
// (hi + 1), drawn again while r < lo. A negative lo counts as 0, so the result is then uniform in
// [0, hi]. A range with nothing in it (hi < 0, or hi below a lo of 0 or more) answers that lower
// bound (lo, or 0 for a negative lo) with a log line and draws nothing. A range so narrow that
// the redraws would take more than 1024 draws on average (a lo close to a large hi) takes one
// draw modulo the range's width instead, which keeps the result uniform and never loops long.
[[nodiscard]] int createRandomInt(int lo, int hi);

// Twice x: the mini-games give their lengths and speeds at half size and pass them through here.
[[nodiscard]] float dynamicValue(float x);
