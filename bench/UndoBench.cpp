#include "MaximalEditor.h"
#include "pages/setup/SetupPage.h"

#include <benchmark/benchmark.h>

namespace orvane
{
namespace
{
using bench::editorWithMaximalOrgan;

// Undo and redo of a choice on the SETUP page of the largest organ, as the user gets them: the
// edit replayed, the page of the edit shown and every page loaded from the model.
void BM_UndoRedoInEditorMaximalOrgan(benchmark::State& state)
{
    const juce::TemporaryFile documents;
    auto editor = editorWithMaximalOrgan(documents.getFile());
    editor->buildPages();
    editor->showPage(setupPage);
    auto& airConfig = dynamic_cast<SetupPage&>(editor->getPage(setupPage)).main.airConfig;
    airConfig.setSelectedItemIndex((airConfig.getSelectedItemIndex() + 1) % airConfig.getNumItems(),
                                   juce::sendNotificationSync);
    auto& history = editor->getHistory();
    for (auto _ : state)
    {
        history.undo();
        history.redo();
    }
    state.counters["steps"] = static_cast<double>(history.getHistory().undoableSteps());
}
BENCHMARK(BM_UndoRedoInEditorMaximalOrgan)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
