#pragma once

#include "protocol/ByteView.h"
#include "protocol/LinkState.h"
#include "protocol/UploadFile.h"

#include <cstddef>
#include <functional>
#include <string>

namespace orvane
{
// How the last upload ended.
enum class UploadEnd
{
    running,          // not ended yet, or none started
    completed,        // every packet acknowledged, the end of file sent
    cancelledByUser,  // "Cancel" in the progress window
    cancelledByOrgan, // the organ's Cancel handshake (its packet byte says why: ReplyCodes.h)
    packetMismatch,   // the organ acknowledged another packet than the one sent
    organSilent,      // no handshake from the organ for silenceTicks ticks
    linkLost,         // the link went down
};

// What the user is told at the end, when there is something to tell.
struct UploadEndNotice
{
    bool shown = false;
    bool success = false;
    std::string title;
    std::string message;
};

// One upload at a time: the file dump header, the data packets one by one, each sent when the
// previous one is acknowledged, and the end of file. The steps and the organ's last handshake live
// in the link state (the incoming dispatcher stores the handshakes and the organ's permission there).
//
// A timer ticks every 10 ms (the first tick 50 ms after the start) while the transfer runs; it starts
// the transfer and watches for an organ that stopped answering. Everything else happens as soon as
// the link has handled an organ message: the next packet leaves when the ACK of the last one is in,
// so the organ, not the tick, sets the pace.
class UploadTransfer
{
public:
    using Send = std::function<void(wire::ByteView)>;

    static constexpr int firstTickMs = 50;
    static constexpr int tickMs = 10;
    // Twenty seconds of ticks without any handshake (a WAIT counts) end the transfer.
    static constexpr int silenceTicks = 2000;

    UploadTransfer(LinkState& link, Send send);

    // Starts a transfer; false, and nothing changed, while one runs or for an empty file.
    bool start(UploadFile file, UploadStart start);
    bool isActive() const { return active; }

    // One tick of the transfer's timer.
    void tick();
    // The link has handled a message from the organ; a handshake reply moves the transfer on, a
    // Cancel ends it at any step.
    void organMessageHandled();
    // Ends a running transfer for this reason; the organ is sent the Cancel handshake unless the link
    // is lost. Nothing happens when no transfer runs.
    void cancel(UploadEnd reason);

    UploadEnd end() const { return ended; }
    UploadEndNotice endNotice() const;

    const UploadFile& file() const { return current; }
    std::size_t size() const { return current.data.size(); }
    std::size_t bytesAcknowledged() const { return acknowledged; }

private:
    // Runs the steps that need no waiting, until the transfer waits for the organ or ends.
    void run();
    // Takes the organ's last handshake (uploadReply::none when there is none to act on, or a WAIT);
    // a Cancel ends the transfer.
    int takeReply();
    void sendPacket();
    void acknowledgePacket();
    void finish(UploadEnd reason);

    LinkState& link;
    Send send;
    UploadFile current;
    bool active = false;
    bool running = false; // inside run(): a reply that arrives while sending is taken by the loop
    UploadEnd ended = UploadEnd::running;
    std::size_t acknowledged = 0;
    int packet = 0;             // 0..127
    int silentTicks = 0;        // ticks since the organ's last handshake
    int acknowledgedPacket = 0; // the packet byte of a mismatched ACK
};
} // namespace orvane
