/*
 * Lays out the header's controls at fixed positions and fills its stop selector from the organ
 * model. fillStopSelector walks the stops in order and opens a new heading each time a stop index
 * reaches the end of the current section's running stop count. refillStopSelector then chooses the
 * remembered stop, and clearOrganData empties the selector and the voice name.
 */
#include "editor/VoicingHeader.h"

#include "model/StopLabels.h"
#include "platform/Artwork.h"

namespace orvane
{
namespace
{
constexpr auto voiceButtonOffColour = 0xff9b9684;
constexpr auto voiceButtonOnColour = 0xffdfb003;

juce::String sectionName(const OrganModel& model, int section)
{
    return juce::String(std::string(textOf(model.sections[static_cast<size_t>(section)].name)));
}
} // namespace

VoicingHeader::VoicingHeader()
{
    // Positions are window rows less the header's top: 83 - 78 puts every control 5 pixels down
    // inside the header.
    const int y = 83 - top;
    sectionLabel.setText("none ", juce::dontSendNotification);
    sectionLabel.setBounds(120, y, 120, 30);
    stopSelector.setBounds(330, y, 200, 30);
    voiceLabel.setBounds(630, y, 200, 30);
    voiceLabel.setColour(juce::Label::backgroundColourId, juce::Colour(0xff272727));
    keyboardButton.setBounds(854, y, 40, 30);
    keyboardButton.setClickingTogglesState(true);
    // The images keep the bounds set above and are rescaled with their proportions kept. The off
    // image is the normal state, the over image shows on hover and the on image shows when down.
    keyboardButton.setImages(false, true, true, artwork("keyboard_btn_off_bg.png"), 1.0f, {},
                             artwork("keyboard_btn_over_bg.png"), 1.0f, {}, artwork("keyboard_btn_on_bg.png"),
                             1.0f, {});
    voiceButton.setBounds(914, y, 100, 30);
    voiceButton.setClickingTogglesState(true);
    voiceButton.setColour(juce::TextButton::buttonColourId, juce::Colour(voiceButtonOffColour));
    voiceButton.setColour(juce::TextButton::buttonOnColourId, juce::Colour(voiceButtonOnColour));
    voiceButton.setColour(juce::TextButton::textColourOnId, juce::Colours::black);

    sectionCaption.setFont(juce::Font(16.0f, juce::Font::bold));
    // With true, each caption sits to the left of the control it names.
    sectionCaption.attachToComponent(&sectionLabel, true);
    stopCaption.attachToComponent(&stopSelector, true);
    voiceCaption.attachToComponent(&voiceLabel, true);

    for (auto* child : std::initializer_list<juce::Component*>{&sectionLabel, &stopSelector, &voiceLabel,
                                                               &keyboardButton, &voiceButton})
        addAndMakeVisible(child);
}

void fillStopSelector(juce::ComboBox& selector, const OrganModel& model)
{
    selector.clear(juce::dontSendNotification);
    // Sections beyond maxSections are ignored; with no sections the selector stays empty.
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    if (sections == 0)
        return;

    selector.addSectionHeading(sectionName(model, 0));
    selector.addSeparator();
    int section = 0;
    // nextSectionStart is the index of the first stop after the current section. Example: stop
    // counts 3 and 4 put headings before stop 0 and stop 3.
    int nextSectionStart = model.sections[0].stopCount;
    const int stops = std::min(receivedStopCount(model), maxStops);
    for (int i = 0; i < stops; ++i)
    {
        // A while loop is used, not an if, so a section with no stops still gets its separator and
        // heading, and the next section is checked at once. Example: counts 2, 0, 3 at i = 2 add
        // both headings, and nextSectionStart becomes 5. The last section takes any remaining
        // stops.
        while (i >= nextSectionStart && section + 1 < sections)
        {
            ++section;
            nextSectionStart += model.sections[static_cast<size_t>(section)].stopCount;
            selector.addSeparator();
            selector.addSectionHeading(sectionName(model, section));
        }
        // A stop whose label gives empty selector text gets no item, but it still counts toward
        // its section.
        const auto text = selectorTextForLabel(textOf(model.stops[static_cast<size_t>(i)].label));
        if (!text.empty())
            selector.addItem(juce::String(text), i + 1);
    }
}

void VoicingHeader::refillStopSelector(const OrganModel& model, int rememberedStop)
{
    fillStopSelector(stopSelector, model);
    // A stop without an item (its label is empty) leaves the first stop chosen.
    if (stopSelector.indexOfItemId(rememberedStop + 1) >= 0)
        stopSelector.setSelectedId(rememberedStop + 1, juce::sendNotificationAsync);
    else if (stopSelector.getNumItems() > 0)
        stopSelector.setSelectedItemIndex(0, juce::sendNotificationAsync);
}

void VoicingHeader::clearOrganData()
{
    // Emptying the selector sends no change notification, so currentStop answers -1 without anyone
    // being told.
    stopSelector.clear(juce::dontSendNotification);
    voiceLabel.setText({}, juce::dontSendNotification);
}
} // namespace orvane
