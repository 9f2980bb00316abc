#include "model/CurrentVoice.h"

#include <algorithm>

namespace orvane
{
namespace
{
int voiceTableSize(const StopRecord& stop)
{
    return std::min<int>(stop.voiceCount, maxVoicesPerStop);
}

bool isMarked(const StopRecord& stop, int voice)
{
    return stop.voices[static_cast<std::size_t>(voice)].selected == 1;
}
} // namespace

int headerVoiceIndex(const StopRecord& stop)
{
    for (int voice = voiceTableSize(stop) - 1; voice >= 0; --voice)
        if (isMarked(stop, voice))
            return voice;
    return -1;
}

int voicingVoiceIndex(const StopRecord& stop)
{
    for (int voice = 0; voice < voiceTableSize(stop); ++voice)
        if (isMarked(stop, voice))
            return voice;
    return -1;
}
} // namespace orvane
