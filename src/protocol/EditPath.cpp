/*
 * Carries edits into the model and out to the organ. apply writes an edit's new bytes and sends
 * its messages, replay does the same in either direction for undo and redo, and both then tell
 * every observer. makeStopSwitchEdit builds the edit that draws or retires a stop, adding its
 * paired noise partner when there is one.
 */
#include "protocol/EditPath.h"

#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>

namespace orvane
{
namespace
{
void sendAll(OrganSender& sender, const std::vector<wire::Bytes>& messages)
{
    for (const auto& message : messages)
        sender.send(message);
}
} // namespace

void EditPath::apply(const Edit& edit)
{
    if (edit.isEmpty())
        return;
    writeAfter(model, edit);
    sendAll(sender, edit.messages);
    // Observers hear of the edit only after the model holds its new bytes and its messages have
    // gone out.
    for (auto* observer : observers)
        observer->editApplied(edit);
}

void EditPath::revert(const Edit& edit)
{
    replay(edit, Replay::undo);
}

void EditPath::reapply(const Edit& edit)
{
    replay(edit, Replay::redo);
}

void EditPath::replay(const Edit& edit, Replay direction)
{
    if (edit.isEmpty())
        return;
    const bool back = direction == Replay::undo;
    // Undo writes the old bytes back and sends the undo messages; redo writes the new bytes and
    // sends the forward messages again.
    if (back)
        writeBefore(model, edit);
    else
        writeAfter(model, edit);
    sendAll(sender, back ? edit.undoMessages : edit.messages);
    for (auto* observer : observers)
        observer->editReplayed(edit, direction);
}

namespace
{
// The previous stop when it is a paired noise stop, else the next received one when it is; else -1.
int pairedPartner(const OrganModel& model, int stop)
{
    const auto isPaired = [&model](int slot)
    { return isPairedNoiseFamily(model.stops[static_cast<std::size_t>(slot)].family); };
    // The previous stop is tried first: for stop 5 with stop 4 paired, 4 is the partner even when
    // 6 is paired too.
    if (stop > 0 && isPaired(stop - 1))
        return stop - 1;
    if (stop + 1 < receivedStopCount(model) && isPaired(stop + 1))
        return stop + 1;
    return -1;
}

} // namespace

wire::Bytes stopStateMessage(const StopRecord& stop)
{
    if (isPairedNoiseFamily(stop.family))
        return messages::sectionStopParam(wire::sectionStopParamNumber::pairedNoiseSwitch, stop, stop.isOn);
    return messages::stopSwitch(stop, stop.isOn != 0);
}

StopSwitchEdit makeStopSwitchEdit(OrganModel& model, int stop, bool on, bool outputOpen, EditPlace place)
{
    // An invalid slot gives an empty Edit, which apply ignores.
    if (!isValidStopSlot(stop))
        return {};
    const std::uint8_t state = on ? 1 : 0;
    auto& record = model.stops[static_cast<std::size_t>(stop)];
    EditBuilder edit(model, place);
    edit.set(record.isOn, state);

    // The lambda holds the record by reference, so build renders the message once with the new
    // isOn and once with the old one.
    edit.message([&record] { return stopStateMessage(record); });
    // A partner is sought only when the stop itself is of the paired family and an output is open;
    // its message follows the stop's.
    const int partner = isPairedNoiseFamily(record.family) && outputOpen ? pairedPartner(model, stop) : -1;
    if (partner >= 0)
    {
        auto& partnerRecord = model.stops[static_cast<std::size_t>(partner)];
        edit.set(partnerRecord.isOn, state);
        edit.message([&partnerRecord] { return stopStateMessage(partnerRecord); });
    }
    return {edit.build(), partner >= 0 ? std::optional<int>(partner) : std::nullopt};
}

std::optional<int> EditPath::switchStop(int stop, bool on, EditPlace place)
{
    auto stopSwitch = makeStopSwitchEdit(model, stop, on, isOutputOpen(), place);
    apply(stopSwitch.edit);
    return stopSwitch.partner;
}

void EditPath::removeObserver(Observer& observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

} // namespace orvane
