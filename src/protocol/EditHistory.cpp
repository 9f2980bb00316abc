/*
 * Keeps undoable edits as packed steps in a deque. record turns each Edit into a Step (changes
 * joined where they meet, each direction's messages in one length-prefixed block), and undo or
 * redo unpack a step back into an Edit for the caller to replay. While a gesture's step is open,
 * record unpacks the last step, merges the new edit into it with mergeEdit and packs it again.
 * `done` splits the deque into undoable and redoable steps, and `bytes` follows every push and pop
 * so that keepWithinLimits can drop the oldest steps.
 */
#include "protocol/EditHistory.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace orvane
{
namespace
{
constexpr std::size_t lengthBytes = 4;

// What a heap block of `size` bytes takes from the allocator: a header word, rounded up to 16.
std::size_t allocated(std::size_t size)
{
    constexpr std::size_t header = sizeof(void*);
    constexpr std::size_t alignment = 16;
    // With an 8-byte header, 20 bytes count as (20 + 8 + 15) / 16 * 16 = 32 and 40 bytes as 48. No
    // block counts below 32, and a size of zero counts as no block.
    return size == 0 ? 0 : std::max<std::size_t>(32, (size + header + alignment - 1) / alignment * alignment);
}

std::size_t bytesHeldBy(const EditHistory::Step& step)
{
    // Counted from capacities, not sizes, since capacities are what the heap blocks hold;
    // packedStep shrinks them to fit first.
    std::size_t total = sizeof(EditHistory::Step) + allocated(step.changes.capacity() * sizeof(FieldChange));
    for (const auto& change : step.changes)
        total += allocated(change.before.capacity()) + allocated(change.after.capacity());
    return total + allocated(step.messages.capacity()) + allocated(step.undoMessages.capacity());
}

std::string_view viewOf(const wire::Bytes& message)
{
    return {reinterpret_cast<const char*>(message.data()), message.size()};
}

// Keeps each message at its last place only: earlier copies change nothing the last one does not set.
std::vector<wire::Bytes> lastOfEqualMessages(std::vector<wire::Bytes> messages)
{
    // Walking from the back, the first copy met of each message is its last place, and only that
    // copy gets true from insert. The views point into `messages`, so nothing is moved until every
    // mark is made: for A, B, A only B and the second A stay.
    std::unordered_set<std::string_view> later;
    std::vector<bool> keep(messages.size());
    for (std::size_t i = messages.size(); i-- > 0;)
        keep[i] = later.insert(viewOf(messages[i])).second;
    std::vector<wire::Bytes> kept;
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (keep[i])
            kept.push_back(std::move(messages[i]));
    return kept;
}

bool overlap(const FieldChange& a, const FieldChange& b)
{
    // Half-open ranges overlap when each starts before the other ends; stretches that only meet,
    // like 4..6 and 6..8, do not.
    return a.offset < b.offset + b.after.size() && b.offset < a.offset + a.after.size();
}

// The last stretch that overlaps `change`, when it holds all of it: written last forward, it can
// take the new bytes in place.
FieldChange* holdingStretch(std::vector<FieldChange>& changes, const FieldChange& change)
{
    // Only the last overlapping stretch is looked at: a later stretch would overwrite new bytes
    // put into an earlier one when the changes are written forward, so in that case the change is
    // appended instead.
    for (auto held = changes.rbegin(); held != changes.rend(); ++held)
        if (overlap(*held, change))
            return held->offset <= change.offset &&
                           change.offset + change.after.size() <= held->offset + held->after.size()
                       ? &*held
                       : nullptr;
    return nullptr;
}

// Stretches that do not overlap can be written in any order: sorted, those that meet are joined.
// Overlapping ones stay as they are, in their order.
std::vector<FieldChange> joinedWhereTheyMeet(const std::vector<FieldChange>& changes)
{
    auto sorted = changes;
    std::sort(sorted.begin(), sorted.end(),
              [](const FieldChange& a, const FieldChange& b) { return a.offset < b.offset; });
    // Any overlap after sorting means the order of the writes matters, so the changes are returned
    // unsorted and unjoined.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (overlap(sorted[i - 1], sorted[i]))
            return changes;
    std::vector<FieldChange> joined;
    for (auto& change : sorted)
    {
        // A 2-byte stretch at 4 and a 3-byte stretch at 6 become one 5-byte stretch at 4, with
        // both before and after joined.
        if (!joined.empty() && joined.back().offset + joined.back().after.size() == change.offset)
        {
            auto& last = joined.back();
            last.before.insert(last.before.end(), change.before.begin(), change.before.end());
            last.after.insert(last.after.end(), change.after.begin(), change.after.end());
        }
        else
        {
            joined.push_back(std::move(change));
        }
    }
    return joined;
}

wire::Bytes packed(const std::vector<wire::Bytes>& messages)
{
    std::size_t size = 0;
    for (const auto& message : messages)
        size += lengthBytes + message.size();
    wire::Bytes block;
    block.reserve(size);
    for (const auto& message : messages)
    {
        for (std::size_t k = 0; k < lengthBytes; ++k)
            block.push_back(static_cast<std::uint8_t>(message.size() >> (8 * k)));
        block.insert(block.end(), message.begin(), message.end());
    }
    return block;
}

std::vector<wire::Bytes> unpacked(const wire::Bytes& block)
{
    std::vector<wire::Bytes> messages;
    for (std::size_t at = 0; at + lengthBytes <= block.size();)
    {
        std::size_t length = 0;
        for (std::size_t k = 0; k < lengthBytes; ++k)
            length |= static_cast<std::size_t>(block[at + k]) << (8 * k);
        at += lengthBytes;
        messages.emplace_back(block.begin() + static_cast<std::ptrdiff_t>(at),
                              block.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    return messages;
}

EditHistory::Step packedStep(const Edit& edit)
{
    auto changes = joinedWhereTheyMeet(edit.changes);
    for (auto& change : changes)
    {
        change.before.shrink_to_fit();
        change.after.shrink_to_fit();
    }
    changes.shrink_to_fit();
    return {std::move(changes), packed(edit.messages), packed(edit.undoMessages), edit.place};
}

Edit unpackedStep(const EditHistory::Step& step)
{
    return {step.changes, unpacked(step.messages), unpacked(step.undoMessages), step.place};
}
} // namespace

void mergeEdit(Edit& step, const Edit& later)
{
    for (const auto& change : later.changes)
    {
        // A change inside the last stretch that touches it takes its new bytes in place, keeping
        // that stretch's first old value.
        if (auto* held = holdingStretch(step.changes, change))
            std::copy(change.after.begin(), change.after.end(),
                      held->after.begin() + static_cast<std::ptrdiff_t>(change.offset - held->offset));
        else
            step.changes.push_back(change); // its old bytes are written back before the earlier ones'
    }

    auto forward = std::move(step.messages);
    forward.insert(forward.end(), later.messages.begin(), later.messages.end());
    step.messages = lastOfEqualMessages(std::move(forward));

    // The later edit's undo messages go first, so the earlier step's undo messages leave the organ
    // where it was before both.
    auto back = later.undoMessages;
    back.insert(back.end(), step.undoMessages.begin(), step.undoMessages.end());
    step.undoMessages = lastOfEqualMessages(std::move(back));
}

void EditHistory::record(const Edit& edit)
{
    if (edit.isEmpty())
        return;
    dropUndoneSteps();
    if (gestureStepOpen && !steps.empty())
    {
        // The last step is replaced through popBack and push, so `bytes` and `done` follow its new
        // size.
        Edit merged = unpackedStep(steps.back());
        mergeEdit(merged, edit);
        popBack();
        push(packedStep(merged));
    }
    else
    {
        push(packedStep(edit));
        // The first edit after beginGesture opens the step that the gesture's further edits merge
        // into; outside a gesture the flag stays false.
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

std::optional<Edit> EditHistory::undo()
{
    // Closing the gesture's step makes the next recorded edit a step of its own.
    gestureStepOpen = false;
    if (!canUndo())
        return std::nullopt;
    // Pre-decrement: the step undone is steps[done - 1], the last done one; redo takes steps[done]
    // with a post-increment.
    return unpackedStep(steps[--done]);
}

std::optional<Edit> EditHistory::redo()
{
    gestureStepOpen = false;
    if (!canRedo())
        return std::nullopt;
    return unpackedStep(steps[done++]);
}

void EditHistory::clear()
{
    steps.clear();
    done = 0;
    bytes = 0;
    gestureStepOpen = false;
}

void EditHistory::push(Step step)
{
    bytes += bytesHeldBy(step);
    steps.push_back(std::move(step));
    ++done;
}

void EditHistory::popBack()
{
    bytes -= bytesHeldBy(steps.back());
    steps.pop_back();
    --done;
}

void EditHistory::popFront()
{
    bytes -= bytesHeldBy(steps.front());
    steps.pop_front();
    --done;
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
    // The size check keeps the newest step even when it alone is over the byte limit; popFront
    // lowers `done` along with the dropped step.
    while (steps.size() > 1 && (steps.size() > limits.steps || bytes > limits.bytes))
        popFront();
}
} // namespace orvane
