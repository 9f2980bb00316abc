/*
 * Finds a stop's marked voice by scanning in two directions: down from the last usable voice for
 * the header, up from voice 0 for voicing. Both scans are bounded by usableVoiceCount, so a
 * voiceCount above 127 never indexes past the voice table.
 */
#include "model/CurrentVoice.h"

namespace orvane
{
namespace
{
bool isMarked(const StopRecord& stop, int voice)
{
    return stop.voices[static_cast<std::size_t>(voice)].selected == 1;
}
} // namespace

int headerVoiceIndex(const StopRecord& stop)
{
    for (int voice = usableVoiceCount(stop) - 1; voice >= 0; --voice)
        if (isMarked(stop, voice))
            return voice;
    return -1;
}

int voicingVoiceIndex(const StopRecord& stop)
{
    for (int voice = 0; voice < usableVoiceCount(stop); ++voice)
        if (isMarked(stop, voice))
            return voice;
    return -1;
}

// An invalid slot is rejected before model.stops is indexed, and a stop with no mark gives -1
// instead of a voice type.
int headerVoiceType(const OrganModel& model, int stop)
{
    if (!isValidStopSlot(stop))
        return -1;
    const auto& record = model.stops[static_cast<std::size_t>(stop)];
    const int voice = headerVoiceIndex(record);
    return voice >= 0 ? record.voices[static_cast<std::size_t>(voice)].voiceType : -1;
}
} // namespace orvane
