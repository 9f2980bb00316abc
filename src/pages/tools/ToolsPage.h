#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/tools/ComparePanel.h"
#include "pages/tools/FileUploadStarter.h"
#include "pages/tools/KeyboardViewControls.h"
#include "pages/tools/MidiInputChoice.h"
#include "pages/tools/SnapshotPanel.h"
#include "pages/tools/UiScaleChoice.h"
#include "platform/FileDialogs.h"
#include "platform/MidiPorts.h"
#include "platform/ReverbPresetPrompt.h"

#include <array>
#include <memory>

namespace orvane
{
// The TOOLS page: one column of six rows, each starting one of the organ-level tools: the pipe set,
// the organ information, the voicing text export, the file upload, the external MIDI keyboard and
// the view options of the on-screen keyboard; on the right, the snapshot files, the comparison and
// the scale of the editor's windows and the traffic log.
class ToolsPage : public Page
{
public:
    // What the page takes from the machine and from the link.
    struct Environment
    {
        std::shared_ptr<FileDialogs> fileDialogs;
        std::shared_ptr<ReverbPresetPrompt> presetPrompt;
        std::shared_ptr<MidiPorts> ports;
        MidiInputChoice::ChooseInput chooseExternalInput;
        FileUploadStarter::StartUpload startUpload;
    };

private:
    // First, as the controls are made with them. Missing dialogs get the framework's.
    EditorContext& context;
    Environment environment;

public:
    // Rows in page coordinates: the caption at (40, y, 160, 40), the control at (400, y, 140, 40).
    static constexpr int rowCount = 6;
    static constexpr std::array<int, rowCount> rowTops{90, 170, 250, 330, 410, 490};
    static constexpr int captionLeft = 40;
    static constexpr int captionWidth = 160;
    static constexpr int controlLeft = 400;
    static constexpr int controlWidth = 140;
    static constexpr int rowHeight = 40;

    ToolsPage(EditorContext& context, Environment environment);
    ~ToolsPage() override;

    // Page
    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    void pageShown() override;
    void pageHidden() override;

    void paint(juce::Graphics& g) override;

    juce::ComboBox pipeSetSelector;
    juce::TextButton infoButton{"Info"};
    juce::TextButton exportButton{"Export (.txt)"};
    juce::TextButton browseButton{"Browse"};
    KeyboardViewControls keyView;
    std::array<juce::Label, rowCount> captions;

    juce::Label trafficLogCaption{{}, "TRAFFIC LOG"};
    juce::TextButton trafficLogButton{"Open..."};

    MidiInputChoice midiInput;
    SnapshotPanel snapshot;
    ComparePanel comparePanel;
    UiScaleChoice uiScale;

private:
    void fillPipeSets();
    void pipeSetChosen();
    void showOrganInformation();
    bool isLinked() const { return context.edits.isOutputOpen(); }

    FileUploadStarter uploadStarter;
};
} // namespace orvane
