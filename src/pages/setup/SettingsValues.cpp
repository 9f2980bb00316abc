/*
 * Converts between what the settings controls show and the values the organ keeps: fine tuning in
 * tenths of a cent to and from an A4 pitch, and organ-reported counts clamped to the sizes of the
 * editor's tables.
 */
#include "pages/setup/SettingsValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane
{
namespace
{
constexpr double centsPerOctave = 1200.0;
constexpr double tenthsPerCent = 10.0;
constexpr double concertPitch = 440.0;
} // namespace

std::int32_t fineTuneOfCents(double cents)
{
    // 1.27 cents becomes 12.7 tenths, rounded to 13.
    return static_cast<std::int32_t>(std::lround(cents * tenthsPerCent));
}

double a4Frequency(std::int32_t fineTune)
{
    // The exponent is fineTune / 12000 octaves: 100 tenths (10 cents) gives 440 × 2^(1/120) ≈
    // 442.5489, rounded to 442.55.
    const double hertz = concertPitch * std::pow(2.0, fineTune / (centsPerOctave * tenthsPerCent));
    return std::round(hertz * 100.0) / 100.0;
}

std::string a4Text(std::int32_t fineTune)
{
    char digits[32];
    // %.6g drops trailing zeros, so 440.00 prints as "440".
    std::snprintf(digits, sizeof(digits), "%.6g", a4Frequency(fineTune));
    return std::string("A4 = ") + digits + " Hz";
}

bool expressionChoiceAllowed(const OrganInfo& info, int choice)
{
    if (info.feature(Feature::unrestrictedExpression) != 0)
        return true;
    // With a mask of 0b101 only choices 0 and 2 are allowed; choices outside 0..7 are always
    // refused unless the organ allows every choice.
    return choice >= 0 && choice < 8 && (info.feature(Feature::expressionMask) >> choice & 1) != 0;
}

int shownSectionCount(const OrganInfo& info)
{
    return std::min<int>(info.sectionCount, maxSections);
}

int orchestraRowCount(const OrganInfo& info)
{
    // Orchestra rows are kept to the shown sections, so each one has a block to sit in.
    return std::min<int>(info.keyboardCount, shownSectionCount(info));
}

int reverbPresetCountOf(const OrganInfo& info)
{
    return std::min<int>(info.feature(Feature::reverbPresetCount), maxReverbPresets);
}
} // namespace orvane
