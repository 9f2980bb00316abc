#pragma once

// Stops with basic voices: a stop whose voice is basic is paired with a neighbour that has a basic
// voice at the same index. The two are linked (linkedStop) both ways, so that the windchest,
// key-range and internal-layout edits of one reach the other; the advanced stop controls are not
// offered for a stop with a basic voice.

#include "model/OrganModel.h"

#include <vector>

namespace orvane
{
// The neighbour a stop whose voice `voiceIndex` is basic pairs with: the previous stop when its
// voice at the same index is basic too, else the next one when it is; -1 for none.
int basicVoicePartner(const OrganModel& model, int stop, int voiceIndex);

// Unlinks the stop (linkedStop := none), then, when its voicing voice is basic, links it and its
// partner to each other. Answers the partner or -1.
int relinkBasicVoiceStop(OrganModel& model, int stop);

// The stop that follows the stop's windchest, key-range and internal-layout edits, or -1.
int linkedStopOf(const OrganModel& model, int stop);

// True when the header's voice of the stop (CurrentVoice.h) is a basic voice.
bool hasBasicVoice(const OrganModel& model, int stop);

// Where the advanced page goes when its stop has a basic voice: the nearest stop of the selector
// (`selectorStops`, in item order) without a basic voice, searched upwards when the stop refreshed
// before came from below, else downwards, and the other way when that finds none. -1 when every
// other stop has a basic voice.
int basicVoiceNeighbour(const OrganModel& model, const std::vector<int>& selectorStops, int stop,
                        int previousStop);
} // namespace orvane
