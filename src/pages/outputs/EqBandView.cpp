/*
 * Shows the EQ bands of one output as columns of controls bound to the settings' EQ tables. In GEQ
 * mode a band is only a gain bar captioned with its frequency; in PEQ mode it adds an on/off
 * button, a filter type and frequency and Q knobs whose values are table indexes. Every control
 * writes its cell through an edit whose message is built from the settings, then calls
 * onCellChanged. showOutput picks the output and lays out the columns before loading; loading
 * sends no notifications, so it stores nothing back. setBypassed sends each shown band's cell with
 * the on flag forced off, or restored, and leaves the stored settings alone.
 */
#include "pages/outputs/EqBandView.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "model/Vocabulary.h"
#include "pages/outputs/OutputControls.h"
#include "protocol/MessageCatalogue.h"

namespace orvane::outputs
{
namespace
{
constexpr int captionHeight = 18;
constexpr int geqSliderHeight = 360;
constexpr int peqSliderHeight = 180;
constexpr int rowGap = 4;
constexpr int buttonHeight = 28;
constexpr int knobHeight = knobSize + valueBoxHeight;
constexpr double gainLimit = 12.0;

juce::String tableText(const vocabulary::Table& table, double value)
{
    // Rounds the control's value to a table index: 3.4 reads entry 3.
    return juce::String(std::string(table[juce::roundToInt(value)]));
}
} // namespace

EqBandView::EqBandView(EditorContext& editorContext, juce::LookAndFeel& narrowLook) : context(editorContext)
{
    for (int b = 0; b < eqBandCount; ++b)
    {
        bands[static_cast<std::size_t>(b)] = std::make_unique<Band>();
        setUpBand(*bands[static_cast<std::size_t>(b)], b, narrowLook);
    }
}

EqBandView::~EqBandView()
{
    // Detaches the narrow look from each type box before the boxes are destroyed.
    for (auto& band : bands)
        band->type.setLookAndFeel(nullptr);
}

void EqBandView::setUpBand(Band& band, int b, juce::LookAndFeel& narrowLook)
{
    addChildComponent(band);
    setUpCaption(band.caption, {});
    band.addAndMakeVisible(band.caption);

    setUpToggle(band.onOff);
    // Lambdas capture the band by reference; each Band lives in its own allocation, so the address
    // stays fixed.
    band.onOff.onClick = [this, &band, b]
    {
        const bool on = band.onOff.getToggleState();
        band.onOff.setButtonText(on ? "ON" : "OFF");
        storeCell(b, &OrganSettings::eqOn, on ? 1 : 0);
        // Runs after storeCell because applyVisibility reads the cell just written.
        applyVisibility(band, b);
    };
    setUpChoiceBox(band.type);
    band.type.setLookAndFeel(&narrowLook);
    fillChoiceBox(band.type, vocabulary::PeqFilterTypeNames);
    band.type.onChange = [this, &band, b]
    {
        const int type = selectedChoiceIndex(band.type);
        // No selection (negative index) stores nothing.
        if (type < 0)
            return;
        storeCell(b, &OrganSettings::eqType, static_cast<std::uint8_t>(type));
        applyVisibility(band, b);
    };

    // Range 0..size-1 in steps of 1, so the knob value is an index into the frequency table, shown
    // as its text.
    setUpKnob(band.frequency, 0.0, vocabulary::PeqFrequencies.size() - 1, 1.0, true);
    band.frequency.textFromValueFunction = [](double value)
    { return tableText(vocabulary::PeqFrequencies, value); };
    band.frequency.onValueChange = [this, &band, b]
    {
        storeCell(b, &OrganSettings::eqFreq,
                  static_cast<std::uint8_t>(juce::roundToInt(band.frequency.getValue())));
    };
    setUpKnob(band.q, 0.0, vocabulary::PeqQValues.size() - 1, 1.0, true);
    band.q.textFromValueFunction = [](double value) { return tableText(vocabulary::PeqQValues, value); };
    band.q.onValueChange = [this, &band, b]
    { storeCell(b, &OrganSettings::eqQ, static_cast<std::uint8_t>(juce::roundToInt(band.q.getValue()))); };

    // -12..+12 dB in 0.5 dB steps; eqGainByte turns the decibels into the stored byte.
    setUpBar(band.gain, -gainLimit, gainLimit, 0.5, " dB");
    band.gain.onValueChange = [this, &band, b]
    { storeCell(b, &OrganSettings::eqGain, eqGainByte(band.gain.getValue())); };

    // Added hidden; applyVisibility decides which of them appear.
    for (auto* control :
         std::initializer_list<juce::Component*>{&band.onOff, &band.type, &band.frequency, &band.q})
        band.addChildComponent(control);
    band.addAndMakeVisible(band.gain);
}

int EqBandView::mode() const
{
    // Any mode other than peqMode is treated as GEQ.
    return context.model.info.outputEqMode == peqMode ? peqMode : geqMode;
}

void EqBandView::showOutput(int k)
{
    // An out-of-range output is pulled into range: -1 becomes 0.
    output = std::clamp(k, 0, eqOutputCount - 1);
    const int bandsShown = eqBandsInMode(mode());
    setSize(bandsShown * columnWidth, mode() == peqMode ? peqHeight : geqHeight);
    for (int b = 0; b < eqBandCount; ++b)
    {
        auto& each = band(b);
        // Bands past the mode's count are hidden and not laid out.
        each.setVisible(b < bandsShown);
        if (b < bandsShown)
            layOutBand(each, b);
    }
    refreshFromModel();
}

void EqBandView::layOutBand(Band& band, int b)
{
    const bool peq = mode() == peqMode;
    band.setBounds(b * columnWidth, 0, columnWidth, getHeight());
    // Leaves a 3 pixel margin each side.
    const int inner = columnWidth - 6;
    if (!peq)
    {
        band.caption.setText(juce::String(std::string(vocabulary::GeqBandFrequencies[b])),
                             juce::dontSendNotification);
        band.caption.setBounds(0, 0, columnWidth, captionHeight);
        band.gain.setBounds(3, captionHeight, inner, geqSliderHeight);
        return;
    }
    // The PEQ column stacks downwards: the two buttons take 28 + 4 pixels each, so the frequency
    // knob starts at y = 64.
    int y = 0;
    band.onOff.setBounds(3, y, inner, buttonHeight);
    y += buttonHeight + rowGap;
    band.type.setBounds(1, y, columnWidth - 2, buttonHeight);
    y += buttonHeight + rowGap;
    band.frequency.setBounds(0, y, columnWidth, knobHeight);
    y += knobHeight + rowGap;
    band.q.setBounds(0, y, columnWidth, knobHeight);
    y += knobHeight + rowGap;
    band.caption.setText("Gain", juce::dontSendNotification);
    band.caption.setBounds(0, y, columnWidth, captionHeight);
    band.gain.setBounds(3, y + captionHeight, inner, peqSliderHeight);
}

std::uint8_t& EqBandView::cell(EqTable OrganSettings::*table, int b)
{
    // Indexes by the current output, so showOutput must have set output before any load or store.
    return (context.model.settings.*table)[static_cast<std::size_t>(output)][static_cast<std::size_t>(b)];
}

void EqBandView::refreshFromModel()
{
    // Only the shown bands are loaded.
    for (int b = 0; b < eqBandsInMode(mode()); ++b)
        loadBand(band(b), b);
}

void EqBandView::loadBand(Band& band, int b)
{
    const bool on = cell(&OrganSettings::eqOn, b) != 0;
    // dontSendNotification keeps loading from storing the values back as edits.
    band.onOff.setToggleState(on, juce::dontSendNotification);
    band.onOff.setButtonText(on ? "ON" : "OFF");
    selectChoiceIndex(band.type, cell(&OrganSettings::eqType, b));
    band.frequency.setValue(cell(&OrganSettings::eqFreq, b), juce::dontSendNotification);
    band.q.setValue(cell(&OrganSettings::eqQ, b), juce::dontSendNotification);
    band.frequency.updateText(); // the value box shows the table's text, even for an unchanged value
    band.q.updateText();
    band.gain.setValue(eqGainDecibels(cell(&OrganSettings::eqGain, b)), juce::dontSendNotification);
    applyVisibility(band, b);
}

void EqBandView::applyVisibility(Band& band, int b)
{
    const bool peq = mode() == peqMode;
    const bool on = cell(&OrganSettings::eqOn, b) != 0;
    // The type box stays visible in PEQ mode but works only while the band is on; in GEQ mode only
    // the gain bar and its caption show.
    const auto shown = peqControlsShown(on, cell(&OrganSettings::eqType, b));
    band.onOff.setVisible(peq);
    band.type.setVisible(peq);
    band.type.setEnabled(on);
    band.frequency.setVisible(peq && shown.frequency);
    band.q.setVisible(peq && shown.q);
    band.gain.setVisible(!peq || shown.gain);
    band.caption.setVisible(!peq || shown.gain);
}

void EqBandView::storeCell(int b, EqTable OrganSettings::*table, std::uint8_t value)
{
    auto& settings = context.model.settings;
    auto edit = context.beginEdit();
    edit.set(cell(table, b), value);
    edit.message(
        [&settings, k = output, b]
        {
            return messages::setEqCell(
                settings, k, b, settings.eqOn[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)] != 0);
        });
    context.edits.apply(edit);
    if (onCellChanged)
        onCellChanged();
}

void EqBandView::setBypassed(bool shouldBeBypassed)
{
    // A repeated call with the same state sends nothing.
    if (bypassed == shouldBeBypassed)
        return;
    bypassed = shouldBeBypassed;
    auto& settings = context.model.settings;
    auto edit = context.beginEdit();
    // The edit sets no cell, so the stored settings are unchanged; only the messages differ, and
    // mode() is read when they are built.
    edit.messages(
        [this, &settings, k = output, off = shouldBeBypassed]
        {
            std::vector<wire::Bytes> cells;
            for (int b = 0; b < eqBandsInMode(mode()); ++b)
                cells.push_back(messages::setEqCell(
                    settings, k, b,
                    !off && settings.eqOn[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)] != 0));
            return cells;
        });
    context.edits.apply(edit);
    // The view is disabled while bypassed, so no band can be edited.
    setEnabled(!bypassed);
    if (onCellChanged)
        onCellChanged();
}
} // namespace orvane::outputs
