/*
 * Builds the popup menu that a double click on a stop tab opens. stopMenuRules reads the types of
 * the stop's usable voices and of its current voice to decide which items are allowed, and
 * isStopMenuItemEnabled maps an item id to one of those rules. createStopMenu computes the rules
 * once, adds a heading from stopMenuHeading, then adds each item with its enabled state taken from
 * the rules. The ids of the items are the StopMenuItem values.
 */
#include "pages/stops/StopMenu.h"

#include "model/CurrentVoice.h"

#include <string>

namespace orvane
{
namespace
{
juce::String hexByte(std::uint8_t byte)
{
    // Two upper-case hex digits after "0x": 2 gives "0x02", 171 gives "0xAB"; the padding keeps a
    // single digit two wide.
    return "0x" + juce::String::toHexString(static_cast<int>(byte)).toUpperCase().paddedLeft('0', 2);
}
} // namespace

StopMenuRules stopMenuRules(const StopRecord& stop)
{
    StopMenuRules rules;
    // Only the usable voices are read. Nothing sets a flag back to true, so one voice of a
    // disallowing type is enough to clear it.
    const int voices = usableVoiceCount(stop);
    for (int i = 0; i < voices; ++i)
    {
        const int type = stop.voices[static_cast<std::size_t>(i)].voiceType;
        if (isBasicOrOrchestralVoice(type))
            rules.swapAndAttributes = false;
        if (isBasicVoice(type))
            rules.localOn = false;
    }
    const int current = headerVoiceIndex(stop);
    // With no voice marked current (a negative index), tuning stays enabled.
    if (current >= 0)
    {
        rules.tuning = !isOrchestralVoice(stop.voices[static_cast<std::size_t>(current)].voiceType);
    }
    return rules;
}

bool isStopMenuItemEnabled(const StopMenuRules& rules, int itemId)
{
    switch (static_cast<StopMenuItem>(itemId))
    {
    case StopMenuItem::voicing:
    case StopMenuItem::editAlternativeVoices:
        return true;
    case StopMenuItem::tuning:
        return rules.tuning;
    case StopMenuItem::swapStop:
    case StopMenuItem::editVoiceAttributes:
        return rules.swapAndAttributes;
    case StopMenuItem::localOn:
        return rules.localOn;
    // The dismissed id, like any id outside the enumeration, falls through to false.
    case StopMenuItem::dismissed:
        break;
    }
    return false;
}

juce::String stopMenuHeading(const StopRecord& stop)
{
    const int current = headerVoiceIndex(stop);
    const auto name =
        current >= 0 ? textOf(stop.voices[static_cast<std::size_t>(current)].name) : textOf(stop.name);
    return juce::String(std::string(name)) + " - " + hexByte(stop.code1) + " " + hexByte(stop.code2);
}

juce::PopupMenu createStopMenu(const StopRecord& stop)
{
    const auto rules = stopMenuRules(stop);
    juce::PopupMenu menu;
    // Every item is checked against the rules computed once above for this stop.
    const auto add = [&menu, &rules](StopMenuItem item, const char* text, bool ticked = false)
    {
        const int itemId = static_cast<int>(item);
        menu.addItem(itemId, text, isStopMenuItemEnabled(rules, itemId), ticked);
    };
    menu.addSectionHeader(stopMenuHeading(stop));
    menu.addSeparator();
    add(StopMenuItem::voicing, "Voicing");
    add(StopMenuItem::tuning, "Tuning");
    menu.addSeparator();
    add(StopMenuItem::swapStop, "SWAP Stop To");
    menu.addSeparator();
    add(StopMenuItem::editAlternativeVoices, "Edit Alternative Voices");
    add(StopMenuItem::editVoiceAttributes, "Edit Voices Attributes");
    menu.addSeparator();
    // The tick follows the stop's own flag, whether or not the item is enabled.
    add(StopMenuItem::localOn, "Local ON", stop.localOn != 0);
    return menu;
}
} // namespace orvane
