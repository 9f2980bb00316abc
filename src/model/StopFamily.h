#pragma once

// The kinds of stop (StopRecord::family, 0..7). A stop's family is not its voice's type
// (VoiceType.h): it tells how the stop is switched and which stop controls it has, whatever voice it
// sounds.
namespace orvane
{
// Stops of this family come in adjacent pairs (key-down and key-up noise) switched together.
inline constexpr int pairedNoiseFamily = 4;

constexpr bool isPairedNoiseFamily(int family)
{
    return family == pairedNoiseFamily;
}

// Families 0..3: the stops of organ pipes.
constexpr bool isPipeFamily(int family)
{
    return family >= 0 && family < pairedNoiseFamily;
}

// Families 5..7: orchestral stops, without air pressure, swell-box keys, VPI, ensemble link or
// coupler policy.
constexpr bool isOrchestralFamily(int family)
{
    return family > pairedNoiseFamily && family <= 7;
}
} // namespace orvane
