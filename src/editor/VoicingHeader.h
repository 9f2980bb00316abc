#pragma once

#include "model/OrganModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// Fills a stop selector from the model: a heading per section, one item per stop with a label
// (id = stop index + 1). Selects nothing.
void fillStopSelector(juce::ComboBox& selector, const OrganModel& model);

// The strip above the pages that names the current stop: its section, the stop selector, the
// current voice, the keyboard's show/hide toggle and the Voice ON/OFF button.
class VoicingHeader : public juce::Component
{
public:
    static constexpr int top = 78;
    static constexpr int height = 40;

    VoicingHeader();

    // Rebuilds the stop selector from the model: a heading per section, one item per stop
    // (id = stop index + 1), then selects stop `rememberedStop` (the first stop when it has no item)
    // with an asynchronous change notification.
    void refillStopSelector(const OrganModel& model, int rememberedStop);
    // Empties everything that shows organ data.
    void clearOrganData();

    // The stop chosen in the selector, or -1.
    int currentStop() const { return stopSelector.getSelectedId() - 1; }

    juce::ComboBox stopSelector;
    juce::Label sectionLabel;
    juce::Label voiceLabel;
    juce::ImageButton keyboardButton;
    juce::TextButton voiceButton{"Voice OFF"};

private:
    juce::Label sectionCaption{{}, "SECTION: "};
    juce::Label stopCaption{{}, "STOP: "};
    juce::Label voiceCaption{{}, "VOICE: "};
};
} // namespace orvane
