/*
 * Maps a voice type and the sub-page state to the TUNING tab's enabled state, or to no change.
 */
#include "pages/voicing/VoicingRules.h"

namespace orvane
{
std::optional<bool> tuningTabAfterRefresh(int voiceType, bool subPageOpen)
{
    if (isOrchestralVoice(voiceType))
        return false;
    if (isOrganVoice(voiceType) && !subPageOpen)
        return true;
    return std::nullopt;
}
} // namespace orvane
