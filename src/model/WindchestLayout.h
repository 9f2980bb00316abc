#pragma once

// Where a stop keeps its windchest and console settings in its params, and how the From/To
// positions of an external windchest are stored: shared by the voicing and outputs pages.

#include "model/OrganModel.h"

namespace orvane
{
// Bytes of a stop's params edited by the windchest panel and the advanced stop controls.
namespace windchestByte
{
inline constexpr int lowKey = 0;
inline constexpr int highKey = 1;
inline constexpr int internalLayout = 2;
constexpr int externalLayout(int windchest)
{
    return 3 + windchest;
}
constexpr int from(int windchest) // the Position for MONO
{
    return 5 + windchest;
}
constexpr int to(int windchest) // the Width for POLY
{
    return 7 + windchest;
}
inline constexpr int couplerPolicy = 43;
inline constexpr int swellLowKey = 44;
inline constexpr int swellHighKey = 45;
inline constexpr int ensembleLink = 47;
inline constexpr int airPressure = 48;
inline constexpr int swellKeyboard = 49;
inline constexpr int reversible = 51;
inline constexpr int cancel = 52;
inline constexpr int appel = 53;
inline constexpr int vpiLowKey = 54;
inline constexpr int vpiHighKey = 55;
} // namespace windchestByte

// The single advanced controls store 64 + the index of their choice.
inline constexpr int choiceByteOffset = 64;

// External layouts (index into WindchestLayoutNamesExt).
namespace externalLayout
{
inline constexpr int cToCSharp = 0;
inline constexpr int cSharpToC = 1;
inline constexpr int doubleWing = 6; // the last of the quarter-step layouts 0..6
inline constexpr int poly = 7;
inline constexpr int mono = 8;
inline constexpr int off = 9;
} // namespace externalLayout

// ---- Positions -------------------------------------------------------------------------------------

inline constexpr double positionStep = 0.25; // a quarter output

// Slider position (1.0 = the first output) of a From/To byte: byte x 0.25 + 1.
constexpr double positionOfByte(int byte)
{
    return byte * positionStep + 1.0;
}

// The byte of a slider position: (position - 1) x 4, truncated, kept within 0..127.
int byteOfPosition(double position);

// M, the highest position of the From/To sliders: routingOutputCount (never below 2, so that every
// range has room for a step).
int highestPosition(const OrganSettings& settings);

// Number of external windchests the selector offers: one on a four-output organ, otherwise two.
int windchestChoiceCount(int outputCount);
} // namespace orvane
