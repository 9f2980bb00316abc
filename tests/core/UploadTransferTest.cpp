/*
 * Tests the upload transfer, which sends a file to the organ as a header and then data packets,
 * each waiting for the organ's handshake. DispatchedUpload feeds scripted organ replies through
 * the real dispatcher and then tells the transfer the message was handled. OrganUpload wires the
 * transfer to a VirtualOrgan whose faults are switched on per case. A call to start() only arms
 * the transfer: the header leaves on the next tick(). After that, each handshake the organ sends
 * decides whether the transfer sends the next packet, resends the last one, waits or ends.
 */
#include "RecordingLinkActions.h"

#include "protocol/IncomingDispatcher.h"
#include "protocol/UploadTransfer.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>

namespace orvane::test
{
namespace
{
using wire::Bytes;

// Whole messages that the tests compare sent output with. The organ's permission differs from the
// request only in its fourth byte.
const Bytes transferRequest{0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7};
const Bytes endOfFile{0xF0, 0x7E, 0x00, 0x7B, 0x00, 0xF7};
const Bytes cancel{0xF0, 0x7E, 0x00, 0x7D, 0x00, 0xF7};
const Bytes organAllows{0xF0, 0x31, 0x2F, 0x01, 0x7D, 0xF7};

// Builds the six-byte universal handshake that the organ sends. The packet number is cast to one
// byte, so callers keep it in the range 0 to 127.
Bytes handshake(std::uint8_t code, int packet)
{
    return {0xF0, 0x7E, 0x00, code, static_cast<std::uint8_t>(packet), 0xF7};
}
Bytes ack(int packet)
{
    return handshake(0x7F, packet);
}
Bytes nak(int packet)
{
    return handshake(0x7E, packet);
}
Bytes wait(int packet)
{
    return handshake(0x7C, packet);
}

// Tells sent headers and data packets apart by their fourth and fifth bytes, without decoding
// them.
bool isHeader(const Bytes& m)
{
    return m.size() > 5 && m[1] == 0x7E && m[3] == 0x07 && m[4] == 0x01;
}
bool isDataPacket(const Bytes& m)
{
    return m.size() > 5 && m[1] == 0x7E && m[3] == 0x07 && m[4] == 0x02;
}

// A fixed seed gives the same file contents on every run, so a failure can be repeated.
Bytes randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

UploadFile midiSong(std::size_t size, unsigned seed = 1)
{
    return {"001_song.mid", {'M', 'I', 'D', ' '}, randomBytes(size, seed)};
}

// The organ's messages reach the transfer the way the link hands them on: each one decoded by the
// dispatcher, then the transfer told.
struct DispatchedUpload
{
    // Calls organMessageHandled() only after the dispatcher has decoded the message, in the same
    // order the link uses.
    void organSays(const Bytes& message)
    {
        dispatcher.handleOrganMessage(message);
        transfer.organMessageHandled();
    }
    // Returns only what was sent since the last call, so each assertion sees just the reaction to
    // one step.
    std::vector<Bytes> takeSent() { return std::exchange(sent, {}); }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    LinkState link;
    RecordingLinkActions actions;
    IncomingDispatcher dispatcher{*model, link, actions};
    std::vector<Bytes> sent;
    // The transfer shares the same LinkState as the dispatcher, which is how organ replies decoded
    // by the dispatcher reach it.
    UploadTransfer transfer{link, [this](wire::ByteView m) { sent.emplace_back(m.begin(), m.end()); }};
};

TEST(UploadTransfer, EachPacketLeavesAsSoonAsTheLastOneIsAcknowledged)
{
    DispatchedUpload upload;
    const UploadFile file = midiSong(449);
    ASSERT_TRUE(upload.transfer.start(file, UploadStart::immediately));
    EXPECT_TRUE(upload.takeSent().empty()) << "the header waits for the first tick";

    upload.transfer.tick();
    EXPECT_EQ(upload.takeSent(),
              (std::vector<Bytes>{messages::fileDumpHeader(file.typeTag, 449, file.name)}));

    // The header is acknowledged as packet 0, so the reply to it carries the first data packet.
    upload.organSays(ack(0));
    auto sent = upload.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], messages::fileDumpData(0, wire::ByteView(file.data.data(), 448)));
    // 448 data bytes are split into 64 groups of seven, and each group gets a top-bit byte, which
    // gives 512 bytes. Six header bytes, two length bytes and two closing bytes bring the total to
    // 522.
    EXPECT_EQ(sent[0].size(), 522u);

    // Data packet 0 is also acknowledged with number 0, so this second ack(0) releases packet 1,
    // which holds the one byte left over from 449.
    upload.organSays(ack(0));
    sent = upload.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], messages::fileDumpData(1, wire::ByteView(file.data.data() + 448, 1)));
    EXPECT_EQ(sent[0][6], 1) << "L = 1: one top-bit byte and one data byte";
    EXPECT_TRUE(upload.transfer.isActive());

    // When the last packet is acknowledged, the transfer sends end-of-file at once and finishes
    // without waiting for another tick.
    upload.organSays(ack(1));
    EXPECT_EQ(upload.takeSent(), (std::vector<Bytes>{endOfFile}));
    EXPECT_FALSE(upload.transfer.isActive());
    EXPECT_EQ(upload.transfer.end(), UploadEnd::completed);
    EXPECT_EQ(upload.transfer.bytesAcknowledged(), 449u);
    const UploadEndNotice notice = upload.transfer.endNotice();
    EXPECT_TRUE(notice.success);
    EXPECT_EQ(notice.title, "Upload Complete!");
    EXPECT_EQ(notice.message, "Upload File successfully completed!");
}

// 448 bytes fill exactly one packet. There must be no empty second packet, so the three messages
// sent are the header, one data packet and end-of-file.
TEST(UploadTransfer, AFileOfOneFullPacketEndsAfterItsAck)
{
    DispatchedUpload upload;
    upload.transfer.start(midiSong(448), UploadStart::immediately);
    upload.transfer.tick();
    upload.organSays(ack(0));
    upload.organSays(ack(0));
    const auto sent = upload.takeSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), isDataPacket), 1);
    EXPECT_EQ(sent.back(), endOfFile);
    EXPECT_EQ(upload.transfer.end(), UploadEnd::completed);
}

TEST(UploadTransfer, HowEachKindOfUploadBegins)
{
    // Only afterRequest and afterPermission send the transfer request up front. Only
    // afterPermission holds the header back until the organ agrees.
    const struct
    {
        UploadStart start;
        bool announced;
        bool waitsForPermission;
    } cases[] = {
        {UploadStart::immediately, false, false},
        {UploadStart::afterRequest, true, false},
        {UploadStart::afterPermission, true, true},
    };
    for (const auto& c : cases)
    {
        DispatchedUpload upload;
        upload.transfer.start(midiSong(10), c.start);
        EXPECT_EQ(upload.takeSent(),
                  c.announced ? std::vector<Bytes>{transferRequest} : std::vector<Bytes>{});
        // Five ticks show that, without permission, the header is held back for more than a single
        // tick.
        for (int tick = 0; tick < 5; ++tick)
            upload.transfer.tick();
        const auto sent = upload.takeSent();
        EXPECT_EQ(sent.empty(), c.waitsForPermission);
        if (!c.waitsForPermission)
        {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_TRUE(isHeader(sent[0]));
            continue;
        }
        upload.organSays(organAllows);
        EXPECT_TRUE(upload.takeSent().empty()) << "the permission is taken on the next tick";
        upload.transfer.tick();
        const auto afterPermission = upload.takeSent();
        ASSERT_EQ(afterPermission.size(), 1u);
        EXPECT_TRUE(isHeader(afterPermission[0]));
    }
}

TEST(UploadTransfer, TheOrgansRepliesWhileAPacketWaits)
{
    // Each case starts a new upload, stops while packet 1 is waiting, and feeds in one organ
    // reply. A NAK resends packet 1 and a WAIT sends nothing. A cancel or an ack for another
    // packet ends the transfer with a cancel. An unrelated universal message is ignored.
    const struct
    {
        const char* name;
        Bytes reply;
        bool resent; // the same packet goes again
        bool stillActive;
        UploadEnd end;
        bool cancelSent;
    } cases[] = {
        {"NAK", nak(1), true, true, UploadEnd::running, false},
        {"WAIT", wait(1), false, true, UploadEnd::running, false},
        {"Cancel", handshake(0x7D, 0x0C), false, false, UploadEnd::cancelledByOrgan, true},
        {"ACK of another packet", ack(2), false, false, UploadEnd::packetMismatch, true},
        {"any other universal message",
         {0xF0, 0x7E, 0x00, 0x7B, 0x01, 0xF7},
         false,
         true,
         UploadEnd::running,
         false},
    };
    for (const auto& c : cases)
    {
        DispatchedUpload upload;
        const UploadFile file = midiSong(1000);
        upload.transfer.start(file, UploadStart::immediately);
        upload.transfer.tick();
        upload.organSays(ack(0));
        upload.organSays(ack(0));
        // The last message sent is data packet 1. Its byte 5 is the packet number, which the next
        // assertion checks.
        const Bytes packet1 = upload.takeSent().back();
        ASSERT_EQ(packet1[5], 1);

        upload.organSays(c.reply);
        const auto sent = upload.takeSent();
        EXPECT_EQ(upload.transfer.isActive(), c.stillActive) << c.name;
        EXPECT_EQ(upload.transfer.end(), c.end) << c.name;
        EXPECT_EQ(sent, c.resent       ? std::vector<Bytes>{packet1}
                        : c.cancelSent ? std::vector<Bytes>{cancel}
                                       : std::vector<Bytes>{})
            << c.name;
        // Whatever the reply, only packet 0 has been acknowledged, so the count stays at 448.
        EXPECT_EQ(upload.transfer.bytesAcknowledged(), 448u) << c.name;
    }
}

TEST(UploadTransfer, TheOrganMayCancelBeforeItAllowedTheUpload)
{
    DispatchedUpload upload;
    upload.transfer.start(midiSong(10), UploadStart::afterPermission);
    upload.takeSent();
    // A cancel is accepted even before any header has been sent, and the transfer answers it with
    // its own cancel.
    upload.organSays(handshake(0x7D, 0x1F));
    EXPECT_FALSE(upload.transfer.isActive());
    EXPECT_EQ(upload.transfer.end(), UploadEnd::cancelledByOrgan);
    EXPECT_EQ(upload.takeSent(), (std::vector<Bytes>{cancel}));
    EXPECT_EQ(upload.actions.warnings.size(), 1u) << "the organ's reason";
}

TEST(UploadTransfer, AHeaderRefusedWithNakGoesAgain)
{
    DispatchedUpload upload;
    const UploadFile file = midiSong(3);
    upload.transfer.start(file, UploadStart::immediately);
    upload.transfer.tick();
    upload.organSays(nak(0));
    // The tick sends the header once and the NAK sends it again. The WAIT adds nothing, which is
    // why exactly two copies are expected.
    upload.organSays(wait(0));
    const Bytes header = messages::fileDumpHeader(file.typeTag, 3, file.name);
    EXPECT_EQ(upload.takeSent(), (std::vector<Bytes>{header, header}));
}

TEST(UploadTransfer, AnOrganThatFallsSilentEndsItAfterTwentySecondsOfTicks)
{
    DispatchedUpload upload;
    upload.transfer.start(midiSong(1000), UploadStart::immediately);
    upload.transfer.tick();
    upload.organSays(ack(0));
    // silenceTicks − 1 ticks without a reply still leave the transfer running. Both this loop and
    // the one after stop one tick short of the limit.
    for (int tick = 1; tick < UploadTransfer::silenceTicks; ++tick)
        upload.transfer.tick();
    upload.organSays(wait(0)); // a sign of life starts the count again
    for (int tick = 1; tick < UploadTransfer::silenceTicks; ++tick)
        upload.transfer.tick();
    upload.takeSent();
    EXPECT_TRUE(upload.transfer.isActive());

    // This tick makes silenceTicks ticks without a reply, which ends the transfer as organSilent.
    // The end notice for this case names the file.
    upload.transfer.tick();
    EXPECT_EQ(upload.takeSent(), (std::vector<Bytes>{cancel}));
    EXPECT_EQ(upload.transfer.end(), UploadEnd::organSilent);
    const UploadEndNotice notice = upload.transfer.endNotice();
    EXPECT_FALSE(notice.success);
    EXPECT_EQ(notice.title, "Uploading Error!");
    EXPECT_NE(notice.message.find("001_song.mid"), std::string::npos);
}

TEST(UploadTransfer, EndingFromTheEditorsSide)
{
    const struct
    {
        UploadEnd reason;
        bool cancelSent;
    } cases[] = {{UploadEnd::cancelledByUser, true}, {UploadEnd::linkLost, false}};
    for (const auto& c : cases)
    {
        DispatchedUpload upload;
        upload.transfer.start(midiSong(1000), UploadStart::immediately);
        upload.transfer.tick();
        upload.takeSent();
        // A user's cancel tells the organ. When the link is lost, no cancel is sent. Neither kind
        // of ending shows an end notice.
        upload.transfer.cancel(c.reason);
        EXPECT_EQ(upload.takeSent(), c.cancelSent ? std::vector<Bytes>{cancel} : std::vector<Bytes>{});
        EXPECT_EQ(upload.transfer.end(), c.reason);
        EXPECT_FALSE(upload.transfer.endNotice().shown);

        // Once the transfer has ended, a further cancel, a stray ack or a tick all produce no
        // output.
        upload.transfer.cancel(UploadEnd::cancelledByUser);
        upload.organSays(ack(0));
        upload.transfer.tick();
        EXPECT_TRUE(upload.takeSent().empty()) << "an ended transfer sends nothing more";
    }
}

TEST(UploadTransfer, OnlyOneAtATimeAndNeverAnEmptyOne)
{
    DispatchedUpload upload;
    // An empty file is refused. A second start while one transfer is running is refused too, and
    // the size of the first file is kept.
    EXPECT_FALSE(upload.transfer.start(midiSong(0), UploadStart::immediately));
    EXPECT_TRUE(upload.transfer.start(midiSong(10), UploadStart::immediately));
    EXPECT_FALSE(upload.transfer.start(midiSong(20), UploadStart::immediately));
    EXPECT_EQ(upload.transfer.size(), 10u);
}

// ---- Against the virtual organ ---------------------------------------------------------------------

// The transfer and the virtual organ's receiver, with the organ's answers queued and handed on as the
// link does, one message at a time.
struct OrganUpload
{
    // The faults are set before any message reaches the organ, so they apply from the first upload
    // request.
    explicit OrganUpload(const sim::UploadFaults& faults) { organ.setUploadFaults(faults); }

    // Organ replies are queued during the transfer's send and delivered here afterwards. As a
    // result, the transfer never handles a reply while it is still inside its own send call.
    void deliver()
    {
        while (!fromOrgan.empty())
        {
            const Bytes message = std::move(fromOrgan.front());
            fromOrgan.pop_front();
            dispatcher.handleOrganMessage(message);
            transfer.organMessageHandled();
        }
    }
    // A value of −1 means the user never cancels. Any value of 0 or more cancels as soon as that
    // many bytes have been acknowledged.
    void runUntilEnded(int cancelAfterAcknowledged = -1)
    {
        // The limit of three times silenceTicks leaves room for the silence fault to end the
        // transfer, while stopping a transfer that never ends from looping forever.
        for (int tick = 0; transfer.isActive() && tick < 3 * UploadTransfer::silenceTicks; ++tick)
        {
            transfer.tick();
            deliver();
            if (cancelAfterAcknowledged >= 0 &&
                transfer.bytesAcknowledged() >= static_cast<std::size_t>(cancelAfterAcknowledged))
                transfer.cancel(UploadEnd::cancelledByUser);
        }
        // One more delivery hands on the organ's answers to whatever was sent on the last tick,
        // including its reaction to a cancel.
        deliver();
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    LinkState link;
    RecordingLinkActions actions;
    IncomingDispatcher dispatcher{*model, link, actions};
    // Holds the organ's messages in arrival order until deliver() passes them on one at a time.
    std::deque<Bytes> fromOrgan;
    sim::VirtualOrgan organ{sim::demoLikeOrgan(),
                            [this](wire::ByteView m) { fromOrgan.emplace_back(m.begin(), m.end()); }};
    std::vector<Bytes> toOrgan;
    // Each message is recorded and then handed straight to the organ, so the organ's replies fill
    // fromOrgan during the send.
    UploadTransfer transfer{link, [this](wire::ByteView m)
                            {
                                toOrgan.emplace_back(m.begin(), m.end());
                                organ.receive(m);
                            }};
};

// Tries every fault against file sizes around the 448-byte packet limit. If the transfer reports
// success, the organ must hold the exact file. Otherwise the organ must not treat the file as
// complete, and the user must be told unless they cancelled.
TEST(UploadTransferWithTheVirtualOrgan, TheFileArrivesWholeOrTheTransferEndsWithAReason)
{
    sim::UploadFaults none;
    sim::UploadFaults naks;
    naks.nakProbability = 0.3;
    naks.seed = 7;
    sim::UploadFaults waits;
    waits.waitBurstEvery = 3;
    waits.waitBurstLength = 5;
    sim::UploadFaults cancels;
    cancels.cancelAfterPackets = 3;
    sim::UploadFaults silence;
    silence.silentAfterPackets = 2;
    sim::UploadFaults wrongAck;
    wrongAck.wrongAckAtPacket = 2;
    sim::UploadFaults refusal;
    refusal.refusal = 0x0A;
    const struct
    {
        const char* name;
        sim::UploadFaults faults;
        int userCancelAt; // bytes acknowledged, or -1
    } faults[] = {
        {"no fault", none, -1},         {"needless NAKs", naks, -1},  {"WAIT bursts", waits, -1},
        {"organ cancels", cancels, -1}, {"silence", silence, -1},     {"wrong ACK", wrongAck, -1},
        {"refusal", refusal, -1},       {"user cancels", none, 1000},
    };
    std::mt19937 random(11);
    // 447, 448 and 449 bytes sit around one packet, and 896 and 897 around two. 129 × 448 + 5
    // bytes makes 130 packets, which passes the point where packet numbers wrap round.
    std::vector<std::size_t> sizes{1, 447, 448, 449, 896, 897, 129 * 448 + 5};
    for (int i = 0; i < 3; ++i)
        sizes.push_back(1 + random() % 100000);

    for (const auto& fault : faults)
        for (const std::size_t size : sizes)
        {
            // Each combination gets a fresh organ, and the seed is the file's size, so each size
            // always has the same contents.
            SCOPED_TRACE(std::string(fault.name) + ", " + std::to_string(size) + " bytes");
            OrganUpload upload(fault.faults);
            const UploadFile file = midiSong(size, static_cast<unsigned>(size));
            ASSERT_TRUE(upload.transfer.start(file, UploadStart::immediately));
            upload.runUntilEnded(fault.userCancelAt);
            ASSERT_FALSE(upload.transfer.isActive());

            const auto& files = upload.organ.receivedFiles();
            // A file counts as whole only if it is marked complete, its bytes match and its
            // declared size matches.
            const bool arrivedWhole = !files.empty() && files.back().complete &&
                                      files.back().data == file.data && files.back().declaredSize == size;
            if (upload.transfer.end() == UploadEnd::completed)
            {
                EXPECT_TRUE(arrivedWhole);
                EXPECT_TRUE(upload.transfer.endNotice().success);
                continue;
            }
            EXPECT_FALSE(!files.empty() && files.back().complete)
                << "the organ never takes the file as whole";
            const bool told = upload.transfer.endNotice().shown || !upload.actions.warnings.empty();
            // The user's own cancel is the one ending that needs no notice or warning.
            EXPECT_TRUE(told || upload.transfer.end() == UploadEnd::cancelledByUser);
            // For a refusal the organ is not required to hold a cancelled file record. Every other
            // failure must leave one.
            if (!fault.faults.refusal)
            {
                EXPECT_TRUE(!files.empty() && files.back().cancelled) << "the organ knows it ended";
            }
        }
}

TEST(UploadTransferWithTheVirtualOrgan, PacketNumbersWrapRoundAfter128)
{
    OrganUpload upload({});
    // 130 full packets are numbered 0 to 127 and then 0 and 1, which the i % 128 comparison
    // checks.
    const UploadFile file = midiSong(130 * 448, 3);
    upload.transfer.start(file, UploadStart::immediately);
    upload.runUntilEnded();
    ASSERT_EQ(upload.transfer.end(), UploadEnd::completed);
    std::vector<int> numbers;
    for (const auto& m : upload.toOrgan)
        if (isDataPacket(m))
            numbers.push_back(m[5]);
    ASSERT_EQ(numbers.size(), 130u);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<int>(i % 128)) << i;
    EXPECT_EQ(upload.organ.receivedFiles().back().data, file.data);
}
} // namespace
} // namespace orvane::test
