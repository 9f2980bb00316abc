#pragma once

// Voice files the editor uploads into a stop: the organ checks that the voice suits the stop's
// section and that the data is whole, then adds the voice to the stop.

#include "sim/FileReceiver.h"
#include "sim/OrganDescription.h"

namespace orvane::sim
{
// True for a file tagged as a voice ("VC").
bool isVoiceFile(const ReceivedFile& file);

// Adds the voice of a complete voice file to the stop its tag names ("P" and the number, or 0x70 and
// the number's low seven bits for numbers from 128 on). False, and nothing changed, for an unknown
// stop, a full stop, a voice for the other kind of section (byte 14: 0 pedal only, 255 manuals only)
// or data whose last 32-bit little-endian word is not the sum of the others.
bool loadVoiceFile(OrganModel& organ, const ReceivedFile& file);
} // namespace orvane::sim
