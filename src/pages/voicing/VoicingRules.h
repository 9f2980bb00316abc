#pragma once

#include "model/OrganModel.h"

#include <optional>

// The rules the voicing refresh applies besides loading the panel: whether the TUNING tab may be
// used, and how stops with basic voices pair up.
namespace orvane
{
// What a voicing refresh does to the TUNING tab: disable it for an orchestral voice, enable it for
// an organ voice unless a sub-page of the voicing editor (voice attributes, alternative
// voices, advanced controls) is open; leave it as it is otherwise.
std::optional<bool> tuningTabAfterRefresh(int voiceType, bool subPageOpen);

// The neighbour a stop whose voice `voiceIndex` is basic (type 4) pairs with: the previous stop
// when its voice at the same index is basic too, else the next one when it is; -1 for none.
int basicVoicePartner(const OrganModel& model, int stop, int voiceIndex);

// Unlinks the stop (linkedStop := none), then, when its current voice is basic, links it and its
// partner to each other. Answers the partner or -1.
int relinkBasicVoiceStop(OrganModel& model, int stop);

} // namespace orvane
