#pragma once

namespace orvane
{
// The last universal handshake the organ sent during a file transfer (LinkState::uploadReply).
namespace uploadReply
{
inline constexpr int none = -1;
inline constexpr int wait = 0;
inline constexpr int cancel = 1;
inline constexpr int nak = 2;
inline constexpr int ack = 3;
} // namespace uploadReply

// The steps of an upload (LinkState::uploadState), one a tick of its timer, or at once on a reply.
namespace uploadStep
{
inline constexpr int waitingForPermission = 0; // the organ's F0 31 2F 01 7D moves it on to 2
inline constexpr int starting = 2;             // one tick of delay
inline constexpr int sendingHeader = 3;
inline constexpr int awaitingHeaderReply = 4;
inline constexpr int sendingPacket = 5;
inline constexpr int awaitingPacketReply = 6;
inline constexpr int ending = 7;
} // namespace uploadStep

// The link's state beside the organ model: the handshake, the voice audition, the external
// input and the upload handshake as last heard from the organ.
struct LinkState
{
    bool heartbeatSeen = false;

    // The stop being auditioned and the value that restores it; both -1 when no audition runs.
    int auditionStop = -1;
    int auditionValue = -1;

    // A voice was chosen for a stop that another stop follows: when the organ's next configuration
    // has arrived, the follower (a stop slot) is given the same voice index.
    bool voiceChangePending = false;
    int voiceChangeStop = -1;
    int voiceChangeValue = -1;

    int externalInputIndex = -1; // -1: no external input device chosen
    bool noteInputEnabled = true;
    int lastInputVelocity = 0;

    // The upload's step (UploadTransfer.h); the organ's permission moves 0 (waiting for it) to 2.
    int uploadState = 0;
    int uploadReply = uploadReply::none;
    int uploadReplyPacket = 0;
    double uploadProgress = 0.0; // the organ's own report, 0 .. 1.27

    bool auditionActive() const { return auditionStop != -1 && auditionValue != -1; }
};
} // namespace orvane
