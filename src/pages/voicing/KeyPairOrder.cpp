/*
 * Picks key names by a stop's section and keeps a chosen low key at or below the high key, and the
 * reverse.
 */
#include "pages/voicing/KeyPairOrder.h"

namespace orvane
{
const vocabulary::KeyTable& keyNamesForSection(int section)
{
    return section == 0 ? vocabulary::NoteNamesFs1ToC5 : vocabulary::NoteNamesFs1ToF7;
}

int orderedLowKey(int chosen, int high)
{
    return high >= 0 && chosen > high ? high : chosen;
}

int orderedHighKey(int chosen, int low)
{
    return low >= 0 && chosen < low ? low : chosen;
}
} // namespace orvane
