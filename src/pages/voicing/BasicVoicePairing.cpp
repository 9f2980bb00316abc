/*
 * Pairs stops that have basic voices, and picks where the advanced page goes from such a stop.
 * basicVoicePartner looks only at the adjacent stop numbers, the previous one first.
 * relinkBasicVoiceStop writes the pair into both records' linkedStop. basicVoiceNeighbour walks
 * the selector's item order.
 */
#include "pages/voicing/BasicVoicePairing.h"

#include "model/CurrentVoice.h"

#include <algorithm>

namespace orvane
{
namespace
{
bool hasBasicVoiceAt(const OrganModel& model, int stop, int voiceIndex)
{
    if (!isReceivedStop(model, stop))
        return false;
    const auto& record = model.stops[static_cast<std::size_t>(stop)];
    // The index must fall within the stop's usable voices; any other index counts as not basic.
    return voiceIndex >= 0 && voiceIndex < usableVoiceCount(record) &&
           isBasicVoice(record.voices[static_cast<std::size_t>(voiceIndex)].voiceType);
}
} // namespace

int basicVoicePartner(const OrganModel& model, int stop, int voiceIndex)
{
    if (!hasBasicVoiceAt(model, stop, voiceIndex))
        return -1;
    // The previous stop wins: if stops 3 and 5 both have a basic voice at the index, stop 4 pairs
    // with 3.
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
    // Cleared first, so the stop ends up unlinked whenever no partner is found.
    record.linkedStop = -1;
    const int partner = basicVoicePartner(model, stop, voicingVoiceIndex(record));
    if (partner < 0)
        return -1;
    record.linkedStop = static_cast<std::int8_t>(partner);
    model.stops[static_cast<std::size_t>(partner)].linkedStop = static_cast<std::int8_t>(stop);
    return partner;
}

int linkedStopOf(const OrganModel& model, int stop)
{
    if (!isReceivedStop(model, stop))
        return -1;
    const int linked = model.stops[static_cast<std::size_t>(stop)].linkedStop;
    // A self-link, or a link to a stop not received, gives -1.
    return linked != stop && isReceivedStop(model, linked) ? linked : -1;
}

bool hasBasicVoice(const OrganModel& model, int stop)
{
    return isBasicVoice(headerVoiceType(model, stop));
}

int basicVoiceNeighbour(const OrganModel& model, const std::vector<int>& selectorStops, int stop,
                        int previousStop)
{
    const auto at = std::find(selectorStops.begin(), selectorStops.end(), stop);
    if (at == selectorStops.end())
        return -1;
    const auto item = static_cast<int>(at - selectorStops.begin());
    const auto searchFrom = [&](int direction)
    {
        for (int i = item + direction; i >= 0 && i < static_cast<int>(selectorStops.size()); i += direction)
            if (!hasBasicVoice(model, selectorStops[static_cast<std::size_t>(i)]))
                return selectorStops[static_cast<std::size_t>(i)];
        return -1;
    };
    // Example: with selector stops [0, 2, 5, 7], stop 5 reached after stop 2 checks 7 first, then
    // 2 and 0 if 7 has a basic voice.
    const int direction = previousStop < stop ? 1 : -1;
    const int found = searchFrom(direction);
    return found >= 0 ? found : searchFrom(-direction);
}
} // namespace orvane
