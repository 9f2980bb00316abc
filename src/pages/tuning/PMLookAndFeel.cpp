/*
 * Popup menus drawn with this look get fixed background and highlight colours and the bold
 * menuFont.
 */
#include "pages/tuning/PMLookAndFeel.h"

namespace orvane
{
PMLookAndFeel::PMLookAndFeel()
{
    setColour(juce::PopupMenu::highlightedBackgroundColourId, juce::Colour(0xfa0080ffu));
    setColour(juce::PopupMenu::backgroundColourId, juce::Colour(0xff272727u));
}

juce::Font PMLookAndFeel::getPopupMenuFont()
{
    return menuFont;
}
} // namespace orvane
