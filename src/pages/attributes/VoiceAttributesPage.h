#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/attributes/FieldTextFilter.h"

#include <array>

namespace orvane
{
// The voice attributes page: the current stop's label and tab colour, and the names of its voices
// with their ids, one row per voice in a scrolling list. "Save" stores them in one edit (the organ
// gets every voice entry, then the save's closing message) and goes back to the stops; "Discard"
// goes back and stores nothing. Its editors hold only what the organ's text fields can keep.
class VoiceAttributesPage : public Page
{
public:
    explicit VoiceAttributesPage(EditorContext& context);

    void refreshFromModel() override;
    void clearOrganData() override;
    void currentStopChanged(int stop) override;
    void pageShown() override;

    void paint(juce::Graphics& g) override;

    juce::TextEditor& getLabelEditor() { return labelEditor; }
    juce::ComboBox& getTabColourBox() { return tabColour; }
    juce::TextEditor& getNameEditor(int voice) { return rows[static_cast<std::size_t>(voice)].name; }
    juce::Label& getVoiceIdLabel(int voice) { return rows[static_cast<std::size_t>(voice)].id; }
    juce::Viewport& getVoiceList() { return voiceList; }
    juce::Button& getSaveButton() { return saveButton; }
    juce::Button& getDiscardButton() { return discardButton; }

private:
    struct VoiceRow
    {
        juce::TextEditor name;
        juce::Label id{{}, "000000"};
    };

    void loadStop(int stop);
    void save();
    void discard();
    void setUpTextEditor(juce::TextEditor& editor);

    EditorContext& context;
    FieldTextFilter fieldFilter;
    juce::Label stopNameTitle;
    juce::Label stopColourTitle;
    juce::Label voiceNameTitle;
    juce::Label voiceIdTitle;
    juce::TextEditor labelEditor;
    juce::ComboBox tabColour;
    juce::Viewport voiceList;
    juce::Component voiceRows;
    std::array<VoiceRow, maxVoicesPerStop> rows;
    juce::TextButton saveButton{"Save"};
    juce::TextButton discardButton{"Discard"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VoiceAttributesPage)
};
} // namespace orvane
