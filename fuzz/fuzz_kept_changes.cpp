// libFuzzer target: any bytes as the file of changes kept at a lost link. A file is either refused with
// a reason or read into a configuration that keeps every rule of ModelInvariants.h, with changed
// fields that name entries of the field table; the differences it offers against the editor's
// configuration (the demo organ) are settable fields of that list, and building their restore leaves
// the configuration untouched and sends only well-formed messages. An accepted file written again
// reads back the same.

#include "FuzzChecks.h"
#include "FuzzModels.h"
#include "ModelInvariants.h"

#include "protocol/ConfigurationFields.h"
#include "protocol/ConfigurationRestore.h"
#include "protocol/KeptChanges.h"

#include <algorithm>

namespace
{
using namespace orvane;
using fuzz::require;

void requireOffersOnlyChangedFields(OrganModel& current, const OrganModel& pristine, const KeptChanges& kept)
{
    const auto offered = differencesInChangedFields(current, kept);
    for (const Difference& difference : offered)
    {
        require(difference.settable, "an offered change that no message sets");
        require(std::find(kept.changed.begin(), kept.changed.end(), difference.location) !=
                    kept.changed.end(),
                "an offered change of a field the user did not change");
    }
    const Edit restore = makeRestoreEdit(current, *kept.configuration, offered);
    fuzz::requireSoundRestore(current, pristine, restore);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto pristine = fuzz::demoConfiguration();
    static const auto current = fuzz::byteCopy(*pristine);

    const KeptChangesReadResult read = readKeptChanges(wire::ByteView(data, size));
    const KeptChanges& kept = read.kept;
    require((kept.configuration == nullptr) != read.error.empty(),
            "kept changes neither read nor refused with a reason");
    if (kept.configuration == nullptr)
    {
        require(kept.changed.empty(), "refused kept changes that still name changed fields");
        return 0;
    }
    require(fuzz::brokenModelRule(*kept.configuration));
    for (const FieldLocation& location : kept.changed)
        require(location.field >= 0 && location.field < static_cast<int>(configurationFields().size()),
                "a changed field outside the field table");

    const KeptChangesReadResult again = readKeptChanges(encodeKeptChanges(*kept.configuration, kept.changed));
    require(again.kept.configuration != nullptr && again.kept.changed == kept.changed &&
                isSameOrgan(*again.kept.configuration, *kept.configuration),
            "kept changes written again read back different");

    requireOffersOnlyChangedFields(*current, *pristine, kept);
    return 0;
}
