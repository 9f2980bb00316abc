#pragma once

// The checks that warn when sound is routed onto outputs already in use: outputs taken by sub
// outputs, and outputs used as general outputs. Positions are bytes in quarter outputs: byte p
// stands for the 0-based output p x 0.25. Shared by the windchest panel and the outputs page.

#include "model/OrganModel.h"

namespace orvane
{
// A left position of the external input or orchestral voices that is switched off.
inline constexpr int positionOff = 127;

// Number of outputs taken by sub outputs (the first ones): subOutputCount - subOutputBase, at least 0.
int subOutputsTaken(const OrganSettings& settings);

// True when the position byte lies on a sub output: byte x 0.25 < subOutputsTaken.
bool isOnSubOutput(const OrganSettings& settings, int positionByte);

// True when output column k (0-based) is a general output: its "GEN." choice is L, R or L/R.
bool isGeneralOutput(const OrganSettings& settings, int output);

// True when output k lies within three quarters of an output of the span from..to (bytes):
// (from - 3) x 0.25 <= k <= (to + 3) x 0.25.
bool spanReachesOutput(int fromByte, int toByte, int output);

// True when any general output lies within three quarters of the span from..to.
bool spanReachesGeneralOutput(const OrganSettings& settings, int fromByte, int toByte);

// ---- Windchest routing check ---------------------------------------------------------------------

// The page state of the routing check: the windchest chosen on the outputs page, the one chosen
// in the voicing page's windchest panel, and whether the alert may be shown.
struct RoutingCheckState
{
    int outputsWindchest = 0;
    int voicingWindchest = 0;
    bool alertArmed = true;
};

// True when an external windchest is placed on outputs taken by sub outputs: the external input or
// orchestral voices of the outputs page's windchest, or the From position of the voicing windchest
// of any stop whose layout is not OFF (stops section by section).
bool windchestRoutingOverlaps(const OrganModel& model, const RoutingCheckState& state);

// Runs the check and keeps its arming: with no sub output, or no overlap, the alert is armed again;
// an overlap while armed disarms it and answers true (show the alert now). At most one alert until
// a check finds no overlap.
bool runWindchestRoutingCheck(const OrganModel& model, RoutingCheckState& state);

inline constexpr const char* routingAlertTitle = "Overlapping in Windchest Configuration";
inline constexpr const char* routingAlertText =
    "Please check your External Routing Configuration in the VOICING tab\n\n"
    "One or more windchest is routed on occupied EXT OUT";

// ---- General-output overlap check ----------------------------------------------------------------

// True when some stop's external windchest (layout not OFF) reaches output column k. Has no arming:
// the outputs page warns at every such change.
bool windchestReachesGeneralOutput(const OrganModel& model, int output);

inline constexpr const char* generalOutputAlertText =
    "Please check your External Routing Configuration in the VOICING tab\n\n"
    "One or more windchest is overlapping a GENERAL OUT and then will be muted";

// ---- Warning icons -------------------------------------------------------------------------------

// The voicing page's icon: windchest w of the stop is not OFF, and its From position lies on a sub
// output or its span reaches a general output.
bool voicingRoutingWarning(const OrganModel& model, int stop, int windchest);

// The outputs page's icons for a left/right pair (external input or orchestral voices of one
// windchest): the left position lies on a sub output, or either position reaches a general output.
// A left position that is Off shows no warning.
bool outputPairRoutingWarning(const OrganSettings& settings, int leftByte, int rightByte);
} // namespace orvane
