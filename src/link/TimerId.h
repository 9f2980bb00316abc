#pragma once

namespace orvane
{
// Ids of the main component's one multi-timer. Every timer stops itself when it fires, except
// the keep-alive, which repeats while the link is up.
enum TimerId : int
{
    linkTimeoutTimer = 4,     // 2000 ms: no heartbeat after opening the ports
    linkWatchdogTimer = 5,    // 8000 ms: the organ fell silent
    keepAliveTimer = 6,       // 500 ms, repeating: keep-alive to the organ
    uploadStepTimer = 7,      // file upload time-out step
    enableComponentTimer = 8, // 2000 ms (4000 ms after an equaliser change): enable the component
};

inline constexpr int timerCount = enableComponentTimer + 1; // one past the highest id
inline constexpr int enableComponentDelayMs = 2000;
} // namespace orvane
