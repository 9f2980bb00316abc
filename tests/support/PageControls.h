#pragma once

#include "app/MainComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

namespace orvane::testing
{
// The page of that mode as its own class, or the part of it that is of that class.
template <typename PageType> PageType& pageOf(MainComponent& editor, int mode)
{
    auto& page = editor.getPage(mode);
    if (auto* whole = dynamic_cast<PageType*>(&page))
        return *whole;
    for (auto* child : page.getChildren()) // a page made of parts
        if (auto* part = dynamic_cast<PageType*>(child))
            return *part;
    throw std::logic_error("no such page");
}

// A few steps away from the slider's value, within its range, as the user drags it.
inline void nudge(juce::Slider& slider)
{
    const double step = 3 * (slider.getInterval() > 0.0 ? slider.getInterval() : 1.0);
    const double value =
        slider.getValue() + step <= slider.getMaximum() ? slider.getValue() + step : slider.getValue() - step;
    slider.setValue(value, juce::sendNotificationSync);
}

// The next item of the box, as the user chooses it.
inline void chooseNext(juce::ComboBox& box)
{
    box.setSelectedItemIndex((box.getSelectedItemIndex() + 1) % box.getNumItems(),
                             juce::sendNotificationSync);
}
} // namespace orvane::testing
