#pragma once
// The game's two design sizes in points. Both start as the 640 x 960 portrait base; the start-up
// sets them once, when it has fixed the design resolution, and nothing writes them again. Every
// layout of the game and of its template places nodes against kSizeDevice; the mini-games place
// theirs against kMiniGameSizeDevice. Read and written on the frame loop only.
#include "engine/Types.h"

extern engine::Size kSizeDevice;
extern engine::Size kMiniGameSizeDevice;
