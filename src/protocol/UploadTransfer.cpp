/*
 * Runs one file upload as a state machine kept in the shared LinkState: first the header, then
 * numbered data packets that each wait for the organ's reply, then the end-of-file message. start
 * sets the transfer up. tick moves a just-started transfer on and counts silence.
 * organMessageHandled resumes the transfer once the organ's reply is stored in the link state. run
 * loops through the steps until one has to wait, and finish leaves the reason behind for endNotice
 * to turn into the alert.
 */
#include "protocol/UploadTransfer.h"

#include "protocol/FileDump.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>

namespace orvane
{
UploadTransfer::UploadTransfer(LinkState& linkState, Send sendMessage)
    : link(linkState), send(std::move(sendMessage))
{
}

bool UploadTransfer::start(UploadFile file, UploadStart start)
{
    // A second upload is refused while one runs, as is an empty file. A false return leaves any
    // running transfer untouched.
    if (active || file.data.empty())
        return false;
    current = std::move(file);
    active = true;
    ended = UploadEnd::running;
    acknowledged = 0;
    packet = 0;
    silentTicks = 0;
    link.uploadProgress = 0.0;
    link.uploadReply = uploadReply::none;
    link.uploadState =
        start == UploadStart::afterPermission ? uploadStep::waitingForPermission : uploadStep::starting;
    // Any start that is not immediate announces itself first. With afterRequest the state is
    // starting, so the next tick sends the header without waiting for an answer. With
    // afterPermission the state stays at waitingForPermission.
    if (start != UploadStart::immediately)
        send(messages::transferRequest());
    return true;
}

void UploadTransfer::tick()
{
    if (!active)
        return;
    if (link.uploadState == uploadStep::starting)
    {
        link.uploadState = uploadStep::sendingHeader;
        run();
        return;
    }
    // Every tick counts towards silence. takeReply resets the count whenever the organ answers,
    // and a WAIT counts as an answer.
    if (++silentTicks >= silenceTicks)
        cancel(UploadEnd::organSilent);
}

void UploadTransfer::organMessageHandled()
{
    // Returns while run is already looping, because that loop reads the reply itself.
    if (!active || running || link.uploadReply == uploadReply::none)
        return;
    if (link.uploadReply == uploadReply::cancel)
        takeReply(); // the organ may cancel whatever the transfer waits for
    else
        run();
}

void UploadTransfer::cancel(UploadEnd reason)
{
    if (!active)
        return;
    if (reason != UploadEnd::linkLost)
        send(messages::handshake(messages::HandshakeCode::cancel, 0));
    finish(reason);
}

void UploadTransfer::run()
{
    if (running)
        return;
    running = true;
    bool waiting = false;
    // The loop goes on until a step needs an answer that has not come yet. A stored ACK therefore
    // moves straight on to sending the next packet, or to the end of the file, within the same
    // call.
    while (active && !waiting)
    {
        switch (link.uploadState)
        {
        case uploadStep::sendingHeader:
            link.uploadState = uploadStep::awaitingHeaderReply;
            link.uploadReply = uploadReply::none;
            send(messages::fileDumpHeader(current.typeTag, static_cast<std::uint32_t>(current.data.size()),
                                          current.name));
            break;
        case uploadStep::awaitingHeaderReply:
            switch (takeReply())
            {
            case uploadReply::ack:
                link.uploadState = uploadStep::sendingPacket;
                break;
            case uploadReply::nak:
                // A NAK resends the same header, and the loop goes straight round. There is no
                // limit on how many times this can happen.
                link.uploadState = uploadStep::sendingHeader;
                break;
            default:
                waiting = true;
                break;
            }
            break;
        case uploadStep::sendingPacket:
            sendPacket();
            break;
        case uploadStep::awaitingPacketReply:
            switch (takeReply())
            {
            case uploadReply::ack:
                acknowledgePacket();
                break;
            case uploadReply::nak:
                link.uploadState = uploadStep::sendingPacket;
                break;
            default:
                waiting = true;
                break;
            }
            break;
        case uploadStep::ending:
            send(messages::endOfFile());
            finish(UploadEnd::completed);
            break;
        default: // waiting for the organ's permission, or for the first tick
            waiting = true;
            break;
        }
    }
    running = false;
}

int UploadTransfer::takeReply()
{
    // The reply is cleared as it is taken, so each answer drives one step. A cancel also ends the
    // transfer, which makes active false and stops the loop in run.
    const int reply = link.uploadReply;
    if (reply == uploadReply::none)
        return reply;
    silentTicks = 0;
    link.uploadReply = uploadReply::none;
    if (reply == uploadReply::cancel)
        cancel(UploadEnd::cancelledByOrgan);
    // A WAIT only says that the organ is busy: the transfer waits on.
    return reply == uploadReply::wait ? uploadReply::none : reply;
}

void UploadTransfer::sendPacket()
{
    // The last packet takes only what is left: with N as the packet size, a file of 2N + 5 bytes
    // goes out as N, N and 5 bytes.
    const std::size_t chunk = std::min(wire::maxPacketBytes, current.data.size() - acknowledged);
    link.uploadState = uploadStep::awaitingPacketReply;
    link.uploadReply = uploadReply::none;
    send(messages::fileDumpData(packet, wire::ByteView(current.data.data() + acknowledged, chunk)));
}

void UploadTransfer::acknowledgePacket()
{
    // An ACK names the packet it acknowledges; one naming another packet means the organ has lost
    // count, and what it holds can no longer be trusted to be this file.
    if (link.uploadReplyPacket != packet)
    {
        acknowledgedPacket = link.uploadReplyPacket;
        cancel(UploadEnd::packetMismatch);
        return;
    }
    acknowledged += std::min(wire::maxPacketBytes, current.data.size() - acknowledged);
    // Packet numbers wrap at packetNumberCount, and an ACK must name the wrapped number to match.
    packet = (packet + 1) % wire::packetNumberCount;
    link.uploadState = acknowledged < current.data.size() ? uploadStep::sendingPacket : uploadStep::ending;
}

void UploadTransfer::finish(UploadEnd reason)
{
    active = false;
    ended = reason;
    link.uploadState = uploadStep::waitingForPermission;
    link.uploadReply = uploadReply::none;
}

UploadEndNotice UploadTransfer::endNotice() const
{
    const std::string file = "\nLoading File: " + current.name;
    switch (ended)
    {
    case UploadEnd::completed:
        return {true, true, "Upload Complete!", "Upload File successfully completed!"};
    case UploadEnd::packetMismatch:
        return {true, false, "Uploading Error!",
                "The organ acknowledged packet " + std::to_string(acknowledgedPacket) + " while packet " +
                    std::to_string(packet) + " was sent, so the upload was cancelled." + file};
    case UploadEnd::organSilent:
        return {true, false, "Uploading Error!",
                "The organ stopped answering, so the upload was cancelled." + file};
    default: // the user knows; the organ's Cancel and a lost link bring alerts of their own
        return {};
    }
}
} // namespace orvane
