#pragma once

// The rules of the OUTPUTS page that need no window: positions of the external input and the
// orchestral voices in quarter outputs, the sub outputs and their crossover limits, the column
// titles, the equaliser cells and what each equaliser control shows.

#include "model/OrganModel.h"
#include "model/SettingUnits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::outputs
{
inline constexpr int columnWidth = 65;
// Only the first 28 columns take part in the view switches ("Adv.", "EQ").
inline constexpr int switchedColumnCount = 28;
inline constexpr int choiceOffset = 64; // choices stored as 64 + index
inline constexpr int generalSubCode = 127;
inline constexpr int geqBandCount = eqBandCount; // 31
inline constexpr int peqBandCount = 6;
inline constexpr int geqMode = 0;
inline constexpr int peqMode = 1;

// ---- Output counts -------------------------------------------------------------------------------

// Number of output columns: outputCount kept within 0..32.
int columnCount(const OrganSettings& settings);
// The highest position of the External Input and Orchestral Voices sliders: outputCount, at least 1.
int highestOutput(const OrganSettings& settings);
// True for the first (subOutputCount - subOutputBase) columns.
bool isSubColumn(const OrganSettings& settings, int column);
// "OUT. 3", "G. L/R" for a general output, "SUB. 1" for a sub output.
std::string columnTitle(const OrganSettings& settings, int column);
// Whether the "ANT." choice is offered: capability byte 2 or more and at least five outputs.
bool offersMainAntiphonal(const OrganModel& model);

// ---- External input and orchestral voices (one left/right pair of one windchest) -----------------

// The left slider moved to `requested`: the position and byte it settles at, and whether the channel
// is Off. Never right of the right slider; below 1 it goes Off, or, when it was Off and was moved up
// to a quarter step below 1, back to 1.
struct LeftPosition
{
    double position = 1.0;
    std::uint8_t byte = 0;
    bool off = false;
};
LeftPosition moveLeftPosition(double requested, double right, bool wasOff);

// The right slider moved: never left of the left slider.
double moveRightPosition(double requested, double left);

// The byte that the right channel's message carries: 127 while the left channel is Off.
std::uint8_t rightMessageByte(bool leftOff, std::uint8_t storedRight);

// ---- Sub outputs ---------------------------------------------------------------------------------

// The highest Sub Outputs Number: 1 below five outputs, 2 for five to eight, 6 above.
int subOutputsMaximum(int outputCount);
// Model types 5, 6 and 8 have a "General SUB" and the two SUB reverb knobs.
bool hasGeneralSub(const OrganModel& model);
// The sub controls are shown unless subOutputBase + Sub Outputs Number is 0.
bool subControlsShown(const OrganSettings& settings);

struct SubEntry
{
    std::string name;
    int code = 0; // 127 for "General SUB", else the position among the numbered entries
};
// "General SUB" (model types 5, 6, 8), then "SUB 1", "SUB 2", ... for k = subOutputBase .. n - 1.
std::vector<SubEntry> subSelectorEntries(const OrganModel& model);
// The row of subRecords that a sub code addresses (the organ's rows are shifted by subOutputBase).
int subRowOfCode(const OrganSettings& settings, int code);

// The 1-based From/To range of the sub with this code, from the outputs and its neighbours.
struct SubRange
{
    int lowest = 1;
    int highest = 1;
};
SubRange fromRange(const OrganSettings& settings, int code, int to);
SubRange toRange(const OrganSettings& settings, int code, int from);
int limitTo(const SubRange& range, int value);

// ---- Speakers Controls Mode ----------------------------------------------------------------------

// The entries of SpeakerControlModeNames offered for a capability byte: 1..3 for 1, 4..9 for 2,
// none otherwise (first > last).
struct EntryRange
{
    int first = 1;
    int last = 0;
    bool isEmpty() const { return first > last; }
};
EntryRange speakerModeEntries(int capability);

// ---- Equalisers ----------------------------------------------------------------------------------

// 64 + 2 x dB, dB within -12..+12 in half steps (kept with the other setting units).
using orvane::eqGainByte;
using orvane::eqGainDecibels;
// 31 bands in GEQ mode, 6 in PEQ mode.
int eqBandsInMode(int mode);

// Which controls of a PEQ band show: the frequency when on, Q for the second-order shelves and
// passes and the peak filter, the gain for the shelves and the peak filter.
struct PeqControls
{
    bool frequency = false;
    bool q = false;
    bool gain = false;
};
PeqControls peqControlsShown(bool on, int type);

// The height of a GEQ bar of `decibels` in a graph box `boxHeight` high (24 dB over the box).
int geqBarHeight(double decibels, int boxHeight);

// ---- Copy External Outs --------------------------------------------------------------------------

// Whether output entry e (1-based) can be chosen: not a sub output (1 .. Sub Outputs Number), and
// with output equalisers not 29 .. 32.
bool copyEntryEnabled(const OrganModel& model, int entry);
// The entry both lists start at: the first after the sub outputs (within 1 .. the column count).
int firstCopyEntry(const OrganModel& model);
} // namespace orvane::outputs
