#pragma once

#include "protocol/Edit.h"
#include "protocol/OrganSender.h"

#include <optional>
#include <vector>

namespace orvane
{
// The message that gives the organ the stop's drawn state (its isOn): the plain switch, or for a stop
// of the paired noise family its section stop parameter.
wire::Bytes stopStateMessage(const StopRecord& stop);

// Drawing or retiring a stop: the edit, and the paired partner whose state changes with it.
struct StopSwitchEdit
{
    Edit edit;
    std::optional<int> partner;
};

// Draws (on) or retires stop slot `stop`. A stop of the paired noise family is switched with a
// section stop parameter instead of the switch message, and so is its partner (the previous stop
// when it is of that family, else the next received one when it is), while an output is open.
// Every stop switch is made here, so the organ always gets the same messages for the same stop.
StopSwitchEdit makeStopSwitchEdit(OrganModel& model, int stop, bool on, bool outputOpen,
                                  EditPlace place = {});

// How an edit made before is played again: back to the model and organ state before it, or
// forward to the state after it.
enum class Replay
{
    undo,
    redo,
};

// The one way the user's edits reach the model and the organ: each edit is applied whole (its new
// bytes written into the model, then its messages sent) and then shown to the observers, which is
// where the edit history and the traffic log listen. Notes go out through here too, unrecorded.
class EditPath
{
public:
    class Observer
    {
    public:
        virtual ~Observer() = default;
        // A new edit of the user's.
        virtual void editApplied(const Edit& edit) = 0;
        // An edit made before, undone or redone (not a new edit).
        virtual void editReplayed(const Edit&, Replay) {}
    };

    EditPath(OrganModel& model, OrganSender& sender) : model(model), sender(sender) {}

    bool isOutputOpen() const { return sender.isOutputOpen(); }

    // Writes the edit's new bytes into the model and sends its messages, once.
    void apply(const Edit& edit);
    void apply(const EditBuilder& builder) { apply(builder.build()); }
    // Writes the edit's old bytes back into the model and sends its undo messages, once.
    void revert(const Edit& edit);
    // Writes the edit's new bytes into the model again and sends its messages, once.
    void reapply(const Edit& edit);

    // Applies makeStopSwitchEdit; answers the partner whose state changed with the stop.
    std::optional<int> switchStop(int stop, bool on, EditPlace place = {});

    void noteOn(int channel, int note, int velocity) { sender.noteOn(channel, note, velocity); }
    void noteOff(int channel, int note, int velocity) { sender.noteOff(channel, note, velocity); }
    void allNotesOff() { sender.allNotesOff(); }

    void addObserver(Observer& observer) { observers.push_back(&observer); }
    void removeObserver(Observer& observer);

private:
    void replay(const Edit& edit, Replay direction);

    OrganModel& model;
    OrganSender& sender;
    std::vector<Observer*> observers;
};
} // namespace orvane
