#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/LinkActions.h"
#include "protocol/LinkState.h"

#include <string>

// The organ's refusals: a one-byte code, from the reply message F0 31 2F 01 7B code [data] F7 or
// from the packet byte of a Cancel handshake during a file transfer.
namespace orvane
{
enum class ReplyFollowUp
{
    none,                 // the alert only
    restoreAndRedownload, // put an auditioned voice back, then download the configuration again
    linkDown,             // the common failure path: alert, link down
};

struct ReplyCodeAlert
{
    std::string title;
    std::string message;
    ReplyFollowUp followUp = ReplyFollowUp::none;
};

// The alert and follow-up for a code. replyPayload is the reply message's payload (0x7B, the code,
// then its data); only code 0x3C reads it, for the organ's firmware version (payload bytes 2..5)
// and the minimum editor version (bytes 6..8). Bytes the reply lacks are left out of the text.
ReplyCodeAlert describeReplyCode(int code, wire::ByteView replyPayload = {});

// When a voice audition runs, sends the auditioned stop its own switch state and its voice back
// (the stop switch, made as every stop switch is, then the end of the audition for its voice).
// The model and the audition values are left as they are.
void restoreAuditionedStop(OrganModel& model, const LinkState& link, LinkActions& actions);

// Shows the code's alert and runs its follow-up.
void handleReplyCode(int code, wire::ByteView replyPayload, OrganModel& model, const LinkState& link,
                     LinkActions& actions);
} // namespace orvane
