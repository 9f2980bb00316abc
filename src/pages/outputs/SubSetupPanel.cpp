/*
 * Edits how many sub outputs there are and, for the sub chosen in the selector, its From/To
 * outputs and its lowpass frequency and slope. The entries vector mirrors the selector items (item
 * id = index + 1): chosenSubCode turns the selection into a sub code, and chosenRecord turns that
 * code into a row of subRecords through subRowOfCode. refreshFromModel sets the ranges and refills
 * the selector while keeping the chosen sub; changing the number refills it from the first entry.
 * Each control change builds an edit that sets the record's bytes and the message carrying them.
 * Handlers that need a sub return early when none is chosen.
 */
#include "pages/outputs/SubSetupPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/RoutingAlerts.h"
#include "model/Vocabulary.h"
#include "pages/outputs/OutputControls.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane::outputs
{
namespace
{
// The slope slider moves in steps of 12, and its byte is value / 12, so slider values 0, 12 and 24
// store bytes 0, 1 and 2.
constexpr int slopeStep = 12;
constexpr int rowHeight = 30;
constexpr int captionWidth = 170;
constexpr int controlX = 180;
constexpr int controlWidth = 115;

void placeRow(juce::Label& caption, juce::Component& control, int y)
{
    caption.setBounds(5, y, captionWidth, rowHeight);
    control.setBounds(controlX, y, controlWidth, rowHeight);
}
} // namespace

SubSetupPanel::SubSetupPanel(EditorContext& editorContext, RoutingCheckState& routingState)
    : context(editorContext), routing(routingState)
{
    setSize(width, height);
    setInterceptsMouseClicks(false, true);

    for (auto* slider : {&subOutputs, &from, &to, &lowpassSlope})
        setUpStepSlider(*slider);
    setUpChoiceBox(subSelector);
    setUpChoiceBox(lowpassFrequency);
    subSelector.setTextWhenNothingSelected("No Sub Available");
    fillChoiceBox(lowpassFrequency, vocabulary::SubLowpassFrequencies);
    lowpassSlope.setRange(0.0, 2.0 * slopeStep, slopeStep);

    const std::pair<juce::Label*, const char*> captions[] = {{&subOutputsCaption, "Sub Outputs Number"},
                                                             {&fromCaption, "From"},
                                                             {&toCaption, "To"},
                                                             {&lowpassFrequencyCaption, "Lowpass Frequency"},
                                                             {&lowpassSlopeCaption, "Lowpass Slope"}};
    for (auto [caption, text] : captions)
    {
        setUpCaption(*caption, text, juce::Justification::centredRight);
        addAndMakeVisible(caption);
    }
    placeRow(subOutputsCaption, subOutputs, 10);
    // The sub selector has its own row and no caption.
    subSelector.setBounds(60, 60, 185, rowHeight);
    placeRow(fromCaption, from, 105);
    placeRow(toCaption, to, 145);
    placeRow(lowpassFrequencyCaption, lowpassFrequency, 190);
    placeRow(lowpassSlopeCaption, lowpassSlope, 230);
    for (auto* control : std::initializer_list<juce::Component*>{&subOutputs, &subSelector, &from, &to,
                                                                 &lowpassFrequency, &lowpassSlope})
        addAndMakeVisible(control);

    subOutputs.onValueChange = [this] { subOutputsMoved(); };
    subSelector.onChange = [this] { loadSub(); };
    from.onValueChange = [this] { fromMoved(); };
    to.onValueChange = [this] { toMoved(); };
    lowpassFrequency.onChange = [this] { crossoverChanged(); };
    lowpassSlope.onValueChange = [this] { crossoverChanged(); };
}

juce::Rectangle<int> SubSetupPanel::subControlsArea() const
{
    // The number of sub outputs, and below it the chosen sub's controls while there are any.
    const bool subShown = subSelector.isVisible() && !entries.empty();
    // The frame is 260 high with the chosen sub's controls and 40 for the number row alone.
    return {5, 5, width - 10, subShown ? 260 : 40};
}

int SubSetupPanel::chosenSubCode() const
{
    // The index is -1 when nothing is selected; the range check also catches an index past the
    // entries.
    const int index = subSelector.getSelectedItemIndex();
    return index >= 0 && index < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(index)].code
               : -1;
}

SubRecord* SubSetupPanel::chosenRecord()
{
    const int code = chosenSubCode();
    if (code < 0)
        return nullptr;
    return &context.model.settings
                .subRecords[static_cast<std::size_t>(subRowOfCode(context.model.settings, code))];
}

void SubSetupPanel::refreshFromModel()
{
    const auto& settings = context.model.settings;
    // The lowest number is subOutputBase clamped to 0..127 and the highest never falls below it.
    // With four outputs and base 2: highest = max(1, 2) = 2, so the range becomes 2..3 and the
    // slider is disabled.
    const int lowest = std::clamp(static_cast<int>(settings.subOutputBase), 0, 127);
    const int highest = std::max(subOutputsMaximum(settings.outputCount), lowest);
    // A fixed range keeps one step of room and the slider is disabled.
    subOutputs.setRange(lowest, highest == lowest ? highest + 1 : highest, 1.0);
    subOutputs.setEnabled(highest > lowest);
    subOutputs.setValue(settings.subOutputCount, juce::dontSendNotification);

    const double last = highestOutput(settings);
    // From and To run from 1 to highestOutput, at least 2 so the range is not empty with one
    // output.
    from.setRange(1.0, std::max(last, 2.0), 1.0);
    to.setRange(1.0, std::max(last, 2.0), 1.0);
    fillSubSelector(true);
}

void SubSetupPanel::fillSubSelector(bool keepChoice)
{
    // Without keepChoice, previous is -1 and matches no entry code, so chosen stays 0 and the
    // first entry is selected; a kept code that no longer exists does the same.
    const int previous = keepChoice ? chosenSubCode() : -1;
    entries = subSelectorEntries(context.model);
    subSelector.clear(juce::dontSendNotification);
    int chosen = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        subSelector.addItem(entries[i].name, static_cast<int>(i) + 1);
        if (entries[i].code == previous)
            chosen = static_cast<int>(i);
    }
    // An empty list leaves nothing selected, so the selector shows "No Sub Available" and loadSub
    // finds no record.
    if (!entries.empty())
        subSelector.setSelectedItemIndex(chosen, juce::dontSendNotification);
    showSubControls();
    loadSub();
}

void SubSetupPanel::showSubControls()
{
    const bool shown = subControlsShown(context.model.settings);
    // The From/To and crossover controls need both the shown sub controls and at least one entry.
    const bool hasSub = shown && !entries.empty();
    subSelector.setVisible(shown);
    for (auto* control : std::initializer_list<juce::Component*>{&from, &fromCaption, &to, &toCaption,
                                                                 &lowpassFrequency, &lowpassFrequencyCaption,
                                                                 &lowpassSlope, &lowpassSlopeCaption})
        control->setVisible(hasSub);
}

void SubSetupPanel::loadSub()
{
    const auto* sub = chosenRecord();
    if (sub == nullptr)
        return;
    // The record keeps 0-based bytes and the sliders show them 1-based.
    from.setValue((*sub)[subByte::from] + 1, juce::dontSendNotification);
    to.setValue((*sub)[subByte::to] + 1, juce::dontSendNotification);
    lowpassSlope.setValue((*sub)[subByte::slope] * slopeStep, juce::dontSendNotification);
    // The lowpass byte holds choiceOffset + index, so the choice index is byte - 64.
    selectChoiceIndex(lowpassFrequency, (*sub)[subByte::lowpass] - choiceOffset);
}

void SubSetupPanel::subOutputsMoved()
{
    auto& settings = context.model.settings;
    auto edit = context.beginEdit();
    edit.set(settings.subOutputCount, static_cast<std::uint8_t>(juce::roundToInt(subOutputs.getValue())));
    edit.message(
        [&settings]
        {
            // The outputs count travels in the same message as the new sub outputs count.
            return messages::organSetting(wire::organWide::outputCounts, settings.outputCount,
                                          settings.subOutputCount);
        });
    context.edits.apply(edit);

    // The entries depend on the count, so the list is rebuilt and the choice starts again at the
    // first entry.
    fillSubSelector(false);
    checkWindchestRouting(context.model, routing, context.alerts);
    if (onSubOutputsChanged)
        onSubOutputsChanged();
}

void SubSetupPanel::fromMoved()
{
    // From is limited by the current To value, and To by the current From value, through the sub's
    // range.
    storeFromTo(from, subByte::from,
                fromRange(context.model.settings, chosenSubCode(), juce::roundToInt(to.getValue())));
}

void SubSetupPanel::toMoved()
{
    storeFromTo(to, subByte::to,
                toRange(context.model.settings, chosenSubCode(), juce::roundToInt(from.getValue())));
}

void SubSetupPanel::storeFromTo(juce::Slider& slider, int byte, const SubRange& range)
{
    auto* sub = chosenRecord();
    if (sub == nullptr)
        return;
    // The slider is rounded and limited, then shown at the limited value; slider 3 stores byte 2.
    const int value = limitTo(range, juce::roundToInt(slider.getValue()));
    slider.setValue(value, juce::dontSendNotification);

    auto edit = context.beginEdit();
    edit.set((*sub)[static_cast<std::size_t>(byte)], static_cast<std::uint8_t>(value - 1));
    edit.message(
        [sub, code = chosenSubCode()]
        {
            return messages::organSetting(wire::organWide::subFromTo, code, (*sub)[subByte::from],
                                          (*sub)[subByte::to]);
        });
    context.edits.apply(edit);
}

void SubSetupPanel::crossoverChanged()
{
    auto* sub = chosenRecord();
    if (sub == nullptr)
        return;
    const int code = chosenSubCode();
    // A lowpass byte without a name in the list travels as it is until a frequency is chosen.
    const int frequency = selectedChoiceIndex(lowpassFrequency);
    auto edit = context.beginEdit();
    // The slope is stored on every change; the lowpass byte only when a frequency is selected.
    edit.set((*sub)[subByte::slope],
             static_cast<std::uint8_t>(juce::roundToInt(lowpassSlope.getValue()) / slopeStep));
    if (frequency >= 0)
        edit.set((*sub)[subByte::lowpass], static_cast<std::uint8_t>(choiceOffset + frequency));
    edit.message(
        [sub, code]
        {
            return messages::organSetting(wire::organWide::subSlopeLowpass, code, (*sub)[subByte::slope],
                                          (*sub)[subByte::lowpass]);
        });
    context.edits.apply(edit);
}
} // namespace orvane::outputs
