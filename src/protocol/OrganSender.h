#pragma once

#include "protocol/ByteView.h"
#include "protocol/MessageSink.h"
#include "model/OrganModel.h"

#include <optional>

namespace orvane
{
// The one way out to the organ for edits: sends messages of the catalogue (MessageCatalogue.h)
// through the sink, and does nothing, silently, while the sink has no output open. That silence is
// what lets the demo organ be edited. It keeps the note bookkeeping of the model and switches the
// paired noise stops together.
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

    // Draws (on) or retires stop slot `stop`. A stop of the paired noise family is switched with
    // stop parameter 12 instead of the switch message, and so is its partner (the previous stop
    // when it is of that family, else the next one when it is), whose isOn is set here. Answers the
    // partner's slot so that the caller can set its button without notification. The stop's own
    // isOn is the caller's. Nothing at all happens while no output is open.
    std::optional<int> stopSwitch(int stop, bool on);

private:
    int pairedPartner(int stop) const;

    OrganModel& model;
    MessageSink& sink;
};
} // namespace orvane
