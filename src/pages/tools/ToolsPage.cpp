/*
 * Builds the TOOLS page and wires its controls to the editor. The constructor fills in framework
 * dialogs for any the environment lacks, then lays out the six caption rows, each row's control,
 * the traffic log and the snapshot panel at fixed page coordinates, and paint draws the panels
 * behind them. The model hooks keep the pipe set box and the MIDI input in step with the model,
 * and the page hooks start and stop device watching. pipeSetChosen turns a choice into an edit
 * sent to the organ.
 */
#include "pages/tools/ToolsPage.h"

#include "editor/Panels.h"
#include "pages/tools/OrganInfoText.h"
#include "pages/tools/PipeSetChoices.h"
#include "pages/tools/VoicingExportFile.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
constexpr float captionFontHeight = 20.0f;
constexpr const char* captionTexts[ToolsPage::rowCount] = {"PIPE SET", "ORGAN INFO",        "EXPORT",
                                                           "UPLOAD",   "MIDI INPUT DEVICE", "KEY VIEW"};

// The panels behind the rows, in page coordinates (the page starts 78 pixels down the window), each
// around the caption and control of a row. The KEY VIEW toggles start left of the other controls to
// fit both in the row.
constexpr int panelLeft = 5;
constexpr int panelHeight = 65;
constexpr int rowPanelWidth = 552;
constexpr int keyViewLeft = 250;
// Panels reach 13 pixels above the row's top, so the first row's panel spans y 77 to 142.
constexpr int panelAboveRow = 13;
// Subtracted from the SNAPSHOT panel's window top: 155 - 78 = 77 in page coordinates.
constexpr int pageTop = 78; // window y of the page's top edge

// The TRAFFIC LOG panel, right of the KEY VIEW row: its caption, then its button.
const juce::Rectangle<int> trafficLogPanel{800, ToolsPage::rowTops[5] - panelAboveRow, 210, panelHeight};
constexpr int trafficLogButtonWidth = 76;

// Row values index rowTops and captionTexts, so their order must match.
enum class Row : int
{
    pipeSet,
    organInfo,
    voicingExport,
    upload,
    midiInput,
    keyView
};

// Null dialog pointers are replaced so the constructor's dereferences find an object; ports is not
// filled in here, so the caller must supply it.
ToolsPage::Environment withFrameworkDialogs(ToolsPage::Environment environment, juce::Component& owner)
{
    if (environment.fileDialogs == nullptr)
        environment.fileDialogs = std::make_shared<JuceFileDialogs>();
    if (environment.presetPrompt == nullptr)
        environment.presetPrompt = std::make_shared<AlertWindowReverbPresetPrompt>(owner);
    return environment;
}

// The SNAPSHOT panel in page coordinates.
juce::Rectangle<int> snapshotBounds()
{
    return {SnapshotPanel::left, SnapshotPanel::top - pageTop, SnapshotPanel::width, SnapshotPanel::height};
}

juce::Rectangle<int> controlBounds(Row row)
{
    return {ToolsPage::controlLeft, ToolsPage::rowTops[static_cast<std::size_t>(row)],
            ToolsPage::controlWidth, ToolsPage::rowHeight};
}
} // namespace

ToolsPage::ToolsPage(EditorContext& editorContext, Environment environmentToUse)
    : context(editorContext), environment(withFrameworkDialogs(std::move(environmentToUse), *this)),
      keyView(editorContext), midiInput(editorContext, *environment.ports, environment.chooseExternalInput),
      snapshot(editorContext, *environment.fileDialogs),
      comparePanel(editorContext, *environment.fileDialogs), uiScale(editorContext.hub),
      uploadStarter(editorContext, *environment.fileDialogs, *environment.presetPrompt,
                    environment.startUpload)
{
    setInterceptsMouseClicks(false, true);
    for (int row = 0; row < rowCount; ++row)
    {
        auto& caption = captions[static_cast<std::size_t>(row)];
        caption.setText(captionTexts[row], juce::dontSendNotification);
        caption.setFont(juce::Font(captionFontHeight, juce::Font::bold));
        caption.setJustificationType(juce::Justification::centred);
        caption.setBounds(captionLeft, rowTops[static_cast<std::size_t>(row)], captionWidth, rowHeight);
        addAndMakeVisible(caption);
    }

    pipeSetSelector.setBounds(controlBounds(Row::pipeSet));
    pipeSetSelector.onChange = [this] { pipeSetChosen(); };
    infoButton.setBounds(controlBounds(Row::organInfo));
    infoButton.onClick = [this] { showOrganInformation(); };
    exportButton.setBounds(controlBounds(Row::voicingExport));
    exportButton.onClick = [this] { exportVoicing(context, *environment.fileDialogs); };
    browseButton.setBounds(controlBounds(Row::upload));
    browseButton.onClick = [this]
    {
        // Browsing without the organ output open does nothing, so no upload starts unlinked.
        if (isLinked())
            uploadStarter.browse();
    };
    midiInput.box.setBounds(controlBounds(Row::midiInput));
    // Only the position is set, because KeyboardViewControls sizes itself to 300 by 40; it starts
    // at x 250 so that both toggles fit.
    keyView.setTopLeftPosition(keyViewLeft, controlBounds(Row::keyView).getY());
    uiScale.setTopLeftPosition(UiScaleChoice::left, UiScaleChoice::top);
    // Inset by 8 and 14, the area is 194 by 37; the button takes the right 76 and the caption the
    // remaining 118.
    auto trafficLogArea = trafficLogPanel.reduced(8, 14);
    trafficLogButton.setBounds(trafficLogArea.removeFromRight(trafficLogButtonWidth));
    trafficLogCaption.setBounds(trafficLogArea);
    trafficLogCaption.setFont(juce::Font(17.0f, juce::Font::bold));
    trafficLogCaption.setJustificationType(juce::Justification::centred);
    trafficLogButton.onClick = [this] { context.topics.trafficLogWanted.publish(); };
    snapshot.setBounds(snapshotBounds());
    for (juce::Component* control :
         {static_cast<juce::Component*>(&pipeSetSelector), static_cast<juce::Component*>(&infoButton),
          static_cast<juce::Component*>(&exportButton), static_cast<juce::Component*>(&browseButton),
          static_cast<juce::Component*>(&midiInput.box), static_cast<juce::Component*>(&keyView),
          static_cast<juce::Component*>(&snapshot), static_cast<juce::Component*>(&trafficLogCaption),
          static_cast<juce::Component*>(&trafficLogButton)})
        addAndMakeVisible(control);
    addAndMakeVisible(comparePanel);
    addAndMakeVisible(uiScale);
}

ToolsPage::~ToolsPage() = default;

void ToolsPage::buildFromModel()
{
    // The KEY VIEW toggles are the user's view of the keyboard, not organ data: they start off with
    // the page and keep what the user chose through later downloads, as the keyboard does.
    fillPipeSets();
    midiInput.fill();
}

void ToolsPage::refreshFromModel()
{
    fillPipeSets();
}

// The pipe sets, the chosen MIDI input and the comparison of the organ that left are no longer
// shown.
void ToolsPage::clearOrganData()
{
    pipeSetSelector.clear(juce::dontSendNotification);
    midiInput.forget();
    comparePanel.closeView();
}

void ToolsPage::pageShown()
{
    // Device watching runs only while the page is shown; turning it on first catches up with
    // changes made while hidden.
    uiScale.showScaleInForce();
    midiInput.watchDevices(true);
}

void ToolsPage::pageHidden()
{
    midiInput.watchDevices(false);
}

void ToolsPage::fillPipeSets()
{
    // Ids are the choice index plus one, after a heading and separator with no id; for sets "A",
    // EMPTY, "C" the ids are 1, 2, 3, and id 2 is disabled.
    pipeSetSelector.clear(juce::dontSendNotification);
    pipeSetSelector.addSectionHeading("Pipe Sets");
    pipeSetSelector.addSeparator();
    const auto choices = pipeSetChoices(context.model);
    for (std::size_t k = 0; k < choices.size(); ++k)
        pipeSetSelector.addItem(choices[k].name, static_cast<int>(k) + 1);
    for (std::size_t k = 0; k < choices.size(); ++k)
        pipeSetSelector.setItemEnabled(static_cast<int>(k) + 1, choices[k].enabled);
    const int selected = selectedPipeSet(context.model);
    // With no set marked selected, the box is left without a selection.
    if (selected >= 0)
        pipeSetSelector.setSelectedId(selected + 1, juce::dontSendNotification);
}

void ToolsPage::pipeSetChosen()
{
    // Without the organ the choice only shows in the box.
    const int chosen = pipeSetSelector.getSelectedId() - 1;
    if (!isLinked() || !isValidPipeSet(chosen))
        return;
    auto& model = context.model;
    auto edit = context.beginEdit();
    // Exactly one flag is set: choosing set 3 writes 1 to pipeSets[3].selected and 0 to each other
    // of the maxPipeSets entries, then copies its name to currentPipeSetName.
    for (int k = 0; k < maxPipeSets; ++k)
        edit.set(model.pipeSets[static_cast<std::size_t>(k)].selected,
                 static_cast<std::uint8_t>(k == chosen));
    edit.set(model.currentPipeSetName, model.pipeSets[static_cast<std::size_t>(chosen)].name);
    // The message reads the selected set back from the model rather than from chosen; with none
    // selected it gives empty bytes.
    edit.message(
        [&model]
        {
            const int selected = selectedPipeSet(model);
            return selected >= 0 ? messages::organSetting(wire::organWide::pipeSet, selected) : wire::Bytes();
        });
    context.edits.apply(edit);
    context.topics.pipeSetChangeStarted.publish();
}

void ToolsPage::showOrganInformation()
{
    context.alerts.show(
        {"Organ Info", organInformationText(context.model.info), {}, juce::MessageBoxIconType::InfoIcon});
}

void ToolsPage::paint(juce::Graphics& g)
{
    // Draws one panel per row from x 5, 552 wide and 65 high, starting 13 above the row top; the
    // traffic log, snapshot, compare and scale panels follow at their components' bounds.
    for (int row = 0; row < rowCount; ++row)
        panels::drawPanel(g, {panelLeft, rowTops[static_cast<std::size_t>(row)] - panelAboveRow,
                              rowPanelWidth, panelHeight});
    panels::drawPanel(g, trafficLogPanel);
    panels::drawPanel(g, snapshot.getBounds());
    panels::drawPanel(g, comparePanel.getBounds());
    panels::drawPanel(g, uiScale.getBounds());
}
} // namespace orvane
