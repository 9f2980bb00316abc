#include "protocol/EditHistory.h"
#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"
#include "sim/OrganDescription.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace orvane
{
namespace
{
constexpr int historySteps = 10000;
constexpr double megabyte = 1024.0 * 1024.0;

// An organ output that takes every message and keeps none.
class DiscardingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return true; }
    void send(wire::ByteView) override {}
};

// The largest organ with its edit path and history, and the user's gestures on it.
struct MaximalHistory
{
    MaximalHistory() { *model = *sim::maximalOrgan().organ; }

    StopRecord& stop(int step)
    {
        return model->stops[static_cast<std::size_t>(step % sim::organStopCount(*model))];
    }

    void apply(const EditBuilder& builder)
    {
        const Edit edit = builder.build();
        edits.apply(edit);
        history.record(edit);
    }

    // A key-curve stroke over 50 keys: each mouse event sets a key and sends its part of the curve.
    void stroke(int step)
    {
        auto& record = stop(step);
        history.beginGesture();
        for (int event = 0; event < 50; ++event)
        {
            const int key = (step + event) % keyCount;
            EditBuilder builder(*model, {2, step});
            builder.set(record.keyBlockA[static_cast<std::size_t>(key)],
                        static_cast<std::uint8_t>(20 + event));
            builder.message([&record, key] { return messages::setKeyBlockAPart(record, record, key, 1); });
            apply(builder);
        }
        history.endGesture();
    }

    // A slider drag of 20 mouse events on one voicing byte.
    void drag(int step)
    {
        auto& record = stop(step);
        history.beginGesture();
        for (int event = 0; event < 20; ++event)
        {
            EditBuilder builder(*model, {1, step});
            builder.set(record.params[9], static_cast<std::uint8_t>(40 + event));
            builder.message([&record] { return messages::sectionStopParam(0, record, 0, record.params[9]); });
            apply(builder);
        }
        history.endGesture();
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    DiscardingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    EditHistory history;
};

// The memory a history of 10,000 gestures takes: as the history counts it, and as the heap grew.
template <void (MaximalHistory::*gesture)(int)> void historyOfGestures(benchmark::State& state)
{
    for (auto _ : state)
    {
        MaximalHistory organ;
        const auto heapBefore = mallinfo2().uordblks;
        for (int step = 0; step < historySteps; ++step)
            (organ.*gesture)(step);
        const auto heapAfter = mallinfo2().uordblks;
        state.counters["steps"] = static_cast<double>(organ.history.undoableSteps());
        state.counters["history_MB"] = static_cast<double>(organ.history.bytesHeld()) / megabyte;
        state.counters["heap_MB"] = static_cast<double>(heapAfter - heapBefore) / megabyte;
    }
}

void BM_HistoryOf10000KeyStrokes(benchmark::State& state)
{
    historyOfGestures<&MaximalHistory::stroke>(state);
}
BENCHMARK(BM_HistoryOf10000KeyStrokes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HistoryOf10000SliderDrags(benchmark::State& state)
{
    historyOfGestures<&MaximalHistory::drag>(state);
}
BENCHMARK(BM_HistoryOf10000SliderDrags)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undo and redo of a key-curve stroke (one step of 50 edits) on the largest organ: the model
// written and the messages sent each way, with a full history behind it.
void BM_UndoRedoStrokeMaximalOrgan(benchmark::State& state)
{
    MaximalHistory organ;
    for (int step = 0; step < historySteps; ++step)
        organ.drag(step);
    organ.stroke(0);
    for (auto _ : state)
    {
        organ.edits.revert(*organ.history.undo());
        organ.edits.reapply(*organ.history.redo());
    }
    state.counters["messages_each_way"] = static_cast<double>(organ.history.undo()->undoMessages.size());
}
BENCHMARK(BM_UndoRedoStrokeMaximalOrgan)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace orvane
