// libFuzzer target: any bytes as the preset curves file. What is read is what the file can hold (at
// most 256 presets, names of at most 63 bytes without a NUL); written again it reads back the same; and
// applying a preset to a stop keeps its key bytes in range, sends only well-formed messages and leaves
// the configuration as it was until the edit is applied.

#include "FuzzChecks.h"
#include "FuzzModels.h"
#include "ModelInvariants.h"

#include "pages/tuning/PresetCurveFile.h"
#include "protocol/Edit.h"

#include <memory>

namespace
{
using namespace orvane;
using fuzz::require;

void requireWhatTheFileCanHold(const PresetCurves& presets)
{
    require(presets.count() >= 0 && presets.count() <= maxPresetCurves, "preset count outside 0..256");
    for (const std::string& name : presets.names())
        require(name.size() <= presetNameMaxBytes && name.find('\0') == std::string::npos,
                "a preset name longer than its slot or holding a NUL");
}

void requireReadsBackTheSame(const PresetCurves& presets)
{
    const wire::Bytes image = encodePresetFile(presets);
    require(image.size() == presetFileSize, "a preset file image of another size");
    const PresetCurves again = decodePresetFile(image);
    require(again.names() == presets.names(), "written preset names read back different");
    for (int index = 0; index < presets.count(); ++index)
        require(again.curve(index) == presets.curve(index), "a written preset curve reads back different");
    require(encodePresetFile(again) == image, "a written preset file writes back different");
}

void requireAppliesInRange(OrganModel& model, const OrganModel& pristine, const KeyBlock& curve)
{
    for (const KeyEditMode mode : {KeyEditMode::volume, KeyEditMode::pitch})
    {
        EditBuilder edit(model);
        const KeyBlock applied = applyPresetCurve(edit, model.stops[0], mode, curve);
        for (const std::uint8_t key : applied)
            require(key == mutedKeyValue || (key >= lowestKeyValue && key <= highestKeyValue),
                    "an applied preset holds a key byte out of range");
        for (const wire::Bytes& message : edit.build().messages)
            require(fuzz::brokenWireRule(message));
        require(fuzz::sameBytes(model, pristine),
                "applying a preset changed the configuration before the edit was applied");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto pristine = fuzz::demoConfiguration();
    static const auto model = fuzz::byteCopy(*pristine);

    const PresetCurves presets = decodePresetFile(wire::ByteView(data, size));
    requireWhatTheFileCanHold(presets);
    requireReadsBackTheSame(presets);
    // The first and the last preset stand for all: applying one costs as much as reading the file.
    if (presets.count() > 0)
    {
        requireAppliesInRange(*model, *pristine, *presets.curve(0));
        requireAppliesInRange(*model, *pristine, *presets.curve(presets.count() - 1));
    }
    return 0;
}
