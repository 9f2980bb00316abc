#pragma once

#include "model/OrganModel.h"

#include <cstdint>
#include <string>

// How the main settings page turns what a control shows into the bytes the organ keeps, and back.
namespace orvane
{
// Signed settings travel as value + 64.
inline constexpr int settingOffset = 64;

// Volume controls run from -18 dB to 0 dB in 1 dB steps; the organ keeps a level 1..127.
inline constexpr double lowestVolumeDb = -18.0;
// The level of a volume in dB: -18 dB gives 1, -9 dB gives 64, 0 dB gives 127.
int dbToLevel(double db);
// The volume a level shows, in whole dB, so that every level dbToLevel makes comes back unchanged.
double levelToDb(int level);

// Fine tuning is kept in tenths of a cent; the Cents control shows cents with one decimal.
std::int32_t fineTuneOfCents(double cents);
// The pitch of A4 for a fine tuning, rounded to 0.01 Hz.
double a4Frequency(std::int32_t fineTune);
// "A4 = 440 Hz", "A4 = 441.27 Hz": at most six significant digits, no trailing zeros.
std::string a4Text(std::int32_t fineTune);

// Tenths of a cent as the temperament sliders show them, and back (rounded to the nearest tenth).
double centsOfTenths(std::int32_t tenths);
std::int32_t tenthsOfCents(double cents);

// Whether choice `choice` of the ENC and SWS expression-pedal boxes may be chosen: every choice when
// the organ allows them all, else those whose bit is set in the organ's choice mask.
bool expressionChoiceAllowed(const OrganInfo& info, int choice);

// The organ's sections as the pages can show them (its count, at most the table's).
int shownSectionCount(const OrganInfo& info);
// The orchestra rows that have a section block to sit in.
int orchestraRowCount(const OrganInfo& info);
// The reverb presets the organ reports (its count, at most the table's).
int reverbPresetCountOf(const OrganInfo& info);
} // namespace orvane
