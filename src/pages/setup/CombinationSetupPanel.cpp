/*
 * Shows one choice box per byte of the combination setup record, placed and captioned from
 * combination::boxPlaces, inside two framed areas. buildFromModel fills each box's items and their
 * enabled states from the organ information; refreshFromModel then selects each enabled box from
 * the record, so it relies on the items built before. Any change rebuilds the whole record from
 * every box's selection and stores it through one edit with a single console setup message. The
 * organ solo source and destination boxes also keep each other's choice disabled, moving a box on
 * when both would hold the same choice.
 */
#include "pages/setup/CombinationSetupPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/Panels.h"
#include "pages/setup/SetupControls.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
using combination::organSoloDest;
using combination::organSoloSource;

constexpr int boxWidth = 120;
constexpr int boxHeight = 30;
constexpr float captionHeight = 18.0f;
const juce::Rectangle<int> combinationArea{10, 14, 1004, 242};
const juce::Rectangle<int> functionsArea{10, 256, 1004, 242};
} // namespace

CombinationSetupPanel::CombinationSetupPanel(EditorContext& editorContext) : context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    setup::setUpTitle(combinationTitle, "COMBINATION SETUP",
                      {combinationArea.getX(), 20, combinationArea.getWidth(), 30});
    setup::setUpTitle(functionsTitle, "PROGRAMMABLE FUNCTIONS",
                      {functionsArea.getX(), 260, functionsArea.getWidth(), 30});
    addAndMakeVisible(combinationTitle);
    addAndMakeVisible(functionsTitle);

    // The box index is the record's byte index.
    for (int byte = 0; byte < combination::boxCount; ++byte)
    {
        const auto& place = combination::boxPlaces[static_cast<std::size_t>(byte)];
        auto& each = box(byte);
        auto& caption = captions[static_cast<std::size_t>(byte)];
        setUpChoiceBox(each);
        setup::placeWithCaption(*this, each, caption, setup::shownText(place.caption),
                                {place.x, place.y, boxWidth, boxHeight}, captionHeight);
        // The byte is captured by value, so each box reports its own index.
        each.onChange = [this, byte] { boxChanged(byte); };
    }
}

void CombinationSetupPanel::buildFromModel()
{
    for (int byte = 0; byte < combination::boxCount; ++byte)
    {
        const auto choices = combination::choicesFor(byte, context.model.info);
        auto& each = box(byte);
        each.clear(juce::dontSendNotification);
        for (std::size_t item = 0; item < choices.items.size(); ++item)
            each.addItem(setup::shownText(choices.items[item]), static_cast<int>(item) + 1);
        // Items get ids index + 1; their enabled states are set in a second pass.
        for (std::size_t item = 0; item < choices.items.size(); ++item)
            each.setItemEnabled(static_cast<int>(item) + 1, choices.itemEnabled[item]);
        each.setEnabled(choices.enabled);
    }
}

void CombinationSetupPanel::refreshFromModel()
{
    const auto& record = context.model.settings.combinationSetup;
    for (int byte = 0; byte < combination::boxCount; ++byte)
    {
        auto& each = box(byte);
        // A disabled box shows no selection (id 0) instead of its record byte.
        if (each.isEnabled())
            selectChoiceIndex(each, record[static_cast<std::size_t>(byte)]);
        else
            each.setSelectedId(0, juce::dontSendNotification);
    }
    applyOrganSoloExclusion();
}

void CombinationSetupPanel::boxChanged(int byte)
{
    // The record is stored for every box before the organ solo check.
    storeRecord();
    if (byte != organSoloSource && byte != organSoloDest)
        return;
    auto& changed = box(byte);
    auto& other = box(byte == organSoloSource ? organSoloDest : organSoloSource);
    // organSoloMove takes both selected indices and the item count; when it returns an index, the
    // changed box moves there.
    if (const auto next = combination::organSoloMove(selectedChoiceIndex(changed), selectedChoiceIndex(other),
                                                     changed.getNumItems()))
    {
        // The changed box moves on: the organ hears the record again.
        selectChoiceIndex(changed, *next);
        storeRecord();
    }
    applyOrganSoloExclusion();
}

void CombinationSetupPanel::storeRecord()
{
    // The record is rebuilt from all boxes, so one change sends every byte.
    std::array<int, combination::boxCount> shown{};
    for (int byte = 0; byte < combination::boxCount; ++byte)
        shown[static_cast<std::size_t>(byte)] = selectedChoiceIndex(box(byte));
    auto& record = context.model.settings.combinationSetup;
    setup::applyFieldEdit(context, record, combination::recordFromSelections(shown),
                          [&record] { return messages::setConsoleSetup(record); });
}

void CombinationSetupPanel::applyOrganSoloExclusion()
{
    auto& source = box(organSoloSource);
    auto& dest = box(organSoloDest);
    // Each box disables the item whose id the other box has selected; with nothing selected (id 0)
    // no item is disabled.
    for (int item = 1; item <= source.getNumItems(); ++item)
        source.setItemEnabled(item, item != dest.getSelectedId());
    for (int item = 1; item <= dest.getNumItems(); ++item)
        dest.setItemEnabled(item, item != source.getSelectedId());
}

void CombinationSetupPanel::paint(juce::Graphics& g)
{
    panels::drawPanel(g, combinationArea);
    panels::drawPanel(g, functionsArea);
}
} // namespace orvane
