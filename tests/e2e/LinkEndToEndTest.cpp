#include "LinkedEditor.h"
#include "link/Codecs.h"
#include "link/MessageCatalogue.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::LinkedEditor;
using testing::runMessageLoopUntil;

long timesHeard(const sim::VirtualOrgan& organ, const wire::Bytes& message)
{
    const auto& received = organ.received();
    return std::count(received.begin(), received.end(), message);
}

bool heard(const sim::VirtualOrgan& organ, const wire::Bytes& message)
{
    return timesHeard(organ, message) > 0;
}

TEST(LinkEndToEnd, HandshakeAndDownloadFillTheModelLikeTheOrgan)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    EXPECT_TRUE(linked.organ.editorKnown());
    EXPECT_EQ(linked.organ.configurationRequests(), 1);
    const auto& organ = linked.organ.organ();
    auto& model = linked.model();
    EXPECT_EQ(model.download.stopCursor, 71);
    EXPECT_EQ(model.info.sectionCount, 4);
    for (int i = 0; i < 71; ++i)
    {
        const auto& ours = model.stops[static_cast<size_t>(i)];
        const auto& theirs = organ.stops[static_cast<size_t>(i)];
        ASSERT_EQ(textOf(ours.name), textOf(theirs.name)) << "stop " << i;
        EXPECT_EQ(ours.code1, theirs.code1);
        EXPECT_EQ(ours.code2, theirs.code2);
        EXPECT_EQ(ours.voiceCount, theirs.voiceCount);
        EXPECT_EQ(ours.params, theirs.params);
        EXPECT_EQ(ours.keyBlockA, theirs.keyBlockA);
    }
    EXPECT_EQ(linked.component().getHeader().stopSelector.getNumItems(), 71);
    EXPECT_EQ(linked.component().getHeader().currentStop(), 0);
    EXPECT_TRUE(linked.component().isTimerRunning(linkWatchdogTimer));
    EXPECT_TRUE(linked.component().isTimerRunning(keepAliveTimer));
    EXPECT_FALSE(linked.component().isTimerRunning(linkTimeoutTimer));
    EXPECT_TRUE(linked.editor.alerts->shown.empty());
}

TEST(LinkEndToEnd, KeepAliveGoesOutOnlyAfterTheHeartbeat)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    linked.pressLink(true);
    linked.component().timerCallback(keepAliveTimer);
    EXPECT_EQ(timesHeard(linked.organ, messages::keepAlive()), 0);

    ASSERT_TRUE(linked.linkAndDownload());
    linked.component().timerCallback(keepAliveTimer);
    EXPECT_EQ(timesHeard(linked.organ, messages::keepAlive()), 1);
    EXPECT_TRUE(linked.component().isTimerRunning(keepAliveTimer)); // it repeats
}

TEST(LinkEndToEnd, TooOldFirmwareIsRefused)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    linked.organ.setFirmwareVersion({ 1, 5, 9, 7 });
    linked.pressLink(true);
    linked.organ.heartbeat();

    ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
    const auto& alert = linked.editor.alerts->last();
    EXPECT_EQ(alert.title, "Connection Failed!");
    EXPECT_EQ(alert.text, "Organ Firmware version is too old, this could cause incompatibility issues.\n\nPlease "
                          "update Firmware and retry\nO.S. VERSION: 1.5.9.7\nEDITOR VERSION: 1.1.4\n\nMINIMUM O.S. "
                          "VERSION: 1.6.0.0");
    EXPECT_EQ(linked.organ.configurationRequests(), 0);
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
    for (const auto& [wrong, requests] : { Case{ 2, 3 }, Case{ 10, 7 } })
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
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        { 0x3D, "Connection Link Problem!", "Connection Link Problem.\n\nPlease go in console MAIN PAGE and retry." },
        { 0x3E, "Connection Link Not Allowed!", "Connection Link Not Allowed.\n\nOrgan is LOCKED!" },
    };
    for (const auto& [code, title, text] : cases)
    {
        LinkedEditor linked(sim::demoLikeOrgan());
        linked.organ.refuseDownloads(code);
        linked.pressLink(true);
        linked.organ.heartbeat();
        ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.component().getLinkButton().getToggleState(); }));
        EXPECT_EQ(linked.editor.alerts->last().title, title);
        EXPECT_EQ(linked.editor.alerts->last().text, text);
        EXPECT_FALSE(linked.component().getLink().isOutputOpen());
    }
}

TEST(LinkEndToEnd, SilenceTripsTheWatchdog)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    EXPECT_EQ(linked.component().getTimerInterval(linkWatchdogTimer), 8000);

    linked.component().timerCallback(linkWatchdogTimer);

    EXPECT_EQ(linked.editor.alerts->last().title, "Connection Timeout!");
    EXPECT_EQ(linked.model().download.stopCursor, -1); // reset
    EXPECT_EQ(linked.component().getHeader().stopSelector.getNumItems(), 0);
    EXPECT_FALSE(linked.component().getLink().isOutputOpen());
}

TEST(LinkEndToEnd, TurningTheLinkOffSilencesEverySection)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    linked.organ.clearReceived();

    linked.pressLink(false);

    for (int channel = 0; channel < 4; ++channel)
        EXPECT_TRUE(heard(linked.organ, messages::allNotesOff(channel))) << channel;
    EXPECT_EQ(linked.editor.ports->openInputCount(), 0);
    EXPECT_EQ(linked.component().getPageMode(), stopsPage);
    EXPECT_FALSE(linked.component().getTabButton(0).isEnabled());
}

TEST(LinkEndToEnd, ConsoleChangesReachTheModel)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    ASSERT_TRUE(linked.organ.drawStop(0, true));
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.model().stops[0].isOn == 1; }));
    EXPECT_TRUE(linked.component().getHeader().voiceButton.getToggleState()); // stop 0 is the current stop

    ASSERT_TRUE(linked.organ.showStop(5, true));
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.component().getPageMode() == voicingPage; }));
    EXPECT_EQ(linked.component().getHeader().currentStop(), 5);

    linked.organ.askForDownload();
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.organ.configurationRequests() == 2; }));
    EXPECT_TRUE(runMessageLoopUntil([&] { return !linked.model().download.downloading; }));
}

TEST(LinkEndToEnd, AFailedVoiceOperationIsDownloadedAgain)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    linked.organ.sendReplyCode(0x1A);
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.organ.configurationRequests() == 2; }));
    EXPECT_EQ(linked.editor.alerts->last().title, "Error in voices handling");
    EXPECT_EQ(linked.editor.alerts->last().text, "Too many voices in Stop!");
    EXPECT_TRUE(linked.component().getLinkButton().getToggleState());
}

TEST(LinkEndToEnd, TheLargestOrganDownloadsWhole)
{
    LinkedEditor linked(sim::maximalOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    EXPECT_EQ(linked.model().download.stopCursor, 256);
    EXPECT_EQ(linked.model().stops[255].voiceCount, 127);
    EXPECT_EQ(textOf(linked.model().stops[255].voices[126].name),
              textOf(linked.organ.organ().stops[255].voices[126].name));
    EXPECT_EQ(linked.model().settings.outputCount, 32);
    EXPECT_EQ(linked.component().getHeader().stopSelector.getNumItems(), 256);
}

TEST(LinkEndToEnd, TheUnusualOrganDownloadsWithItsQuirks)
{
    LinkedEditor linked(sim::unusualOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    const auto& organ = linked.organ.organ();
    EXPECT_EQ(linked.model().info.sectionCount, organ.info.sectionCount);
    EXPECT_EQ(linked.model().info.restrictedConsole, organ.info.restrictedConsole);
    for (int i = 0; i < sim::organStopCount(organ); ++i)
    {
        // The organ keeps its names with fraction markers; the editor shows them spelled out.
        auto expected = organ.stops[static_cast<size_t>(i)].name;
        wire::expandFractionMarkers(expected.data(), expected.size());
        EXPECT_EQ(textOf(linked.model().stops[static_cast<size_t>(i)].name), textOf(expected)) << "stop " << i;
    }
}
} // namespace
} // namespace orvane
