#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace orvane
{
// One stretch of the organ model's bytes that an edit changes.
struct FieldChange
{
    std::size_t offset = 0; // from the start of the OrganModel
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
};

// Where an edit was made (page id and current stop), so that it can be shown again later.
struct EditPlace
{
    int page = -1;
    int stop = -1;
};

// A user's edit as a value: what it changes in the model, with the old and new bytes, and the
// messages that bring the organ to the new state and back to the old one.
struct Edit
{
    std::vector<FieldChange> changes;
    std::vector<wire::Bytes> messages;
    std::vector<wire::Bytes> undoMessages;
    EditPlace place;

    bool isEmpty() const { return changes.empty() && messages.empty(); }
};

// Collects an edit against the model without changing it: the fields to set, and how to make
// each message from the model. `build` renders every message twice, once with the new values in
// place and once with the old ones (for the way back), and leaves the model as it found it.
class EditBuilder
{
public:
    using MakeMessage = std::function<wire::Bytes()>;
    using MakeMessages = std::function<std::vector<wire::Bytes>()>;

    explicit EditBuilder(OrganModel& model, EditPlace place = {}) : model(model), place(place) {}

    // Sets a field of the model (a member of one of its records) to `value`. A field outside the
    // model is ignored.
    template <typename Field> EditBuilder& set(Field& field, const Field& value)
    {
        static_assert(std::is_trivially_copyable_v<Field>, "model fields are plain data");
        std::vector<std::uint8_t> bytes(sizeof(Field));
        std::memcpy(bytes.data(), &value, sizeof(Field));
        return setBytes(&field, std::move(bytes));
    }

    // A message for the organ. `make` reads the model (through references the caller captured),
    // so it sees the new values when the edit is applied and the old ones when it is undone. An
    // empty message is not sent.
    EditBuilder& message(MakeMessage make);
    // Several messages, in sending order, made the same way.
    EditBuilder& messages(MakeMessages make);

    Edit build() const;

private:
    struct PendingChange
    {
        std::size_t offset;
        std::vector<std::uint8_t> after;
    };

    EditBuilder& setBytes(const void* field, std::vector<std::uint8_t> after);
    std::vector<wire::Bytes> renderMessages() const;

    OrganModel& model;
    EditPlace place;
    std::vector<PendingChange> pending;
    std::vector<MakeMessages> makers;
};

// Writes the `after` (or, for `before`, the old) bytes of every change into the model.
void writeAfter(OrganModel& model, const Edit& edit);
void writeBefore(OrganModel& model, const Edit& edit);
} // namespace orvane
