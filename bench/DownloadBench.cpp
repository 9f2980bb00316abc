#include "model/OrganModel.h"
#include "protocol/Handshake.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/LinkActions.h"
#include "protocol/LinkState.h"
#include "protocol/TrafficRecorder.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace orvane
{
namespace
{
// The organ link carries about 0.75 MB/s; decoding should keep well ahead of it (50 times: 37.5 MB/s).
constexpr double wireBytesPerSecond = 0.75e6;

// Every message of the organ's configuration dump, as the virtual organ sends it.
std::vector<wire::Bytes> configurationDump(sim::OrganDescription description)
{
    std::vector<wire::Bytes> messages;
    sim::VirtualOrgan organ(std::move(description), [&messages](wire::ByteView message)
                            { messages.emplace_back(message.begin(), message.end()); });
    organ.sendConfiguration();
    return messages;
}

// Decodes and applies the largest organ's whole download: every table full, 256 stops of 127 voices.
// Each run starts with `arriving(dump)` and ends with `arrived()`, for what happens to the same
// messages where they arrive (the traffic log).
template <typename Arriving, typename Arrived>
void downloadMaximalOrgan(benchmark::State& state, Arriving&& arriving, Arrived&& arrived)
{
    const auto dump = configurationDump(sim::maximalOrgan());
    const auto dumpBytes =
        std::accumulate(dump.begin(), dump.end(), std::size_t{0},
                        [](std::size_t sum, const wire::Bytes& m) { return sum + m.size(); });
    auto model = std::make_unique<OrganModel>();
    SilentLinkActions actions;

    for (auto _ : state)
    {
        resetOrganModel(*model);
        LinkState link;
        IncomingDispatcher dispatcher(*model, link, actions);
        beginDownload(*model); // as the editor's configuration request does
        arriving(dump);
        for (const auto& message : dump)
            dispatcher.handleOrganMessage(message);
        arrived();
        benchmark::DoNotOptimize(model->download.stopCursor);
    }

    if (model->download.stopCursor != maxStops)
        state.SkipWithError("the download did not end with every stop");
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(dumpBytes));
    state.counters["dump_MB"] = static_cast<double>(dumpBytes) / 1e6;
    state.counters["messages"] = static_cast<double>(dump.size());
    state.counters["MB"] =
        benchmark::Counter(iterations * static_cast<double>(dumpBytes) / 1e6, benchmark::Counter::kIsRate);
    // How many times faster than the wire can bring the same bytes (target: at least 50).
    state.counters["wire_multiple"] = benchmark::Counter(
        iterations * static_cast<double>(dumpBytes) / wireBytesPerSecond, benchmark::Counter::kIsRate);
}

void BM_DownloadMaximalOrgan(benchmark::State& state)
{
    downloadMaximalOrgan(
        state, [](const std::vector<wire::Bytes>&) {}, [] {});
}
BENCHMARK(BM_DownloadMaximalOrgan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the traffic log recording every message as the link does it (target: at least 90 % of
// BM_DownloadMaximalOrgan's throughput). The link records each message of the organ on the thread it
// arrives on, as it copies it into the message thread's queue, so here a second thread records the
// dump while this one decodes it; the time is the wall time until both are done. The log fills during
// the first runs, and then drops its oldest messages as in a long session.
void BM_DownloadMaximalOrganLogged(benchmark::State& state)
{
    TrafficRecorder traffic;
    std::thread arrivals;
    downloadMaximalOrgan(
        state,
        [&](const std::vector<wire::Bytes>& dump)
        {
            arrivals = std::thread(
                [&traffic, &dump]
                {
                    for (const auto& message : dump)
                        traffic.record(TrafficDirection::in, message);
                });
        },
        [&] { arrivals.join(); });
    state.counters["logged"] =
        static_cast<double>(traffic.read([](const TrafficLog& log) { return log.size(); }));
}
BENCHMARK(BM_DownloadMaximalOrganLogged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole cost of logging when one thread does all the work: each message recorded with the clock
// read, then decoded.
void BM_DownloadMaximalOrganLoggedOneThread(benchmark::State& state)
{
    TrafficRecorder traffic;
    downloadMaximalOrgan(
        state,
        [&traffic](const std::vector<wire::Bytes>& dump)
        {
            for (const auto& message : dump)
                traffic.record(TrafficDirection::in, message);
        },
        [] {});
}
BENCHMARK(BM_DownloadMaximalOrganLoggedOneThread)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
