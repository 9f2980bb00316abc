/*
 * Tests for the OUTPUTS page, each on a fresh OutputsFixture that places the page under the header
 * and builds it from the demo organ or from a model the test edits first. Controls are changed
 * with synchronous notifications. The tests then compare the system-exclusive messages the sink
 * got, the model bytes written, the edits the recorder applied, and which controls are visible or
 * enabled. build clears the sink and recorder after building, so only a test's own actions are
 * counted. Snapshots run paint, which is where the routing warnings and the GEQ bars are checked.
 */
#include "pages/outputs/OutputsPage.h"
#include "PageFixture.h"
#include "editor/ChoiceBoxes.h"
#include "pages/outputs/OutputsRules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Frames a payload between 0xF0, two fixed header bytes and 0xF7. A three-byte payload gives seven
// bytes with the payload at indices 3 to 5.
Bytes organWide(std::initializer_list<std::uint8_t> payload)
{
    Bytes message(payload.size() + 4);
    message[0] = 0xF0;
    message[1] = 0x31;
    message[2] = 0x2F;
    std::copy(payload.begin(), payload.end(), message.begin() + 3);
    message.back() = 0xF7;
    return message;
}

// An answer the copy dialog never gives (the tests copy through the page).
class NoCopyPrompt : public outputs::CopyOutputsPrompt
{
public:
    // Counts the asks and never calls OnChosen, so copies in these tests go through copyOutput
    // directly.
    void ask(const OrganModel&, OnChosen) override { ++asked; }
    int asked = 0;
};

// The OUTPUTS page on the demo organ (or whatever the test makes of the model first), placed under
// the header like the editor places it.
struct OutputsFixture : testing::PageFixture
{
    // y 78 and height 620 put the page under the 78-pixel header within the 698-pixel main area.
    OutputsFixture() { page.setBounds(0, 78, 1024, 620); }

    void build()
    {
        page.buildFromModel();
        // Building may send or record; clearing here leaves only the test's own traffic.
        sink.sent.clear();
        recorder.applied.clear();
    }

    // An organ with 32 equalised outputs, in GEQ or PEQ mode.
    void useEqualisers(int mode)
    {
        // Every gain is set to 64, the 0 dB byte, before the page is built.
        model->info.outputEqAvailable = true;
        model->info.outputEqMode = static_cast<std::uint8_t>(mode);
        model->settings.outputCount = 32;
        for (auto& row : model->settings.eqGain)
            row.fill(64);
        build();
    }

    juce::Image paintPage() { return page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f); }

    RoutingCheckState routing;
    // The page takes ownership through unique_ptr, and the fixture keeps the raw pointer to read
    // asked. routing and prompt are declared before page, so both exist when page is constructed.
    NoCopyPrompt* prompt = new NoCopyPrompt;
    OutputsPage page{context, routing, std::unique_ptr<outputs::CopyOutputsPrompt>(prompt)};
};

TEST(OutputsPage, ExternalInputLeftGoesOffAndComesBackAtTheFirstOutput)
{
    OutputsFixture f;
    f.build();
    auto& group = f.page.positions.externalInput;
    // Position bytes are (value - 1) * 4, so right at 3.0 is byte 8, 1.0 is 0, 2.0 is 4 and 2.5 is
    // 6.
    group.right.setValue(3.0, juce::sendNotificationSync);
    f.sink.sent.clear();

    struct Step
    {
        double moveTo;
        double shown;
        Bytes left;
        Bytes right;
        bool rightShown;
    };
    // Left at 0.75 snaps to Off (shown 0.0), sends 127 for both sides and hides right. 0.25 snaps
    // back to 1.0 (byte 0) and restores right at byte 8. 2.5 sends 6. Each move sends left, then
    // right.
    const Step steps[] = {
        {0.75, 0.0, organWide({0x45, 0, 127}), organWide({0x46, 0, 127}), false},
        {0.25, 1.0, organWide({0x45, 0, 0}), organWide({0x46, 0, 8}), true},
        {2.5, 2.5, organWide({0x45, 0, 6}), organWide({0x46, 0, 8}), true},
    };
    for (const auto& step : steps)
    {
        f.sink.sent.clear();
        f.recorder.applied.clear();
        group.left.setValue(step.moveTo, juce::sendNotificationSync);
        EXPECT_EQ(group.left.getValue(), step.shown) << step.moveTo;
        EXPECT_EQ(f.sink.sent, (std::vector<Bytes>{step.left, step.right})) << step.moveTo;
        EXPECT_EQ(group.right.isVisible(), step.rightShown) << step.moveTo;
        // Index 5 is the position byte of the left message, after 0xF0, the two header bytes, the
        // type and the side.
        EXPECT_EQ(f.model->settings.extInputLeft[0], step.left[5]) << step.moveTo;
        EXPECT_EQ(f.model->settings.extInputOff[0], step.rightShown ? 0 : 1) << step.moveTo;
        EXPECT_EQ(f.recorder.applied.size(), 1u) << step.moveTo; // one user action, one edit
    }
    EXPECT_EQ(group.left.getTextFromValue(0.0), "Off");
}

TEST(OutputsPage, SubControlsFollowTheSubOutputs)
{
    OutputsFixture f;
    f.build();
    auto& sub = f.page.subSetup;
    EXPECT_FALSE(sub.subSelector.isVisible());
    EXPECT_EQ(sub.subSelector.getSelectedId(), 0);
    EXPECT_EQ(sub.subSelector.getTextWhenNothingSelected(), "No Sub Available");

    // A model type 5 organ counts its subs from 1; the General SUB comes first and is code 127.
    f.model->info.feature(Feature::modelType) = 5;
    f.model->settings.outputCount = 12;
    f.model->settings.subOutputBase = 1;
    f.model->settings.subOutputCount = 1;
    f.build();
    // Setting two subs sends a message carrying the output count 12 and the new count 2.
    sub.subOutputs.setValue(2, juce::sendNotificationSync);
    EXPECT_EQ(f.sink.sent.front(), organWide({0x77, 12, 2}));
    ASSERT_EQ(sub.subSelector.getNumItems(), 2);
    EXPECT_EQ(sub.subSelector.getItemText(0), "General SUB");
    EXPECT_EQ(sub.subSelector.getItemText(1), "SUB 1");
    // With the sub base at 1, the first column is a sub and the next is output 2.
    EXPECT_EQ(f.page.column(0).title.getText(), "SUB. 1");
    EXPECT_EQ(f.page.column(1).title.getText(), "OUT. 2");

    struct Case
    {
        int entry;
        int code;
    };
    // Entry 0 (General SUB) addresses code 127 and entry 1 (SUB 1) code 0. To, from, lowpass
    // frequency and slope each send one message, in that order.
    for (const auto& c : {Case{0, 127}, Case{1, 0}})
    {
        sub.subSelector.setSelectedItemIndex(c.entry, juce::sendNotificationSync);
        f.sink.sent.clear();
        sub.to.setValue(9, juce::sendNotificationSync);
        sub.from.setValue(4, juce::sendNotificationSync);
        sub.lowpassFrequency.setSelectedId(3, juce::sendNotificationSync); // 105 Hz
        sub.lowpassSlope.setValue(24, juce::sendNotificationSync);
        const auto code = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(f.sink.sent,
                  (std::vector<Bytes>{organWide({0x3D, code, 0, 8}), organWide({0x3D, code, 3, 8}),
                                      organWide({0x3F, code, 0, 66}), organWide({0x3F, code, 2, 66})}))
            << "entry " << c.entry;
    }

    // A lowpass byte without a name in the list still travels with a slope change.
    f.model->settings.subRecords[1][subByte::lowpass] = 0;
    // Selecting away and back reloads entry 1's record, now holding the lowpass byte 0.
    sub.subSelector.setSelectedItemIndex(0, juce::sendNotificationSync);
    sub.subSelector.setSelectedItemIndex(1, juce::sendNotificationSync);
    f.sink.sent.clear();
    sub.lowpassSlope.setValue(12, juce::sendNotificationSync);
    EXPECT_EQ(f.sink.sent, std::vector<Bytes>{organWide({0x3F, 0, 1, 0})});
}

TEST(OutputsPage, ColumnControlsSendTheirBytes)
{
    OutputsFixture f;
    f.model->settings.outputCount = 8;
    f.build();
    auto& column = f.page.column(2);
    struct Case
    {
        std::function<void()> act;
        Bytes message;
    };
    // Gain and volume values are offsets from 64: band knob -8 sends 56 and +3 sends 67, column
    // volume -18 sends 46, master -60 sends 4. Knob 4 goes out as band 0 and knob 0 as band 4, so
    // knob order runs opposite to the wire.
    const Case cases[] = {
        {[&] { column.bandKnob(4).setValue(-8, juce::sendNotificationSync); }, organWide({0x3B, 2, 0, 56})},
        {[&] { column.bandKnob(0).setValue(3, juce::sendNotificationSync); }, organWide({0x3B, 2, 4, 67})},
        {[&] { column.mainAntiphonal.setSelectedId(2, juce::sendNotificationSync); },
         organWide({0x39, 0, 2, 65})},
        {[&] { column.reverbRight.setValue(77, juce::sendNotificationSync); },
         organWide({0x39, 2, 2, 1, 77})},
        {[&] { column.volume.setValue(-18, juce::sendNotificationSync); }, organWide({0x3A, 2, 46})},
        {[&] { f.page.masterVolume.setValue(-60, juce::sendNotificationSync); }, organWide({0x3A, 0x40, 4})},
        {[&] { f.page.extReverb.setValue(40, juce::sendNotificationSync); }, organWide({0x3C, 40})},
    };
    for (const auto& c : cases)
    {
        f.sink.sent.clear();
        c.act();
        EXPECT_EQ(f.sink.sent, std::vector<Bytes>{c.message});
    }
    // The output volume lands in outputVolumeCopy and the master in masterVolumeCopy.
    EXPECT_EQ(f.model->settings.outputVolumeCopy[2], 46); // both copies of the volume
    EXPECT_EQ(f.model->settings.masterVolumeCopy, 4);
    // -60, the bottom of master volume, reads as Off.
    EXPECT_EQ(f.page.masterVolume.getTextFromValue(-60), "Off");
}

TEST(OutputsPage, GeneralOutputRenamesTheColumnAndWarnsOfAWindchestOnIt)
{
    OutputsFixture f; // every demo stop's external windchest sits on the first outputs
    f.build();
    // Assignment ID 4 sends 67 and renames column 0 "G. L/R". Because the demo's windchests use
    // the first outputs, one alert warns of it.
    f.page.column(0).assignment.setSelectedId(4, juce::sendNotificationSync);
    EXPECT_EQ(f.sink.sent, std::vector<Bytes>{organWide({0x39, 1, 0, 67})});
    EXPECT_EQ(f.page.column(0).title.getText(), "G. L/R");
    ASSERT_EQ(f.alerts.shown.size(), 1u);
    EXPECT_TRUE(f.alerts.last().text.contains("GENERAL OUT"));
}

TEST(OutputsPage, AdvancedViewShowsTheRoutingRows)
{
    OutputsFixture f;
    f.model->settings.outputCount = 8;
    f.model->settings.subOutputCount = 1;
    f.model->info.feature(Feature::speakerControl) = 2;
    f.build();
    // In advanced view, ordinary columns swap band knobs for assignment, main/antiphonal and
    // reverb rows, while the sub column (column 0, with one sub) shows reverb only.
    f.page.advancedButton.setToggleState(true, juce::sendNotificationSync);
    auto& sub = f.page.column(0);
    auto& ordinary = f.page.column(3);
    EXPECT_FALSE(ordinary.bandKnob(0).isVisible());
    EXPECT_TRUE(ordinary.assignment.isVisible() && ordinary.mainAntiphonal.isVisible());
    EXPECT_TRUE(ordinary.reverbLeft.isVisible() && ordinary.reverbRight.isVisible());
    EXPECT_FALSE(sub.assignment.isVisible() || sub.mainAntiphonal.isVisible());
    EXPECT_TRUE(sub.reverbLeft.isVisible());

    f.page.advancedButton.setToggleState(false, juce::sendNotificationSync);
    EXPECT_TRUE(ordinary.bandKnob(0).isVisible());
    EXPECT_FALSE(ordinary.reverbLeft.isVisible());
}

TEST(OutputsPage, GeqSlidersStoreHalfDecibelsAndSendTheCell)
{
    OutputsFixture f;
    f.useEqualisers(outputs::geqMode);
    f.model->settings.eqOn[4][7] = 1;
    f.model->settings.eqFreq[4][7] = 9;
    // The button opens the band editor for output 4 and relabels the advanced button "Vol.".
    f.page.column(4).eqButton.onClick();
    ASSERT_EQ(f.page.editedOutput(), 4);
    EXPECT_EQ(f.page.advancedButton.getButtonText(), "Vol.");
    EXPECT_EQ(f.page.bandView().getWidth(), 2015);
    // Gains are half decibels around 64, byte = 64 + 2 × dB: -12 gives 40, +0.5 gives 65 and +12
    // gives 88. Each message carries output 4, band 7, its on flag 1, the gain and the frequency
    // byte 9 from the model.
    for (const auto& [decibels, byte] : {std::pair{-12.0, 40}, {0.5, 65}, {12.0, 88}, {0.0, 64}})
    {
        f.sink.sent.clear();
        f.page.bandView().band(7).gain.setValue(decibels, juce::sendNotificationSync);
        EXPECT_EQ(f.model->settings.eqGain[4][7], byte) << decibels;
        EXPECT_EQ(f.sink.sent, std::vector<Bytes>{organWide(
                                   {0x02, 0x02, 4, 7, 1, static_cast<std::uint8_t>(byte), 9, 0, 0})})
            << decibels;
    }
    // Toggling the button while the editor is open closes the editor rather than showing the
    // advanced rows.
    f.page.advancedButton.setToggleState(true, juce::sendNotificationSync); // "Vol." closes the editor
    EXPECT_EQ(f.page.editedOutput(), -1);
    EXPECT_EQ(f.page.advancedButton.getButtonText(), "Adv.");
}

TEST(OutputsPage, ParametricBandShowsTheControlsOfItsType)
{
    OutputsFixture f;
    f.useEqualisers(outputs::peqMode);
    f.model->settings.eqOn[0][2] = 1;
    // An LPF1 band shows frequency only. Type ID 9 (PKF) adds Q and gain.
    f.model->settings.eqType[0][2] = 2; // LPF1
    f.page.openEqualiser(0);
    auto& band = f.page.bandView().band(2);
    EXPECT_EQ(f.page.bandView().getWidth(), 390);
    EXPECT_EQ(band.onOff.getButtonText(), "ON");
    EXPECT_TRUE(band.frequency.isVisible());
    EXPECT_FALSE(band.q.isVisible() || band.gain.isVisible());

    band.type.setSelectedId(9, juce::sendNotificationSync); // PKF: frequency, Q and gain
    EXPECT_TRUE(band.q.isVisible() && band.gain.isVisible());
    band.onOff.setToggleState(false, juce::sendNotificationSync);
    EXPECT_EQ(band.onOff.getButtonText(), "OFF");
    EXPECT_FALSE(band.frequency.isVisible() || band.q.isVisible() || band.gain.isVisible());
    EXPECT_FALSE(band.type.isEnabled());
    // Switching off hides every control and disables the type, then sends the band with on flag 0
    // and gain still 64.
    EXPECT_EQ(f.sink.sent.back(), organWide({0x02, 0x02, 0, 2, 0, 64, 0, 0, 8}));
    EXPECT_EQ(band.frequency.getTextFromValue(0), "40 Hz");
}

TEST(OutputsPage, BypassSendsEveryBandOffThenItsOwnFlagAndLeavesTheModel)
{
    for (const int mode : {outputs::peqMode, outputs::geqMode})
    {
        OutputsFixture f;
        f.useEqualisers(mode);
        for (int b = 0; b < eqBandCount; ++b)
            f.model->settings.eqOn[3][static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b % 2);
        f.page.openEqualiser(3);
        // Copy of the model taken before the bypass, compared byte for byte after it.
        const auto before = std::make_unique<OrganModel>(*f.model);

        f.page.bypassButton.setToggleState(true, juce::sendNotificationSync);
        EXPECT_FALSE(f.page.bandView().isEnabled());
        EXPECT_FALSE(f.page.advancedButton.isEnabled());
        f.page.bypassButton.setToggleState(false, juce::sendNotificationSync);
        EXPECT_TRUE(f.page.bandView().isEnabled());

        const int bands = outputs::eqBandsInMode(mode);
        // Bypass on sends every band of the mode with on flag 0 (index 6 band, index 7 flag).
        // Bypass off resends each stored flag, giving 2 × bands messages with the model untouched.
        ASSERT_EQ(f.sink.sent.size(), static_cast<std::size_t>(2 * bands));
        for (int b = 0; b < bands; ++b)
        {
            const auto first = f.sink.sent[static_cast<std::size_t>(b)];
            const auto second = f.sink.sent[static_cast<std::size_t>(bands + b)];
            EXPECT_EQ(first[6], b) << "band " << b;
            EXPECT_EQ(first[7], 0) << "band " << b;
            EXPECT_EQ(second[7], b % 2) << "band " << b;
        }
        EXPECT_EQ(std::memcmp(before.get(), f.model.get(), sizeof(OrganModel)), 0);
    }
}

TEST(OutputsPage, EqTypeChangeAsksFirstAndLocksTheEditorForFourSeconds)
{
    OutputsFixture f;
    f.useEqualisers(outputs::geqMode);
    // Choosing the PEQ entry asks first. Cancel restores GEQ (ID 1) and sends nothing. Ok stores
    // mode 1, sends one message and disables the page until timerCallback.
    f.page.eqMode.setSelectedId(2, juce::sendNotificationSync);
    ASSERT_TRUE(f.alerts.hasOpenAlert());
    EXPECT_EQ(f.alerts.last().title, "Change EQ type");
    EXPECT_EQ(f.alerts.last().text, "This will reset all EQs in DANTE interface");
    f.alerts.choose("Cancel");
    EXPECT_EQ(f.page.eqMode.getSelectedId(), 1);
    EXPECT_TRUE(f.sink.sent.empty());

    f.page.eqMode.setSelectedId(2, juce::sendNotificationSync);
    f.alerts.choose("Ok");
    EXPECT_EQ(f.model->info.outputEqMode, 1);
    EXPECT_EQ(f.sink.sent, std::vector<Bytes>{organWide({0x02, 0x01, 1})});
    EXPECT_FALSE(f.page.isEnabled());
    f.page.timerCallback();
    EXPECT_TRUE(f.page.isEnabled());
}

TEST(OutputsPage, CopyTakesEveryControlAndEqualiserOfTheSourceAsOneEdit)
{
    OutputsFixture f;
    f.useEqualisers(outputs::peqMode);
    auto& settings = f.model->settings;
    // Ten record bytes for output 3. Its byte 70 becomes the copy's volume and its first message.
    settings.outputRecords[3] = {60, 61, 62, 63, 66, 70, 10, 20, 65, 65};
    for (std::size_t b = 0; b < eqBandCount; ++b)
    {
        settings.eqGain[3][b] = static_cast<std::uint8_t>(50 + b);
        settings.eqType[3][b] = static_cast<std::uint8_t>(b % 9);
    }
    f.page.copyButton.onClick();
    EXPECT_EQ(f.prompt->asked, 1);

    // copyOutput(3, 6) is applied as a single recorder edit and sends ten record messages plus one
    // per band.
    f.page.copyOutput(3, 6);
    EXPECT_EQ(settings.outputRecords[6], settings.outputRecords[3]);
    EXPECT_EQ(settings.outputVolumeCopy[6], 70);
    EXPECT_EQ(settings.eqGain[6], settings.eqGain[3]);
    EXPECT_EQ(settings.eqType[6], settings.eqType[3]);
    ASSERT_EQ(f.recorder.applied.size(), 1u);
    EXPECT_EQ(f.sink.sent.size(), 10u + eqBandCount);
    EXPECT_EQ(f.sink.sent.front(), organWide({0x3A, 6, 70}));
    EXPECT_EQ(f.page.column(6).title.getText(), "G. L");

    // Entries the dialog disables are refused here too: outputs 29..32 with equalisers.
    f.recorder.applied.clear();
    // Output 29 as target is refused, so nothing is applied.
    f.page.copyOutput(3, 29);
    EXPECT_TRUE(f.recorder.applied.empty());
}

TEST(OutputsPage, RoutingWarningsFollowTheModelAtEveryPaint)
{
    // External input at 2.0 (bytes 4, output index 1) or 2.5 (bytes 6, index 1.5).
    struct Case
    {
        int positionByte;
        int subOutputs;
        std::vector<int> generalOutputs; // 0-based
        bool warning;
    };
    // At byte 4 (index 1), two subs warn and one does not, and a general output at index 1 warns
    // while 0 and 2 do not. At byte 6 (index 1.5), general outputs at 1 or 2 warn, and 0 and 3 do
    // not.
    const Case cases[] = {
        {4, 2, {}, true},  {4, 1, {}, false}, {4, 0, {1}, true},     {4, 0, {0, 2}, false},
        {6, 0, {1}, true}, {6, 0, {2}, true}, {6, 0, {0, 3}, false},
    };
    for (const auto& c : cases)
    {
        OutputsFixture f;
        f.model->settings.outputCount = 8;
        f.build();
        auto& settings = f.model->settings;
        settings.extInputLeft[0] = settings.extInputRight[0] = static_cast<std::uint8_t>(c.positionByte);
        settings.orchLeft[0] = positionOff; // the orchestral voices are Off: never a warning
        settings.subOutputCount = static_cast<std::uint8_t>(c.subOutputs);
        for (const int k : c.generalOutputs)
            settings.outputRecords[static_cast<std::size_t>(k)][outputByte::assignment] = 65;
        // The warnings are checked at paint, so no rebuild is needed after the edits above.
        f.paintPage();
        EXPECT_EQ(f.page.positions.externalInput.warning.isVisible(), c.warning)
            << "byte " << c.positionByte << " subs " << c.subOutputs;
        EXPECT_FALSE(f.page.positions.orchestral.warning.isVisible());
    }
}

TEST(OutputsPage, GeqBarsMeasuredInThePaintedPage)
{
    OutputsFixture f;
    f.useEqualisers(outputs::geqMode);
    f.model->settings.eqGain[0][0] = 88; // +12 dB
    f.model->settings.eqGain[0][1] = 64; //   0 dB
    f.model->settings.eqGain[0][2] = 52; //  -6 dB
    f.page.openEqualiser(0);
    const auto image = f.paintPage();
    // The box is in the page's parent coordinates, so subtracting the page's y puts it into the
    // snapshot.
    const auto box = f.page.geqGraphBox().translated(0, -f.page.getY());
    const int h = box.getHeight();
    const int zero = box.getY() + h / 2;
    ASSERT_GT(h, 100);

    // The bar colour is blue; the box, its lines and grid are grey or orange.
    const auto barRows = [&](int band)
    {
        std::vector<int> rows;
        // Bar slots are 16 pixels wide from 6 pixels in, and +8 samples the middle of the band's
        // slot.
        const int x = box.getX() + 6 + 16 * band + 8;
        for (int y = box.getY(); y < box.getBottom(); ++y)
        {
            const auto pixel = image.getPixelAt(x, y);
            if (pixel.getBlue() > pixel.getRed() + 25)
                rows.push_back(y);
        }
        return rows;
    };
    const auto full = barRows(0);
    // ±12 dB spans half the box height. +12 fills the h/2 rows ending just above the zero line, 0
    // dB fills none, and -6 fills h/4 rows from the zero line down.
    ASSERT_EQ(full.size(), static_cast<std::size_t>(h / 2));
    EXPECT_EQ(full.front(), zero - h / 2); // the whole upper half
    EXPECT_EQ(full.back(), zero - 1);
    EXPECT_TRUE(barRows(1).empty());
    const auto lower = barRows(2);
    ASSERT_EQ(lower.size(), static_cast<std::size_t>(h / 4));
    EXPECT_EQ(lower.front(), zero);
    EXPECT_EQ(lower.back(), box.getY() + 3 * h / 4 - 1); // down to the -6 dB grid line
}

TEST(OutputsPage, EqualiserDisplayAndLogoOnlyWithOutputEqualisers)
{
    OutputsFixture f;
    f.build();
    // Without outputEqAvailable, openEqualiser leaves editedOutput at -1.
    f.page.openEqualiser(0); // refused without equalisers
    EXPECT_EQ(f.page.editedOutput(), -1);
    EXPECT_FALSE(f.page.eqMode.isVisible());
    EXPECT_FALSE(f.page.column(0).eqButton.isVisible());

    f.useEqualisers(outputs::geqMode);
    EXPECT_TRUE(f.page.eqMode.isVisible());
    EXPECT_TRUE(f.page.column(0).eqButton.isVisible());
    EXPECT_FALSE(f.page.column(0).bandKnob(0).isVisible());
}

TEST(OutputsPage, RefreshNeverSendsAndBadTablesStillBuild)
{
    struct Case
    {
        int outputs;
        int subBase;
        int subCount;
        bool eq;
        int eqMode;
        int columns;
    };
    // The column count is outputCount held to 0..32, so 40 gives 32 and -5 gives 0. Out-of-range
    // sub counts, bases, sub records, positions, speaker-control values and EQ modes must still
    // build, refresh, open output 31 and paint without sending or recording.
    const Case cases[] = {{0, 0, 0, false, 0, 0},   {1, 0, 1, false, 0, 1},     {40, 0, 6, false, 0, 32},
                          {4, 50, 60, false, 0, 4}, {32, 0, 200, true, 77, 32}, {-5, -3, 0, false, 0, 0}};
    for (const auto& c : cases)
    {
        OutputsFixture f;
        auto& settings = f.model->settings;
        settings.outputCount = c.outputs;
        settings.subOutputBase = c.subBase;
        settings.subOutputCount = static_cast<std::uint8_t>(c.subCount);
        f.model->info.outputEqAvailable = c.eq;
        f.model->info.outputEqMode = static_cast<std::uint8_t>(c.eqMode);
        for (auto& row : settings.subRecords)
            row = {126, 127, 99, 3, 0};
        settings.extInputLeft = {200, 127};
        f.model->info.feature(Feature::speakerControl) = 9;
        f.page.buildFromModel();
        f.page.refreshFromModel();
        if (c.eq)
            f.page.openEqualiser(31);
        f.paintPage();
        EXPECT_EQ(f.page.columnCount(), c.columns) << c.outputs;
        EXPECT_TRUE(f.sink.sent.empty()) << c.outputs;
        EXPECT_TRUE(f.recorder.applied.empty()) << c.outputs;
    }
}
} // namespace
} // namespace orvane
