#pragma once

// The two halves of the edit applier: organ-wide messages (destination 0x2F) and messages to one
// division (stops and section settings).

#include "protocol/ByteView.h"
#include "sim/EditApplier.h"

#include <cstdint>

namespace orvane::sim
{
// The slot of the stop with this organ-wide number, or -1.
int stopNumbered(const OrganModel& organ, int number);

void applyOrganWideEdit(OrganModel& organ, std::uint8_t command, wire::ByteView payload,
                        EditOutcome& outcome);
void applyDivisionEdit(OrganModel& organ, int division, std::uint8_t command, wire::ByteView payload,
                       EditOutcome& outcome);
void applyStopSwitch(OrganModel& organ, int division, bool on, wire::ByteView codes, EditOutcome& outcome);
} // namespace orvane::sim
