#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/voices/CustomListBox.h"
#include "pages/voices/VoiceAudition.h"
#include "pages/voices/VoiceFileLoader.h"
#include "platform/FileDialogs.h"
#include "protocol/UploadFile.h"

#include <memory>

namespace orvane
{
// The alternative voices of the current stop: its voice list beside a library of the voices of
// another stop. A click on a row auditions that voice; "Select" makes the auditioned voice of the
// voice list the stop's voice, "Discard" puts everything back; a library row dragged onto the voice
// list is copied into the stop; "Remove" takes a voice out of the stop and "Load..." loads one from
// a voice file into it.
class AlternativeVoicesPage : public Page, public juce::DragAndDropContainer, private CustomListBox::Listener
{
public:
    // What the page takes from the machine and from the link.
    struct Environment
    {
        std::shared_ptr<FileDialogs> fileDialogs;
        StartUpload startUpload;
    };

    AlternativeVoicesPage(EditorContext& context, Environment environment);
    ~AlternativeVoicesPage() override;

    // Page
    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    void currentStopChanged(int stop) override;
    void pageShown() override;
    void pageHidden() override;

    // The stop whose voices the library shows, or -1.
    int libraryStop() const { return librarySelector.getSelectedId() - 1; }

    juce::Label stopLabel;
    juce::ComboBox librarySelector;
    CustomListBox voiceList;
    CustomListBox libraryList;
    juce::ImageComponent arrows;
    juce::TextButton loadButton{"Load..."};
    juce::TextButton removeButton{"Remove"};
    juce::TextButton selectButton{"Select"};
    juce::TextButton discardButton{"Discard"};
    VoiceAudition audition;

private:
    // CustomListBox::Listener
    void itemClicked(CustomListBox& list, int row, const juce::MouseEvent& event) override;
    void itemDropped(CustomListBox& list, int row,
                     const juce::DragAndDropTarget::SourceDetails& details) override;

    void setUpList(CustomListBox& list, int left);
    void fillLibrarySelector();
    void refillLists();
    void fillVoiceList(CustomListBox& list, int stop, bool markSelected);
    void enableControls();
    void libraryStopChosen();

    void selectClicked();
    void discardClicked();
    void copyLibraryVoice();
    void removeClicked();
    void removeVoice(int stop, int row);
    void loadClicked();
    void backToStops();
    void inform(const juce::String& title, const juce::String& text);

    EditorContext& context;
    VoiceFileLoader voiceFiles;
    bool shown = false;
    int listedStop = -1; // the stop whose voices the voice list shows
    Subscription stopListSubscription;
};
} // namespace orvane
