/*
 * Wires the edit history to the edit path, the mouse gestures, the header buttons and the
 * keyboard. Every applied edit is recorded for the current gesture. Undo and redo send a step back
 * through the edit path, then move the view to where it was made. Each published configuration
 * load clears the history. The buttons' enabled state is refreshed after each of these.
 */
#include "app/EditHistoryController.h"

#include "editor/PageMode.h"

#include <utility>

namespace orvane
{
namespace
{
// Beside the word LINK, in the free corner of the link button's picture.
const juce::Rectangle<int> undoButtonArea{204, 45, 24, 24};
// Redo sits to the right of undo with a gap of 2: x = 204 + 24 + 2 = 230.
const juce::Rectangle<int> redoButtonArea = undoButtonArea.translated(undoButtonArea.getWidth() + 2, 0);
} // namespace

EditHistoryController::EditHistoryController(EditorContext& editorContext, juce::Component& window,
                                             std::function<void()> refresh)
    : context(editorContext), refreshPages(std::move(refresh)), tooltips(&window)
{
    context.edits.addObserver(*this);
    gestures.onGestureStart = [this] { history.beginGesture(); };
    gestures.onGestureEnd = [this] { history.endGesture(); };
    configurationLoaded = context.topics.configurationLoaded.subscribe([this] { clear(); });

    undoButton.setBounds(undoButtonArea);
    redoButton.setBounds(redoButtonArea);
    undoButton.onClick = [this] { undo(); };
    redoButton.onClick = [this] { redo(); };
    window.addAndMakeVisible(undoButton);
    window.addAndMakeVisible(redoButton);
    updateButtons();
}

EditHistoryController::~EditHistoryController()
{
    context.edits.removeObserver(*this);
}

void EditHistoryController::undo()
{
    // While a download replaces the model there is nothing to go back to: the history ends with it.
    if (!context.model.download.downloading)
        replay(history.undo(), Replay::undo);
}

void EditHistoryController::redo()
{
    if (!context.model.download.downloading)
        replay(history.redo(), Replay::redo);
}

void EditHistoryController::clear()
{
    history.clear();
    updateButtons();
}

bool EditHistoryController::keyPressed(const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    // Only ctrl without alt counts: ctrl+Z undoes, and ctrl+shift+Z and ctrl+Y redo. Ctrl+shift+Y
    // is left unhandled.
    if (!modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;
    // Upper-cased so that both letter cases match.
    const auto letter =
        juce::CharacterFunctions::toUpperCase(static_cast<juce::juce_wchar>(key.getKeyCode()));
    if (letter == 'Z')
    {
        if (modifiers.isShiftDown())
            redo();
        else
            undo();
        return true;
    }
    if (letter == 'Y' && !modifiers.isShiftDown())
    {
        redo();
        return true;
    }
    return false;
}

void EditHistoryController::editApplied(const Edit& edit)
{
    gestures.editMade();
    history.record(edit);
    updateButtons();
}

void EditHistoryController::replay(const std::optional<Edit>& step, Replay direction)
{
    // An empty step means there is nothing to undo or redo: nothing is replayed and the buttons
    // stay as they are.
    if (!step)
        return;
    if (direction == Replay::undo)
        context.edits.revert(*step);
    else
        context.edits.reapply(*step);
    showPlace(step->place);
    updateButtons();
}

void EditHistoryController::showPlace(const EditPlace& place)
{
    auto& selector = context.header.stopSelector;
    // Selector ids are the slot plus one, so slot 0 is id 1. The stop is chosen only when the
    // selector lists it, and without notification.
    if (isValidStopSlot(place.stop) && place.stop != context.currentStop() &&
        selector.indexOfItemId(place.stop + 1) >= 0)
        selector.setSelectedId(place.stop + 1, juce::dontSendNotification);
    if (place.page >= 0 && place.page < pageCount && place.page != context.hub.getPageMode())
        context.hub.showPage(place.page);
    // Runs even when neither stop nor page changed, so the replayed values appear on the page
    // shown.
    refreshPages();
}

void EditHistoryController::updateButtons()
{
    undoButton.setEnabled(history.canUndo());
    redoButton.setEnabled(history.canRedo());
}
} // namespace orvane
