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
    void reset() override {}
    void showLinkDown() override {}
    void buildPages() override {}
    void setTabsEnabled(bool) override {}
    void refreshAll() override { ++refreshes; }
    void showStopSwitched(int stop) override { switchedStops.push_back(stop); }
    void enableInput() override {}

    int refreshes = 0;
    std::vector<int> switchedStops;
};

struct LinkControllerTest : ::testing::Test
{
    testing::PageFixture fixture;
    testing::InMemoryMidiPorts ports;
    OrganLink link{ports, *fixture.model, fixture.alerts};
    CustomMidiKeyboardComponent keyboard{fixture.context};
    CountingEditor editor;
    LinkController controller{link, fixture.context, keyboard, editor};
};

TEST_F(LinkControllerTest, ModelChangesThatWaitTogetherRefreshThePagesOnce)
{
    for (int change = 0; change < 50; ++change)
        controller.post(InternalMessageType::ModelChanged, 0);
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_EQ(editor.refreshes, 1);

    controller.post(InternalMessageType::ModelChanged, 0); // after the refresh: a new request
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_EQ(editor.refreshes, 2);
}

TEST_F(LinkControllerTest, ConsoleStopsReachTheModelAndThePagesInPostingOrder)
{
    controller.post(InternalMessageType::StopOn, 3);
    controller.post(InternalMessageType::StopOff, 3);
    controller.post(InternalMessageType::StopOn, 5);
    controller.post(InternalMessageType::StopOn, maxStops); // no such stop
    ASSERT_TRUE(testing::deliverPostedMessages());

    EXPECT_EQ(editor.switchedStops, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(fixture.model->stops[3].isOn, 0);
    EXPECT_EQ(fixture.model->stops[5].isOn, 1);
}
} // namespace
} // namespace orvane
