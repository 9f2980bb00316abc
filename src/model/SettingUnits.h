#pragma once

#include <cstdint>

// How the organ's stored bytes of levels, tunings and equaliser gains read in the units the pages
// show, and back; shared by the settings pages and the configuration comparison.
namespace orvane
{
// Volume controls run from -18 dB to 0 dB in 1 dB steps; the organ keeps a level 1..127.
inline constexpr double lowestVolumeDb = -18.0;
// The level of a volume in dB: -18 dB gives 1, -9 dB gives 64, 0 dB gives 127.
int dbToLevel(double db);
// The volume a level shows, in whole dB, so that every level dbToLevel makes comes back unchanged.
double levelToDb(int level);

// Tenths of a cent as the temperament sliders show them, and back (rounded to the nearest tenth).
double centsOfTenths(std::int32_t tenths);
std::int32_t tenthsOfCents(double cents);

// Equaliser gains: 64 + 2 x dB, dB within -12..+12 in half steps.
std::uint8_t eqGainByte(double decibels);
double eqGainDecibels(int byte);
} // namespace orvane
