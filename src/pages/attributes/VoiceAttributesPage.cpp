/*
 * Shows and edits the current stop's label, its tab colour and the names of its usable voices,
 * with each voice's id shown beside its name. loadStop copies the model record into the widgets;
 * it runs when the page is shown, when the current stop changes and on refresh. save gathers every
 * text and the colour into one edit, attaches the messages to send, applies it, updates the stop
 * selector and returns to the stops page. discard returns without touching the model. One row of
 * widgets per possible voice is created up front inside a scrolling component whose height follows
 * the number of visible rows.
 */
#include "pages/attributes/VoiceAttributesPage.h"

#include "editor/ChoiceBoxes.h"
#include "editor/PageMode.h"
#include "editor/Panels.h"
#include "model/Vocabulary.h"
#include "pages/attributes/FieldText.h"
#include "protocol/MessageCatalogue.h"

#include <string>

namespace orvane
{
namespace
{
constexpr int nameColumn = 50;
constexpr int secondColumn = 210;
constexpr int fieldWidth = 120;
constexpr int fieldHeight = 30;
constexpr int stopTitleY = 50;
constexpr int stopFieldsY = 100;
constexpr int voiceTitleY = 150;
constexpr int rowStep = 50;
// Voice rows scroll inside this rectangle. Rows are placed at rowStep * k within voiceRows, not
// within the page.
const juce::Rectangle<int> voiceListBounds{0, 190, 1024, 360};
constexpr int buttonsY = 570;
constexpr int saveX = 690;
constexpr int discardX = 850;
constexpr float titleHeight = 20.0f;
constexpr float voiceIdHeight = 20.0f;
// The panels behind the stop's fields and behind the voice list, in page coordinates.
const juce::Rectangle<int> stopPanel{30, 46, 320, 94};
const juce::Rectangle<int> voicePanel{30, 146, 320, 410};

juce::String toString(std::string_view text)
{
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

// fitField keeps at most fieldTextBytes bytes of whole characters, so a character is never cut in
// two when it is stored.
Text<textSize> fieldOf(const juce::String& text)
{
    Text<textSize> field{};
    setText(field, fitField(text.toStdString()));
    return field;
}

void setUpTitle(juce::Label& title, std::string_view text, int x, int y)
{
    title.setText(toString(text), juce::dontSendNotification);
    title.setFont(juce::Font(titleHeight, juce::Font::bold));
    title.setBounds(x, y, fieldWidth + 40, fieldHeight);
}
} // namespace

VoiceAttributesPage::VoiceAttributesPage(EditorContext& editorContext) : context(editorContext)
{
    setSize(1024, 620);
    setUpTitle(stopNameTitle, vocabulary::StopColumnTitles[0], nameColumn, stopTitleY);
    setUpTitle(stopColourTitle, vocabulary::StopColumnTitles[1], secondColumn, stopTitleY);
    setUpTitle(voiceNameTitle, vocabulary::VoiceColumnTitles[0], nameColumn, voiceTitleY);
    setUpTitle(voiceIdTitle, vocabulary::VoiceColumnTitles[1], secondColumn, voiceTitleY);

    setUpTextEditor(labelEditor);
    labelEditor.setBounds(nameColumn, stopFieldsY, fieldWidth, fieldHeight);
    tabColour.setTextWhenNothingSelected("Tab Colour");
    fillChoiceBox(tabColour, vocabulary::TabColourNames);
    // In JUCE, id 0 selects nothing, so the "Tab Colour" placeholder shows until a stop is loaded.
    tabColour.setSelectedId(0, juce::dontSendNotification);
    tabColour.setBounds(secondColumn, stopFieldsY, fieldWidth, fieldHeight);

    // All rows are created once and added hidden; loadStop makes visible only those the current
    // stop uses.
    for (int k = 0; k < maxVoicesPerStop; ++k)
    {
        auto& row = rows[static_cast<std::size_t>(k)];
        setUpTextEditor(row.name);
        row.name.setBounds(nameColumn, rowStep * k, fieldWidth, fieldHeight);
        row.id.setFont(juce::Font(voiceIdHeight));
        row.id.setBounds(secondColumn, rowStep * k, fieldWidth, fieldHeight);
        voiceRows.addChildComponent(row.name);
        voiceRows.addChildComponent(row.id);
    }
    // The width leaves room for the vertical scroll bar. The height of one row step is replaced
    // whenever loadStop or clearOrganData runs.
    voiceRows.setSize(voiceListBounds.getWidth() - voiceList.getScrollBarThickness(), rowStep);
    // false: the viewport does not delete voiceRows, which is a member of this page.
    voiceList.setViewedComponent(&voiceRows, false);
    voiceList.setScrollBarsShown(true, false);
    voiceList.setBounds(voiceListBounds);

    saveButton.setBounds(saveX, buttonsY, fieldWidth, fieldHeight);
    saveButton.onClick = [this] { save(); };
    discardButton.setBounds(discardX, buttonsY, fieldWidth, fieldHeight);
    discardButton.onClick = [this] { discard(); };

    for (auto* child : std::initializer_list<juce::Component*>{
             &stopNameTitle, &stopColourTitle, &voiceNameTitle, &voiceIdTitle, &labelEditor, &tabColour,
             &voiceList, &saveButton, &discardButton})
        addAndMakeVisible(child);
}

void VoiceAttributesPage::setUpTextEditor(juce::TextEditor& editor)
{
    // One filter member serves every editor on the page; false means no editor deletes it.
    editor.setInputFilter(&fieldFilter, false);
    editor.setMultiLine(false);
    editor.setFont(juce::Font(16.0f));
}

// ---- Loading -----------------------------------------------------------------------------------

void VoiceAttributesPage::refreshFromModel()
{
    loadStop(context.currentStop());
}

void VoiceAttributesPage::clearOrganData()
{
    // Returns to the blank state: no label, no colour, all rows hidden with their ids reset to
    // "000000", and the list shrunk to one row step.
    labelEditor.clear();
    tabColour.setSelectedId(0, juce::dontSendNotification);
    for (auto& row : rows)
    {
        row.name.clear();
        row.id.setText("000000", juce::dontSendNotification);
        row.name.setVisible(false);
        row.id.setVisible(false);
    }
    voiceRows.setSize(voiceRows.getWidth(), rowStep);
}

void VoiceAttributesPage::currentStopChanged(int stop)
{
    loadStop(stop);
}

void VoiceAttributesPage::pageShown()
{
    // Every opening starts from what the model holds: a discarded edit is not shown again.
    loadStop(context.currentStop());
    // Each opening also scrolls the voice list back to its top.
    voiceList.setViewPosition(0, 0);
}

void VoiceAttributesPage::loadStop(int stop)
{
    // An invalid slot leaves the widgets showing whatever they held before.
    if (!isValidStopSlot(stop))
        return;
    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    // false: setting the text raises no change message.
    labelEditor.setText(toString(textOf(record.label)), false);
    selectChoiceIndex(tabColour, record.tabColour);
    // Rows at and beyond this count are hidden and keep their old text; save writes names only for
    // the first `voices` rows.
    const int voices = usableVoiceCount(record);
    for (int k = 0; k < maxVoicesPerStop; ++k)
    {
        auto& row = rows[static_cast<std::size_t>(k)];
        const bool used = k < voices;
        row.name.setVisible(used);
        row.id.setVisible(used);
        if (!used)
            continue;
        const auto& voice = record.voices[static_cast<std::size_t>(k)];
        row.name.setText(toString(textOf(voice.name)), false);
        row.id.setText(juce::String(voiceIdOf(voice)), juce::dontSendNotification);
    }
    // One row step per voice plus one more; for example, 3 voices give 200 pixels and 0 voices
    // give 50.
    voiceRows.setSize(voiceRows.getWidth(), rowStep * voices + rowStep);
}

// ---- Leaving -----------------------------------------------------------------------------------

void VoiceAttributesPage::save()
{
    auto* record = context.currentStopRecord();
    // Without a current stop record nothing is written and the page stays open.
    if (record == nullptr)
        return;
    // Counted again from the record, so only the names of rows this count makes visible are
    // written.
    const int voices = usableVoiceCount(*record);
    // The label, colour and names all go into this one edit, which is applied once below.
    auto edit = context.beginEdit();
    edit.set(record->label, fieldOf(labelEditor.getText()));
    const int colour = selectedChoiceIndex(tabColour);
    // A negative index, meaning nothing is chosen, leaves the stored colour as it is.
    if (colour >= 0)
        edit.set(record->tabColour, static_cast<std::uint8_t>(colour));
    for (int k = 0; k < voices; ++k)
        edit.set(record->voices[static_cast<std::size_t>(k)].name,
                 fieldOf(rows[static_cast<std::size_t>(k)].name.getText()));
    // The lambda captures the record pointer and the voice count by value. It yields one
    // stopVoiceEntry message per usable voice, in voice order, followed by voiceAttributesSaved.
    edit.messages(
        [record, voices]
        {
            std::vector<wire::Bytes> sent;
            for (int k = 0; k < voices; ++k)
                sent.push_back(messages::stopVoiceEntry(*record, k));
            sent.push_back(messages::voiceAttributesSaved());
            return sent;
        });
    context.edits.apply(edit);

    const int stop = context.currentStop();
    // After the edit is applied, the stop is remembered, the selector is refilled from the updated
    // model, and subscribers learn that the stop list changed.
    context.rememberedStop = stop;
    context.header.refillStopSelector(context.model, stop);
    context.topics.stopListChanged.publish();
    context.hub.showPage(stopsPage);
}

void VoiceAttributesPage::discard()
{
    // Nothing is written; because pageShown reloads from the model, the discarded text is not seen
    // again.
    context.hub.showPage(stopsPage);
}

void VoiceAttributesPage::paint(juce::Graphics& g)
{
    // The same offset is added to both panel rectangles, so they keep their places relative to the
    // page's fields.
    const auto place = panels::useWindowCoordinates(g, *this);
    panels::drawPanel(g, stopPanel + place);
    panels::drawPanel(g, voicePanel + place);
}
} // namespace orvane
