#include "protocol/Edit.h"

namespace orvane
{
namespace
{
std::uint8_t* modelBytes(OrganModel& model)
{
    return reinterpret_cast<std::uint8_t*>(&model);
}

void write(OrganModel& model, std::size_t offset, const std::vector<std::uint8_t>& bytes)
{
    std::memcpy(modelBytes(model) + offset, bytes.data(), bytes.size());
}
} // namespace

EditBuilder& EditBuilder::setBytes(const void* field, std::vector<std::uint8_t> after)
{
    const auto* first = static_cast<const std::uint8_t*>(field);
    const auto* begin = modelBytes(model);
    if (first < begin || first + after.size() > begin + sizeof(OrganModel))
        return *this;
    pending.push_back({static_cast<std::size_t>(first - begin), std::move(after)});
    return *this;
}

EditBuilder& EditBuilder::message(MakeMessage make)
{
    return messages([make = std::move(make)] { return std::vector<wire::Bytes>{make()}; });
}

EditBuilder& EditBuilder::messages(MakeMessages make)
{
    makers.push_back(std::move(make));
    return *this;
}

std::vector<wire::Bytes> EditBuilder::renderMessages() const
{
    std::vector<wire::Bytes> messages;
    for (const auto& make : makers)
        for (auto& bytes : make())
            if (!bytes.empty())
                messages.push_back(std::move(bytes));
    return messages;
}

Edit EditBuilder::build() const
{
    Edit edit;
    edit.place = place;
    for (const auto& change : pending)
    {
        // Each change's old bytes are read after the changes before it, so that a field set
        // twice undoes to its value before the edit.
        const auto* at = modelBytes(model) + change.offset;
        edit.changes.push_back({change.offset, {at, at + change.after.size()}, change.after});
        write(model, change.offset, change.after);
    }
    edit.messages = renderMessages();
    writeBefore(model, edit);
    edit.undoMessages = renderMessages();
    return edit;
}

void writeAfter(OrganModel& model, const Edit& edit)
{
    for (const auto& change : edit.changes)
        write(model, change.offset, change.after);
}

void writeBefore(OrganModel& model, const Edit& edit)
{
    // Backwards, so that two changes of the same bytes end at the first one's old value.
    for (auto change = edit.changes.rbegin(); change != edit.changes.rend(); ++change)
        write(model, change->offset, change->before);
}
} // namespace orvane
