#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/FileDumpReceiver.h"
#include "protocol/LinkActions.h"
#include "protocol/LinkState.h"
#include "protocol/ReceiveBuffer.h"

#include <cstdint>

namespace orvane
{
// Decodes everything the organ tells the editor into the organ model, one complete message at a
// time, in arrival order, on one thread. It answers the handshake, asks the link to restart its
// timers, and tells the main component what changed through posted InternalMessages.
//
// Every index taken from a message is checked against its table before use: a message that names a
// slot outside its table is ignored, and so is one too short to hold its fields (nothing is read past
// the end of a message, and nothing of a short message is stored).
class IncomingDispatcher
{
public:
    IncomingDispatcher(OrganModel& model, LinkState& link, LinkActions& actions);

    // A message from the organ's port: the heartbeat, a channel message or a SysEx message.
    void handleOrganMessage(wire::ByteView message);
    // A message from the user's external MIDI input device: only its notes are used.
    void handleExternalInputMessage(wire::ByteView message);

    // The last SysEx message from the organ, with the wire's byte indices.
    const wire::ReceiveBuffer& receiveBuffer() const { return buffer; }
    // The file the organ sends, as far as it has arrived.
    const ReceivedDump& receivedDump() const { return fileReceiver.dump(); }

private:
    void restartWatchdogWhileLinked();
    void handleHeartbeat();
    void handleChannelMessage(wire::ByteView message);
    void handleSysEx(wire::ByteView message);
    void handleIdentityReply(wire::ByteView body);
    void handleUniversalMessage(wire::ByteView message);
    void handleDivisionMessage(wire::ByteView body);
    void handleStopSwitch(wire::ByteView body);
    void handleTremulant(int section, wire::ByteView payload);
    void handleSectionSetting(int section, wire::ByteView payload);

    // Command 0x01 of the organ-wide messages: the configuration download (IncomingConfiguration.cpp).
    void handleConfigurationMessage(wire::ByteView payload);
    void handleOrganInfo(wire::ByteView fields);
    void handleSection(wire::ByteView fields);
    void handleStopRecord(wire::ByteView fields);
    // The stop that labels and voice entries belong to; -1 (after the link error) when there is none.
    int currentStopSlot();
    void handleStopLabel(wire::ByteView fields);
    void handleVoiceEntry(wire::ByteView fields);
    void handlePipeSet(wire::ByteView fields);
    void handleEndOfDump();

    // The other organ-wide messages: the organ's settings (IncomingSettings.cpp).
    void handleOrganWideMessage(wire::ByteView message);
    void handleOutputEq(wire::ByteView payload);
    void handleOutputSetting(wire::ByteView payload);
    void handleOutputVolume(wire::ByteView payload);
    void handleOutputByte(wire::ByteView payload);
    void handleSubBytes(wire::ByteView payload, int firstByte);
    void handlePipeSetChoice(wire::ByteView payload);
    void handleUserTemperament(wire::ByteView payload);
    void handleFineTune(wire::ByteView payload);
    void handleReverbPreset(wire::ByteView payload);
    void handleCoupler(wire::ByteView message);
    void handleConsoleSetting(wire::ByteView payload);
    void handleOutputCounts(wire::ByteView payload);
    // Sub-output edits refresh the pages as soon as no download is running, even before the first
    // download has built them.
    void refreshUnlessDownloading();

    OrganModel& model;
    LinkState& link;
    LinkActions& actions;
    wire::ReceiveBuffer buffer;
    FileDumpReceiver fileReceiver;

    bool refreshRequested = false;  // this message asks for ModelChanged whatever firstLoad says
    bool stopRecordRefused = false; // the last stop record was not stored: its label and voices go nowhere
};
} // namespace orvane
