#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/MessageSink.h"

namespace orvane
{
// The way out to the organ: sends messages of the catalogue (MessageCatalogue.h) through the sink,
// and does nothing, silently, while the sink has no output open. That silence is what lets the demo
// organ be edited. It keeps the note bookkeeping of the model. The user's edits reach it through
// the edit path (EditPath.h).
class OrganSender
{
public:
    OrganSender(OrganModel& model, MessageSink& sink);

    bool isOutputOpen() const;

    // Sends one complete message; nothing while no output is open or for an empty message.
    // True when it went out.
    bool send(wire::ByteView message);

    // Note On and Note Off, marking and clearing the note in notesSounding when the message goes
    // out. A note outside 0..127 is not sent.
    void noteOn(int channel, int note, int velocity);
    void noteOff(int channel, int note, int velocity);
    // All Notes Off on the channel of every section below sectionCount, then every note of
    // notesSounding cleared. The keyboard clears its own key display.
    void allNotesOff();

    // Starts a download: stopCursor := -1, stopsReceived := 0, downloading := true, then the request.
    void requestConfiguration();

private:
    OrganModel& model;
    MessageSink& sink;
};
} // namespace orvane
