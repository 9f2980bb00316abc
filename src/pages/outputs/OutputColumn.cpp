/*
 * Builds one output's column and turns each control change into an edit of that output's record.
 * The constructor creates every control at a fixed row and wires its callback to a handler. The
 * handler converts the control value into a byte and goes through storeByte, or through its own
 * edit for volume: set the byte, attach a message that reads the stored byte later, then apply.
 * refreshFromModel loads the sliders with dontSendNotification, so loading them sends nothing.
 * setView only switches visibility, because controls of the plain and advanced views share rows.
 */
#include "pages/outputs/OutputColumn.h"

#include "editor/ChoiceBoxes.h"
#include "model/Vocabulary.h"
#include "pages/outputs/OutputControls.h"
#include "pages/outputs/OutputsRules.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane::outputs
{
namespace
{
constexpr double bandLimit = 8.0;
constexpr double volumeLimit = 18.0;
constexpr int choiceHeight = 26;

constexpr std::string_view mainAntiphonalEntries[] = {"Main", "Ant"};
constexpr vocabulary::Table MainAntiphonalNames(mainAntiphonalEntries);

// Row r shows band byte 4 - r: the highest band on top.
constexpr int bandOfRow(int row)
{
    return OutputColumn::rowCount - 1 - row;
}

juce::Rectangle<int> rowArea(int row)
{
    // Row r's area starts below the title at 22 + 65 r, so row 3, for example, starts at y 217.
    return {0, OutputColumn::titleHeight + OutputColumn::rowHeight * row, columnWidth,
            OutputColumn::rowHeight};
}
} // namespace

OutputColumn::OutputColumn(EditorContext& editorContext, int outputIndex, juce::LookAndFeel& narrowLook)
    : output(outputIndex), context(editorContext)
{
    // The column is 522 pixels high: the volume bar starts at 22 + 5 × 65 + 5 = 352 and runs for
    // 170 pixels.
    setSize(columnWidth, height);
    setUpCaption(title, {});
    title.setBounds(0, 0, columnWidth, titleHeight);
    addAndMakeVisible(title);

    for (int row = 0; row < rowCount; ++row)
    {
        auto& knob = bands[static_cast<std::size_t>(row)];
        setUpKnob(knob, -bandLimit, bandLimit, 1.0, false);
        knob.setBounds(rowArea(row).withHeight(knobSize));
        // The callback carries the row, and bandMoved turns it into the band byte.
        knob.onValueChange = [this, row] { bandMoved(row); };
        addChildComponent(knob);
    }
    // The EQ button takes row 0, the same area as the top band knob; setView never shows both.
    eqButton.setBounds(rowArea(0).withSizeKeepingCentre(columnWidth - 8, 30));
    eqButton.onClick = [this]
    {
        if (onEqClicked)
            onEqClicked(output);
    };
    addChildComponent(eqButton);

    mainAntiphonal.setLookAndFeel(&narrowLook);
    assignment.setLookAndFeel(&narrowLook);
    fillChoiceBox(mainAntiphonal, MainAntiphonalNames);
    fillChoiceBox(assignment, vocabulary::OutputAssignNames);
    mainAntiphonal.setBounds(rowArea(1).withSizeKeepingCentre(columnWidth - 4, choiceHeight));
    assignment.setBounds(rowArea(2).withSizeKeepingCentre(columnWidth - 4, choiceHeight));
    mainAntiphonal.onChange = [this]
    { choiceMade(mainAntiphonal, outputByte::mainAntiphonal, wire::outputSettingSub::mainAntiphonal); };
    assignment.onChange = [this]
    { choiceMade(assignment, outputByte::assignment, wire::outputSettingSub::assignment); };
    addChildComponent(mainAntiphonal);
    addChildComponent(assignment);

    for (int side = 0; side < 2; ++side)
    {
        auto& knob = side == 0 ? reverbLeft : reverbRight;
        setUpKnob(knob, 0.0, 100.0, 1.0, false);
        knob.setBounds(rowArea(3 + side).withHeight(knobSize));
        knob.onValueChange = [this, side] { reverbMoved(side); };
        addChildComponent(knob);
    }

    setUpBar(volume, -volumeLimit, volumeLimit, 1.0, " dB");
    volume.setBounds(6, volumeTop, columnWidth - 12, volumeHeight);
    volume.onValueChange = [this] { volumeMoved(); };
    addAndMakeVisible(volume);
}

OutputColumn::~OutputColumn()
{
    // Both boxes drop the page-owned look before they are destroyed, so neither keeps a pointer to
    // it.
    mainAntiphonal.setLookAndFeel(nullptr);
    assignment.setLookAndFeel(nullptr);
}

OutputRecord& OutputColumn::record()
{
    return context.model.settings.outputRecords[static_cast<std::size_t>(output)];
}

void OutputColumn::refreshFromModel()
{
    const auto& bytes = record();
    // Stored band and volume bytes hold the dB value plus choiceOffset, so loading subtracts it.
    // Reverb bytes hold 0..100 as they are.
    for (int row = 0; row < rowCount; ++row)
        bands[static_cast<std::size_t>(row)].setValue(
            bytes[static_cast<std::size_t>(bandOfRow(row))] - choiceOffset, juce::dontSendNotification);
    selectChoiceIndex(mainAntiphonal, bytes[outputByte::mainAntiphonal] - choiceOffset);
    selectChoiceIndex(assignment, bytes[outputByte::assignment] - choiceOffset);
    reverbLeft.setValue(bytes[outputByte::reverbLeft], juce::dontSendNotification);
    reverbRight.setValue(bytes[outputByte::reverbRight], juce::dontSendNotification);
    volume.setValue(bytes[outputByte::volume] - choiceOffset, juce::dontSendNotification);
    title.setText(columnTitle(context.model.settings, output), juce::dontSendNotification);
}

void OutputColumn::setView(const ColumnView& view)
{
    const bool sub = isSubColumn(context.model.settings, output);
    // Columns past the first 28 keep the plain view.
    const bool advanced = view.advanced && output < switchedColumnCount;
    for (auto& knob : bands)
        knob.setVisible(!advanced && !view.eqAvailable);
    eqButton.setVisible(!advanced && view.eqAvailable);
    // Sub columns never show ANT. or GEN., and ANT. also needs the model to offer it.
    mainAntiphonal.setVisible(advanced && !sub && view.offersMainAntiphonal);
    assignment.setVisible(advanced && !sub);
    reverbLeft.setVisible(advanced);
    reverbRight.setVisible(advanced);
}

void OutputColumn::storeByte(int byte, std::uint8_t value, std::function<wire::Bytes()> message)
{
    // Every single-byte change follows the same order: begin an edit, set the byte, attach its
    // message, apply.
    auto edit = context.beginEdit();
    edit.set(record()[static_cast<std::size_t>(byte)], value);
    edit.message(std::move(message));
    context.edits.apply(edit);
}

void OutputColumn::bandMoved(int row)
{
    const int band = bandOfRow(row);
    const auto value =
        static_cast<std::uint8_t>(choiceOffset + bands[static_cast<std::size_t>(row)].getValue());
    auto& bytes = record();
    // The message lambda holds a reference to the record and reads the band byte when it is
    // called, not when the edit is built.
    storeByte(band, value,
              [&bytes, band, k = output]
              {
                  return messages::organSetting(wire::organWide::outputByte, k, band,
                                                bytes[static_cast<std::size_t>(band)]);
              });
}

void OutputColumn::choiceMade(juce::ComboBox& box, int byte, int sub)
{
    const int index = selectedChoiceIndex(box);
    // When nothing is selected, nothing is stored.
    if (index < 0)
        return;
    auto& bytes = record();
    storeByte(byte, static_cast<std::uint8_t>(choiceOffset + index),
              [&bytes, byte, sub, k = output]
              {
                  // In the setting message the sub-command comes before the output, unlike the
                  // band message, which takes the output and then the band.
                  return messages::organSetting(wire::organWide::outputSetting, sub, k,
                                                bytes[static_cast<std::size_t>(byte)]);
              });
    if (byte == outputByte::assignment)
    {
        // The title is recomputed after the store, so columnTitle already sees the new assignment
        // byte.
        title.setText(columnTitle(context.model.settings, output), juce::dontSendNotification);
        if (onAssignmentChanged)
            onAssignmentChanged(output);
    }
}

void OutputColumn::reverbMoved(int side)
{
    // Side 1 writes the byte after reverbLeft, which refreshFromModel reads as reverbRight, so the
    // two bytes must stay adjacent.
    const int byte = outputByte::reverbLeft + side;
    const auto value = static_cast<std::uint8_t>((side == 0 ? reverbLeft : reverbRight).getValue());
    auto& bytes = record();
    storeByte(byte, value,
              [&bytes, byte, side, k = output]
              { return messages::setOutputReverbSend(k, side, bytes[static_cast<std::size_t>(byte)]); });
}

void OutputColumn::volumeMoved()
{
    // Both copies of the volume byte change together.
    auto& settings = context.model.settings;
    const auto value = static_cast<std::uint8_t>(choiceOffset + volume.getValue());
    auto& bytes = record();
    // One edit sets both the record's volume byte and the separate volume copy, so both change in
    // the same apply while only one message is attached.
    auto edit = context.beginEdit();
    edit.set(bytes[outputByte::volume], value);
    edit.set(settings.outputVolumeCopy[static_cast<std::size_t>(output)], value);
    edit.message(
        [&bytes, k = output]
        { return messages::organSetting(wire::organWide::outputVolume, k, bytes[outputByte::volume]); });
    context.edits.apply(edit);
}
} // namespace orvane::outputs
