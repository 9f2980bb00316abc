/*
 * Tests the voice parameters page against the demo organ. refresh() selects a stop and lets the
 * page pick the panel for the stop's first voice type. edit() then drives a slider or a choice the
 * way the user would. Checks cover the bytes stored in StopRecord::params, the SysEx messages in
 * the fixture's sink, recorded undo edits and topic publications such as voicePanelShown and
 * tuningTabAllowed. The fixture's page mode is set to the voicing page, because edits made under
 * another page mode are neither stored nor sent.
 */
#include "pages/voicing/VoiceParametersPage.h"
#include "PageFixture.h"
#include "editor/LookAndFeelOrvaneEditor.h"
#include "editor/PageMode.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using C = VoiceControl;
using Bytes = std::vector<std::uint8_t>;

// Demo stops (GREAT is section 1, division byte 0x21, every stop coded 02 10).
constexpr int greatPrincipal16 =
    16;                             // first of GREAT, voice type 0; the other stops link their ensemble to it
constexpr int greatPrincipal8 = 17; // voice type 0, borrows the ensemble of the first stop
constexpr int undaMaris = 21;       // voice type 2
constexpr int mixtur = 26;          // voice type 1
constexpr int contraTrompete = 28;  // voice type 3
constexpr int harp = 31;            // voice type 5
constexpr int greatString = 32;     // voice type 5
constexpr int keyDownNoise = 33;    // voice type 4, followed by another basic voice
constexpr int pedalCello = 12;      // voice type 5 in section 0 (no tremulants)
// The first demo stop, in PEDAL, which has no tremulant.
constexpr int pedalUntersatz = 0;

class VoiceParametersPageTest : public ::testing::Test
{
protected:
    // Edits are stored and sent only while the hub is on the voicing page.
    VoiceParametersPageTest() { fixture.hub.pageMode = voicingPage; }

    StopRecord& stop(int i) { return fixture.model->stops[static_cast<std::size_t>(i)]; }
    void setVoiceType(int i, int voiceType)
    {
        // Only voice 0's type is changed; that is the one the panel choice follows.
        stop(i).voices[0].voiceType = static_cast<std::uint8_t>(voiceType);
    }

    // The stop selector chooses the stop and the main component runs the voicing refresh.
    VoiceParameterPanel& refresh(int i)
    {
        // Both steps are needed: the fixture updates the selection and header, and the page
        // reloads its panels and chooses one.
        fixture.selectStop(i);
        page.currentStopChanged(i);
        return page.getPanel(*page.shownPanel());
    }

    testing::PageFixture fixture;
    LookAndFeelOrvaneEditor lookAndFeel;
    VoiceParametersPage page{fixture.context, lookAndFeel};
};

// The user's edit of a control: a slider value or a choice index.
void edit(VoiceParameterPanel& panel, VoiceControl control, double value)
{
    // A slider takes the value as it stands; a choice takes it as an item index. A control the
    // panel lacks fails the test rather than passing silently.
    if (auto* slider = panel.findSlider(control))
        slider->setValue(value, juce::sendNotificationSync);
    else if (auto* choice = panel.findChoice(control))
        choice->setSelectedItemIndex(static_cast<int>(value), juce::sendNotificationSync);
    else
        ADD_FAILURE() << "no control " << static_cast<int>(control);
}
} // namespace

TEST_F(VoiceParametersPageTest, EveryControlStoresItsByteAndSendsItsMessage)
{
    setVoiceType(harp, 6); // both layers and the split key shown
    struct Case
    {
        int stop;
        VoiceControl control;
        double value;
        int paramIndex;
        std::vector<Bytes> sent;
    };
    // Traced values: volume controls store 64 plus twice the value (-1.5 gives 61, 12 gives 88);
    // the other controls store 64 plus the value (chiff 3 gives 67, pan -6 gives 58); the split
    // key choice stores 41 plus its index (19 gives 60).
    const Case cases[] = {
        // standard panel
        {greatPrincipal16,
         C::volumeMain,
         -1.5,
         9,
         {{0xF0, 0x31, 0x21, 0x22, 0x00, 0x02, 0x10, 0x00, 61, 0xF7}}},
        {greatPrincipal16,
         C::volumeLoKeys,
         12,
         11,
         {{0xF0, 0x31, 0x21, 0x22, 0x00, 0x02, 0x10, 0x01, 88, 0xF7}}},
        {greatPrincipal16,
         C::volumeHiKeys,
         -12,
         10,
         {{0xF0, 0x31, 0x21, 0x22, 0x00, 0x02, 0x10, 0x02, 40, 0xF7}}},
        {greatPrincipal16,
         C::noiseHiKeys,
         4,
         23,
         {{0xF0, 0x31, 0x21, 0x22, 0x03, 0x02, 0x10, 0x02, 68, 0xF7}}},
        {greatPrincipal16,
         C::attackLoKeys,
         -4,
         13,
         {{0xF0, 0x31, 0x21, 0x22, 0x01, 0x02, 0x10, 0x01, 60, 0xF7}}},
        {greatPrincipal16,
         C::characterMain,
         -8,
         18,
         {{0xF0, 0x31, 0x21, 0x22, 0x02, 0x02, 0x10, 0x00, 56, 0xF7}}},
        {greatPrincipal16, C::chiff, 3, 17, {{0xF0, 0x31, 0x21, 0x22, 0x04, 0x02, 0x10, 67, 0xF7}}},
        {greatPrincipal16, C::relDetune, 8, 15, {{0xF0, 0x31, 0x21, 0x22, 0x08, 0x02, 0x10, 72, 0xF7}}},
        {greatPrincipal16, C::wavering, 5, 16, {{0xF0, 0x31, 0x21, 0x22, 0x07, 0x02, 0x10, 69, 0xF7}}},
        {greatPrincipal16,
         C::ensRescale,
         2,
         28,
         {{0xF0, 0x31, 0x21, 0x03, 0x02, 0x10, 66, 0xF7},
          {0xF0, 0x31, 0x21, 0x21, 0x03, 0x02, 0x10, 66, 0xF7}}},
        {greatPrincipal16, C::tremulantType, 3, 24, {{0xF0, 0x31, 0x21, 0x2E, 0x02, 0x10, 67, 0xF7}}},
        {greatPrincipal16, C::tremulantSensitivity, 8, 25, {{0xF0, 0x31, 0x21, 0x2F, 0x02, 0x10, 72, 0xF7}}},
        {undaMaris, C::celesteDepth, 7, 27, {{0xF0, 0x31, 0x21, 0x22, 0x06, 0x02, 0x10, 71, 0xF7}}},
        // reed panel
        {contraTrompete,
         C::characterLoKeys,
         -4,
         19,
         {{0xF0, 0x31, 0x21, 0x22, 0x02, 0x02, 0x10, 0x01, 60, 0xF7}}},
        {contraTrompete, C::freqSkew, 8, 29, {{0xF0, 0x31, 0x21, 0x22, 0x09, 0x02, 0x10, 72, 0xF7}}},
        // ranks panel
        {mixtur, C::characterHiKeys, 4, 20, {{0xF0, 0x31, 0x21, 0x22, 0x02, 0x02, 0x10, 0x02, 68, 0xF7}}},
        {mixtur, C::brilliance, -4, 30, {{0xF0, 0x31, 0x21, 0x22, 0x0A, 0x02, 0x10, 60, 0xF7}}},
        {mixtur, C::ranksSwirl, 8, 31, {{0xF0, 0x31, 0x21, 0x22, 0x0B, 0x02, 0x10, 72, 0xF7}}},
        // basic panel
        {keyDownNoise, C::volumeMain, 0.5, 9, {{0xF0, 0x31, 0x21, 0x22, 0x00, 0x02, 0x10, 0x00, 65, 0xF7}}},
        {keyDownNoise, C::attackHiKeys, 1, 14, {{0xF0, 0x31, 0x21, 0x22, 0x01, 0x02, 0x10, 0x02, 65, 0xF7}}},
        // orchestral panel: commands in the order Volume, Brilliance, Octave, Sustain, split, Pan
        {harp, C::volume1, -1.5, 32, {{0xF0, 0x31, 0x21, 0x4A, 0x02, 0x10, 61, 0xF7}}},
        {harp, C::volume2, 12, 33, {{0xF0, 0x31, 0x21, 0x4B, 0x02, 0x10, 88, 0xF7}}},
        {harp, C::brilliance1, -8, 34, {{0xF0, 0x31, 0x21, 0x4C, 0x02, 0x10, 56, 0xF7}}},
        {harp, C::brilliance2, 8, 35, {{0xF0, 0x31, 0x21, 0x4D, 0x02, 0x10, 72, 0xF7}}},
        {harp, C::octave1, -1, 38, {{0xF0, 0x31, 0x21, 0x4E, 0x02, 0x10, 63, 0xF7}}},
        {harp, C::octave2, 1, 39, {{0xF0, 0x31, 0x21, 0x4F, 0x02, 0x10, 65, 0xF7}}},
        {harp, C::sustain1, 1, 36, {{0xF0, 0x31, 0x21, 0x50, 0x02, 0x10, 65, 0xF7}}},
        {harp, C::sustain2, 1, 37, {{0xF0, 0x31, 0x21, 0x51, 0x02, 0x10, 65, 0xF7}}},
        {harp, C::splitKey, 19, 40, {{0xF0, 0x31, 0x21, 0x52, 0x02, 0x10, 60, 0xF7}}},
        {harp, C::pan1, -6, 41, {{0xF0, 0x31, 0x21, 0x53, 0x02, 0x10, 58, 0xF7}}},
        {harp, C::pan2, 3, 42, {{0xF0, 0x31, 0x21, 0x54, 0x02, 0x10, 67, 0xF7}}},
    };
    for (const auto& c : cases)
    {
        auto& panel = refresh(c.stop);
        fixture.sink.sent.clear();
        edit(panel, c.control, c.value);
        EXPECT_EQ(fixture.sink.sent, c.sent) << "control " << static_cast<int>(c.control);
        // The stored byte must equal the value byte of the last message, the one just before 0xF7.
        EXPECT_EQ(stop(c.stop).params[static_cast<std::size_t>(c.paramIndex)],
                  c.sent.back()[c.sent.back().size() - 2])
            << "control " << static_cast<int>(c.control);
    }
}

TEST_F(VoiceParametersPageTest, CharacterRangeDependsOnThePanelButEditsTheSameBytes)
{
    // Character spans ±8 on the standard panel and ±4 on the reed and ranks panels.
    const std::pair<int, double> cases[] = {{greatPrincipal16, 8}, {contraTrompete, 4}, {mixtur, 4}};
    for (const auto& [shownStop, limit] : cases)
    {
        auto& panel = refresh(shownStop);
        auto* character = panel.findSlider(C::characterMain);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->getMinimum(), -limit);
        EXPECT_EQ(character->getMaximum(), limit);

        fixture.sink.sent.clear();
        // -8 clamps to -4 on the narrow panels, storing 60 in params[18] instead of 56.
        edit(panel, C::characterMain, -8); // beyond the narrow range: stops at its end
        EXPECT_EQ(stop(shownStop).params[18], 64 - limit);
    }
    // The row at the same height is titled differently on the ranks and reed panels.
    EXPECT_EQ(page.getPanel(VoicePanel::ranks).findRowTitle(200)->getText(), "RANKS BALANCE");
    EXPECT_EQ(page.getPanel(VoicePanel::reed).findRowTitle(200)->getText(), "CHARACTER");
}

TEST_F(VoiceParametersPageTest, TremulantTypeOffersTheSectionsTremulants)
{
    auto texts = [](const juce::ComboBox& box)
    {
        juce::StringArray items;
        for (int i = 0; i < box.getNumItems(); ++i)
            items.add(box.getItemText(i));
        return items;
    };
    auto& pedal = refresh(pedalUntersatz); // PEDAL has no tremulant
    EXPECT_EQ(texts(*pedal.findChoice(C::tremulantType)), juce::StringArray{"Off"});
    // With only "Off" listed, the stored byte matches no item, so the box shows its empty text.
    EXPECT_EQ(pedal.findChoice(C::tremulantType)->getSelectedId(), 0); // byte 65 names no item here
    EXPECT_EQ(pedal.findChoice(C::tremulantType)->getTextWhenNothingSelected(), "---");

    auto& great = refresh(greatPrincipal16); // GREAT has two
    EXPECT_EQ(texts(*great.findChoice(C::tremulantType)),
              juce::StringArray({"Off", "1st", "1st-auto", "2nd", "2nd-auto"}));
    EXPECT_EQ(great.findChoice(C::tremulantType)->getText(), "1st");
    EXPECT_EQ(texts(*page.getPanel(VoicePanel::reed).findChoice(C::tremulantType)).size(), 5);
}

TEST_F(VoiceParametersPageTest, ChoosingACelesteTypeLeavesDepthAtFour)
{
    // Depth is stored as 64 plus its value: 70 is depth 6.
    stop(undaMaris).params[27] = 70; // Depth 6
    auto& panel = refresh(undaMaris);
    ASSERT_TRUE(panel.findChoice(C::celesteType)->isVisible());
    EXPECT_EQ(panel.findSlider(C::celesteDepth)->getValue(), 6.0);

    fixture.sink.sent.clear();
    edit(panel, C::celesteType, 3);
    // Depth is reset to 4 (0x44) before the type (index 3, 0x43) is sent.
    const std::vector<Bytes> resetThenType = {{0xF0, 0x31, 0x21, 0x22, 0x06, 0x02, 0x10, 0x44, 0xF7},
                                              {0xF0, 0x31, 0x21, 0x22, 0x05, 0x02, 0x10, 0x43, 0xF7}};
    EXPECT_EQ(fixture.sink.sent, resetThenType);
    EXPECT_EQ(stop(undaMaris).params[27], 0x44);
    EXPECT_EQ(stop(undaMaris).params[26], 0x43);
    // One user action, one edit: the way back restores Depth 6 and the type before.
    ASSERT_EQ(fixture.recorder.applied.size(), 1u);
    const auto& applied = fixture.recorder.applied[0];
    EXPECT_EQ(applied.place.page, voicingPage);
    EXPECT_EQ(applied.place.stop, undaMaris);
    ASSERT_EQ(applied.undoMessages.size(), 2u);
    // The first undo message restores the old depth byte 70.
    EXPECT_EQ(applied.undoMessages[0][7], 70);
    EXPECT_EQ(panel.findSlider(C::celesteDepth)->getValue(), 4.0);

    // Depth already at 4: only the type travels, and Depth stays at 4.
    fixture.sink.sent.clear();
    edit(panel, C::celesteType, 1);
    // With depth already at 4, no reset message is sent.
    const std::vector<Bytes> typeOnly = {{0xF0, 0x31, 0x21, 0x22, 0x05, 0x02, 0x10, 0x41, 0xF7}};
    EXPECT_EQ(fixture.sink.sent, typeOnly);
    EXPECT_EQ(stop(undaMaris).params[27], 0x44);
}

TEST_F(VoiceParametersPageTest, VoiceTypeZeroHidesTheCelesteRowButKeepsEnsRescale)
{
    stop(greatPrincipal16).params[27] = 70;
    stop(greatPrincipal16).params[26] = 67;
    auto& panel = refresh(greatPrincipal16);
    EXPECT_FALSE(panel.findRowTitle(380)->isVisible());
    EXPECT_FALSE(panel.findSlider(C::celesteDepth)->isVisible());
    EXPECT_FALSE(panel.findChoice(C::celesteType)->isVisible());
    EXPECT_FALSE(panel.findCaption(C::celesteType)->isVisible());
    EXPECT_TRUE(panel.findSlider(C::ensRescale)->isVisible());
    // The hidden controls show neutral values while the model's bytes stay untouched.
    EXPECT_EQ(panel.findSlider(C::celesteDepth)->getValue(), 0.0);
    EXPECT_EQ(panel.findChoice(C::celesteType)->getSelectedItemIndex(), 0);
    EXPECT_EQ(stop(greatPrincipal16).params[27], 70); // the model keeps its bytes

    auto& celeste = refresh(undaMaris);
    EXPECT_TRUE(celeste.findRowTitle(380)->isVisible());
    EXPECT_TRUE(celeste.findSlider(C::celesteDepth)->isVisible());
}

TEST_F(VoiceParametersPageTest, OrchestralCaptionsAndRowsFollowTheVoiceType)
{
    struct Case
    {
        int voiceType;
        const char* volume1;
        const char* brilliance2;
        bool secondLayer;
        bool split;
    };
    const Case cases[] = {
        {5, "Volume", "", false, false},
        {6, "Volume L", "Brilliance R", true, true},
        {7, "Volume 1", "Brilliance 2", true, false},
    };
    for (const auto& c : cases)
    {
        setVoiceType(harp, c.voiceType);
        auto& panel = refresh(harp);
        // Voice types 5 to 7 all use the orchestral panel, number 3; only captions and visibility
        // change.
        EXPECT_EQ(page.panelNumber(), 3);
        EXPECT_EQ(panel.findCaption(C::volume1)->getText(), c.volume1);
        EXPECT_EQ(panel.findCaption(C::brilliance2)->getText(), c.brilliance2);
        EXPECT_EQ(panel.findSlider(C::pan2)->isVisible(), c.secondLayer) << c.voiceType;
        EXPECT_EQ(panel.findChoice(C::sustain2)->isVisible(), c.secondLayer) << c.voiceType;
        EXPECT_EQ(panel.findChoice(C::splitKey)->isVisible(), c.split) << c.voiceType;
        EXPECT_EQ(panel.findRowTitle(380)->isVisible(), c.split) << c.voiceType;
    }
    EXPECT_EQ(page.getPanel(VoicePanel::orchestral).findCaption(C::brilliance1)->getText(), "Brilliance 1");
}

TEST_F(VoiceParametersPageTest, SplitKeysFollowTheSection)
{
    stop(pedalCello).params[40] = 60;
    stop(harp).params[40] = 88;
    // key is the orchestral panel's split choice; it is used again after refreshing harp, which
    // shows the same panel.
    auto& pedal = refresh(pedalCello);
    auto* key = pedal.findChoice(C::splitKey);
    // PEDAL offers 24 split keys and GREAT 48; the same byte range names different notes.
    EXPECT_EQ(key->getNumItems(), 24);
    EXPECT_EQ(key->getText(), "C4");

    refresh(harp);
    EXPECT_EQ(key->getNumItems(), 48);
    EXPECT_EQ(key->getText(), "E6");
}

TEST_F(VoiceParametersPageTest, RefreshLoadsEveryPanelAndSendsNothing)
{
    stop(greatPrincipal16).params[9] = 61;
    stop(greatPrincipal16).params[10] = 88;
    stop(harp).params[41] = 61;
    const std::pair<int, int> panelNumbers[] = {
        {greatPrincipal16, 0}, {undaMaris, 0},  {contraTrompete, 1}, {mixtur, 2}, {harp, 3},
        {keyDownNoise, 4},     {pedalCello, 3}, {pedalUntersatz, 0},
    };
    // -2 matches no panel number and differs from the -1 published on clear.
    int published = -2;
    const auto subscription =
        fixture.context.topics.voicePanelShown.subscribe([&published](int number) { published = number; });
    for (const auto& [shownStop, number] : panelNumbers)
    {
        refresh(shownStop);
        EXPECT_EQ(page.panelNumber(), number) << shownStop;
        EXPECT_EQ(published, number) << shownStop;
        int visible = 0;
        for (int p = 0; p < voicePanelCount; ++p)
            visible += page.getPanel(static_cast<VoicePanel>(p)).isVisible() ? 1 : 0;
        // Exactly one panel is visible after each refresh.
        EXPECT_EQ(visible, 1);
    }
    // Clearing the organ data publishes -1 for the shown panel.
    page.clearOrganData(); // the link went down
    EXPECT_EQ(published, -1);
    for (int i = 0; i < demoStopCount; ++i)
        refresh(i);
    // Refreshing every demo stop sends nothing.
    EXPECT_TRUE(fixture.sink.sent.empty());

    auto& standard = refresh(greatPrincipal16);
    EXPECT_EQ(standard.findSlider(C::volumeMain)->getValue(), -1.5);
    // Byte 88 in params[10] reads back as 12, the inverse of the volume rule.
    EXPECT_EQ(standard.findSlider(C::volumeHiKeys)->getValue(), 12.0);
    EXPECT_EQ(fixture.header.sectionLabel.getText(), "GREAT");
    auto& orchestral = refresh(harp);
    // Byte 61 reads back as pan -3, labelled with the left side.
    EXPECT_EQ(orchestral.findSlider(C::pan1)->getTextFromValue(orchestral.findSlider(C::pan1)->getValue()),
              "-3 L");
    EXPECT_EQ(fixture.header.sectionLabel.getText(), "GREAT");
    refresh(pedalCello);
    EXPECT_EQ(fixture.header.sectionLabel.getText(), "PEDAL");
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(VoiceParametersPageTest, PanValueBoxNamesTheSide)
{
    auto& panel = refresh(harp);
    auto* pan = panel.findSlider(C::pan1);
    const std::pair<double, const char*> cases[] = {{-3, "-3 L"}, {0, "0"}, {2, "2 R"}};
    for (const auto& [value, text] : cases)
    {
        edit(panel, C::pan1, value);
        EXPECT_EQ(pan->getTextFromValue(pan->getValue()), text);
    }
}

TEST_F(VoiceParametersPageTest, EditsOutsideTheVoicingPageAreNotSent)
{
    auto& panel = refresh(greatPrincipal16);
    fixture.hub.pageMode = advancedStopPage;
    edit(panel, C::chiff, 2);
    EXPECT_TRUE(fixture.sink.sent.empty());
    // The chiff byte keeps its stored 64.
    EXPECT_EQ(stop(greatPrincipal16).params[17], 64);
}

TEST_F(VoiceParametersPageTest, TuningTabFollowsTheVoice)
{
    std::vector<bool> calls;
    const auto subscription = fixture.context.topics.tuningTabAllowed.subscribe(
        [&calls](bool enabled) { calls.push_back(enabled); });
    refresh(harp);
    EXPECT_FALSE(page.isTuningAllowed());
    refresh(greatPrincipal16);
    EXPECT_TRUE(page.isTuningAllowed());
    fixture.hub.pageMode = advancedStopPage; // the sub-pages keep the tabs disabled
    refresh(greatPrincipal8);
    refresh(greatString);
    // Refreshing under the advanced page mode publishes false once, and the next refresh adds
    // nothing.
    EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));
}

TEST_F(VoiceParametersPageTest, RefreshPairsBasicVoicesAndUnlinksTheOthers)
{
    stop(greatPrincipal16).linkedStop = 3;
    refresh(greatPrincipal16);
    // A refreshed stop whose voice is not basic loses its link.
    EXPECT_EQ(stop(greatPrincipal16).linkedStop, -1);

    refresh(keyDownNoise); // the stop before it is orchestral, the one after it basic
    // A basic voice is paired with the basic voice that follows it, and the link is written into
    // both stops.
    EXPECT_EQ(stop(keyDownNoise).linkedStop, keyDownNoise + 1);
    EXPECT_EQ(stop(keyDownNoise + 1).linkedStop, keyDownNoise);
}

TEST_F(VoiceParametersPageTest, EnsRescaleReadsOffWhileTheStopBorrowsAnEnsemble)
{
    stop(greatPrincipal8).params[28] = 67;
    auto& panel = refresh(greatPrincipal8); // demo stops link their ensemble to the section's first stop
    auto* rescale = panel.findSlider(C::ensRescale);
    EXPECT_FALSE(rescale->isEnabled());
    // While the stop borrows another stop's ensemble, the rescale slider is disabled and reads
    // "Off" whatever its byte holds.
    EXPECT_EQ(rescale->getTextFromValue(rescale->getValue()), "Off");

    stop(greatPrincipal8).params[47] = 1;                 // its own position: ORIGINAL
    // The page re-reads the link when this topic is published, without a refresh; byte 67 now
    // reads as 3.
    fixture.context.topics.ensembleLinkChanged.publish(); // the user chose a link on the advanced page
    EXPECT_TRUE(rescale->isEnabled());
    EXPECT_EQ(rescale->getTextFromValue(rescale->getValue()), "3");

    refresh(greatPrincipal16); // the target of the others' links: LINKED
    EXPECT_TRUE(rescale->isEnabled());
    // Reading link states sends nothing.
    EXPECT_TRUE(fixture.sink.sent.empty());
}
} // namespace orvane
