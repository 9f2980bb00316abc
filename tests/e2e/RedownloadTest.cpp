#include "InMemoryMidiPorts.h"
#include "RecordingAlerts.h"
#include "TestEnvironment.h"
#include "app/MainComponent.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::InMemoryMidiPorts;
using testing::runMessageLoopUntil;

constexpr int maximalDownloadTimeoutMs = 120000; // 2.6 MB, also under the sanitizers

// The main component, counting the page refreshes it runs and the time they take.
class CountingMainComponent : public MainComponent
{
public:
    using MainComponent::MainComponent;

    void refreshAll() override
    {
        const double start = juce::Time::getMillisecondCounterHiRes();
        MainComponent::refreshAll();
        ++refreshes;
        refreshMs += juce::Time::getMillisecondCounterHiRes() - start;
    }

    int refreshes = 0;
    double refreshMs = 0.0;
};

MainComponent::Environment testEnvironment(std::shared_ptr<InMemoryMidiPorts> ports)
{
    MainComponent::Environment environment;
    environment.ports = std::move(ports);
    environment.makeAlerts = [](juce::LookAndFeel&, juce::Component&)
    { return std::make_unique<testing::RecordingAlerts>(); };
    return environment;
}

// The counting component linked to a virtual organ through in-memory ports; counts the organ's messages.
struct CountingLink
{
    explicit CountingLink(sim::OrganDescription description)
        : ports(std::make_shared<InMemoryMidiPorts>()), port(ports->addDevice("Orvane+ MIDI")),
          organ(std::move(description),
                [this](wire::ByteView message)
                {
                    ++organMessages;
                    port.play(std::vector<std::uint8_t>(message.begin(), message.end()));
                }),
          component(testEnvironment(ports))
    {
        port.onEditorSent = [this](const juce::MidiMessage& message) {
            organ.receive(
                wire::ByteView(message.getRawData(), static_cast<std::size_t>(message.getRawDataSize())));
        };
    }

    // Waits until the editor asked for the configuration `requests` times and the last download ended,
    // then until everything it posted has been handled. The editor marks the download in progress
    // before it asks, so the wait cannot end before the download has begun.
    bool downloaded(int requests)
    {
        const bool ended = runMessageLoopUntil(
            [this, requests] {
                return organ.configurationRequests() == requests &&
                       !component.getModel().download.downloading;
            },
            maximalDownloadTimeoutMs);
        return deliverPostedMessages() && ended;
    }

    std::shared_ptr<InMemoryMidiPorts> ports;
    InMemoryMidiPorts::Device& port;
    sim::VirtualOrgan organ;
    int organMessages = 0;
    CountingMainComponent component;
};

TEST(Redownload, MaximalOrganIsRedownloadedWithFewRefreshes)
{
    CountingLink linked(sim::maximalOrgan());
    linked.component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    linked.organ.heartbeat();
    ASSERT_TRUE(linked.downloaded(1));
    // The first download posts no ModelChanged: its end builds the pages and loads them, once.
    EXPECT_EQ(linked.component.refreshes, 1);
    ASSERT_TRUE(linked.component.getTabButton(0).isEnabled());

    linked.component.refreshes = 0;
    linked.component.refreshMs = 0.0;
    linked.organMessages = 0;
    linked.organ.askForDownload(); // the console asks the editor to download again
    ASSERT_TRUE(linked.downloaded(2));

    const int refreshes = linked.component.refreshes;
    std::cout << "Re-download of the maximal organ: " << linked.organMessages << " messages, " << refreshes
              << " page refreshes, " << linked.component.refreshMs / std::max(refreshes, 1) << " ms each\n";
    ::testing::Test::RecordProperty("refreshes", refreshes);
    EXPECT_EQ(linked.organ.dumpsSent(), 2);
    EXPECT_EQ(linked.component.getModel().download.stopCursor, maxStops);
    EXPECT_GE(refreshes, 1); // the end of the download loads the pages
    // Every message of a later download asks for a refresh, but none runs before the download ends:
    // far fewer refreshes than messages.
    EXPECT_LT(refreshes * 10, linked.organMessages);
}
} // namespace
} // namespace orvane
