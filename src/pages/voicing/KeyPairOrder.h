#pragma once

// The key pairs of a stop (its key range, the swell-box and VPI ranges): the key names offered and
// the rule that keeps the low key at or below the high key.

#include "model/Vocabulary.h"

namespace orvane
{
// The key names offered for a stop of the section: F#1..C5 for section 0, F#1..F7 otherwise.
const vocabulary::KeyTable& keyNamesForSection(int section);

// The order rule of a key pair (item indices; -1 = nothing shown): a low key chosen above the high
// key becomes the high key, a high key chosen below the low key becomes the low key.
int orderedLowKey(int chosen, int high);
int orderedHighKey(int chosen, int low);
} // namespace orvane
