#include "protocol/OrganSender.h"

#include "protocol/CommandBytes.h"
#include "protocol/Handshake.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr int midiChannelCount = 16;

std::uint8_t& noteFlag(OrganModel& model, int note)
{
    return model.notes.notesSounding[static_cast<std::size_t>(note)];
}
} // namespace

OrganSender::OrganSender(OrganModel& organ, MessageSink& output) : model(organ), sink(output) {}

bool OrganSender::isOutputOpen() const
{
    return sink.isOutputOpen();
}

bool OrganSender::send(wire::ByteView message)
{
    if (message.empty() || !sink.isOutputOpen())
        return false;
    sink.send(message);
    return true;
}

void OrganSender::noteOn(int channel, int note, int velocity)
{
    if (isValidNote(note) && send(messages::noteOn(channel, note, velocity)))
        noteFlag(model, note) = 1;
}

void OrganSender::noteOff(int channel, int note, int velocity)
{
    if (isValidNote(note) && send(messages::noteOff(channel, note, velocity)))
        noteFlag(model, note) = 0;
}

void OrganSender::allNotesOff()
{
    if (!isOutputOpen())
        return;
    const int channels = std::min<int>(model.info.sectionCount, midiChannelCount);
    for (int channel = 0; channel < channels; ++channel)
        send(messages::allNotesOff(channel));
    model.notes.notesSounding.fill(0);
}

void OrganSender::requestConfiguration()
{
    if (!isOutputOpen())
        return;
    beginDownload(model);
    send(messages::requestConfiguration());
}

std::optional<int> OrganSender::stopSwitch(int stop, bool on)
{
    if (!isValidStopSlot(stop) || !isOutputOpen())
        return std::nullopt;
    const StopRecord& record = model.stops[static_cast<std::size_t>(stop)];
    if (!isPairedNoiseFamily(record.family))
    {
        send(messages::stopSwitch(record, on));
        return std::nullopt;
    }

    send(messages::sectionStopParam(wire::sectionStopParamNumber::pairedNoiseSwitch, record, on ? 1 : 0));
    const int partner = pairedPartner(stop);
    if (partner < 0)
        return std::nullopt;
    StopRecord& partnerRecord = model.stops[static_cast<std::size_t>(partner)];
    send(messages::sectionStopParam(wire::sectionStopParamNumber::pairedNoiseSwitch, partnerRecord,
                                    on ? 1 : 0));
    partnerRecord.isOn = on ? 1 : 0;
    return partner;
}

// The previous stop when it is a paired noise stop, else the next received one when it is; else -1.
int OrganSender::pairedPartner(int stop) const
{
    const auto isPaired = [this](int slot)
    { return isPairedNoiseFamily(model.stops[static_cast<std::size_t>(slot)].family); };
    if (stop > 0 && isPaired(stop - 1))
        return stop - 1;
    if (stop + 1 < receivedStopCount(model) && isPaired(stop + 1))
        return stop + 1;
    return -1;
}
} // namespace orvane
