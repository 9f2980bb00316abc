#pragma once

#include "protocol/Edit.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace orvane
{
// Joins `later` onto `step`, as if both had been one edit: each stretch of bytes keeps its first
// old value and takes the last new one, the messages forward are `step`'s then `later`'s, and the
// way back sends `later`'s undo messages before `step`'s, so the organ ends where it was before
// `step`. A message sent again later in the same direction is kept only at its last place: every
// message of the edit path sets a value, so the last of two equal messages decides.
void mergeEdit(Edit& step, const Edit& later);

// The user's edits as steps that can be undone and redone. A step is one edit, or every edit made
// during one gesture (a slider drag, a key-curve stroke) merged into one. A new step forgets the
// steps undone before it. The oldest steps are forgotten beyond the step or byte limit (the newest
// step is always kept). The history only keeps the edits, packed small: the caller replays them.
class EditHistory
{
public:
    struct Limits
    {
        std::size_t steps = 10000;
        std::size_t bytes = 48u * 1024u * 1024u;
    };

    EditHistory() = default;
    explicit EditHistory(Limits limits) : limits(limits) {}

    // A new edit: merged into the step of the gesture that is going on, else a step of its own.
    void record(const Edit& edit);

    // The edits from now until endGesture() make one step (a gesture already going on ends first).
    void beginGesture();
    void endGesture();

    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < steps.size(); }
    // The step to revert, now counted as undone; nothing when there is none. Ends the step of a
    // gesture going on, so that an edit after it starts a new step.
    std::optional<Edit> undo();
    // The step to apply again, now counted as done; nothing when there is none.
    std::optional<Edit> redo();

    void clear();

    std::size_t undoableSteps() const { return done; }
    std::size_t redoableSteps() const { return steps.size() - done; }
    // The memory the steps take: their records and heap blocks as the allocator gives them out.
    std::size_t bytesHeld() const { return bytes; }

    // A step as it is kept: the changes joined where they meet, and the messages of each direction
    // in one block, each message after its length.
    struct Step
    {
        std::vector<FieldChange> changes;
        wire::Bytes messages;
        wire::Bytes undoMessages;
        EditPlace place;
    };

private:
    void dropUndoneSteps();
    void keepWithinLimits();
    void push(Step step);
    void popFront();
    void popBack();

    Limits limits{};
    std::deque<Step> steps;
    std::size_t done = 0; // steps[0, done) can be undone, steps[done, size) redone
    std::size_t bytes = 0;
    bool gestureGoingOn = false;
    bool gestureStepOpen = false; // the last step takes the gesture's next edits
};
} // namespace orvane
