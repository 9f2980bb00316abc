/*
 * Builds the scrolling content of the SECTION PARAMS tab: one SectionBlock per shown section,
 * stacked at the block's fixed height, and below them an orchestra row holding a volume slider.
 * buildFromModel recreates the blocks from the organ information, places the orchestra row under
 * the last block and sizes the content to match. refreshFromModel passes model values to every
 * block and sets the volume slider without notification, so refreshing makes no edit. Moving the
 * volume slider writes the model field through one edit that carries an organ-wide setting
 * message.
 */
#include "pages/setup/SectionParamsPanel.h"

#include "editor/Panels.h"
#include "pages/setup/SettingsValues.h"
#include "pages/setup/SetupControls.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
constexpr int contentWidth = 1004;
constexpr int viewTop = 50;
constexpr int viewHeight = 480;
constexpr int orchestraRowHeight = 55;
constexpr int contentBelowSections = 80;
constexpr int volumeWidth = 160;
} // namespace

SectionParamsPanel::SectionParamsPanel(EditorContext& editorContext) : context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    setup::setUpTitle(title, "EDIT SECTION PARAMETERS", {10, 12, contentWidth, 30});
    addAndMakeVisible(title);

    view.setBounds(0, viewTop, 1024, viewHeight);
    view.setScrollBarsShown(true, false);
    // The false flag keeps the viewport from deleting content, which is a member of this panel.
    view.setViewedComponent(&content, false);
    addAndMakeVisible(view);

    orchestraTitle.setFont(juce::Font(20.0f, juce::Font::bold));
    orchestraTitle.setText("ORCHESTRA", juce::dontSendNotification);
    content.addAndMakeVisible(orchestraTitle);

    // The range runs from lowestVolumeDb up to 0 dB in whole-dB steps.
    setup::setUpWideStepSlider(orchestraVolume, lowestVolumeDb, 0, 1, volumeWidth);
    orchestraVolume.setTextValueSuffix(" dB");
    orchestraVolume.setNumDecimalPlacesToDisplay(1);
    setup::placeWithCaption(content, orchestraVolume, orchestraVolumeCaption, "Volume",
                            {0, 0, volumeWidth, 40});
    orchestraVolume.onValueChange = [this]
    {
        auto& level = context.model.settings.orchestraVolume;
        // The dB value is turned back into a level byte; the message lambda reads the field by
        // reference, so it carries the value the edit has just set.
        setup::applyFieldEdit(
            context, level, static_cast<std::uint8_t>(dbToLevel(orchestraVolume.getValue())),
            [&level] { return messages::organSetting(wire::organWide::orchestraVolume, level); });
    };
    buildFromModel();
}

void SectionParamsPanel::buildFromModel()
{
    // Destroying the old blocks takes them out of content before the new ones are added.
    blocks.clear();
    const int sections = shownSectionCount(context.model.info);
    for (int section = 0; section < sections; ++section)
    {
        auto block = std::make_unique<SectionBlock>(context, section);
        block->setBounds(0, SectionBlock::height * section, contentWidth, SectionBlock::height);
        block->build();
        content.addAndMakeVisible(*block);
        blocks.push_back(std::move(block));
    }
    // With 4 shown sections the orchestra row starts at y = 720 and the content is 800 high, so
    // the 480-high view scrolls.
    const int orchestraY = SectionBlock::height * sections;
    content.orchestraArea = {10, orchestraY, 989, orchestraRowHeight};
    orchestraTitle.setBounds(25, orchestraY + 12, 200, 30);
    orchestraVolume.setBounds(620, orchestraY + 7, volumeWidth, 40);
    content.setSize(contentWidth, orchestraY + contentBelowSections);
    // A rebuild always starts scrolled to the top.
    view.setViewPosition(0, 0);
}

void SectionParamsPanel::refreshFromModel()
{
    for (auto& block : blocks)
        block->refresh();
    orchestraVolume.setValue(levelToDb(context.model.settings.orchestraVolume), juce::dontSendNotification);
}

void SectionParamsPanel::clearOrganData()
{
    // Only the blocks go; the orchestra row and its painted area keep their last place.
    blocks.clear();
}

void SectionParamsPanel::Content::paint(juce::Graphics& g)
{
    panels::drawPanel(g, orchestraArea);
}
} // namespace orvane
