#pragma once

#include "model/OrganModel.h"

// A stop's current voice is the voice marked selected. The organ marks one voice of each stop, and
// then both functions below name it. Only a stop with more than one mark tells them apart, and there
// the two readers keep their own rule:
// - the header takes the LAST marked voice: it names the voice when the stop selector changes, and
//   the stop menu, the on-screen keyboard marks and the windchest panel go by the same voice;
// - the voicing panels take the FIRST marked voice: the one whose parameters they load and edit, and
//   the one basic voices pair by.
// They differ because they ask different things: the header reports the stop's selection as a whole
// and keeps the mark it met last, while the voicing refresh needs one voice to load and stops at the
// first. Both answer -1 when no voice within the stop's voice count is marked.
namespace orvane
{
int headerVoiceIndex(const StopRecord& stop);
int voicingVoiceIndex(const StopRecord& stop);

// The voiceType of the header's voice of stop slot `stop`; -1 for a slot outside the stop table or a
// stop without a marked voice.
int headerVoiceType(const OrganModel& model, int stop);
} // namespace orvane
