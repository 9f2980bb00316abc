/*
 * Tests the setup page as a user drives it. Each test sets up the fixture's organ model, builds
 * the page with buildFromModel and fills it with refreshFromModel, then moves sliders or chooses
 * box items with synchronous notification. It checks three things: the messages the fixture's sink
 * captured, the values written back into the model, and what the controls show. The fixture gives
 * the hub the setup page mode and gives the page a look-and-feel and a size before any test body
 * runs. Copy and paste clicks arrive through the message loop, so those tests run deliverAll after
 * each click.
 */
#include "pages/setup/SetupPage.h"
#include "PageFixture.h"
#include "TestEnvironment.h"
#include "editor/ChoiceBoxes.h"
#include "editor/LookAndFeelOrvaneEditor.h"
#include "editor/PageMode.h"
#include "pages/setup/SettingsValues.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Runs the message loop until every message posted so far (button clicks among them) is delivered.
void deliverAll()
{
    // The callback is queued behind every message already posted, and the queue is delivered in
    // order, so once the flag is set all earlier messages have run. ASSERT_TRUE fails the test if
    // the loop helper gives up before that.
    bool delivered = false;
    juce::MessageManager::callAsync([&delivered] { delivered = true; });
    ASSERT_TRUE(testing::runMessageLoopUntil([&delivered] { return delivered; }));
}

// A box that shows "---".
bool showsNothing(const juce::ComboBox& box)
{
    // Id 0 is how juce::ComboBox reports an empty selection. Requiring the placeholder text as
    // well keeps an empty box with some other text from passing.
    return box.getSelectedId() == 0 && box.getTextWhenNothingSelected() == "---";
}

// Demo organ: PEDAL, GREAT, SWELL, CHOIR; GREAT, SWELL and CHOIR have two tremulants each.
class SetupPageTest : public ::testing::Test
{
protected:
    // The page member is already constructed when this body runs, so only mode, look-and-feel and
    // bounds are set here. The bounds give layout and the snapshots in the last test a real area
    // to work on.
    SetupPageTest()
    {
        fixture.hub.pageMode = setupPage;
        page.setLookAndFeel(&lookAndFeel);
        page.setBounds(0, 0, 1024, 620);
    }
    // Clears the look-and-feel pointer so the page is left holding no pointer to lookAndFeel.
    ~SetupPageTest() override { page.setLookAndFeel(nullptr); }

    OrganModel& model() { return *fixture.model; }
    OrganInfo& info() { return fixture.model->info; }
    // Every message the sink captured, in the order it was sent.
    const std::vector<Bytes>& sent() const { return fixture.sink.sent; }

    void buildAndRefresh()
    {
        page.buildFromModel();
        page.refreshFromModel();
    }

    // The user's choice in a box or a step slider, with notification as a click would give it.
    static void choose(juce::ComboBox& box, int index)
    {
        // With sendNotificationSync the page's listeners run inside this call, so any message is
        // already in sent() when choose or move returns. The index is the zero-based item
        // position, not the item Id.
        box.setSelectedItemIndex(index, juce::sendNotificationSync);
    }
    static void move(juce::Slider& slider, double value)
    {
        slider.setValue(value, juce::sendNotificationSync);
    }

    // Declaration order matters: page is built from fixture.context, so fixture must come first.
    testing::PageFixture fixture;
    LookAndFeelOrvaneEditor lookAndFeel;
    SetupPage page{fixture.context};
};

// Each case acts on the page as the previous cases left it. For example, the Early Reflections
// message still carries Amount's 30, and the Diffusion message carries both 30 and 20.
TEST_F(SetupPageTest, EachControlSendsItsMessage)
{
    buildAndRefresh();
    struct Case
    {
        const char* control;
        std::function<void(SetupPage&)> change;
        Bytes message;
    };
    // The three section volume cases check the bottom, middle and top of the slider's mapping: -18
    // dB sends 1, -9 dB sends 64 and 0 dB sends 127.
    const std::vector<Case> cases{
        {"Cents +12.3",
         [](SetupPage& p) { move(p.main.cents, 12.3); },
         {0xF0, 0x31, 0x2F, 0x67, 0, 4, 7, 11, 0xF7}},
        {"Cents -100",
         [](SetupPage& p) { move(p.main.cents, -100); },
         {0xF0, 0x31, 0x2F, 0x67, 0, 0, 1, 8, 0xF7}},
        {"1 kHz -3",
         [](SetupPage& p) { move(p.main.eqKnobs[2], -3); },
         {0xF0, 0x31, 0x2F, 0x75, 2, 61, 0xF7}},
        {"Ensemble 5", [](SetupPage& p) { move(p.main.ensemble, 5); }, {0xF0, 0x31, 0x2F, 0x32, 69, 0xF7}},
        {"Air Config",
         [](SetupPage& p) { choose(p.main.airConfig, 2); },
         {0xF0, 0x31, 0x2F, 0x39, 4, 66, 0xF7}},
        {"Pressure 3", [](SetupPage& p) { move(p.main.pressure, 3); }, {0xF0, 0x31, 0x2F, 0x2E, 67, 0xF7}},
        {"Tracker Touch",
         [](SetupPage& p) { choose(p.main.trackerTouch, 1); },
         {0xF0, 0x31, 0x2F, 0x76, 1, 65, 0xF7}},
        {"Sub Loud. 2",
         [](SetupPage& p) { move(p.main.subLoudness, 2); },
         {0xF0, 0x31, 0x2F, 0x3E, 66, 0xF7}},
        {"Amount 30",
         [](SetupPage& p) { move(p.main.amount, 30); },
         {0xF0, 0x31, 0x2F, 0x68, 0, 0, 1, 30, 64, 64, 0xF7}},
        {"Early Reflections 20",
         [](SetupPage& p) { move(p.main.earlyReflections, 20); },
         {0xF0, 0x31, 0x2F, 0x68, 0, 0, 1, 30, 64, 20, 0xF7}},
        {"Diffusion 10",
         [](SetupPage& p) { move(p.main.diffusion, 10); },
         {0xF0, 0x31, 0x2F, 0x68, 0, 0, 1, 30, 10, 20, 0xF7}},
        {"Temperament",
         [](SetupPage& p) { p.temperament.temperament.setSelectedId(17 + 1, juce::sendNotificationSync); },
         {0xF0, 0x31, 0x2F, 0x31, 17, 0xF7}},
        {"Base Key D",
         [](SetupPage& p) { choose(p.temperament.baseKey, 2); },
         {0xF0, 0x31, 0x2F, 0x2F, 66, 0xF7}},
        {"GREAT Depth",
         [](SetupPage& p) { move(p.tremulant.rows[0]->depth, 10); },
         {0xF0, 0x31, 0x21, 0x5E, 1, 0, 0, 10, 0xF7}},
        {"CHOIR trem. 2 Shape",
         [](SetupPage& p)
         {
             // Choosing the tremulant in the selector sends nothing by itself, so the last message
             // is the one for the shape.
             choose(p.tremulant.rows[2]->selector, 1);
             choose(p.tremulant.rows[2]->shape, 1);
         },
         {0xF0, 0x31, 0x23, 0x5E, 1, 1, 3, 1, 0xF7}},
        {"SWELL Ampl",
         [](SetupPage& p) { move(p.tremulant.rows[1]->amplitude, 7); },
         {0xF0, 0x31, 0x22, 0x5E, 1, 0, 2, 7, 0xF7}},
        {"Volume -18 dB",
         [](SetupPage& p) { move(p.sectionParams.blocks[2]->volume, -18); },
         {0xB2, 0x07, 1}},
        {"Volume -9 dB", [](SetupPage& p) { move(p.sectionParams.blocks[2]->volume, -9); }, {0xB2, 0x07, 64}},
        {"Volume 0 dB", [](SetupPage& p) { move(p.sectionParams.blocks[2]->volume, 0); }, {0xB2, 0x07, 127}},
        {"ORCHESTRA Volume",
         [](SetupPage& p) { move(p.sectionParams.orchestraVolume, -9); },
         {0xF0, 0x31, 0x2F, 0x72, 64, 0xF7}},
        {"ENC",
         [](SetupPage& p) { choose(p.sectionParams.blocks[1]->enc, 3); },
         {0xF0, 0x31, 0x21, 0x69, 0, 0, 66, 0xF7}},
        {"SWS",
         [](SetupPage& p) { choose(p.sectionParams.blocks[1]->sws, 0); },
         {0xF0, 0x31, 0x21, 0x69, 0, 1, 63, 0xF7}},
        {"Swell Steps",
         [](SetupPage& p) { choose(p.sectionParams.blocks[3]->swellSteps, 3); },
         {0xF0, 0x31, 0x23, 0x69, 1, 67, 0xF7}},
        {"Swell Range",
         [](SetupPage& p) { choose(p.sectionParams.blocks[0]->swellRange, 5); },
         {0xF0, 0x31, 0x20, 0x69, 8, 69, 0xF7}},
        {"Wind Sens.",
         [](SetupPage& p) { move(p.sectionParams.blocks[0]->windSensitivity, 8); },
         {0xF0, 0x31, 0x20, 0x69, 7, 72, 0xF7}},
        {"Swell Filter",
         [](SetupPage& p) { move(p.sectionParams.blocks[1]->swellFilter, 5); },
         {0xF0, 0x31, 0x21, 0x69, 9, 69, 0xF7}},
        {"Vel. Curve",
         [](SetupPage& p) { choose(p.sectionParams.blocks[1]->velocityCurve, 0); },
         {0xF0, 0x31, 0x21, 0x69, 3, 61, 64, 0xF7}},
        {"Vel.",
         [](SetupPage& p) { move(p.sectionParams.blocks[0]->velocity, 100); },
         {0xF0, 0x31, 0x20, 0x69, 3, 64, 100, 0xF7}},
        {"Short Oct.",
         [](SetupPage& p) { choose(p.sectionParams.blocks[0]->shortOctave, 2); },
         {0xF0, 0x31, 0x20, 0x69, 5, 66, 0xF7}},
        {"Sostenuto",
         [](SetupPage& p) { choose(p.sectionParams.blocks[2]->sostenuto, 1); },
         {0xF0, 0x31, 0x22, 0x69, 6, 65, 0xF7}},
    };
    // ASSERT_GT stops at the first control that sends nothing. Otherwise back() would compare a
    // message left over from an earlier case.
    for (const auto& c : cases)
    {
        const auto before = sent().size();
        c.change(page);
        ASSERT_GT(sent().size(), before) << c.control;
        EXPECT_EQ(sent().back(), c.message) << c.control;
    }
    // Fine tune is stored in tenths of a cent, so the last cents move of -100 leaves -1000.
    EXPECT_EQ(model().settings.fineTune, -1000);
    // 440 Hz lowered by 100 cents is 440 × 2^(-100/1200) ≈ 415.3 Hz.
    EXPECT_EQ(page.main.a4.getText(), "A4 = 415.3 Hz");
    // Nothing was sent before the cases, so equal counts mean the changes made as many recorded
    // edits as messages.
    EXPECT_EQ(fixture.recorder.applied.size(), sent().size()); // one edit per change, each with one message
}

TEST_F(SetupPageTest, NothingIsSentWithoutAnOutputButEverythingIsKept)
{
    buildAndRefresh();
    // With the sink closed, changes must still reach the model.
    fixture.sink.open = false;
    move(page.main.cents, 12.3);
    move(page.sectionParams.blocks[1]->volume, -9);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(model().settings.fineTune, 123);
    // -9 dB is stored as 64, the same byte the Volume -9 dB case sends.
    EXPECT_EQ(model().settings.sectionSettings[1][sectionSettingByte::volume], 64);
}

// Every value below lies outside what its control can show, and refreshing must not write anything
// back or send a correction.
TEST_F(SetupPageTest, RefreshShowsTheModelClampedAndSendsNothing)
{
    auto& settings = model().settings;
    settings.fineTune = 5000;
    settings.ensemble = 100;   // 36 beyond the slider
    settings.airConfig = 30;   // below the first choice
    settings.temperament = 99; // no temperament has this code
    settings.baseKey = 64 + 5; // F
    settings.combinationSetup[2] = 255;
    settings.sectionSettings[1][sectionSettingByte::volume] = 0;
    settings.sectionSettings[1][sectionSettingByte::swellSteps] = 200;
    buildAndRefresh();

    EXPECT_TRUE(sent().empty());
    // 5000 tenths is 500 cents, so the cents slider stops at its top of 100.
    EXPECT_EQ(page.main.cents.getValue(), 100.0);
    // The ensemble slider shows its maximum of 8.
    EXPECT_EQ(page.main.ensemble.getValue(), 8.0);
    EXPECT_TRUE(showsNothing(page.main.airConfig));
    EXPECT_TRUE(showsNothing(page.temperament.temperament));
    EXPECT_EQ(page.temperament.baseKey.getText(), "F");
    EXPECT_TRUE(showsNothing(page.controls.box(2)));
    // A stored volume of 0 puts the slider at its bottom, -18 dB.
    EXPECT_EQ(page.sectionParams.blocks[1]->volume.getValue(), -18.0);
    EXPECT_TRUE(showsNothing(page.sectionParams.blocks[1]->swellSteps));
    // The clamped values stay in the model until the user changes them.
    EXPECT_EQ(settings.fineTune, 5000);
    EXPECT_EQ(settings.ensemble, 100);
    // The label uses the unclamped model value: 440 Hz raised by 500 cents is 440 × 2^(500/1200) ≈
    // 587.33 Hz, not the slider's +100.
    EXPECT_EQ(page.main.a4.getText(), "A4 = 587.33 Hz");
}

// The dry/wet choice is written into every preset, while the selected flag is set only on the
// preset chosen in the reverb type box.
TEST_F(SetupPageTest, DryWetModeIsCommonToEveryPreset)
{
    buildAndRefresh();
    choose(page.main.reverbType, 3);
    choose(page.main.dryWetMode, 2);
    EXPECT_EQ(sent().back(), (Bytes{0xF0, 0x31, 0x2F, 0x68, 3, 2, 1, 64, 64, 64, 0xF7}));
    for (int preset = 0; preset < reverbPresetCountOf(info()); ++preset)
    {
        EXPECT_EQ(model().reverbPresets[static_cast<std::size_t>(preset)].dryWetMode, 2) << preset;
        EXPECT_EQ(model().reverbPresets[static_cast<std::size_t>(preset)].selected, preset == 3 ? 1 : 0)
            << preset;
    }
    // Switching to preset 5 keeps HIGH, item index 2, and the message carries that 2 together with
    // the new preset number.
    choose(page.main.reverbType, 5);
    EXPECT_EQ(page.main.dryWetMode.getText(), "HIGH");
    EXPECT_EQ(sent().back(), (Bytes{0xF0, 0x31, 0x2F, 0x68, 5, 2, 1, 64, 64, 64, 0xF7}));
}

// The preset's bars are set before the page is built, so choosing the preset must copy them into
// the sliders.
TEST_F(SetupPageTest, ChoosingAPresetLoadsItsBars)
{
    auto& preset = model().reverbPresets[4];
    preset.amount = 10;
    preset.earlyReflections = 20;
    preset.diffusion = 30;
    buildAndRefresh();
    choose(page.main.reverbType, 4);
    EXPECT_EQ(page.main.amount.getValue(), 10.0);
    EXPECT_EQ(page.main.earlyReflections.getValue(), 20.0);
    EXPECT_EQ(page.main.diffusion.getValue(), 30.0);
    // The bars appear in the same order as in the first test's reverb cases: amount, then
    // diffusion, then early reflections.
    EXPECT_EQ(sent().back(), (Bytes{0xF0, 0x31, 0x2F, 0x68, 4, 0, 1, 10, 30, 20, 0xF7}));
}

TEST_F(SetupPageTest, BuiltInTemperamentsShowFixedOffsetsUserOnesAreEditable)
{
    model().settings.userTemperaments[2][4] = -123;
    buildAndRefresh();
    auto& panel = page.temperament;
    // Temperament item Ids are the code plus one, because Id 0 means nothing is selected.
    panel.temperament.setSelectedId(17 + 1, juce::sendNotificationSync); // Werkmeister III
    EXPECT_NEAR(panel.offsets[0].getValue(), 11.7, 1e-9);
    EXPECT_FALSE(panel.offsets[0].isEnabled());

    // Selecting a user temperament sends the code and loads its stored offsets into enabled
    // sliders.
    panel.temperament.setSelectedId(114 + 1, juce::sendNotificationSync); // USER 3
    EXPECT_EQ(sent().back(), (Bytes{0xF0, 0x31, 0x2F, 0x31, 114, 0xF7}));
    EXPECT_NEAR(panel.offsets[4].getValue(), -12.3, 1e-9);
    EXPECT_TRUE(panel.offsets[4].isEnabled());

    move(panel.offsets[11], 4.9);
    EXPECT_EQ(model().settings.userTemperaments[2][11], 49);
    const auto& message = sent().back();
    // Pitch class k takes four bytes starting at 5 + 4k, after the five-byte head, so the twelve
    // offsets span 48 bytes.
    ASSERT_EQ(message.size(), 54u);
    // Byte 4 is the zero-based user slot, so 2 stands for USER 3.
    EXPECT_EQ((Bytes(message.begin(), message.begin() + 5)), (Bytes{0xF0, 0x31, 0x2F, 0x30, 2}));
    // E (k = 4): -123 + 1024 = 901 = 0x0385; B (k = 11): 49 + 1024 = 1073 = 0x0431.
    EXPECT_EQ((Bytes(message.begin() + 5 + 16, message.begin() + 5 + 20)), (Bytes{0, 3, 8, 5}));
    EXPECT_EQ((Bytes(message.begin() + 5 + 44, message.begin() + 5 + 48)), (Bytes{0, 4, 3, 1}));
}

TEST_F(SetupPageTest, CopyOfABuiltInPastedOnUserTwo)
{
    buildAndRefresh();
    auto& panel = page.temperament;
    panel.temperament.setSelectedId(18 + 1, juce::sendNotificationSync); // Pythagorean
    panel.copyButton.triggerClick();
    // triggerClick posts the click, so the copy only happens once the message loop runs.
    deliverAll();
    panel.temperament.setSelectedId(113 + 1, juce::sendNotificationSync); // USER 2
    const auto before = sent().size();
    panel.pasteButton.triggerClick();
    deliverAll();

    // The offsets that the paste must have copied into USER 2.
    const auto pythagorean = *vocabulary::temperamentOffsets(3);
    const auto& user2 = model().settings.userTemperaments[1];
    // A paste sends twelve messages, one per pitch class, all to slot 1. The last one carries the
    // finished record, so it equals a setTemperament message for the whole of user2.
    ASSERT_EQ(sent().size(), before + 12);
    for (std::size_t pc = 0; pc < 12; ++pc)
    {
        EXPECT_EQ(user2[pc], pythagorean[pc]) << pc;
        const auto& message = sent()[before + pc];
        ASSERT_EQ(message.size(), 54u);
        EXPECT_EQ(message[4], 1); // USER 2
    }
    EXPECT_EQ(sent().back(), messages::setTemperament(1, user2));
    // All twelve messages of the paste belong to a single recorded edit.
    EXPECT_EQ(fixture.recorder.applied.back().messages.size(), 12u); // one paste, one edit

    // Paste on a built-in temperament does nothing.
    panel.temperament.setSelectedId(1, juce::sendNotificationSync);
    // Id 1 is code 0, a built-in temperament.
    const auto afterChoice = sent().size();
    panel.pasteButton.triggerClick();
    deliverAll();
    EXPECT_EQ(sent().size(), afterChoice);
}

// Both passes use the same fixture, so the second buildAndRefresh must rebuild the box's item
// list.
TEST_F(SetupPageTest, CouplerListsFollowExtendedChoices)
{
    for (const bool extended : {true, false})
    {
        info().feature(Feature::extendedCouplers) = extended ? 1 : 0;
        info().feature(Feature::memoryFeatures) = 1;
        buildAndRefresh();
        auto& divisional = page.controls.box(0);
        ASSERT_EQ(divisional.getNumItems(), extended ? 4 : 2);
        // The second-to-last item is index 2, Intra, in the four-item list and index 0, No, in the
        // two-item list. The stored byte equals that index in both cases.
        choose(divisional, divisional.getNumItems() - 2); // "Intra", or "No"
        EXPECT_EQ(divisional.getText(), extended ? "Intra" : "No");
        EXPECT_EQ(model().settings.combinationSetup[0], extended ? 2 : 0);
        const auto& message = sent().back();
        // Changing one box sends the whole record, and record byte i sits at message byte 5 + i,
        // so message[5] is record[0].
        ASSERT_EQ(message.size(), 33u);
        EXPECT_EQ((Bytes(message.begin(), message.begin() + 5)), (Bytes{0xF0, 0x31, 0x2F, 0x76, 2}));
        EXPECT_EQ(message[5], extended ? 2 : 0);
    }
}

// Every combination byte starts at 1, and turning off MIDI out disables the boxes for bytes 8 and
// 9.
TEST_F(SetupPageTest, ADisabledBoxShowsNothingAndSendsZero)
{
    model().settings.combinationSetup.fill(1);
    info().feature(Feature::midiOut) = 0; // bytes 8 and 9 disabled
    buildAndRefresh();
    EXPECT_FALSE(page.controls.box(8).isEnabled());
    EXPECT_TRUE(showsNothing(page.controls.box(8)));
    EXPECT_EQ(page.controls.box(2).getText(), "Yes");
    // Building shows the disabled boxes empty without sending anything, although the model still
    // holds 1 there.
    EXPECT_TRUE(sent().empty());

    // The record sent after the change has the disabled bytes 8 and 9 set to 0, while enabled
    // bytes such as 12 keep their 1.
    choose(page.controls.box(2), 0);
    const auto record = model().settings.combinationSetup;
    EXPECT_EQ(record[2], 0);
    EXPECT_EQ(record[8], 0);
    EXPECT_EQ(record[9], 0);
    EXPECT_EQ(record[12], 1);
    EXPECT_EQ(sent().back(), messages::setConsoleSetup(record));
}

// The box Ids are the stored value plus one: source 1 is Id 2, SWELL, and destination 2 is Id 3,
// CHOIR. Each box disables the section chosen in the other box.
TEST_F(SetupPageTest, OrganSoloNeverNamesOneSectionTwice)
{
    info().feature(Feature::organSolo) = 1;
    info().keyboardCount = 4; // GREAT, SWELL, CHOIR
    model().settings.combinationSetup[combination::organSoloSource] = 1;
    model().settings.combinationSetup[combination::organSoloDest] = 2;
    buildAndRefresh();
    auto& source = page.controls.box(combination::organSoloSource);
    auto& dest = page.controls.box(combination::organSoloDest);
    EXPECT_FALSE(dest.isItemEnabled(2));   // SWELL is the source
    EXPECT_FALSE(source.isItemEnabled(3)); // CHOIR is the destination

    // Index 1 is SWELL, the source, so the page moves the destination on to CHOIR. That gives two
    // messages: first with destination 1, then with 2.
    choose(dest, 1); // SWELL, as the source: Dest. moves on to CHOIR
    EXPECT_EQ(dest.getText(), "CHOIR");
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0][5 + combination::organSoloDest], 1);
    EXPECT_EQ(sent()[1][5 + combination::organSoloDest], 2);
    EXPECT_EQ(model().settings.combinationSetup[combination::organSoloDest], 2);

    // Index 2 is CHOIR, the destination, so the source wraps round to GREAT. The disabled items
    // then follow: the destination disables GREAT, Id 1, and enables SWELL again.
    choose(source, 2); // CHOIR, as Dest.: Source wraps round to GREAT
    EXPECT_EQ(source.getText(), "GREAT");
    EXPECT_FALSE(dest.isItemEnabled(1));
    EXPECT_TRUE(dest.isItemEnabled(2));
    EXPECT_FALSE(source.isItemEnabled(3));
}

TEST_F(SetupPageTest, ControlsShowWhatTheOrganHas)
{
    info().feature(Feature::modelType) = 1;
    info().feature(Feature::sostenuto) = 0;
    info().feature(Feature::encChoice) = 1;
    // Bits 0 and 3 are set, and the checks below find ENC items 1 and 4 enabled and item 2 not.
    info().feature(Feature::expressionMask) = 0b1001;
    info().restrictedConsole = 1;
    // Counts are indexed by section, and rows begin at section 1, so GREAT gets 0, SWELL 2 and
    // CHOIR 1.
    info().tremulantCount = {0, 0, 2, 1};
    auto& sections = model().settings.sectionSettings;
    // Block 1 starts on FIXED, so its Vel. slider is visible.
    sections[1][sectionSettingByte::velocityCurve] = 64; // FIXED
    sections[3][sectionSettingByte::velocityCurve] = 62;
    buildAndRefresh();

    EXPECT_FALSE(page.main.amount.isVisible());
    EXPECT_FALSE(page.main.subLoudness.isVisible());
    EXPECT_TRUE(page.main.diffusion.isVisible());

    // Rows for every section but the first; GREAT has no tremulant, CHOIR one.
    ASSERT_EQ(page.tremulant.rows.size(), 3u);
    EXPECT_EQ(page.tremulant.rows[0]->name.getText(), "GREAT");
    EXPECT_FALSE(page.tremulant.rows[0]->depth.isEnabled());
    EXPECT_EQ(page.tremulant.rows[0]->selector.getNumItems(), 0);
    EXPECT_EQ(page.tremulant.rows[2]->selector.getText(), "Trem. 1");
    EXPECT_TRUE(page.tremulant.rows[2]->depth.isEnabled());

    const auto& blocks = page.sectionParams.blocks;
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_TRUE(blocks[0]->enc.isEnabled());
    EXPECT_FALSE(blocks[0]->sws.isEnabled());
    EXPECT_EQ(blocks[0]->enc.getNumItems(), 4);
    EXPECT_TRUE(blocks[0]->enc.isItemEnabled(1));
    EXPECT_FALSE(blocks[0]->enc.isItemEnabled(2));
    EXPECT_TRUE(blocks[0]->enc.isItemEnabled(4));
    // Row 0: only FIXED, and SHORT CDE; the next rows without it.
    EXPECT_FALSE(blocks[0]->velocityCurve.isItemEnabled(1));
    EXPECT_TRUE(blocks[0]->velocityCurve.isItemEnabled(4));
    EXPECT_EQ(blocks[0]->shortOctave.getNumItems(), 3);
    EXPECT_EQ(blocks[1]->shortOctave.getNumItems(), 2);
    EXPECT_TRUE(blocks[1]->velocityCurve.isItemEnabled(1));
    // Vel. only while FIXED; a restricted console hides rows 2 and above.
    EXPECT_TRUE(blocks[1]->velocity.isVisible());
    EXPECT_TRUE(blocks[1]->shortOctave.isVisible());
    EXPECT_FALSE(blocks[3]->velocityCurve.isVisible());
    EXPECT_FALSE(blocks[3]->velocity.isVisible());
    EXPECT_FALSE(blocks[3]->shortOctave.isVisible());
    EXPECT_FALSE(blocks[1]->sostenuto.isEnabled());

    // Index 1 is a curve other than FIXED, so Vel. hides.
    choose(blocks[1]->velocityCurve, 1);
    EXPECT_FALSE(blocks[1]->velocity.isVisible());
}

TEST_F(SetupPageTest, ARowKeepsItsTremulantWhenTheOrganReportsChanges)
{
    // Section 2 is SWELL, shown in tremulant row 1. Each row shows the depth of the tremulant its
    // selector points at.
    model().settings.tremulantDepth[2] = {5, 6, 7, 8};
    buildAndRefresh();
    auto& swell = *page.tremulant.rows[1];
    EXPECT_EQ(swell.depth.getValue(), 5.0);
    choose(swell.selector, 1);
    EXPECT_EQ(swell.depth.getValue(), 6.0);
    EXPECT_TRUE(sent().empty()); // choosing which tremulant to edit sends nothing

    model().settings.tremulantDepth[2][1] = 20; // reported by the organ
    // A refresh keeps the tremulant the user chose, while a rebuild puts every new row back on its
    // first tremulant.
    page.refreshFromModel();
    EXPECT_EQ(swell.selector.getText(), "Trem. 2");
    EXPECT_EQ(swell.depth.getValue(), 20.0);
    page.buildFromModel(); // new rows, each on its first tremulant
    EXPECT_EQ(page.tremulant.rows[1]->selector.getText(), "Trem. 1");
}

TEST_F(SetupPageTest, SubTabsShowOnePanelAndSendNothing)
{
    buildAndRefresh();
    EXPECT_EQ(page.shownSubTab(), SetupPage::mainTab);
    for (int tab = SetupPage::subTabCount - 1; tab >= 0; --tab)
    {
        // With synchronous notification the visible panel switches inside this call.
        page.subTabButton(tab).setToggleState(true, juce::sendNotificationSync);
        EXPECT_EQ(page.shownSubTab(), tab);
        EXPECT_EQ(page.main.isVisible(), tab == SetupPage::mainTab);
        EXPECT_EQ(page.sectionParams.isVisible(), tab == SetupPage::sectionParamsTab);
    }
    page.subTabButton(SetupPage::controlsTab).setToggleState(true, juce::sendNotificationSync);
    // Rebuilding returns to the main tab, even though the controls tab was shown.
    page.buildFromModel();
    EXPECT_EQ(page.shownSubTab(), SetupPage::mainTab);
    EXPECT_TRUE(page.subTabButton(SetupPage::mainTab).getToggleState());
    EXPECT_TRUE(sent().empty());
}

TEST_F(SetupPageTest, OddOrganInformationBuildsAPageThatShowsNothingWrong)
{
    struct Case
    {
        const char* organ;
        std::function<void(OrganModel&)> change;
    };
    const std::vector<Case> cases{
        {"no sections", [](OrganModel& m) { m.info.sectionCount = 0; }},
        {"too many sections", [](OrganModel& m) { m.info.sectionCount = 99; }},
        {"no tremulants", [](OrganModel& m) { m.info.tremulantCount.fill(0); }},
        {"tremulant count past the table", [](OrganModel& m) { m.info.tremulantCount.fill(200); }},
        {"no keyboards", [](OrganModel& m) { m.info.keyboardCount = 0; }},
        {"one keyboard",
         [](OrganModel& m)
         {
             m.info.keyboardCount = 1;
             m.info.feature(Feature::organSolo) = 1;
         }},
        {"no reverb presets", [](OrganModel& m) { m.info.feature(Feature::reverbPresetCount) = 0; }},
        {"unterminated preset names",
         [](OrganModel& m)
         {
             for (auto& preset : m.reverbPresets)
                 preset.name.fill('x');
         }},
        {"no preset selected",
         [](OrganModel& m)
         {
             for (auto& preset : m.reverbPresets)
                 preset.selected = 0;
         }},
        {"temperament code outside the table", [](OrganModel& m) { m.settings.temperament = 200; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.organ);
        // Each case starts again from the demo organ, so changes do not pile up. The same page
        // object is rebuilt every time.
        buildDemoOrgan(model());
        c.change(model());
        buildAndRefresh();
        for (int tab = 0; tab < SetupPage::subTabCount; ++tab)
        {
            page.showSubTab(tab);
            // Painting every tab into a snapshot exercises the drawing of each panel with the odd
            // data.
            const auto snapshot = page.createComponentSnapshot(page.getLocalBounds());
            EXPECT_TRUE(snapshot.isValid());
        }
        EXPECT_TRUE(sent().empty());
    }

    // The last case, temperament code 200, is still shown, and no item matches it.
    EXPECT_TRUE(showsNothing(page.temperament.temperament));
    buildDemoOrgan(model());
    model().info.keyboardCount = 1;
    model().info.feature(Feature::organSolo) = 1;
    buildAndRefresh();
    // With one keyboard the organ solo boxes have no section to offer.
    EXPECT_EQ(page.controls.box(combination::organSoloSource).getNumItems(), 0);
    EXPECT_TRUE(showsNothing(page.controls.box(combination::organSoloSource)));
    model().info.sectionCount = 0;
    buildAndRefresh();
    EXPECT_TRUE(page.tremulant.rows.empty());
    EXPECT_TRUE(page.sectionParams.blocks.empty());
    // With no sections the section parameters content keeps a height of 80.
    EXPECT_EQ(page.sectionParams.content.getHeight(), 80);
}
} // namespace
} // namespace orvane
