// libFuzzer target: any bytes as a snapshot file. A file is either refused with a reason or read into a
// model that keeps every rule of ModelInvariants.h; an accepted snapshot written again reads back the
// same; and comparing it with the editor's configuration (the demo organ) and restoring the differences
// leaves that configuration untouched until the restore is applied, sends only well-formed messages,
// and once applied leaves no difference that could be restored.

#include "FuzzChecks.h"
#include "FuzzModels.h"
#include "ModelInvariants.h"

#include "protocol/ConfigurationDiff.h"
#include "protocol/ConfigurationRestore.h"
#include "protocol/SnapshotFile.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
using namespace orvane;
using fuzz::require;

// Where two snapshot files part: the byte, and the head of the message holding it in the first.
void tellFirstDifference(const wire::Bytes& first, const wire::Bytes& second)
{
    const auto parted = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const auto at = std::size_t(parted.first - first.begin());
    std::size_t start = at < first.size() ? at : first.size() - 1;
    while (start > 0 && first[start] != wire::sysExStart)
        --start;
    std::fprintf(stderr, "files of %zu and %zu bytes part at byte %zu, in the message", first.size(),
                 second.size(), at);
    for (std::size_t i = start; i < first.size() && i < start + 8; ++i)
        std::fprintf(stderr, " %02X", first[i]);
    std::fprintf(stderr, "\n");
}

void requireReadsBackTheSame(const OrganModel& snapshot)
{
    const wire::Bytes file = encodeSnapshot(snapshot);
    const SnapshotReadResult again = readSnapshot(file);
    require(again.model != nullptr, "a snapshot written from an accepted one is refused");
    const wire::Bytes rewritten = encodeSnapshot(*again.model);
    if (rewritten != file)
    {
        tellFirstDifference(file, rewritten);
        fuzz::fail("a written snapshot reads back different bytes");
    }
    for (const Difference& difference : compareConfigurations(*again.model, snapshot))
    {
        std::fprintf(stderr, "read back: %s\n", difference.text().c_str());
        fuzz::fail("a written snapshot reads back different");
    }
}

// The organ keeps one dry/wet mode for all reverb presets, and restoring any preset's mode sets them
// all; a file may still hold several (the virtual organs' snapshots do), which no restore can match.
// The restore is checked against the snapshot as the organ would hold it: every preset in the first
// preset's mode.
void keepOneDryWetMode(OrganModel& snapshot)
{
    for (ReverbPreset& preset : snapshot.reverbPresets)
        preset.dryWetMode = snapshot.reverbPresets[0].dryWetMode;
}

void requireRestorable(OrganModel& current, const OrganModel& pristine, const OrganModel& snapshot)
{
    const Edit restore = makeRestoreEdit(current, snapshot, compareConfigurations(current, snapshot));
    fuzz::requireSoundRestore(current, pristine, restore);
    for (const FieldChange& change : restore.changes)
        std::memcpy(reinterpret_cast<std::uint8_t*>(&current) + change.offset, change.after.data(),
                    change.after.size());
    for (const Difference& left : compareConfigurations(current, snapshot))
        if (left.settable)
        {
            std::fprintf(stderr, "left after the restore: %s\n", left.text().c_str());
            fuzz::fail("a difference that can be restored is left after the restore");
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto pristine = fuzz::demoConfiguration();
    static const auto current = fuzz::byteCopy(*pristine);

    const SnapshotReadResult read = readSnapshot(wire::ByteView(data, size));
    require((read.model == nullptr) != read.error.empty(),
            "a snapshot neither accepted nor refused with a reason");
    if (read.model == nullptr)
        return 0;
    require(fuzz::brokenModelRule(*read.model));
    requireReadsBackTheSame(*read.model);

    keepOneDryWetMode(*read.model);
    requireRestorable(*current, *pristine, *read.model);
    fuzz::copyBytes(*current, *pristine);
    return 0;
}
