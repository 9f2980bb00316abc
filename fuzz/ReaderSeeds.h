#pragma once

// The seed corpora of the file readers' fuzz targets: real files of each kind, made by the editor's
// and the virtual organs' own writers. Each function fills the folder given (which exists) and answers
// false when a file cannot be written.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvane::fuzz
{
bool writeSeed(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

bool writeSnapshotSeeds(const std::filesystem::path& folder);
bool writeFileDumpSeeds(const std::filesystem::path& folder);
bool writeVoiceFileSeeds(const std::filesystem::path& folder);
bool writePresetCurveSeeds(const std::filesystem::path& folder);
bool writeKeptChangesSeeds(const std::filesystem::path& folder);
bool writeTypedMessageSeeds(const std::filesystem::path& folder);
} // namespace orvane::fuzz
