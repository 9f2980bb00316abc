#pragma once

namespace orvane
{
// The link's state beside the organ model: the handshake, the voice audition, the external
// input and the upload handshake as last heard from the organ.
struct LinkState
{
    bool heartbeatSeen = false;

    // The stop being auditioned and the value that restores it; both -1 when no audition runs.
    int auditionStop = -1;
    int auditionValue = -1;

    int externalInputIndex = -1; // -1: no external input device chosen
    bool noteInputEnabled = true;
    int lastInputVelocity = 0;

    int uploadState = 0;  // 0 idle
    int uploadReply = -1; // last universal handshake: 0 Wait, 1 Cancel, 2 NAK, 3 ACK
    int uploadReplyPacket = 0;
    double uploadProgress = 0.0; // 0 .. 1.27

    bool auditionActive() const { return auditionStop != -1 && auditionValue != -1; }
};
} // namespace orvane
