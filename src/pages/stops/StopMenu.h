#pragma once

#include "model/OrganModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The items of the menu that a double click on a stop tab opens; the values are the menu's
// item ids (0: the menu was dismissed).
enum class StopMenuItem : int
{
    dismissed = 0,
    voicing = 1,
    tuning = 2,
    swapStop = 3,
    editAlternativeVoices = 4,
    editVoiceAttributes = 5,
    localOn = 6,
};

// Which items a stop allows, from the types of its voices: orchestral and special voices (types
// 4..7) cannot be swapped or have their attributes edited, voices of type 4 have no "Local ON"
// flag, and a current voice of type 5..7 has nothing to tune.
struct StopMenuRules
{
    bool tuning = true;
    bool swapAndAttributes = true;
    bool localOn = true;
};
StopMenuRules stopMenuRules(const StopRecord& stop);
// False for an item the rules disable and for an id that is no item.
bool isStopMenuItemEnabled(const StopMenuRules& rules, int itemId);

// The current voice's name (the stop's name when none is marked current) and the stop's two
// code bytes: "Principal 8' A - 0x02 0x10".
juce::String stopMenuHeading(const StopRecord& stop);

juce::PopupMenu createStopMenu(const StopRecord& stop);
} // namespace orvane
