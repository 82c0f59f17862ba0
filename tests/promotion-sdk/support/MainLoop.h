#pragma once

#include <chrono>
#include <functional>

namespace kavuna::testing {

// Ticks the SDK scheduler with a zero delta until `done` holds or `timeout` has passed; returns
// whether `done` held. Between ticks it waits briefly for work from other threads instead of
// spinning. The default bound is only there to end a real hang.
bool runMainLoopUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(60));

// Ticks the scheduler once with the given delta.
void tickMainLoop(float dt = 0.0f);

} // namespace kavuna::testing
