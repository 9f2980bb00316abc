/*
 * Drives the voicing page's windchest panel and the advanced stop page against the demo organ,
 * checking both what the controls show and the SysEx bytes they send. Each test builds on
 * WindchestTest, which resets every stop's windchests, links and ensemble bytes. Each test then
 * uses load() to select a stop and clear the sent list, so only the test's own edits are compared.
 * Positions are stored as quarter steps: a From or To byte b shows as b / 4 + 1, so byte 8 shows 3
 * and byte 12 shows 4. Key-range boxes map item index i to key i + 30, so key 96 sits at index 66.
 */
#include "pages/voicing/WindchestPanel.h"
#include "PageFixture.h"
#include "TestEnvironment.h"
#include "editor/ChoiceBoxes.h"
#include "editor/PageMode.h"
#include "editor/RoutingAlerts.h"
#include "pages/voicing/AdvancedStopPage.h"
#include "pages/voicing/EnsembleLink.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Demo stops: GREAT is section 1 (division byte 0x21), every demo stop is coded 02 10.
constexpr int gamba = 20;     // GREAT, voice type 0, position 4 in its section
constexpr int undaMaris = 21; // GREAT, voice type 2
constexpr int harp = 31;      // GREAT, voice type 5
constexpr int keyDown = 33;   // GREAT, voice type 4
constexpr int pedalStop = 3;  // PEDAL: keys end at C5
constexpr std::uint8_t partnerCode = 0x11;

constexpr int cusp = 4;
constexpr int poly = externalLayout::poly;
constexpr int off = externalLayout::off;

// Builds the message the panel sends for one windchest change: SysEx start 0xF0, fixed header
// bytes, 0x02 and the stop's second code byte, then windchest index, layout, From byte, To byte
// and end 0xF7. A partner stop's messages differ only in code2.
Bytes windchestMessage(std::uint8_t code2, int w, int layout, int from, int to)
{
    return {0xF0,
            0x31,
            0x21,
            0x38,
            0x02,
            code2,
            static_cast<std::uint8_t>(w),
            static_cast<std::uint8_t>(layout),
            static_cast<std::uint8_t>(from),
            static_cast<std::uint8_t>(to),
            0xF7};
}

// Same framing as windchestMessage with a shorter body: the low and high keys as note numbers,
// e.g. 40 and 96.
Bytes keyRangeMessage(std::uint8_t code2, int low, int high)
{
    return {
        0xF0, 0x31, 0x21, 0x30, 0x02, code2, static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high),
        0xF7};
}

// Runs the message loop until every message posted so far (the sliders' and boxes' asynchronous
// notifications among them) has been delivered.
void deliverPendingMessages()
{
    bool delivered = false;
    // The callback is queued behind everything already posted, so once it sets the flag every
    // earlier notification has run; the assertion fails the test if the loop times out first.
    juce::MessageManager::callAsync([&delivered] { delivered = true; });
    ASSERT_TRUE(testing::runMessageLoopUntil([&delivered] { return delivered; }));
}

// The demo organ on eight outputs, with every ensemble link at its own stop, no linked stops, every
// external windchest OFF, and the external input and orchestral voices away from the sub outputs.
class WindchestTest : public ::testing::Test
{
protected:
    // The model is prepared before buildFromModel, so both pages are first built from this state
    // rather than from the fixture's defaults.
    WindchestTest()
    {
        auto& settings = fixture.model->settings;
        settings.outputCount = 8;
        settings.routingOutputCount = 8;
        for (auto* positions :
             {&settings.extInputLeft, &settings.extInputRight, &settings.orchLeft, &settings.orchRight})
            positions->fill(40);
        // Pointing each stop's ensemble link at its own section position means no stop borrows
        // another's ensemble, which the advanced page shows as ORIGINAL; tests that want a
        // borrowed ensemble set one explicitly.
        for (int i = 0; i < demoStopCount; ++i)
        {
            stop(i).linkedStop = -1;
            params(i)[windchestByte::ensembleLink] =
                static_cast<std::uint8_t>(positionInSection(*fixture.model, i));
            for (int w = 0; w < windchestCount; ++w)
                params(i)[static_cast<size_t>(windchestByte::externalLayout(w))] = off;
        }
        fixture.hub.pageMode = voicingPage;
        panel.buildFromModel();
        advanced.buildFromModel();
    }

    StopRecord& stop(int i) { return fixture.model->stops[static_cast<size_t>(i)]; }
    std::array<std::uint8_t, stopParamCount>& params(int i) { return stop(i).params; }

    // Writes one windchest's layout, From and To bytes straight into the model without sending
    // anything. For POLY the To byte holds the width, e.g. From 16, To 4 reads as From 5, Width 2.
    void placeWindchest(int i, int w, int layout, int from, int to)
    {
        params(i)[static_cast<size_t>(windchestByte::externalLayout(w))] = static_cast<std::uint8_t>(layout);
        params(i)[static_cast<size_t>(windchestByte::from(w))] = static_cast<std::uint8_t>(from);
        params(i)[static_cast<size_t>(windchestByte::to(w))] = static_cast<std::uint8_t>(to);
    }

    // The stop selector chooses the stop and the main component tells the pages.
    void load(int i)
    {
        // Order matters: the selection must be delivered before the pages hear of the stop, and
        // the sent list is cleared last so bytes produced while loading stay out of a test's
        // expectations.
        fixture.selectStop(i);
        deliverPendingMessages();
        panel.currentStopChanged(i);
        advanced.currentStopChanged(i);
        fixture.sink.sent.clear();
    }

    // Giving the partner its own second code byte lets the expected messages tell the stop's sends
    // from the partner's.
    void linkTo(int i, int partner)
    {
        stop(i).linkedStop = static_cast<std::int8_t>(partner);
        stop(partner).code2 = partnerCode;
    }

    // Synchronous notification runs the box's change handler before this returns, so its bytes are
    // already in sent(); any follow-up the panel posts asynchronously still needs
    // deliverPendingMessages.
    static void choose(juce::ComboBox& box, int index)
    {
        box.setSelectedItemIndex(index, juce::sendNotificationSync);
    }

    const std::vector<Bytes>& sent() const { return fixture.sink.sent; }

    testing::PageFixture fixture;
    WindchestPanel panel{fixture.context};
    AdvancedStopPage advanced{fixture.context};
};
} // namespace

TEST_F(WindchestTest, LoadingShowsTheStopsBytesAndSendsNothing)
{
    // Keys 36 and 96 show as C2 and C7; two windchests are placed so the selector switch can be
    // checked too.
    params(gamba)[windchestByte::lowKey] = 36;
    params(gamba)[windchestByte::highKey] = 96;
    params(gamba)[windchestByte::internalLayout] = 1;
    placeWindchest(gamba, 0, cusp, 8, 12);
    placeWindchest(gamba, 1, poly, 4, 12);
    load(gamba);

    EXPECT_TRUE(panel.container.isVisible());
    EXPECT_TRUE(panel.advancedButton.isVisible());
    EXPECT_EQ(panel.keyRange.low.getText(), "C2");
    EXPECT_EQ(panel.keyRange.high.getText(), "C7");
    EXPECT_EQ(selectedChoiceIndex(panel.internalLayout), 1);
    EXPECT_EQ(panel.externalLayout.getText(), "CUSP");
    // Byte 8 shows as 8 / 4 + 1 = 3 and byte 12 as 12 / 4 + 1 = 4.
    EXPECT_EQ(panel.from.getValue(), 3.0);
    EXPECT_EQ(panel.to.getValue(), 4.0);
    EXPECT_EQ(panel.toCaption.getText(), "To");

    // Selector id 2 is the second windchest, whose POLY layout relabels the second slider as
    // Width: bytes 4 and 12 show From 2 and Width 4.
    panel.windchestSelector.setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(panel.externalLayout.getText(), "POLY");
    EXPECT_EQ(panel.fromCaption.getText(), "From");
    EXPECT_EQ(panel.toCaption.getText(), "Width");
    EXPECT_EQ(panel.from.getValue(), 2.0);
    EXPECT_EQ(panel.to.getValue(), 4.0);

    // Refreshing rewrites every control from the model; pending notifications are delivered before
    // checking, so any send they might trigger would be caught.
    panel.refreshFromModel();
    advanced.refreshFromModel();
    deliverPendingMessages();
    EXPECT_TRUE(sent().empty()) << "loading and refreshing never send";
}

TEST_F(WindchestTest, PanelFollowsTheVoiceTypeAndTheSection)
{
    // The harp is an orchestral voice and the key-down stop a basic one, so each hides a different
    // part of the page.
    load(harp);
    EXPECT_FALSE(panel.container.isVisible()) << "orchestral voices have no windchest panel";
    EXPECT_TRUE(panel.advancedButton.isVisible());
    load(keyDown);
    EXPECT_TRUE(panel.container.isVisible());
    EXPECT_FALSE(panel.advancedButton.isVisible()) << "basic voices have no advanced controls";

    // A stored high key of 96 lies past the pedal list, which ends at key 72 (43 items from key
    // 30), so the high box shows no selection.
    params(pedalStop)[windchestByte::highKey] = 96;
    load(pedalStop);
    EXPECT_EQ(panel.keyRange.low.getNumItems(), 43);
    EXPECT_EQ(panel.keyRange.high.getText(), "") << "C7 lies past the pedal's keys";
    load(gamba);
    // A manual stop lists 72 keys, 30 to 101.
    EXPECT_EQ(panel.keyRange.high.getNumItems(), 72);
}

TEST_F(WindchestTest, OutputCountDecidesTheWindchestsAndTheWidestPoly)
{
    placeWindchest(gamba, 0, poly, 0, 4);
    load(gamba);
    // Eight outputs give two windchests, and the To slider's maximum, the widest POLY, is 6.
    EXPECT_EQ(panel.windchestSelector.getNumItems(), 2);
    EXPECT_EQ(panel.to.getMaximum(), 6.0);

    // With four outputs only the first windchest remains and POLY may span all four.
    fixture.model->settings.outputCount = 4;
    fixture.model->settings.routingOutputCount = 4;
    panel.refreshFromModel();
    EXPECT_EQ(panel.windchestSelector.getNumItems(), 1);
    EXPECT_EQ(panel.windchestSelector.getText(), "Windchest 1");
    EXPECT_EQ(panel.to.getMaximum(), 4.0);

    // For layout 2 the limits follow routingOutputCount, not outputCount: 26, not 32.
    fixture.model->settings.outputCount = 32;
    fixture.model->settings.routingOutputCount = 26;
    placeWindchest(gamba, 0, 2, 0, 4);
    panel.refreshFromModel();
    EXPECT_EQ(panel.from.getMaximum(), 26.0);
    EXPECT_EQ(panel.to.getMaximum(), 26.0);
}

TEST_F(WindchestTest, ChoosingPolyStartsAtFromOneWidthTwo)
{
    placeWindchest(gamba, 0, 2, 10, 16); // From 3.5, To 5
    load(gamba);
    // Switching to POLY resets the positions to From byte 0 and To byte 4, i.e. From 1 and Width
    // 2, whatever the old layout held.
    choose(panel.externalLayout, poly);
    deliverPendingMessages();
    EXPECT_EQ(sent(), (std::vector<Bytes>{windchestMessage(0x10, 0, poly, 0, 4)}));
    // Param bytes 3, 5 and 7 receive windchest 0's layout, From and To, the same values just sent.
    EXPECT_EQ(params(gamba)[3], poly);
    EXPECT_EQ(params(gamba)[5], 0);
    EXPECT_EQ(params(gamba)[7], 4);
    EXPECT_EQ(panel.toCaption.getText(), "Width");
}

TEST_F(WindchestTest, PolyToCuspSendsTheOldPositionsThenOneAndTwo)
{
    placeWindchest(gamba, 0, poly, 8, 12); // From 3, Width 4
    load(gamba);
    // The layout change goes out at once with the old bytes 8 and 12; the reset to bytes 0 and 4
    // follows only after pending messages run, so two messages arrive in that order.
    choose(panel.externalLayout, cusp);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().front(), windchestMessage(0x10, 0, cusp, 8, 12));

    deliverPendingMessages();
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, cusp, 0, 4));
    EXPECT_EQ(params(gamba)[5], 0);
    EXPECT_EQ(params(gamba)[7], 4);
}

TEST_F(WindchestTest, MonoShowsOnlyAPositionAndOffNothing)
{
    placeWindchest(gamba, 0, poly, 8, 12);
    load(gamba);
    choose(panel.externalLayout, externalLayout::mono);
    deliverPendingMessages();
    EXPECT_EQ(sent().front(), windchestMessage(0x10, 0, externalLayout::mono, 8, 12));
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, externalLayout::mono, 0, 28)) << "From 1, To M = 8";
    EXPECT_EQ(panel.fromCaption.getText(), "Position");
    EXPECT_TRUE(panel.from.isVisible());
    EXPECT_FALSE(panel.to.isVisible());

    // OFF hides both sliders yet still sends the reset bytes 0 and 4.
    choose(panel.externalLayout, off);
    deliverPendingMessages();
    EXPECT_FALSE(panel.from.isVisible());
    EXPECT_FALSE(panel.to.isVisible());
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, off, 0, 4));
}

TEST_F(WindchestTest, QuarterStepFromAndToKeepTheirOrder)
{
    placeWindchest(gamba, 0, 2, 4, 8); // From 2, To 3
    load(gamba);
    // Asking for From 4 while To is 3 clamps From to 3, so both bytes become 8 and From never
    // passes To.
    panel.from.setValue(4.0, juce::sendNotificationSync);
    EXPECT_EQ(panel.from.getValue(), 3.0);
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, 2, 8, 8));

    panel.from.setValue(2.0, juce::sendNotificationSync);
    // Likewise To 1.5 below From 2 is raised to 2; the byte is (value - 1) * 4, so both become 4.
    panel.to.setValue(1.5, juce::sendNotificationSync);
    EXPECT_EQ(panel.to.getValue(), 2.0);
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, 2, 4, 4));
}

TEST_F(WindchestTest, PolyWidthLimitsFrom)
{
    placeWindchest(gamba, 0, poly, 16, 4); // From 5, Width 2
    load(gamba);
    // Width 6 on eight outputs leaves From room for 1 to 8 - 6 + 1 = 3, so From 5 is pulled to 3:
    // bytes (3 - 1) * 4 = 8 and (6 - 1) * 4 = 20.
    panel.to.setValue(6.0, juce::sendNotificationSync);
    deliverPendingMessages();
    EXPECT_EQ(panel.from.getMinimum(), 1.0);
    EXPECT_EQ(panel.from.getMaximum(), 3.0);
    EXPECT_EQ(panel.from.getValue(), 3.0);
    EXPECT_EQ(sent().back(), windchestMessage(0x10, 0, poly, 8, 20));
}

TEST_F(WindchestTest, LowKeyAboveHighKeyEndsAtTheHighKey)
{
    params(gamba)[windchestByte::lowKey] = 36;
    params(gamba)[windchestByte::highKey] = 96; // index 66
    load(gamba);
    // Index 70 is key 100, above the high key 96, so the low key is set to 96 instead.
    choose(panel.keyRange.low, 70);
    deliverPendingMessages();
    EXPECT_EQ(panel.keyRange.low.getText(), "C7");
    EXPECT_EQ(params(gamba)[windchestByte::lowKey], 96);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), keyRangeMessage(0x10, 96, 96));

    // Index 10 is key 40, below the low key 96, so the high key stays 96 and the message repeats
    // 96, 96.
    choose(panel.keyRange.high, 10);
    deliverPendingMessages();
    EXPECT_EQ(params(gamba)[windchestByte::highKey], 96)
        << "a high key below the low key becomes the low key";
    EXPECT_EQ(sent().back(), keyRangeMessage(0x10, 96, 96));
}

TEST_F(WindchestTest, LinkedStopFollowsWindchestKeyRangeAndLayoutButNotTheAdvancedPage)
{
    linkTo(gamba, undaMaris);
    placeWindchest(gamba, 0, 2, 4, 12);
    placeWindchest(undaMaris, 0, 3, 0, 20);
    load(gamba);

    // Every panel change is sent for the stop and then for its linked partner, and the partner's
    // params are updated as well.
    choose(panel.internalLayout, 2);
    choose(panel.keyRange.low, 10);
    panel.from.setValue(2.5, juce::sendNotificationSync);
    choose(panel.externalLayout, cusp);
    // From 2.5 stores byte 6. The partner's message takes the stop's layout and From but keeps the
    // partner's own To 20. The CUSP choice then sends the stop's own 6 and 12 to both.
    const std::vector<Bytes> expected = {
        {0xF0, 0x31, 0x21, 0x33, 0x02, 0x10, 2, 0xF7},
        {0xF0, 0x31, 0x21, 0x33, 0x02, partnerCode, 2, 0xF7},
        keyRangeMessage(0x10, 40, 96),
        keyRangeMessage(partnerCode, 40, 96),
        windchestMessage(0x10, 0, 2, 6, 12),
        windchestMessage(partnerCode, 0, 2, 6, 20), // the partner's own To
        windchestMessage(0x10, 0, cusp, 6, 12),
        windchestMessage(partnerCode, 0, cusp, 6, 12),
    };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(params(undaMaris)[windchestByte::internalLayout], 2);
    EXPECT_EQ(params(undaMaris)[windchestByte::lowKey], 40);

    // Clearing first isolates the advanced page's sends, and the snapshot shows the partner's
    // params stay as they were.
    fixture.sink.sent.clear();
    const auto partnerBefore = params(undaMaris);
    advanced.currentStopChanged(gamba);
    // Air pressure index 3 stores 67; swell low index 5 is key 35, followed by the swell high key
    // as it stands in the model.
    choose(advanced.airPressure, 3);
    choose(advanced.swellKeys.low, 5);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x21, 0x05, 0x02, 0x10, 67, 0xF7},
                                          {0xF0, 0x31, 0x21, 0x21, 0x01, 0x02, 0x10, 35, 0, 0xF7}}))
        << "the advanced controls address the stop only";
    EXPECT_EQ(params(undaMaris), partnerBefore);
}

TEST_F(WindchestTest, RoutingAlertShowsOnceUntilTheOverlapIsGone)
{
    // With two sub outputs, a windchest overlaps them while From - 1 is below 2, e.g. From 2.75 is
    // output 1.75.
    fixture.model->settings.subOutputCount = 2;
    placeWindchest(gamba, 0, 2, 12, 16); // From 4, To 5
    load(gamba);
    EXPECT_FALSE(panel.routingWarning.isVisible());

    panel.from.setValue(2.75, juce::sendNotificationSync); // output 1.75: on the second sub output
    ASSERT_EQ(fixture.alerts.shown.size(), 1u);
    const auto& alert = fixture.alerts.last();
    EXPECT_EQ(alert.title, "Overlapping in Windchest Configuration");
    EXPECT_EQ(alert.text, "Please check your External Routing Configuration in the VOICING tab\n\n"
                          "One or more windchest is routed on occupied EXT OUT");
    EXPECT_EQ(alert.buttons, juce::StringArray("OK"));
    EXPECT_EQ(alert.icon, juce::MessageBoxIconType::InfoIcon);
    EXPECT_TRUE(panel.routingWarning.isVisible());

    // The alert is armed once per overlap: staying in overlap shows nothing new, leaving it hides
    // the warning label and re-arms the alert, and the next overlap alerts again.
    panel.from.setValue(2.5, juce::sendNotificationSync);
    EXPECT_EQ(fixture.alerts.shown.size(), 1u) << "still overlapping: no second alert";
    panel.from.setValue(3.0, juce::sendNotificationSync); // output 2: clear of the subs
    EXPECT_EQ(fixture.alerts.shown.size(), 1u);
    EXPECT_FALSE(panel.routingWarning.isVisible());
    panel.from.setValue(2.0, juce::sendNotificationSync);
    EXPECT_EQ(fixture.alerts.shown.size(), 2u) << "a new overlap warns again";
}

TEST_F(WindchestTest, GeneralOutputWarningHasNoArming)
{
    // At 0.25 per step, bytes 8 and 12 put windchest 1 on outputs 2 to 3.
    placeWindchest(gamba, 1, 2, 8, 12); // outputs 2 .. 3
    // Two calls with the same overlap give two alerts, unlike the panel's armed alert.
    checkGeneralOutputOverlap(*fixture.model, 3, fixture.alerts);
    checkGeneralOutputOverlap(*fixture.model, 3, fixture.alerts);
    ASSERT_EQ(fixture.alerts.shown.size(), 2u);
    EXPECT_EQ(fixture.alerts.last().title, "Overlapping in Windchest Configuration");
    EXPECT_EQ(fixture.alerts.last().text,
              "Please check your External Routing Configuration in the VOICING tab\n\n"
              "One or more windchest is overlapping a GENERAL OUT and then will be muted");
    checkGeneralOutputOverlap(*fixture.model, 5, fixture.alerts);
    EXPECT_EQ(fixture.alerts.shown.size(), 2u) << "output 5 lies past (12 + 3) x 0.25";
}

TEST_F(WindchestTest, AdvancedAndReturnSwitchPages)
{
    // Page changes go through the hub, which records them in order; switching pages sends no
    // bytes.
    load(gamba);
    panel.advancedButton.triggerClick();
    advanced.returnButton.triggerClick();
    deliverPendingMessages();
    EXPECT_EQ(fixture.hub.shownPages, (std::vector<int>{advancedStopPage, voicingPage}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(WindchestTest, AdvancedControlsStoreAndSendTheirBytes)
{
    // Each case names a box by member pointer, the index chosen, the param byte that must store
    // the value, and the one message it must send. Most console choices store 64 plus the index
    // (index 3 gives 67); the ensemble link stores the index itself.
    struct Case
    {
        juce::ComboBox AdvancedStopPage::*box;
        int index;
        int paramByte;
        int value;
        Bytes message;
    };
    const Case cases[] = {
        {&AdvancedStopPage::keyboard, 2, 49, 66, {0xF0, 0x31, 0x21, 0x23, 0x00, 0x02, 0x10, 66, 0xF7}},
        {&AdvancedStopPage::reversible, 1, 51, 65, {0xF0, 0x31, 0x21, 0x23, 0x02, 0x02, 0x10, 65, 0xF7}},
        {&AdvancedStopPage::cancel, 4, 52, 68, {0xF0, 0x31, 0x21, 0x23, 0x03, 0x02, 0x10, 68, 0xF7}},
        {&AdvancedStopPage::appel, 0, 53, 64, {0xF0, 0x31, 0x21, 0x23, 0x04, 0x02, 0x10, 64, 0xF7}},
        {&AdvancedStopPage::airPressure, 3, 48, 67, {0xF0, 0x31, 0x21, 0x21, 0x05, 0x02, 0x10, 67, 0xF7}},
        {&AdvancedStopPage::ensembleLink, 2, 47, 2, {0xF0, 0x31, 0x21, 0x21, 0x04, 0x02, 0x10, 2, 0xF7}},
        {&AdvancedStopPage::couplerPolicy, 2, 43, 66, {0xF0, 0x31, 0x21, 0x21, 0x00, 0x02, 0x10, 66, 0xF7}},
    };
    load(gamba);
    for (const auto& c : cases)
    {
        fixture.sink.sent.clear();
        choose(advanced.*c.box, c.index);
        EXPECT_EQ(params(gamba)[static_cast<size_t>(c.paramByte)], c.value) << c.paramByte;
        EXPECT_EQ(sent(), std::vector<Bytes>{c.message}) << c.paramByte;
    }

    fixture.sink.sent.clear();
    // Nonzero high keys make the sent pairs show both keys; currentStopChanged re-reads them.
    // Swell index 6 is key 36, pipe-interface index 12 is key 42.
    params(gamba)[windchestByte::swellHighKey] = 96;
    params(gamba)[windchestByte::vpiHighKey] = 96;
    advanced.currentStopChanged(gamba);
    choose(advanced.swellKeys.low, 6);
    choose(advanced.vpiKeys.low, 12);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x21, 0x01, 0x02, 0x10, 36, 96, 0xF7},
                                          {0xF0, 0x31, 0x21, 0x23, 0x05, 0x02, 0x10, 42, 96, 0xF7}}));
}

TEST_F(WindchestTest, EnsembleLinkListsTheSectionAndShowsLinkedTargets)
{
    params(18)[windchestByte::ensembleLink] = 4; // Flute Harmonique borrows Gamba's ensemble
    load(17);
    // Item ids are stop number + 1, so id 19 is stop 18, itself already linked and so disabled;
    // the harp's id is disabled and Gamba's stays open.
    EXPECT_EQ(advanced.ensembleLink.getNumItems(), 19);
    EXPECT_EQ(advanced.ensembleLink.getText(), "ORIGINAL");
    EXPECT_EQ(advanced.ensembleLink.getItemText(4), "Gamba 8'");
    EXPECT_FALSE(advanced.ensembleLink.isItemEnabled(19)) << "stop 18 is linked itself";
    EXPECT_FALSE(advanced.ensembleLink.isItemEnabled(harp + 1));
    EXPECT_TRUE(advanced.ensembleLink.isItemEnabled(gamba + 1));

    load(18);
    EXPECT_EQ(advanced.ensembleLink.getText(), "Gamba 8'");
    EXPECT_TRUE(advanced.ensembleLink.isEnabled());

    // Gamba is borrowed by stop 18, so its own box reads LINKED and is disabled.
    load(gamba);
    EXPECT_EQ(advanced.ensembleLink.getText(), "LINKED");
    EXPECT_FALSE(advanced.ensembleLink.isEnabled());
}

TEST_F(WindchestTest, OrchestralStopsAndOrgansWithoutPipeInterfaceHideControls)
{
    load(gamba);
    EXPECT_TRUE(advanced.airPressure.isVisible());
    EXPECT_TRUE(advanced.swellKeys.low.isVisible());
    EXPECT_FALSE(advanced.vpiTitle.isVisible()) << "the demo organ has no pipe interface";
    EXPECT_FALSE(advanced.vpiKeys.high.isVisible());

    // Turning on the pipe-interface feature after the build shows the VPI rows on a refresh alone.
    fixture.model->info.feature(Feature::pipeInterface) = 1;
    advanced.refreshFromModel();
    EXPECT_TRUE(advanced.vpiTitle.isVisible());
    EXPECT_TRUE(advanced.vpiKeys.low.isVisible());

    // An orchestral voice keeps only the console choices such as keyboard and reversible.
    load(harp);
    for (const auto* hidden : std::initializer_list<const juce::Component*>{
             &advanced.airPressure, &advanced.swellKeys.low, &advanced.swellKeys.high, &advanced.vpiTitle,
             &advanced.vpiKeys.low, &advanced.vpiKeys.high, &advanced.ensembleLink, &advanced.couplerPolicy})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(advanced.keyboard.isVisible());
    EXPECT_TRUE(advanced.reversible.isVisible());
}

TEST_F(WindchestTest, ConsoleChoicesFollowTheOrgansMasks)
{
    auto& info = fixture.model->info;
    // Bit n of a mask offers item id n + 1: 0b00101 offers ids 1 and 3, all ones offers every id,
    // zero offers none.
    info.feature(Feature::reversibleMask) = 0b00101;
    info.feature(Feature::cancelMask) = 0b11111;
    info.feature(Feature::appelMask) = 0;
    advanced.buildFromModel();
    const bool reversibleOffered[] = {true, false, true, false, false};
    for (int id = 1; id <= 5; ++id)
    {
        EXPECT_EQ(advanced.reversible.isItemEnabled(id), reversibleOffered[id - 1]) << id;
        EXPECT_TRUE(advanced.cancel.isItemEnabled(id)) << id;
        EXPECT_FALSE(advanced.appel.isItemEnabled(id)) << id;
    }
}

TEST_F(WindchestTest, AdvancedPageLeavesABasicVoiceForTheNextStop)
{
    // On the advanced page, selecting a basic voice moves the header on: stops 33 and 34 are both
    // basic, so it lands on 35.
    fixture.hub.pageMode = advancedStopPage;
    load(32);
    fixture.selectStop(keyDown);
    advanced.currentStopChanged(keyDown); // stops 33 and 34 both have basic voices
    deliverPendingMessages();
    EXPECT_EQ(fixture.header.currentStop(), 35);

    fixture.hub.pageMode = voicingPage;
    load(32);
    fixture.selectStop(keyDown);
    advanced.currentStopChanged(keyDown);
    deliverPendingMessages();
    EXPECT_EQ(fixture.header.currentStop(), keyDown) << "only the advanced page moves on";
}
} // namespace orvane
