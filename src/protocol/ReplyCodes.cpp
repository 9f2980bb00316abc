/*
 * Turns the organ's one-byte reply codes into an alert and a follow-up through a fixed table, then
 * runs the follow-up through LinkActions. handleReplyCode is the entry point: it asks
 * describeReplyCode for the alert, then reports a connection error, or shows a warning. For the
 * restore-and-redownload codes, the warning is followed by sending the auditioned stop back and
 * requesting a new download. Code 0x3C's text is built from version bytes in the reply payload. A
 * code missing from the table gets a generic alert with no follow-up.
 */
#include "protocol/ReplyCodes.h"

#include "protocol/CommandBytes.h"
#include "protocol/EditPath.h"
#include "protocol/Handshake.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvane
{
namespace
{
// One table row: the code, the alert's title and text, and what happens after the alert.
struct ReplyCodeEntry
{
    int code;
    std::string_view title;
    std::string_view message;
    ReplyFollowUp followUp;
};

constexpr std::string_view uploadingError = "Uploading Error!";
constexpr std::string_view voicesError = "Error in voices handling";
constexpr auto none = ReplyFollowUp::none;
constexpr auto restore = ReplyFollowUp::restoreAndRedownload;
constexpr auto linkDown = ReplyFollowUp::linkDown;

constexpr int editorTooOld = 0x3C;

// Code 0x3C has no fixed message: its text is built from the reply's version bytes.
constexpr std::array<ReplyCodeEntry, 25> replyCodes{{
    {0x0A, uploadingError, "The type of file is not supported", none},
    {0x0B, uploadingError, "The size of file is not valid", none},
    {0x0C, uploadingError, "The data of file is corrupted", none},
    {0x0D, uploadingError, "Cannot open the specified file", none},
    {0x0E, uploadingError, "Cannot open the specified file", none},
    {0x0F, uploadingError, "Invalid Timbre map", none},
    {0x10, uploadingError, "The version of file is not valid", none},
    {0x11, uploadingError, "Invalid reverb Idx value", none},
    {0x12, uploadingError, "The preset index is invalid", none},
    {0x13, voicesError, "Voice stop is used in other(s) Pipe Set, you can't remove it!", restore},
    {0x14, voicesError, "Voice Stop is not valid!", none},
    {0x15, voicesError, "Voice is not valid!", none},
    {0x16, voicesError, "Voice is protected!", none},
    {0x17, voicesError, "Voice header is not valid!", none},
    {0x18, voicesError, "Voice is already present!", restore},
    {0x19, voicesError, "Voice has no data!", restore},
    {0x1A, voicesError, "Too many voices in Stop!", restore},
    {0x1B, voicesError, "Only 2 Pipes voices present in Stop!", restore},
    {0x1C, voicesError, "Only Pipe voices could be removed!", restore},
    {0x1D, voicesError, "Can't copy Pedal voice on Manual and vice-versa!", restore},
    {0x1E, voicesError, "Voice stop is a default voice, it's not removable", restore},
    {0x1F, uploadingError, "A file with the same name is already present", none},
    {editorTooOld, "Connection Failed!", "", linkDown},
    {0x3D, "Connection Link Problem!",
     "Connection Link Problem.\n\nPlease go in console MAIN PAGE and retry.", linkDown},
    {0x3E, "Connection Link Not Allowed!", "Connection Link Not Allowed.\n\nOrgan is LOCKED!", linkDown},
}};

// Payload bytes 0 and 1 are 0x7B and the code, so the firmware version starts at payload index 2
// and the minimum editor version at index 6.
std::string editorTooOldMessage(wire::ByteView replyPayload)
{
    return versionRefusalMessage("Editor version is too old, this could cause incompatibility issues."
                                 "\n\nPlease update Orvane+ The editor",
                                 replyPayload.from(2).first(4), "EDITOR", replyPayload.from(6).first(3));
}
} // namespace

void restoreAuditionedStop(OrganModel& model, const LinkState& link, LinkActions& actions)
{
    // Nothing is sent unless an audition runs and its stop slot is valid; the slot indexes
    // model.stops on the next line.
    if (!link.auditionActive() || !isValidStopSlot(link.auditionStop))
        return;
    const StopRecord& stop = model.stops[static_cast<std::size_t>(link.auditionStop)];
    // The stop is switched to the state the model already holds, so only the messages go out. The
    // sending side drops them when no output is open, as the pairing assumes.
    for (const auto& message :
         makeStopSwitchEdit(model, link.auditionStop, stop.isOn != 0, true).edit.messages)
        actions.send(message);
    // After the switch messages, the end of the audition carries the audition value back to the
    // stop's voice.
    actions.send(
        messages::stopVoiceOperation(stop.number, wire::voiceOperation::endAudition, link.auditionValue));
}

ReplyCodeAlert describeReplyCode(int code, wire::ByteView replyPayload)
{
    // Linear search over the 25 rows; every code appears once in the table, so the first match is
    // the only one.
    const auto entry = std::find_if(replyCodes.begin(), replyCodes.end(),
                                    [code](const ReplyCodeEntry& e) { return e.code == code; });
    // std::to_string writes the code in decimal; for example, code 0x40 gives "Error CODE: 64",
    // shown as a warning only.
    if (entry == replyCodes.end())
        return {"ERROR!!", "Error CODE: " + std::to_string(code), none};
    const std::string message =
        code == editorTooOld ? editorTooOldMessage(replyPayload) : std::string(entry->message);
    return {std::string(entry->title), message, entry->followUp};
}

void handleReplyCode(int code, wire::ByteView replyPayload, OrganModel& model, const LinkState& link,
                     LinkActions& actions)
{
    const ReplyCodeAlert alert = describeReplyCode(code, replyPayload);
    // Each follow-up shows exactly one alert: linkDown goes through connectionError alone, the
    // other two through showWarning.
    switch (alert.followUp)
    {
    case ReplyFollowUp::linkDown:
        actions.connectionError(alert.title, alert.message);
        return;
    case ReplyFollowUp::restoreAndRedownload:
        actions.showWarning(alert.title, alert.message);
        // The restore messages are sent before the download is requested, so they go out ahead of
        // the request.
        restoreAuditionedStop(model, link, actions);
        requestDownload(model, actions);
        return;
    case ReplyFollowUp::none:
        actions.showWarning(alert.title, alert.message);
        return;
    }
}
} // namespace orvane
