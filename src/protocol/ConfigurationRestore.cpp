/*
 * Turns the chosen configuration differences into one Edit that copies the reference's values back
 * into the current model and queues the messages that carry them to the organ. For each difference
 * it looks up the field row by the difference's field number. It skips rows that are out of range
 * or have no message, then writes the field's bytes, any companion copy and any sharing instances
 * through the EditBuilder. Writes are addressed by byte offset, so the same offset must name the
 * same field in both models. After building, repeated messages are dropped from both the forward
 * and the undo list, keeping first occurrences in order.
 */
#include "protocol/ConfigurationRestore.h"

#include "protocol/ConfigurationFields.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };

// The field `offset` bytes into a model.
template <typename Field> const Field& fieldAt(const OrganModel& model, std::ptrdiff_t offset)
{
    // Because both models share one layout, an offset measured in the reference names the same
    // field in the current model.
    return *reinterpret_cast<const Field*>(reinterpret_cast<const std::uint8_t*>(&model) + offset);
}
template <typename Field> Field& fieldAt(OrganModel& model, std::ptrdiff_t offset)
{
    return *reinterpret_cast<Field*>(reinterpret_cast<std::uint8_t*>(&model) + offset);
}

template <typename Field>
void setFrom(EditBuilder& edit, OrganModel& current, const OrganModel& reference, std::ptrdiff_t offset)
{
    // Goes through the EditBuilder rather than assigning, so the change becomes part of the edit.
    edit.set(fieldAt<Field>(current, offset), fieldAt<Field>(reference, offset));
}

// Sets the field whose bytes lie at `bytes` in the reference to the reference's value.
void setField(EditBuilder& edit, OrganModel& current, const OrganModel& reference, const std::uint8_t* bytes,
              int size)
{
    // `bytes` must point into the reference. The size picks the type written: 4 as one int32,
    // keyCount as a whole KeyBlock, and any other size as the single byte at that offset.
    const auto offset = bytes - reinterpret_cast<const std::uint8_t*>(&reference);
    switch (size)
    {
    case sizeof(std::int32_t):
        setFrom<std::int32_t>(edit, current, reference, offset);
        break;
    case keyCount:
        setFrom<KeyBlock>(edit, current, reference, offset);
        break;
    default:
        setFrom<std::uint8_t>(edit, current, reference, offset);
    }
}

void keepFirstOfEach(std::vector<wire::Bytes>& messages)
{
    // Keeps the first copy of each message and the order in which the copies first appeared; each
    // message is compared with all those kept so far.
    std::vector<wire::Bytes> kept;
    for (auto& message : messages)
        if (std::find(kept.begin(), kept.end(), message) == kept.end())
            kept.push_back(std::move(message));
    messages = std::move(kept);
}
} // namespace

Edit makeRestoreEdit(OrganModel& current, const OrganModel& reference, const std::vector<Difference>& chosen,
                     EditPlace place)
{
    const auto& fields = configurationFields();
    EditBuilder edit(current, place);
    for (const auto& difference : chosen)
    {
        const auto& location = difference.location;
        // A difference whose field number is outside the table is skipped without error.
        if (location.field < 0 || location.field >= static_cast<int>(fields.size()))
            continue;
        const auto& field = fields[u(location.field)];
        // Rows with no message, such as the organ information, are never written back.
        if (field.messages == nullptr)
            continue;
        setField(edit, current, reference, field.bytes(reference, field, location.first, location.second),
                 field.size);
        if (field.companion != nullptr)
            setField(edit, current, reference,
                     field.companion(reference, field, location.first, location.second), 1);
        if (field.sharers != nullptr)
        {
            // Only the first byte of the reference's value is copied to the sharers. The sharers
            // are found in the current model, so their offsets are taken from `current`'s base.
            const std::uint8_t value = *field.bytes(reference, field, location.first, location.second);
            const auto* base = reinterpret_cast<const std::uint8_t*>(&current);
            for (const auto* sharer : field.sharers(current, field))
                edit.set(fieldAt<std::uint8_t>(current, sharer - base), value);
        }
        // The messages are built when the builder calls this lambda, from `current` as it is then;
        // the location is captured by copy.
        edit.messages([&current, &field, location]
                      { return field.messages(current, field, location.first, location.second); });
    }
    auto restore = edit.build();
    // A whole-record message, such as a reverb preset or a temperament row, can arise from several
    // differences, and this step sends each one only once.
    keepFirstOfEach(restore.messages);
    keepFirstOfEach(restore.undoMessages);
    return restore;
}
} // namespace orvane
