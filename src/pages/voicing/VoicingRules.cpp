#include "pages/voicing/VoicingRules.h"

#include "model/CurrentVoice.h"

#include <algorithm>

namespace orvane
{
namespace
{
int voiceTableSize(const StopRecord& stop)
{
    return std::min(static_cast<int>(stop.voiceCount), maxVoicesPerStop);
}

bool isReceivedStop(const OrganModel& model, int stop)
{
    return stop >= 0 && stop < receivedStopCount(model);
}

bool hasBasicVoiceAt(const OrganModel& model, int stop, int voiceIndex)
{
    if (!isReceivedStop(model, stop))
        return false;
    const auto& record = model.stops[static_cast<std::size_t>(stop)];
    return voiceIndex >= 0 && voiceIndex < voiceTableSize(record) &&
           isBasicVoice(record.voices[static_cast<std::size_t>(voiceIndex)].voiceType);
}
} // namespace

std::optional<bool> tuningTabAfterRefresh(int voiceType, bool subPageOpen)
{
    if (isOrchestralVoice(voiceType))
        return false;
    if (isOrganVoice(voiceType) && !subPageOpen)
        return true;
    return std::nullopt;
}

int basicVoicePartner(const OrganModel& model, int stop, int voiceIndex)
{
    if (!hasBasicVoiceAt(model, stop, voiceIndex))
        return -1;
    if (hasBasicVoiceAt(model, stop - 1, voiceIndex))
        return stop - 1;
    if (hasBasicVoiceAt(model, stop + 1, voiceIndex))
        return stop + 1;
    return -1;
}

int relinkBasicVoiceStop(OrganModel& model, int stop)
{
    if (!isValidStopSlot(stop))
        return -1;
    auto& record = model.stops[static_cast<std::size_t>(stop)];
    record.linkedStop = -1;
    const int partner = basicVoicePartner(model, stop, voicingVoiceIndex(record));
    if (partner < 0)
        return -1;
    record.linkedStop = static_cast<std::int8_t>(partner);
    model.stops[static_cast<std::size_t>(partner)].linkedStop = static_cast<std::int8_t>(stop);
    return partner;
}
} // namespace orvane
