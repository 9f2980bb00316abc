/*
 * Loads a snapshot file into memory and parses it with readSnapshot, turning each failure into a
 * message.
 */
#include "pages/tools/SnapshotFileReading.h"

#include "protocol/SnapshotFile.h"

namespace orvane
{
SnapshotFileContent readSnapshotFile(const juce::File& file)
{
    // The size is checked before loading, so an oversized file is not read into memory.
    if (file.existsAsFile() && file.getSize() > maxSnapshotFileSize)
        return {nullptr, "The file is far larger than a snapshot."};
    juce::MemoryBlock bytes;
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return {nullptr, "The file could not be read."};
    SnapshotReadResult read =
        readSnapshot(wire::ByteView(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize()));
    if (read.model == nullptr)
        return {nullptr, juce::String(read.error)};
    return {std::move(read.model), {}};
}
} // namespace orvane
