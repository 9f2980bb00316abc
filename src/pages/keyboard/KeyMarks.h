#pragma once

#include "model/OrganModel.h"

#include <array>

namespace orvane
{
// What the on-screen keyboard shows over a key, by MIDI note.
enum KeyMark : int
{
    playableKey = 0,
    unavailableKey = 1, // outside the stop's key range, or nothing known yet
    mutedKey = 2,
};

using KeyMarks = std::array<int, noteCount>;

// Sets the marks of the 72 keys (notes 30..101) for the stop chosen in the stop selector; the other
// notes keep theirs. Without a stop nothing is playable. A key outside the stop's key range (params 0
// and 1) is unavailable and a muted key (volume curve byte 3) is muted. When the stop's current voice
// is of type 5, 6 or 7 the key range and the mutes are not shown: every key is playable, except that
// section 0 stops at note 72 (C5).
void computeKeyMarks(const StopRecord* stop, KeyMarks& marks);
} // namespace orvane
