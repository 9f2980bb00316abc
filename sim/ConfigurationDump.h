#pragma once

// The organ's whole configuration as the run of messages it sends when the editor asks for it:
// organ information and texts, sections, every stop with its label and voices, pipe sets, couplers,
// reverb presets, the organ-wide and section settings, and the end-of-dump message last.

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <functional>

namespace orvane::sim
{
using MessageSink = std::function<void(const wire::Bytes&)>;

struct DumpOptions
{
    // When set, the first section reports one stop more (or, when full, one less) than it has, so the
    // section counts disagree with the stop records sent.
    bool wrongStopCount = false;
};

void writeConfigurationDump(const OrganModel& organ, const DumpOptions& options, const MessageSink& emit);
} // namespace orvane::sim
