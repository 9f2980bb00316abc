#pragma once

#include "editor/EditorContext.h"
#include "protocol/ByteView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orvane
{
// A "Lo Key" / "Hi Key" pair of choice boxes that edits two key bytes of the current stop's params.
// The key names depend on the stop's section (item index i = MIDI note 30 + i). A low key chosen
// above the high key becomes the high key (and a high key below the low key the low key), with an
// asynchronous notification that stores and sends the corrected key again. Each choice is stored,
// then sent for the current stop and, when the pair follows linked stops, for its linked stop too.
class KeyRangeSelectors
{
public:
    using MessageFor = wire::Bytes (*)(const StopRecord&);

    KeyRangeSelectors(EditorContext& context, int lowByte, int highByte, MessageFor message,
                      bool followsLinkedStop);

    // Adds both boxes (with their captions) to the parent, at (lowX, y) and (highX, y), 120 x 40.
    void addTo(juce::Component& parent, int lowX, int highX, int y);
    // Offers the key names of the stop's section and selects its two keys, without notification.
    void load(int stop);
    void clear();
    void setVisible(bool shouldBeVisible);

    // After a key was stored and sent.
    std::function<void()> onChanged;

    juce::ComboBox low;
    juce::ComboBox high;

private:
    void chosen(juce::ComboBox& box, bool isLow);

    EditorContext& context;
    const int lowByte;
    const int highByte;
    const MessageFor message;
    const bool followsLinkedStop;
    juce::Label lowCaption;
    juce::Label highCaption;
};
} // namespace orvane
