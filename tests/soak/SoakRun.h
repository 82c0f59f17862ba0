#pragma once
// The soak as a test: options from the environment, the run, its report on standard output and
// the checks after it. Environment: COOK_SOAK_FRAMES (frames to play, default 200000),
// COOK_SOAK_SEED (the player's seed, default 1; the report prints it), COOK_SOAK_DRAW_EVERY (draw
// one frame in N, default 10; every frame's update runs).
#include "SoakHost.h"
#include "SoakPlayer.h"

#include <string>
#include <utility>
#include <vector>

namespace soak {

[[nodiscard]] SoakOptions optionsFromEnvironment();
[[nodiscard]] int drawEveryFromEnvironment();

// Pass flags written before the launch, as a store left by earlier runs: those of the dishes the
// soak cannot make (not built, or no row in the soak's dish table), so that the hall enables the
// ones it can.
[[nodiscard]] std::vector<std::string> passFlagsOfDishesNotMade();

// Installs the renderer as the director's render step, drawing one frame in `every`.
void drawEvery(int every);

// Runs the soak on the host and checks it: every goal reached, memory bounded, the key-value
// store and the tracking database open and read afterwards (gtest expectations).
void runAndCheck(SoakHost& host);

} // namespace soak
