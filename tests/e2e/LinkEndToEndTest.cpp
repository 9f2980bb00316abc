/*
 * Runs the link between the editor and a simulated organ from end to end. This covers the
 * heartbeat, the firmware check, the configuration download and its retries, and the keep-alive,
 * watchdog and link timeouts. It also covers refusals from the organ and the messages sent when
 * the link is turned off. Each test builds a LinkedEditor around one simulated organ, drives
 * either side, and checks the messages the organ received, the alerts shown, the link's timers and
 * the editor's header and pages. Timers are fired by calling timerCallback directly, and
 * asynchronous replies are awaited with runMessageLoopUntil.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "model/StopFamily.h"
#include "protocol/Codecs.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::LinkedEditor;
using testing::runMessageLoopUntil;

// Counts exact matches of a whole message among the messages the organ has received.
long timesHeard(const sim::VirtualOrgan& organ, const wire::Bytes& message)
{
    const auto& received = organ.received();
    return std::count(received.begin(), received.end(), message);
}

bool heard(const sim::VirtualOrgan& organ, const wire::Bytes& message)
{
    return timesHeard(organ, message) > 0;
}

TEST(LinkEndToEnd, EachOrganDownloadsIntoAModelEqualToItsDescription)
{
    // Each of the three organ descriptions is linked and downloaded in a fresh editor, and the
    // trace names the one that failed.
    for (auto makeOrgan : {sim::demoLikeOrgan, sim::maximalOrgan, sim::unusualOrgan})
    {
        LinkedEditor linked(makeOrgan());
        SCOPED_TRACE(linked.organ.description().title);
        ASSERT_TRUE(linked.linkAndDownload());

        EXPECT_TRUE(linked.organ.editorKnown());
        // A clean download takes exactly one configuration request.
        EXPECT_EQ(linked.organ.configurationRequests(), 1);
        testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
        const int stops = sim::organStopCount(linked.organ.organ());
        EXPECT_EQ(linked.component().getHeader().stopSelector.getNumItems(), stops);
        // After a download, the first stop is selected.
        EXPECT_EQ(linked.component().getHeader().currentStop(), 0);
        for (int tab = 0; tab < tabCount; ++tab)
            EXPECT_TRUE(linked.component().getTabButton(tab).isEnabled());
        // Once linked, the watchdog and keep-alive timers run and the link timeout timer no longer
        // does.
        EXPECT_TRUE(linked.component().getLink().isTimerRunning(OrganLink::watchdogTimer));
        EXPECT_TRUE(linked.component().getLink().isTimerRunning(OrganLink::keepAliveTimer));
        EXPECT_FALSE(linked.component().getLink().isTimerRunning(OrganLink::linkTimeoutTimer));
        EXPECT_TRUE(linked.editor.alerts->shown.empty());
    }
}

TEST(LinkEndToEnd, FirmwareFromOneSixZeroOnIsAccepted)
{
    // Both the lowest accepted version and a later build of it pass; the stream prints the last
    // part to tell which one failed.
    for (const sim::FirmwareVersion version :
         {sim::FirmwareVersion{1, 6, 0, 0}, sim::FirmwareVersion{1, 6, 0, 9}})
    {
        LinkedEditor linked(sim::demoLikeOrgan());
        linked.organ.setFirmwareVersion(version);
        ASSERT_TRUE(linked.linkAndDownload()) << int(version[3]);
        EXPECT_EQ(linked.model().info.osVersion, version);
    }
}

TEST(LinkEndToEnd, KeepAliveGoesOutOnlyAfterTheHeartbeat)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    // The link is pressed but no heartbeat has come, so a keep-alive tick sends nothing.
    linked.pressLink(true);
    linked.component().getLink().timerCallback(OrganLink::keepAliveTimer);
    EXPECT_EQ(timesHeard(linked.organ, messages::keepAlive()), 0);

    ASSERT_TRUE(linked.linkAndDownload());
    linked.component().getLink().timerCallback(OrganLink::keepAliveTimer);
    EXPECT_EQ(timesHeard(linked.organ, messages::keepAlive()), 1);
    EXPECT_TRUE(linked.component().getLink().isTimerRunning(OrganLink::keepAliveTimer)); // it repeats
}

TEST(LinkEndToEnd, TooOldFirmwareIsRefused)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    linked.organ.setFirmwareVersion({1, 5, 9, 7});
    linked.pressLink(true);
    linked.organ.heartbeat();

    ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
    const auto& alert = linked.editor.alerts->last();
    EXPECT_EQ(alert.title, "Connection Failed!");
    EXPECT_EQ(alert.text,
              "Organ Firmware version is too old, this could cause incompatibility issues.\n\nPlease "
              "update Firmware and retry\nO.S. VERSION: 1.5.9.7\nEDITOR VERSION: 1.1.4\n\nMINIMUM O.S. "
              "VERSION: 1.6.0.0");
    EXPECT_EQ(linked.organ.configurationRequests(), 0);
    // The refusal also closes the inputs and disables the editor's component.
    EXPECT_EQ(linked.editor.ports->openInputCount(), 0);
    EXPECT_FALSE(linked.component().isEnabled());
}

TEST(LinkEndToEnd, WrongStopCountsAreDownloadedAgainUpToSixTimes)
{
    struct Case
    {
        int wrongDownloads;
        int expectedRequests;
    };
    // Retries are capped. Two wrong downloads take three requests, while ten are cut off at seven
    // (one plus six retries), and the link still completes. downloadRetries starts at 6 and drops
    // by one per extra request, so 3 requests leave 4 and 7 leave 0.
    for (const auto& [wrong, requests] : {Case{2, 3}, Case{10, 7}})
    {
        LinkedEditor linked(sim::demoLikeOrgan());
        linked.organ.giveWrongStopCounts(wrong);
        ASSERT_TRUE(linked.linkAndDownload()) << wrong;
        EXPECT_EQ(linked.organ.configurationRequests(), requests) << wrong;
        EXPECT_EQ(linked.model().download.downloadRetries, 6 - (requests - 1));
    }
}

TEST(LinkEndToEnd, RefusalsTakeTheLinkDownWithTheirText)
{
    // Each refusal code from the organ brings its own alert title and text.
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {0x3D, "Connection Link Problem!",
         "Connection Link Problem.\n\nPlease go in console MAIN PAGE and retry."},
        {0x3E, "Connection Link Not Allowed!", "Connection Link Not Allowed.\n\nOrgan is LOCKED!"},
    };
    for (const auto& [code, title, text] : cases)
    {
        LinkedEditor linked(sim::demoLikeOrgan());
        linked.organ.refuseDownloads(code);
        linked.pressLink(true);
        linked.organ.heartbeat();
        ASSERT_TRUE(
            runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
        EXPECT_EQ(linked.editor.alerts->last().title, title);
        EXPECT_EQ(linked.editor.alerts->last().text, text);
        // A refusal also closes the output to the organ.
        EXPECT_FALSE(linked.component().getLink().isOutputOpen());
    }
}

TEST(LinkEndToEnd, SilenceTripsTheWatchdog)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    // The watchdog runs on an 8000 ms interval.
    EXPECT_EQ(linked.component().getLink().getTimerInterval(OrganLink::watchdogTimer), 8000);

    // A single watchdog tick, with nothing received since the download, takes the link down.
    linked.component().getLink().timerCallback(OrganLink::watchdogTimer);

    EXPECT_EQ(linked.editor.alerts->last().title, "Connection Timeout!");
    EXPECT_EQ(linked.model().download.stopCursor, -1); // reset
    // The header's stop list is emptied with it.
    EXPECT_EQ(linked.component().getHeader().stopSelector.getNumItems(), 0);
    EXPECT_FALSE(linked.component().getLink().isOutputOpen());
}

TEST(LinkEndToEnd, TurningTheLinkOffSilencesEverySection)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    linked.organ.clearReceived();

    linked.pressLink(false);

    // Channels 0 to 3 each get an all-notes-off message.
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_TRUE(heard(linked.organ, messages::allNotesOff(channel))) << channel;
    EXPECT_EQ(linked.editor.ports->openInputCount(), 0);
    // Turning the link off returns to the stops page and disables the tabs.
    EXPECT_EQ(linked.component().getPageMode(), stopsPage);
    EXPECT_FALSE(linked.component().getTabButton(0).isEnabled());
}

TEST(LinkEndToEnd, ConsoleChangesReachTheModel)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    // A stop drawn at the console arrives as a message, so the test waits for the model before
    // checking the header's voice button.
    ASSERT_TRUE(linked.organ.drawStop(0, true));
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.model().stops[0].isOn == 1; }));
    EXPECT_TRUE(linked.component().getHeader().voiceButton.getToggleState()); // stop 0 is the current stop

    // A show-stop request from the organ switches to the voicing page and selects that stop.
    ASSERT_TRUE(linked.organ.showStop(5, true));
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.component().getPageMode() == voicingPage; }));
    EXPECT_EQ(linked.component().getHeader().currentStop(), 5);

    // Asking for a download from the console makes the editor request its configuration a second
    // time.
    linked.organ.askForDownload();
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.organ.configurationRequests() == 2; }));
    EXPECT_TRUE(runMessageLoopUntil([&] { return !linked.model().download.downloading; }));
}

TEST(LinkEndToEnd, TheOrgansRequestsToShowAStopWaitWhileASubPageIsOpen)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    linked.component().showPage(advancedStopPage);

    ASSERT_TRUE(linked.organ.showStop(5, true));
    ASSERT_TRUE(linked.organ.showStop(6, false));
    linked.organ.drawStop(7, true); // a later message, to know the two before it were handled
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.model().stops[7].isOn == 1; }));

    // Neither show request changed the page or the stop while the advanced stop page was open.
    EXPECT_EQ(linked.component().getPageMode(), advancedStopPage);
    EXPECT_EQ(linked.component().getHeader().currentStop(), 0);
}

TEST(LinkEndToEnd, AFailedVoiceOperationIsDownloadedAgain)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    // This reply code brings an alert about voices and a fresh configuration download, and the
    // link stays on.
    linked.organ.sendReplyCode(0x1A);
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.organ.configurationRequests() == 2; }));
    EXPECT_EQ(linked.editor.alerts->last().title, "Error in voices handling");
    EXPECT_EQ(linked.editor.alerts->last().text, "Too many voices in Stop!");
    EXPECT_TRUE(linked.component().getLinkButton().getToggleState());
}

TEST(LinkEndToEnd, NoHeartbeatWithinTwoSecondsTakesTheLinkDown)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    linked.pressLink(true);
    // Pressing link starts the link timeout, which is fired here directly, before any heartbeat.
    ASSERT_TRUE(linked.component().getLink().isTimerRunning(OrganLink::linkTimeoutTimer));

    linked.component().getLink().timerCallback(OrganLink::linkTimeoutTimer);

    EXPECT_EQ(linked.editor.alerts->last().title, "Connection Link Timeout!");
    EXPECT_FALSE(linked.component().getLink().isOutputOpen());
    EXPECT_FALSE(linked.component().isEnabled());
    // The link button turns off asynchronously, so the test waits for it.
    EXPECT_TRUE(runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
}

TEST(LinkEndToEnd, AnEditorTooOldForTheOrganIsTold)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    // Here the firmware is new enough, and the organ refuses with its own code, which the editor
    // reports as the editor being too old.
    linked.organ.setFirmwareVersion({1, 7, 2, 0});
    linked.organ.refuseDownloads(0x3C);
    linked.pressLink(true);
    linked.organ.heartbeat();

    ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
    EXPECT_EQ(linked.editor.alerts->last().title, "Connection Failed!");
    EXPECT_EQ(
        linked.editor.alerts->last().text,
        "Editor version is too old, this could cause incompatibility issues.\n\nPlease update Orvane+ The "
        "editor\nO.S. VERSION: 1.7.2.0\nEDITOR VERSION: 1.1.4\n\nMINIMUM EDITOR VERSION: 1.2.0");
}

TEST(LinkEndToEnd, TurningTheLinkOffDuringAnAuditionRestoresTheStopFirst)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    // Sets an audition directly in the link state, on stop 3 with value 5, without sending any
    // message to the organ.
    auto& link = linked.component().getLink().getState();
    link.auditionStop = 3;
    link.auditionValue = 5;
    // The expected order is: the stop switched back off, the end of the audition with the same
    // value, then all notes off on channel 0.
    const auto restoreState = messages::stopSwitch(linked.model().stops[3], false);
    const auto restoreVoice =
        messages::stopVoiceOperation(linked.model().stops[3].number, wire::voiceOperation::endAudition, 5);
    linked.organ.clearReceived();

    linked.pressLink(false);

    const auto& heardMessages = linked.organ.received();
    ASSERT_GE(heardMessages.size(), 3u);
    EXPECT_EQ(heardMessages[0], restoreState);
    EXPECT_EQ(heardMessages[1], restoreVoice);
    EXPECT_EQ(heardMessages[2], messages::allNotesOff(0));
    // Turning the link off also ends the audition.
    EXPECT_FALSE(link.auditionActive());
}

// A paired noise stop ("Key Down:Noise") is put back the way every switch of it is made: with the
// section parameter, for it and for its partner, never with the plain stop switch.
TEST(LinkEndToEnd, AnAuditionedPairedNoiseStopIsRestoredWithItsPartner)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& model = linked.model();
    // Finds the first stop of a paired noise family and expects the next slot to be its partner.
    int noise = -1;
    for (int slot = 0; slot < receivedStopCount(model) && noise < 0; ++slot)
        if (isPairedNoiseFamily(model.stops[static_cast<std::size_t>(slot)].family))
            noise = slot;
    ASSERT_GE(noise, 0);
    const int partner =
        isPairedNoiseFamily(model.stops[static_cast<std::size_t>(noise + 1)].family) ? noise + 1 : -1;
    ASSERT_GE(partner, 0);
    // Each half is sent as the section stop parameter carrying its current isOn, so the organ gets
    // back the state the model holds.
    const auto pairedSwitch = [&model](int slot)
    {
        const auto& stop = model.stops[static_cast<std::size_t>(slot)];
        return messages::sectionStopParam(wire::sectionStopParamNumber::pairedNoiseSwitch, stop, stop.isOn);
    };
    const std::vector<wire::Bytes> restore{
        pairedSwitch(noise), pairedSwitch(partner),
        messages::stopVoiceOperation(model.stops[static_cast<std::size_t>(noise)].number,
                                     wire::voiceOperation::endAudition, 1)};
    auto& link = linked.component().getLink().getState();
    link.auditionStop = noise;
    link.auditionValue = 1;
    linked.organ.clearReceived();

    linked.pressLink(false);

    const auto& heardMessages = linked.organ.received();
    ASSERT_GE(heardMessages.size(), restore.size());
    // Only the first three messages are compared; whatever follows them is not checked here.
    EXPECT_EQ(std::vector<wire::Bytes>(heardMessages.begin(), heardMessages.begin() + 3), restore);
    // The simulated organ recognised every message it was sent.
    EXPECT_TRUE(linked.organ.unhandled().empty());
}

} // namespace
} // namespace orvane
