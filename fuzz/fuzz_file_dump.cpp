// libFuzzer target: files the organ sends to the editor, through the file-dump receiver (ReaderInputs.h
// tells how the input becomes the organ's messages). Every message is answered with exactly one
// well-formed handshake; the data kept only grows at its end, never past the size the header
// announced; a packet answered with NAK or Cancel leaves the data as it was; and a file sent whole as
// the organ sends it arrives whole.

#include "FuzzChecks.h"
#include "ReaderInputs.h"

#include "protocol/CommandBytes.h"
#include "protocol/FileDumpReceiver.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <string>

namespace
{
using namespace orvane;
using fuzz::require;

constexpr std::size_t handshakeCodeIndex = 3;
constexpr std::size_t handshakePacketIndex = 4;
constexpr std::size_t packetNumberIndex = 5;

// The receiver with the checks that hold around every message.
class CheckedReceiver
{
public:
    void take(wire::ByteView message)
    {
        const ReceivedDump before = receiver.dump();
        const int sentBefore = actions.sentCount;
        const int warningsBefore = actions.warningCount;
        const bool packet = wire::byteAt(message, packetNumberIndex - 1) == wire::universal::dumpData;
        if (packet)
            receiver.takePacket(message);
        else
            receiver.takeHeader(message);
        const ReceivedDump& after = receiver.dump();

        require(actions.sentCount == sentBefore + 1, "a file dump message not answered with one handshake");
        const std::uint8_t code = wire::byteAt(actions.lastSent, handshakeCodeIndex);
        require(after.data.size() <= after.announcedSize, "more data kept than the header announced");
        if (!packet)
        {
            require(code == wire::universal::ack && after.receiving && after.data.empty(),
                    "a header does not start a new file");
            return;
        }
        const bool cancelled = code == wire::universal::cancel;
        require(cancelled == !after.receiving, "a Cancel sent, yet the file still received (or not sent)");
        require(actions.warningCount == warningsBefore + (cancelled && before.receiving ? 1 : 0),
                "a cancelled file not told once to the user");
        if (code != wire::universal::ack)
        {
            require(after.data == before.data, "a refused packet changed the data kept");
            return;
        }
        require(wire::byteAt(actions.lastSent, handshakePacketIndex) ==
                    wire::byteAt(message, packetNumberIndex),
                "an ACK names another packet");
        require(after.data.size() >= before.data.size() &&
                    std::equal(before.data.begin(), before.data.end(), after.data.begin()),
                "an acknowledged packet changed the data it follows");
    }

    const ReceivedDump& dump() const { return receiver.dump(); }

private:
    fuzz::CheckingLinkActions actions;
    FileDumpReceiver receiver{actions};
};

void sendWholeFile(wire::ByteView file)
{
    CheckedReceiver receiver;
    const messages::FileTypeTag tag{'M', 'I', 'D', ' '};
    const std::string name = "001_SONG";
    receiver.take(messages::fileDumpHeader(tag, static_cast<std::uint32_t>(file.size()), name));
    int packet = 0;
    for (std::size_t at = 0; at < file.size(); at += fuzz::maxOrganPacketBytes)
        receiver.take(fuzz::organDumpPacket(packet++, file.from(at).first(fuzz::maxOrganPacketBytes)));

    const ReceivedDump& dump = receiver.dump();
    require(dump.receiving && dump.typeTag == tag && dump.name == name,
            "the header of a whole file was lost");
    require(dump.data.size() == file.size() && std::equal(file.begin(), file.end(), dump.data.begin()),
            "a file sent whole did not arrive whole");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const wire::ByteView input(data, size);
    if ((input[0] & fuzz::dumpInput::wholeFile) != 0)
    {
        sendWholeFile(input.from(1));
        return 0;
    }
    CheckedReceiver receiver;
    fuzz::forEachDumpRecord(input.from(1), [&receiver](wire::ByteView message) { receiver.take(message); });
    return 0;
}
