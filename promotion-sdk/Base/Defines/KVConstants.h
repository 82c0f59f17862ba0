#pragma once

namespace kavuna {

// Seconds in the background after which a slot starts again, until a start reply of the slot
// gives the server's interval. The more-games slot uses the alert slot's value.
constexpr float kScreenRestartInterval = 7200.0f;
constexpr float kStickeeRestartInterval = 7200.0f;
constexpr float kAlertRestartInterval = 7200.0f;

} // namespace kavuna
