#pragma once

#include "model/OrganModel.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace orvane
{
// Snapshot files larger than this are refused unread (the largest organ's is a few megabytes).
inline constexpr juce::int64 maxSnapshotFileSize = 64 * 1024 * 1024;

// What a snapshot file on disk holds: the configuration, or (model empty) why it cannot be used.
struct SnapshotFileContent
{
    std::unique_ptr<OrganModel> model;
    juce::String error;
};

// Reads and checks a snapshot file; never touches the editor's own configuration.
SnapshotFileContent readSnapshotFile(const juce::File& file);
} // namespace orvane
