#pragma once

#include "model/OrganModel.h"
#include "model/SettingUnits.h"

#include <cstdint>
#include <string>

// How the main settings page turns what a control shows into the bytes the organ keeps, and back.
namespace orvane
{
// Signed settings travel as value + 64.
inline constexpr int settingOffset = 64;

// Fine tuning is kept in tenths of a cent; the Cents control shows cents with one decimal.
std::int32_t fineTuneOfCents(double cents);
// The pitch of A4 for a fine tuning, rounded to 0.01 Hz.
double a4Frequency(std::int32_t fineTune);
// "A4 = 440 Hz", "A4 = 441.27 Hz": at most six significant digits, no trailing zeros.
std::string a4Text(std::int32_t fineTune);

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
