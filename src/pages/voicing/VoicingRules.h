#pragma once

#include "model/VoiceType.h"

#include <optional>

namespace orvane
{
// What a voicing refresh does to the TUNING tab: disable it for an orchestral voice, enable it for
// an organ voice unless a sub-page of the voicing editor (voice attributes, alternative
// voices, advanced controls) is open; leave it as it is otherwise.
std::optional<bool> tuningTabAfterRefresh(int voiceType, bool subPageOpen);
} // namespace orvane
