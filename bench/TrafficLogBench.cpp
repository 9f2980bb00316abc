#include "protocol/TrafficLog.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace orvane
{
namespace
{
constexpr std::size_t fullLog = 100'000;
// A full log of dump messages should stay below this.
constexpr double memoryTargetMB = 64.0;

// Every message of the largest organ's configuration dump: every table full, 256 stops of 127 voices.
std::vector<wire::Bytes> maximalDump()
{
    std::vector<wire::Bytes> messages;
    sim::VirtualOrgan organ(sim::maximalOrgan(), [&messages](wire::ByteView message)
                            { messages.emplace_back(message.begin(), message.end()); });
    organ.sendConfiguration();
    return messages;
}

std::size_t totalBytes(const std::vector<wire::Bytes>& messages)
{
    return std::accumulate(messages.begin(), messages.end(), std::size_t{0},
                           [](std::size_t sum, const wire::Bytes& m) { return sum + m.size(); });
}

// Records the whole dump as it arrives, into a log that has filled once (so that recording takes
// no allocation).
void BM_RecordMaximalDump(benchmark::State& state)
{
    const auto dump = maximalDump();
    TrafficLog log;
    std::int64_t time = 0;
    for (const auto& message : dump)
        log.record(++time, TrafficDirection::in, message);

    for (auto _ : state)
    {
        for (const auto& message : dump)
            log.record(++time, TrafficDirection::in, message);
        benchmark::DoNotOptimize(log.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(totalBytes(dump)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(dump.size()));
    state.counters["dump_messages"] = static_cast<double>(dump.size());
}
BENCHMARK(BM_RecordMaximalDump)->Unit(benchmark::kMillisecond);

// The memory of a log holding 100,000 messages of the dump (the dump over and over).
void BM_FullLogOfDumpMessages(benchmark::State& state)
{
    const auto dump = maximalDump();
    double megabytes = 0;
    std::size_t held = 0;
    for (auto _ : state)
    {
        TrafficLog log;
        for (std::size_t i = 0; i < fullLog; ++i)
            log.record(static_cast<std::int64_t>(i), TrafficDirection::in, dump[i % dump.size()]);
        megabytes = static_cast<double>(log.reservedBytes()) / (1024.0 * 1024.0);
        held = log.size();
    }
    if (held != fullLog)
        state.SkipWithError("the log did not hold every message");
    if (megabytes > memoryTargetMB)
        state.SkipWithError("a full log takes more memory than the target");
    state.counters["MB"] = megabytes;
    state.counters["messages_held"] = static_cast<double>(held);
}
BENCHMARK(BM_FullLogOfDumpMessages)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
} // namespace orvane
