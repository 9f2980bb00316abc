/*
 * Builds the UI SCALE panel: a bold centred caption beside a combo box whose item ids are the
 * scale percentages, so the selected id can go straight to the hub. Choosing an item asks the hub
 * to set that scale. showScaleInForce sets the box from the hub without a notification, so the
 * change never runs the box's handler.
 */
#include "pages/tools/UiScaleChoice.h"

#include "model/UiScale.h"

namespace orvane
{
namespace
{
constexpr float captionFontHeight = 20.0f;
constexpr int margin = 13;
constexpr int captionWidth = 100;
constexpr int rowHeight = 40;
} // namespace

UiScaleChoice::UiScaleChoice(EditorHub& editorHub) : hub(editorHub)
{
    caption.setText("UI SCALE", juce::dontSendNotification);
    caption.setFont(juce::Font(captionFontHeight, juce::Font::bold));
    caption.setJustificationType(juce::Justification::centred);
    // The item id of a scale is its percentage.
    for (const int percent : uiscale::percents)
        box.addItem(juce::String(percent) + " %", percent);
    box.setTitle("UI SCALE");
    box.onChange = [this]
    {
        // Id 0 means no item is selected. The second test skips a request for the scale already in
        // force.
        if (box.getSelectedId() != 0 && box.getSelectedId() != hub.getUiScale())
            hub.setUiScale(box.getSelectedId());
    };
    addAndMakeVisible(caption);
    addAndMakeVisible(box);
    setSize(width, height);
    // This must come after the items are added, so the hub's current percentage matches an
    // existing item id.
    showScaleInForce();
}

void UiScaleChoice::showScaleInForce()
{
    box.setSelectedId(hub.getUiScale(), juce::dontSendNotification);
}

void UiScaleChoice::resized()
{
    // For the 210 x 65 panel, the row is inset by 6 (13 / 2 rounds down) and 13, giving x 6, y 13,
    // width 198 and height 40. The box gets the 98 units right of the caption, less 4 on each
    // side.
    auto row = getLocalBounds().reduced(margin / 2, margin).withHeight(rowHeight);
    caption.setBounds(row.removeFromLeft(captionWidth));
    box.setBounds(row.reduced(4, 0));
}
} // namespace orvane
