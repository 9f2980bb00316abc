#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The key editor's look: its context menu in the editor's dark colours with a bold font.
class PMLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PMLookAndFeel();

    juce::Font getPopupMenuFont() override;

    const juce::Font menuFont{18.0f, juce::Font::bold};
};
} // namespace orvane
