/*
 * Sends messages through the sink only while it has an output open. A note's flag in the model's
 * notesSounding changes only after its message has actually gone out. allNotesOff returns before
 * clearing any flag when no output is open. requestConfiguration resets the model's download state
 * before the request goes out, so the replies meet a fresh download.
 */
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

// The note is used directly as the index, so callers check isValidNote first, as noteOn and
// noteOff do.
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
    // Channels are capped at 16. For example, an organ with 20 sections gets All Notes Off on
    // channels 0..15 only, and one with 3 sections on channels 0..2.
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
} // namespace orvane
