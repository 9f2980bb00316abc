#pragma once

namespace orvane
{
// Ids of the main component's multi-timer (the link runs timers of its own). Every timer stops
// itself when it fires.
enum TimerId : int
{
    enableComponentTimer = 8, // 2000 ms (4000 ms after an equaliser change): enable the component
};

inline constexpr int enableComponentDelayMs = 2000;
} // namespace orvane
