/*
 * Derives the OUTPUTS page's rules from the organ model: how many columns there are and their
 * titles, which columns are sub outputs, how left and right positions may move, the allowed output
 * ranges of each sub, the speaker-mode and copy entries, which PEQ controls show and how tall a
 * GEQ bar is. Every function is stateless and only reads OrganSettings or OrganModel. The sub
 * ranges keep numbered subs in order: a sub's from starts above the previous sub's to, and its to
 * stops at the next sub's from.
 */
#include "pages/outputs/OutputsRules.h"

#include "model/RoutingChecks.h"
#include "model/Vocabulary.h"
#include "model/WindchestLayout.h"

#include <algorithm>
#include <cmath>

namespace orvane::outputs
{
namespace
{
// Organs whose model-type feature is one of these offer the "General SUB" entry and the wider
// strip panel.
constexpr int generalSubModelTypes[] = {5, 6, 8};
constexpr int firstQuarterBelowOne = 1; // byte of position 0.25, the lowest step above Off
constexpr int copyEntriesWithoutEq = 28;

int numberedSubCount(const OrganSettings& settings)
{
    // A base above the count would give a negative number of numbered subs, so it floors at zero.
    return std::max(settings.subOutputCount - settings.subOutputBase, 0);
}

const SubRecord* numberedSub(const OrganSettings& settings, int code)
{
    if (code < 0 || code >= numberedSubCount(settings))
        return nullptr;
    return &settings.subRecords[static_cast<std::size_t>(subRowOfCode(settings, code))];
}
} // namespace

int columnCount(const OrganSettings& settings)
{
    // Keeps the column count within the rows that outputRecords holds, so indexing a column's
    // record stays inside the table.
    return std::clamp(static_cast<int>(settings.outputCount), 0, outputRecordRows);
}

int highestOutput(const OrganSettings& settings)
{
    // At least 1, so the clamps in fromRange and toRange have a non-empty range even with no
    // outputs.
    return std::max(columnCount(settings), 1);
}

bool isSubColumn(const OrganSettings& settings, int column)
{
    return column >= 0 && column < subOutputsTaken(settings);
}

std::string columnTitle(const OrganSettings& settings, int column)
{
    const std::string number = std::to_string(column + 1);
    if (isSubColumn(settings, column))
        return "SUB. " + number;
    if (isGeneralOutput(settings, column))
    {
        // The stored assignment byte, less choiceOffset, picks the general output's name from
        // OutputAssignNames.
        const int choice =
            settings.outputRecords[static_cast<std::size_t>(column)][outputByte::assignment] - choiceOffset;
        return "G. " + std::string(vocabulary::OutputAssignNames[choice]);
    }
    return "OUT. " + number;
}

bool offersMainAntiphonal(const OrganModel& model)
{
    return model.info.feature(Feature::speakerControl) >= 2 && model.settings.outputCount >= 5;
}

LeftPosition moveLeftPosition(double requested, double right, bool wasOff)
{
    // The left position may not pass the right one.
    const double position = std::min(requested, right);
    if (position >= 1.0)
        return {position, static_cast<std::uint8_t>(byteOfPosition(position)), false};
    // Example: with wasOff false and right at 3, a request of 0.5 becomes Off, while a request of
    // 2 keeps 2 and stores its byte.
    if (position <= 0.0 || !wasOff)
        return {0.0, static_cast<std::uint8_t>(positionOff), true};
    return {1.0, 0, false}; // moved up from Off to a quarter step below 1: back at the first output
}

double moveRightPosition(double requested, double left)
{
    return std::max(requested, left);
}

std::uint8_t rightMessageByte(bool leftOff, std::uint8_t storedRight)
{
    return leftOff ? static_cast<std::uint8_t>(positionOff) : storedRight;
}

int subOutputsMaximum(int outputCount)
{
    // Example: 4 outputs allow 1 sub, 8 allow 2, and 9 or more allow 6.
    if (outputCount < 5)
        return 1;
    return outputCount <= 8 ? 2 : 6;
}

bool hasGeneralSub(const OrganModel& model)
{
    const int type = model.info.feature(Feature::modelType);
    return std::find(std::begin(generalSubModelTypes), std::end(generalSubModelTypes), type) !=
           std::end(generalSubModelTypes);
}

bool subControlsShown(const OrganSettings& settings)
{
    return settings.subOutputBase + settings.subOutputCount != 0;
}

std::vector<SubEntry> subSelectorEntries(const OrganModel& model)
{
    std::vector<SubEntry> entries;
    if (hasGeneralSub(model))
        entries.push_back({"General SUB", generalSubCode});
    const int numbered = numberedSubCount(model.settings);
    for (int code = 0; code < numbered; ++code)
        entries.push_back({"SUB " + std::to_string(code + 1), code});
    return entries;
}

int subRowOfCode(const OrganSettings& settings, int code)
{
    return subRecordRow(code, settings.subOutputBase);
}

SubRange fromRange(const OrganSettings& settings, int code, int to)
{
    // After the sub outputs themselves, or after the previous sub's last output.
    int lowest = subOutputsTaken(settings) + 1;
    // Example: if the previous sub's stored to byte is 4, this sub's from starts at 6, then is
    // clamped into 1 up to the highest output.
    if (const auto* previous = numberedSub(settings, code - 1); previous != nullptr && code != generalSubCode)
        lowest = (*previous)[subByte::to] + 2;
    const int last = highestOutput(settings);
    lowest = std::clamp(lowest, 1, last);
    return {lowest, std::clamp(to, lowest, last)};
}

SubRange toRange(const OrganSettings& settings, int code, int from)
{
    const int last = highestOutput(settings);
    int highest = last;
    // The next sub's stored from byte caps this sub's to; the general sub takes no such cap.
    if (const auto* next = numberedSub(settings, code + 1); next != nullptr && code != generalSubCode)
        highest = std::clamp(static_cast<int>((*next)[subByte::from]), 1, last);
    return {std::clamp(from, 1, highest), highest};
}

int limitTo(const SubRange& range, int value)
{
    // When the range is inverted, the lowest value is used as both bounds, so the result stays
    // defined.
    return std::clamp(value, range.lowest, std::max(range.lowest, range.highest));
}

EntryRange speakerModeEntries(int capability)
{
    if (capability == 1)
        return {1, 3};
    if (capability == 2)
        return {4, 9};
    return {};
}

int eqBandsInMode(int mode)
{
    return mode == peqMode ? peqBandCount : geqBandCount;
}

PeqControls peqControlsShown(bool on, int type)
{
    // PeqFilterTypeNames: LSF1 HSF1 LPF1 HPF1 LSF2 HSF2 LPF2 HPF2 PKF
    constexpr bool usesQ[] = {false, false, false, false, true, true, true, true, true};
    constexpr bool usesGain[] = {true, true, false, false, true, true, false, false, true};
    const bool known = type >= 0 && type < static_cast<int>(std::size(usesQ));
    // An unknown type shows only the on switch. A filter type that is off hides everything.
    return {on, on && known && usesQ[type], on && known && usesGain[type]};
}

int geqBarHeight(double decibels, int boxHeight)
{
    // 24 dB fills the box, and the result truncates: -6 dB in a 100-pixel box gives 25 pixels.
    return static_cast<int>(std::abs(decibels) / 24.0 * boxHeight);
}

bool copyEntryEnabled(const OrganModel& model, int entry)
{
    const auto& settings = model.settings;
    // Entries are 1-based outputs. Sub outputs and entries past the last column cannot be copied.
    if (entry < 1 || entry > columnCount(settings) || entry <= subOutputsTaken(settings))
        return false;
    return !model.info.outputEqAvailable || entry <= copyEntriesWithoutEq;
}

int firstCopyEntry(const OrganModel& model)
{
    // The first output after the subs, kept within 1 and the column count.
    return std::clamp(subOutputsTaken(model.settings) + 1, 1, std::max(columnCount(model.settings), 1));
}
} // namespace orvane::outputs
