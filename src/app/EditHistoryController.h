#pragma once

#include "editor/EditorContext.h"
#include "editor/HistoryButton.h"
#include "editor/MouseGestures.h"
#include "editor/Topic.h"
#include "protocol/EditHistory.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace orvane
{
// Undo and redo of the user's edits. Keeps the history of every edit that passes the edit path
// (changes made at the organ's console never do, so they are never steps), makes the edits of one
// mouse gesture one step, replays steps through the edit path so that the model and the organ
// follow, then shows the page and stop where the step was made and has the pages refreshed. Owns
// the undo and redo buttons of the header and answers ctrl+Z, ctrl+shift+Z and ctrl+Y.
//
// The history belongs to the configuration it was made on: the link going down and every completed
// download clear it, a download of the same organ again included. The organ sends a new
// configuration after the operations it carries out on its own side (a voice swap or copy, a
// removal, a load, a pipe set change) and whenever it asks for one; its stops and voices may then
// sit in other slots, and old bytes written back into them would corrupt the organ's state. The
// two buttons turning grey tell the user that the history ended there.
class EditHistoryController : private EditPath::Observer
{
public:
    // The buttons are added to `window`; `refreshPages` loads every page from the model.
    EditHistoryController(EditorContext& context, juce::Component& window,
                          std::function<void()> refreshPages);
    ~EditHistoryController() override;

    void undo();
    void redo();
    void clear();

    // The undo and redo shortcuts; answers whether the key was one of them.
    bool keyPressed(const juce::KeyPress& key);

    const EditHistory& getHistory() const { return history; }
    MouseGestures& getGestures() { return gestures; }
    juce::Button& getUndoButton() { return undoButton; }
    juce::Button& getRedoButton() { return redoButton; }

private:
    void editApplied(const Edit& edit) override;
    void replay(const std::optional<Edit>& step, Replay direction);
    void showPlace(const EditPlace& place);
    void updateButtons();

    EditorContext& context;
    std::function<void()> refreshPages;
    EditHistory history;
    MouseGestures gestures;
    HistoryButton undoButton{"Undo", HistoryButton::Direction::back};
    HistoryButton redoButton{"Redo", HistoryButton::Direction::forward};
    juce::TooltipWindow tooltips;
    Subscription configurationLoaded;

    JUCE_DECLARE_NON_COPYABLE(EditHistoryController)
};
} // namespace orvane
