#include "InMemoryMidiPorts.h"
#include "RecordingAlerts.h"
#include "TestEnvironment.h"
#include "link/InternalMessage.h"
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
using testing::InMemoryMidiPorts;
using testing::runMessageLoopUntil;

constexpr int maximalDownloadTimeoutMs = 120000; // 2.6 MB, also under the sanitizers

// The main component, counting the refreshes it runs for ModelChanged (and the time they take) and
// the downloads it completes.
class CountingMainComponent : public MainComponent
{
public:
    using MainComponent::MainComponent;

    void handleMessage(const juce::Message& message) override
    {
        const auto* internal = dynamic_cast<const InternalMessage*>(&message);
        const bool refresh = internal != nullptr && internal->type == InternalMessageType::ModelChanged;
        downloadsCompleted +=
            internal != nullptr && internal->type == InternalMessageType::DownloadComplete ? 1 : 0;
        const double start = juce::Time::getMillisecondCounterHiRes();
        MainComponent::handleMessage(message);
        if (refresh)
        {
            ++refreshes;
            refreshMs += juce::Time::getMillisecondCounterHiRes() - start;
        }
    }

    int refreshes = 0;
    double refreshMs = 0.0;
    int downloadsCompleted = 0;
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

    // Runs the message loop until everything posted so far has been handled.
    void settle()
    {
        bool reached = false;
        juce::MessageManager::callAsync([&reached] { reached = true; });
        runMessageLoopUntil([&reached] { return reached; });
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
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.component.downloadsCompleted == 1; },
                                    maximalDownloadTimeoutMs));
    linked.settle();
    // The first download posts no ModelChanged: the end of the download builds and loads the pages.
    EXPECT_EQ(linked.component.refreshes, 0);
    ASSERT_TRUE(linked.component.getTabButton(0).isEnabled());

    linked.component.refreshes = 0;
    linked.component.refreshMs = 0.0;
    linked.organMessages = 0;
    linked.organ.askForDownload(); // the console asks the editor to download again
    ASSERT_TRUE(runMessageLoopUntil([&] { return linked.component.downloadsCompleted == 2; },
                                    maximalDownloadTimeoutMs));
    linked.settle();

    const int refreshes = linked.component.refreshes;
    // Messages that trickle in slower than a refresh takes each get their own: on the wire (0.75 MB/s,
    // 3.5 s for this organ) that is up to min(messages, 3.5 s / refresh time) refreshes.
    std::cout << "Re-download of the maximal organ: " << linked.organMessages << " messages, " << refreshes
              << " page refreshes for ModelChanged, " << linked.component.refreshMs / std::max(refreshes, 1)
              << " ms each\n";
    ::testing::Test::RecordProperty("refreshes", refreshes);
    EXPECT_EQ(linked.organ.dumpsSent(), 2);
    EXPECT_EQ(linked.component.getModel().download.stopCursor, maxStops);
    EXPECT_GE(refreshes, 1); // every message of a later download asks for one
    // Requests that arrive while one is pending add nothing: far fewer refreshes than messages.
    EXPECT_LT(refreshes * 10, linked.organMessages);
}
} // namespace
} // namespace orvane
