#pragma once

#include "protocol/ConfigurationDiff.h"
#include "protocol/Edit.h"

#include <vector>

namespace orvane
{
// One edit that brings the chosen differences back to the reference: each settable field set to the
// reference's bytes, with the messages the pages send for it (each message once, in the order of the
// differences). Differences that no message can set are left out.
Edit makeRestoreEdit(OrganModel& current, const OrganModel& reference, const std::vector<Difference>& chosen,
                     EditPlace place = {});
} // namespace orvane
