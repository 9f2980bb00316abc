/*
 * Answers the routing warnings by comparing position bytes, in whole quarter outputs, with two
 * things: the outputs taken by sub outputs, and the output columns whose assignment marks them
 * general. windchestRoutingOverlaps feeds runWindchestRoutingCheck, whose alertArmed flag in
 * RoutingCheckState lets one alert through per run of overlaps. The icon checks and
 * windchestReachesGeneralOutput keep no state and may be called in any order.
 */
#include "model/RoutingChecks.h"

#include "model/WindchestLayout.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr int quartersPerOutput = 4;
constexpr int toleranceQuarters = 3; // three quarters of an output
// An assignment byte of 64 reads as choice 0. Bytes 65..67 give choices 1..3, the general ones;
// any other byte is not general.
constexpr int generalOutputNo = 64;  // 64 + index into OutputAssignNames; index 0 is "No"
constexpr int generalOutputChoices = 4;

// Clamping the count to 0..outputRecordRows keeps the loops within the output records even when
// the count is negative or too large.
int outputColumns(const OrganSettings& settings)
{
    return std::clamp(static_cast<int>(settings.outputCount), 0, outputRecordRows);
}

bool isPlaced(int layout)
{
    return layout != externalLayout::off;
}
} // namespace

int subOutputsTaken(const OrganSettings& settings)
{
    return std::max(settings.subOutputCount - settings.subOutputBase, 0);
}

// Example: with 2 outputs taken, bytes 0..7 lie on a sub output and byte 8 is the first free one.
bool isOnSubOutput(const OrganSettings& settings, int positionByte)
{
    // byte x 0.25 < n, in whole quarters
    return positionByte < subOutputsTaken(settings) * quartersPerOutput;
}

bool isGeneralOutput(const OrganSettings& settings, int output)
{
    if (!isValidOutputRow(output))
        return false;
    const int choice =
        settings.outputRecords[static_cast<std::size_t>(output)][outputByte::assignment] - generalOutputNo;
    return choice > 0 && choice < generalOutputChoices;
}

bool spanReachesOutput(int fromByte, int toByte, int output)
{
    // (from - 3) x 0.25 <= k <= (to + 3) x 0.25, in whole quarters
    const int quarters = output * quartersPerOutput;
    // Example: for the span 8..12, output 3 (quarters 12) is reached because 5 <= 12 <= 15. Output
    // 4 (quarters 16) is past 15, so it is not reached.
    return fromByte - toleranceQuarters <= quarters && quarters <= toByte + toleranceQuarters;
}

bool spanReachesGeneralOutput(const OrganSettings& settings, int fromByte, int toByte)
{
    const int columns = outputColumns(settings);
    for (int output = 0; output < columns; ++output)
        if (isGeneralOutput(settings, output) && spanReachesOutput(fromByte, toByte, output))
            return true;
    return false;
}

bool windchestRoutingOverlaps(const OrganModel& model, const RoutingCheckState& state)
{
    const auto& settings = model.settings;
    if (isValidWindchest(state.outputsWindchest))
    {
        const auto v = static_cast<std::size_t>(state.outputsWindchest);
        // Only the left position can switch a pair off. While it is on, either side lying on a sub
        // output counts as an overlap.
        const auto pairOnSub = [&](int left, int right)
        { return left != positionOff && (isOnSubOutput(settings, left) || isOnSubOutput(settings, right)); };
        if (pairOnSub(settings.extInputLeft[v], settings.extInputRight[v]) ||
            pairOnSub(settings.orchLeft[v], settings.orchRight[v]))
            return true;
    }

    if (!isValidWindchest(state.voicingWindchest))
        return false;
    const int w = state.voicingWindchest;
    // Sections are capped at maxSections whatever count was received.
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    for (int section = 0; section < sections; ++section)
    {
        const auto range = sectionStops(model, section);
        for (int stop = range.first; stop < range.end(); ++stop)
        {
            const auto& params = model.stops[static_cast<std::size_t>(stop)].params;
            if (isPlaced(params[windchestByte::externalLayout(w)]) &&
                isOnSubOutput(settings, params[windchestByte::from(w)]))
                return true;
        }
    }
    return false;
}

bool runWindchestRoutingCheck(const OrganModel& model, RoutingCheckState& state)
{
    // With no sub outputs or no overlap the alert is armed again, so the next overlap shows it.
    if (subOutputsTaken(model.settings) == 0 || !windchestRoutingOverlaps(model, state))
    {
        state.alertArmed = true;
        return false;
    }
    // Only the first overlapping check after arming answers true; further overlaps stay silent.
    const bool show = state.alertArmed;
    state.alertArmed = false;
    return show;
}

bool windchestReachesGeneralOutput(const OrganModel& model, int output)
{
    // Every received stop is checked on every windchest, not only a chosen one.
    const int stops = receivedStopCount(model);
    for (int stop = 0; stop < stops; ++stop)
    {
        const auto& params = model.stops[static_cast<std::size_t>(stop)].params;
        for (int w = 0; w < windchestCount; ++w)
            if (isPlaced(params[windchestByte::externalLayout(w)]) &&
                spanReachesOutput(params[windchestByte::from(w)], params[windchestByte::to(w)], output))
                return true;
    }
    return false;
}

bool voicingRoutingWarning(const OrganModel& model, int stop, int windchest)
{
    if (!isValidStopSlot(stop) || !isValidWindchest(windchest))
        return false;
    const auto& params = model.stops[static_cast<std::size_t>(stop)].params;
    const int from = params[windchestByte::from(windchest)];
    const int to = params[windchestByte::to(windchest)];
    return isPlaced(params[windchestByte::externalLayout(windchest)]) &&
           (isOnSubOutput(model.settings, from) || spanReachesGeneralOutput(model.settings, from, to));
}

bool outputPairRoutingWarning(const OrganSettings& settings, int leftByte, int rightByte)
{
    // An Off left position silences the whole pair, the right side included.
    if (leftByte == positionOff)
        return false;
    // Each position is checked as a one-byte span, so the three-quarter tolerance applies on both
    // sides of it.
    return isOnSubOutput(settings, leftByte) || spanReachesGeneralOutput(settings, leftByte, leftByte) ||
           spanReachesGeneralOutput(settings, rightByte, rightByte);
}
} // namespace orvane
