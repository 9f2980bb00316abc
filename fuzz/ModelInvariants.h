#pragma once

// What must hold of the editor's model whatever the organ sent: the checks of the fuzz targets.
// Each check answers the first broken rule, or nullptr when every rule holds.

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

namespace orvane::fuzz
{
// Cheap enough for every message: the download bookkeeping.
const char* brokenDownloadRule(const OrganModel& model);
// The whole model: the last byte of every text field is a NUL, every valid pipe set and coupler is in its own
// slot.
const char* brokenModelRule(const OrganModel& model);
// A message the editor sends: a whole SysEx frame, or a status byte followed by data bytes only.
const char* brokenWireRule(wire::ByteView message);
} // namespace orvane::fuzz
