/*
 * Drives a pair of key choice boxes bound to two param bytes of a stop. load fills both boxes with
 * the names for the stop's section and selects the stored keys as item indices. Each user choice
 * goes through chosen, which reorders it against the other box and writes the key byte into the
 * current stop, and the linked stop when enabled, in one edit. It then queues one message per
 * record, applies the edit and calls onChanged. The context supplies the current stop, the model
 * and the edit machinery.
 */
#include "pages/voicing/KeyRangeSelectors.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "pages/voicing/BasicVoicePairing.h"
#include "pages/voicing/KeyPairOrder.h"

namespace orvane
{
namespace
{
constexpr int boxWidth = 120;
constexpr int boxHeight = 40;
} // namespace

KeyRangeSelectors::KeyRangeSelectors(EditorContext& editorContext, int lowKeyByte, int highKeyByte,
                                     MessageFor messageFor, bool followsLinked)
    : context(editorContext), lowByte(lowKeyByte), highByte(highKeyByte), message(messageFor),
      followsLinkedStop(followsLinked)
{
    // Both boxes share the same styling; their captions are not bold.
    for (auto* box : {&low, &high})
        setUpChoiceBox(*box);
    attachCaption(lowCaption, low, "Lo Key", false);
    attachCaption(highCaption, high, "Hi Key", false);
    low.onChange = [this] { chosen(low, true); };
    high.onChange = [this] { chosen(high, false); };
}

void KeyRangeSelectors::addTo(juce::Component& parent, int lowX, int highX, int y)
{
    low.setBounds(lowX, y, boxWidth, boxHeight);
    high.setBounds(highX, y, boxWidth, boxHeight);
    for (auto* child : std::initializer_list<juce::Component*>{&low, &high, &lowCaption, &highCaption})
        parent.addAndMakeVisible(child);
}

void KeyRangeSelectors::load(int stop)
{
    // An invalid stop leaves both boxes as they were.
    if (!isValidStopSlot(stop))
        return;
    const auto& record = context.model.stops[static_cast<size_t>(stop)];
    const auto& names = keyNamesForSection(record.section);
    for (auto* box : {&low, &high})
        fillChoiceBox(*box, names);
    // A stored key byte maps to item index key - firstKeyNote, the inverse of the conversion in
    // chosen.
    selectChoiceIndex(low, record.params[static_cast<size_t>(lowByte)] - firstKeyNote);
    selectChoiceIndex(high, record.params[static_cast<size_t>(highByte)] - firstKeyNote);
}

void KeyRangeSelectors::clear()
{
    low.clear(juce::dontSendNotification);
    high.clear(juce::dontSendNotification);
}

void KeyRangeSelectors::setVisible(bool shouldBeVisible)
{
    low.setVisible(shouldBeVisible);
    high.setVisible(shouldBeVisible);
}

void KeyRangeSelectors::chosen(juce::ComboBox& box, bool isLow)
{
    const int stop = context.currentStop();
    const int index = selectedChoiceIndex(box);
    // A box with no selection stores nothing.
    if (!isValidStopSlot(stop) || index < 0)
        return;

    const int other = selectedChoiceIndex(isLow ? high : low);
    const int ordered = isLow ? orderedLowKey(index, other) : orderedHighKey(index, other);
    // Example: low index 10 chosen while high shows 7 gives ordered 7. The box is reselected to id
    // 8 asynchronously, and that later onChange runs chosen again with index 7, storing the same
    // key a second time.
    if (ordered != index)
        box.setSelectedId(ordered + 1, juce::sendNotificationAsync);

    const int paramByte = isLow ? lowByte : highByte;
    const auto key = static_cast<std::uint8_t>(ordered + firstKeyNote);
    auto edit = context.beginEdit();
    // -1 stands for no linked stop, or for a pair that does not follow links; it is skipped below.
    for (const int target : {stop, followsLinkedStop ? linkedStopOf(context.model, stop) : -1})
    {
        if (target < 0)
            continue;
        auto& record = context.model.stops[static_cast<size_t>(target)];
        edit.set(record.params[static_cast<size_t>(paramByte)], key);
        // The lambda holds the record by reference, so it reads whatever the record contains when
        // the edit calls it.
        edit.message([this, &record] { return message(record); });
    }
    context.edits.apply(edit);
    if (onChanged)
        onChanged();
}
} // namespace orvane
