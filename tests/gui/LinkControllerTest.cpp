/*
 * Tests the link controller's handling of posted internal messages, the console's stop switches
 * and the waits around a pipe set change or stop swap. A counting editor stands in for the window,
 * recording refreshes, switched stops and whether input is enabled. Messages are posted and then
 * delivered by the test environment, so a test sees the controller only after its queued work has
 * run. The pipe set and swap tests also call the controller's timer directly to reach the give-up
 * path.
 */
#include "app/LinkController.h"
#include "InMemoryMidiPorts.h"
#include "PageFixture.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane
{
namespace
{
// An editor window that counts what the controller asks of it.
struct CountingEditor : LinkController::Editor
{
    // Calls the tests don't check are no-ops; only refreshes, switched stops and input state are
    // recorded.
    void reset() override {}
    void clearOrganData() override {}
    void showLinkDown() override {}
    void buildPages() override {}
    void setTabsEnabled(bool) override {}
    void refreshAll() override { ++refreshes; }
    void showStopSwitched(int stop) override { switchedStops.push_back(stop); }
    void enableInput() override { inputEnabled = true; }
    void disableInput() override { inputEnabled = false; }

    // Starts enabled so the tests can see the controller disable input when a wait begins.
    bool inputEnabled = true;
    int refreshes = 0;
    std::vector<int> switchedStops;
};

struct LinkControllerTest : ::testing::Test
{
    // Members are built in declaration order, so the fixture and ports exist before the link,
    // keyboard and controller that take references to them.
    testing::PageFixture fixture;
    testing::InMemoryMidiPorts ports;
    OrganLink link{ports, *fixture.model, fixture.alerts};
    CustomMidiKeyboardComponent keyboard{fixture.context};
    CountingEditor editor;
    LinkController controller{link, fixture.context, keyboard, editor};
};

TEST_F(LinkControllerTest, ModelChangesThatWaitTogetherRefreshThePagesOnce)
{
    // Fifty changes posted before delivery are expected to merge into a single page refresh.
    for (int change = 0; change < 50; ++change)
        controller.post(InternalMessageType::ModelChanged, 0);
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_EQ(editor.refreshes, 1);

    // A change posted after the refresh has been delivered must trigger a refresh of its own.
    controller.post(InternalMessageType::ModelChanged, 0); // after the refresh: a new request
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_EQ(editor.refreshes, 2);
}

TEST_F(LinkControllerTest, ConsoleStopsReachTheModelAndThePagesInPostingOrder)
{
    controller.post(InternalMessageType::StopOn, 3);
    controller.post(InternalMessageType::StopOff, 3);
    controller.post(InternalMessageType::StopOn, 5);
    // maxStops is one past the last valid stop, so the message is dropped and does not reach the
    // editor's list.
    controller.post(InternalMessageType::StopOn, maxStops); // no such stop
    ASSERT_TRUE(testing::deliverPostedMessages());

    EXPECT_EQ(editor.switchedStops, (std::vector<int>{3, 3, 5}));
    // The StopOff after the StopOn leaves stop 3 off in the model, while the editor saw both
    // switches in order.
    EXPECT_EQ(fixture.model->stops[3].isOn, 0);
    EXPECT_EQ(fixture.model->stops[5].isOn, 1);
}
} // namespace
} // namespace orvane

namespace orvane
{
namespace
{
TEST_F(LinkControllerTest, APipeSetChangeWaitsForTheNewConfigurationAndNamesTheSet)
{
    // Publishing the topic alone opens the progress alert with no cancel button and blocks input.
    fixture.context.topics.pipeSetChangeStarted.publish();
    EXPECT_TRUE(fixture.alerts.progressOpen);
    EXPECT_EQ(fixture.alerts.progress.title, "Pipe Set");
    EXPECT_EQ(fixture.alerts.progress.text, "Changing Pipe Set, please wait...");
    EXPECT_TRUE(fixture.alerts.progress.cancelButton.isEmpty());
    EXPECT_FALSE(editor.inputEnabled);

    // The set name is read from the model when the download completes, so it is set before that
    // message is posted.
    setText(fixture.model->currentPipeSetName, "Romantic PS");
    controller.post(InternalMessageType::DownloadComplete, 0);
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(editor.inputEnabled);
    ASSERT_FALSE(fixture.alerts.shown.empty());
    EXPECT_EQ(fixture.alerts.last().title, "Pipe Set");
    EXPECT_EQ(fixture.alerts.last().text, "New Pipe Set Loaded: Romantic PS");
    EXPECT_EQ(fixture.alerts.last().icon, juce::MessageBoxIconType::InfoIcon);

    // Only once: the next download is an ordinary one.
    const auto alertsShown = fixture.alerts.shown.size();
    controller.post(InternalMessageType::DownloadComplete, 0);
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_EQ(fixture.alerts.shown.size(), alertsShown);
}

TEST_F(LinkControllerTest, AnOrganThatDoesNotAnswerAPipeSetChangeIsNotWaitedForForever)
{
    fixture.context.topics.pipeSetChangeStarted.publish();
    // While a download is under way the timer leaves the wait open.
    fixture.model->download.downloading = true;
    controller.timerCallback();
    EXPECT_TRUE(fixture.alerts.progressOpen) << "a configuration on its way is waited for";

    // Once no download is in progress the timer ends the wait with one warning alert.
    fixture.model->download.downloading = false;
    controller.timerCallback();
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(editor.inputEnabled);
    ASSERT_EQ(fixture.alerts.shown.size(), 1u);
    EXPECT_EQ(fixture.alerts.last().title, "Pipe Set");
    EXPECT_EQ(fixture.alerts.last().icon, juce::MessageBoxIconType::WarningIcon);
}

TEST_F(LinkControllerTest, ASwapWaitsForTheNewConfigurationThenTheStopListsFollow)
{
    int stopListChanges = 0;
    const auto subscription = fixture.context.topics.stopListChanged.subscribe([&] { ++stopListChanges; });
    struct Case
    {
        const char* what;
        InternalMessageType end;
    };
    // Both endings of a swap are tried in turn; the counter is reset at the start of each so only
    // that case's changes are counted.
    for (const auto& c : {Case{"configuration received", InternalMessageType::DownloadComplete},
                          Case{"link failed", InternalMessageType::LinkFailed}})
    {
        SCOPED_TRACE(c.what);
        stopListChanges = 0;
        fixture.context.topics.swapStarted.publish();
        EXPECT_TRUE(controller.isSwapPending());
        EXPECT_TRUE(fixture.alerts.progressOpen);
        EXPECT_EQ(fixture.alerts.progress.title, "Swapping Stops");
        EXPECT_EQ(fixture.alerts.progress.text, "Swapping Stops, please wait...");
        EXPECT_TRUE(fixture.alerts.progress.cancelButton.isEmpty());
        EXPECT_FALSE(editor.inputEnabled);

        controller.post(c.end, 0);
        ASSERT_TRUE(testing::deliverPostedMessages());
        EXPECT_FALSE(controller.isSwapPending());
        EXPECT_FALSE(fixture.alerts.progressOpen);
        EXPECT_TRUE(editor.inputEnabled);
        // Only a received configuration republishes the stop lists; a failed link ends the swap
        // without it.
        EXPECT_EQ(stopListChanges, c.end == InternalMessageType::DownloadComplete ? 1 : 0);
        // Neither ending of a swap shows a further alert.
        EXPECT_TRUE(fixture.alerts.shown.empty());
    }

    // An organ that never answers the swap is not waited for forever.
    fixture.context.topics.swapStarted.publish();
    controller.timerCallback();
    EXPECT_FALSE(controller.isSwapPending());
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(editor.inputEnabled);
    ASSERT_EQ(fixture.alerts.shown.size(), 1u);
    EXPECT_EQ(fixture.alerts.last().title, "Swapping Stops");
}

TEST_F(LinkControllerTest, APipeSetChangeEndsWithoutANameWhenTheLinkFails)
{
    fixture.context.topics.pipeSetChangeStarted.publish();
    // A failed link closes the pipe set wait and shows no "New Pipe Set Loaded" alert, since no
    // set arrived.
    controller.post(InternalMessageType::LinkFailed, 0);
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(fixture.alerts.shown.empty());
}
} // namespace
} // namespace orvane
