#pragma once

namespace orvane
{
// Ids of the main component's one multi-timer. Every timer stops itself when it fires, except
// the keep-alive, which repeats while the link is up.
enum TimerId : int
{
    auditionSoundTimer = 0,      // 800 ms: audition, second step (sound the held notes)
    noteInputTimer = 1,          // 1000 ms: note input allowed again after an audition
    auditionVoiceTimer = 2,      // 800 ms: audition, first step (switch the voice)
    auditionHoldTimer = 3,       // 2000 ms: audition hold, no action
    linkTimeoutTimer = 4,        // 2000 ms: no heartbeat after opening the ports
    linkWatchdogTimer = 5,       // 8000 ms: the organ fell silent
    keepAliveTimer = 6,          // 500 ms, repeating: keep-alive to the organ
    uploadStepTimer = 7,         // file upload time-out step
    enableComponentTimer = 8,    // 2000 ms (4000 ms after an equaliser change): enable the component
};

inline constexpr int timerCount = 9;
inline constexpr int enableComponentDelayMs = 2000;
} // namespace orvane
