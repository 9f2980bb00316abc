#pragma once

#include "model/OrganModel.h"
#include "model/RoutingChecks.h"
#include "platform/Alerts.h"

namespace orvane
{
// Runs the windchest routing check (outputs taken by sub outputs) and shows its alert when it is
// due: once, until a check finds no overlap. Run after every edit of a windchest position, of the
// external input or orchestral voices, and of the number of sub outputs.
void checkWindchestRouting(const OrganModel& model, RoutingCheckState& state, Alerts& alerts);

// Warns when an external windchest of any stop reaches output column k (0-based); run when the
// column becomes a general output. Warns at every such change.
void checkGeneralOutputOverlap(const OrganModel& model, int outputColumn, Alerts& alerts);
} // namespace orvane
