#include "protocol/EditHistory.h"

#include <algorithm>
#include <utility>

namespace orvane
{
namespace
{
// What a heap block of `size` bytes takes from the allocator: a header word, rounded up to 16.
std::size_t allocated(std::size_t size)
{
    constexpr std::size_t header = sizeof(void*);
    constexpr std::size_t alignment = 16;
    return size == 0 ? 0 : std::max<std::size_t>(32, (size + header + alignment - 1) / alignment * alignment);
}

template <typename Item> std::size_t heapBytes(const std::vector<Item>& items)
{
    return allocated(items.capacity() * sizeof(Item));
}

std::size_t heapBytes(const std::vector<wire::Bytes>& messages)
{
    std::size_t total = allocated(messages.capacity() * sizeof(wire::Bytes));
    for (const auto& message : messages)
        total += allocated(message.capacity());
    return total;
}

// Keeps each message at its last place only: earlier copies change nothing the last one does not set.
std::vector<wire::Bytes> lastOfEqualMessages(std::vector<wire::Bytes> messages)
{
    std::vector<wire::Bytes> kept;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        if (std::find(kept.begin(), kept.end(), *message) == kept.end())
            kept.push_back(std::move(*message));
    std::reverse(kept.begin(), kept.end());
    return kept;
}

FieldChange* sameStretch(std::vector<FieldChange>& changes, const FieldChange& change)
{
    const auto found =
        std::find_if(changes.begin(), changes.end(),
                     [&change](const FieldChange& held)
                     { return held.offset == change.offset && held.before.size() == change.before.size(); });
    return found == changes.end() ? nullptr : &*found;
}
} // namespace

void mergeEdit(Edit& step, const Edit& later)
{
    for (const auto& change : later.changes)
    {
        // A stretch only overlapping an earlier one is kept as a change of its own: written in
        // order forward and backwards on the way back, the changes still end at the right bytes.
        if (auto* held = sameStretch(step.changes, change))
            held->after = change.after;
        else
            step.changes.push_back(change);
    }

    auto forward = std::move(step.messages);
    forward.insert(forward.end(), later.messages.begin(), later.messages.end());
    step.messages = lastOfEqualMessages(std::move(forward));

    auto back = later.undoMessages;
    back.insert(back.end(), step.undoMessages.begin(), step.undoMessages.end());
    step.undoMessages = lastOfEqualMessages(std::move(back));
}

std::size_t bytesHeldBy(const Edit& edit)
{
    std::size_t total = sizeof(Edit) + heapBytes(edit.changes);
    for (const auto& change : edit.changes)
        total += allocated(change.before.capacity()) + allocated(change.after.capacity());
    return total + heapBytes(edit.messages) + heapBytes(edit.undoMessages);
}

void EditHistory::record(const Edit& edit)
{
    if (edit.isEmpty())
        return;
    dropUndoneSteps();
    if (gestureStepOpen && !steps.empty())
    {
        bytes -= bytesHeldBy(steps.back());
        mergeEdit(steps.back(), edit);
        bytes += bytesHeldBy(steps.back());
    }
    else
    {
        steps.push_back(edit);
        bytes += bytesHeldBy(steps.back());
        ++done;
        gestureStepOpen = gestureGoingOn;
    }
    keepWithinLimits();
}

void EditHistory::beginGesture()
{
    gestureGoingOn = true;
    gestureStepOpen = false;
}

void EditHistory::endGesture()
{
    gestureGoingOn = false;
    gestureStepOpen = false;
}

const Edit* EditHistory::undo()
{
    gestureStepOpen = false;
    if (!canUndo())
        return nullptr;
    return &steps[--done];
}

const Edit* EditHistory::redo()
{
    gestureStepOpen = false;
    if (!canRedo())
        return nullptr;
    return &steps[done++];
}

void EditHistory::clear()
{
    steps.clear();
    done = 0;
    bytes = 0;
    gestureStepOpen = false;
}

void EditHistory::dropUndoneSteps()
{
    while (steps.size() > done)
    {
        bytes -= bytesHeldBy(steps.back());
        steps.pop_back();
    }
}

void EditHistory::keepWithinLimits()
{
    while (steps.size() > 1 && (steps.size() > limits.steps || bytes > limits.bytes))
    {
        bytes -= bytesHeldBy(steps.front());
        steps.pop_front();
        --done;
    }
}
} // namespace orvane
