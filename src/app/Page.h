#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// One page of the editor (STOPS ... TOOLS and the three voicing sub-pages). A page owns its
// controls and reads and writes the organ model; the main component only tells it when.
class Page : public juce::Component
{
public:
    // Builds the controls that depend on the organ (run once after the first completed download).
    virtual void buildFromModel() {}
    // Loads every control from the model without sending anything.
    virtual void refreshFromModel() {}
    // Empties the lists and selectors that show organ data (the link went down).
    virtual void clearOrganData() {}
};
} // namespace orvane
