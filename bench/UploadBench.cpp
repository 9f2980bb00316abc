#include "InMemoryMidiPorts.h"
#include "SilentAlerts.h"
#include "link/OrganLink.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace juce
{
// One step of the application's own event loop (what MessageManager::runDispatchLoop repeats): it
// waits for the next event and dispatches it. runDispatchLoopUntil naps a millisecond whenever the
// queue is empty, which would put a nap after every packet and measure the naps.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace orvane
{
namespace
{
// Twice the USB-MIDI link's ceiling of about 0.75 MB/s: the wire, not the editor, must set the pace.
constexpr double targetBytesPerSecond = 1.5e6;
constexpr std::size_t megabyte = std::size_t{1} << 20;

// The link to a virtual organ that answers at once, over in-memory ports: the organ hears the
// editor on the message thread and answers through the port's own input thread, as a device would.
struct LinkedOrgan
{
    LinkedOrgan()
        : port(ports.addDevice("Orvane+ MIDI")),
          organ(sim::demoLikeOrgan(), [this](wire::ByteView message)
                { port.play(std::vector<std::uint8_t>(message.begin(), message.end())); })
    {
        port.onEditorSent = [this](const juce::MidiMessage& message) {
            organ.receive(
                wire::ByteView(message.getRawData(), static_cast<std::size_t>(message.getRawDataSize())));
        };
        link.connect(true);
        link.stopTimer(OrganLink::linkTimeoutTimer); // no heartbeat is needed to upload
    }

    testing::InMemoryMidiPorts ports;
    testing::InMemoryMidiPorts::Device& port;
    sim::VirtualOrgan organ;
    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    SilentAlerts alerts;
    OrganLink link{ports, *model, alerts};
};

// A 1 MB MIDI song from the file-dump header to the end of file, every packet acknowledged by the
// organ before the next one leaves.
void BM_UploadMegabyte(benchmark::State& state)
{
    LinkedOrgan linked;
    std::vector<std::uint8_t> data(megabyte);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));

    for (auto _ : state)
    {
        linked.link.startUpload({"001_bench.mid", {'M', 'I', 'D', ' '}, data}, UploadStart::immediately);
        linked.link.timerCallback(OrganLink::uploadStepTimer); // the first tick, without its 50 ms
        while (linked.link.getUpload().isActive())
            juce::dispatchNextMessageOnSystemQueue(false);
    }

    const auto& file = linked.organ.receivedFiles().back();
    if (linked.link.getUpload().end() != UploadEnd::completed || !file.complete || file.data != data)
        state.SkipWithError("the organ did not receive the whole file");
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(megabyte);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MB_per_s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
    // How many times the target the upload reaches (at least 1).
    state.counters["target_multiple"] =
        benchmark::Counter(bytes / targetBytesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UploadMegabyte)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace orvane
