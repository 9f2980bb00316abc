// Settings changed at the console: the organ keeps them and tells the editor.

#include "protocol/SysExFrame.h"
#include "sim/OrganMessages.h"
#include "sim/VirtualOrgan.h"

#include <algorithm>

namespace orvane::sim
{
namespace
{
constexpr std::uint8_t reverbCommand = 0x68;

bool isReverbChange(wire::ByteView message)
{
    // True only for an organ-family SysEx long enough to hold a command byte, addressed
    // organ-wide, whose command is reverbCommand; the length check comes before the two byte
    // reads.
    return wire::sysExFamily(message) == wire::SysExFamily::organ && message.size() > wire::commandIndex &&
           message[wire::destinationIndex] == wire::organWideDestination &&
           message[wire::commandIndex] == reverbCommand;
}
} // namespace

bool VirtualOrgan::changeSetting(wire::ByteView message)
{
    auto& organ = *state.organ;
    if (!applyEdit(organ, message).understood)
        return false;
    log("console: setting changed");
    if (!isReverbChange(message))
    {
        emit(wire::Bytes(message.begin(), message.end()));
        return true;
    }
    // A reverb change is not echoed. Instead every preset the organ declares is sent, capped at
    // maxReverbPresets so the loop stays inside reverbPresets.
    const int presets = std::min<int>(organ.info.feature(Feature::reverbPresetCount), maxReverbPresets);
    for (int k = 0; k < presets; ++k)
        emit(organMessage::reverbPreset(k, organ.reverbPresets[static_cast<std::size_t>(k)]));
    return true;
}
} // namespace orvane::sim
