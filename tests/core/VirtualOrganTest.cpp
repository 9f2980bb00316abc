/*
 * Tests the VirtualOrgan simulator through its message interface. Link records everything the
 * organ sends, and exchange() returns only the replies to one message. Configuration dumps are
 * read back with the codecs into a DecodedDump and checked against the organ's own model. Edit
 * messages are checked for the table entries they change, and malformed edits for leaving
 * everything unchanged. Further tests cover the switchable faults, console actions and typed
 * commands, and the organ's side of a file upload.
 */
#include "sim/VirtualOrgan.h"
#include "FileDumpPackets.h"
#include "model/OrganModel.h"
#include "protocol/Codecs.h"
#include "protocol/SysExFrame.h"
#include "sim/ConsoleCommands.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>

namespace orvane::sim
{
namespace
{
using wire::Bytes;

// A virtual organ whose output port is a list.
struct Link
{
    // The organ's output callback appends to sent, so every message the organ emits can be
    // inspected afterwards.
    explicit Link(OrganDescription description)
        : organ(std::move(description),
                [this](wire::ByteView message) { sent.emplace_back(message.begin(), message.end()); })
    {
    }

    // Clears the earlier output first, so the returned list holds only what the organ sent in
    // answer to this message, in order.
    std::vector<Bytes> exchange(const Bytes& message)
    {
        sent.clear();
        organ.receive(message);
        return sent;
    }

    // Declared before organ, so it is constructed before the organ's callback can use it and
    // destroyed after the organ.
    std::vector<Bytes> sent;
    VirtualOrgan organ;
};

const Bytes requestConfiguration{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7};
const Bytes identityRequest{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};

// Matches the organ's configuration messages by header and sub-code. The size check guards the
// index of byte 4.
bool isConfig(const Bytes& m, std::uint8_t sub)
{
    return m.size() > 5 && m[1] == 0x31 && m[2] == 0x2F && m[3] == 0x01 && m[4] == sub;
}

// The dump read back with the codecs, the way a receiver would.
struct DecodedDump
{
    // Stays at −1 unless a section info message was decoded.
    int sectionCount = -1;
    // Maps each section number to the stop count that the section's message announces.
    std::map<int, int> sectionStopCounts;
    std::vector<StopRecord> stops; // in the order received
    std::vector<int> labelVoiceCounts;
    // Counts the voice messages that follow each stop record, and is compared with the count its
    // label message announces.
    std::vector<int> voiceEntries; // per stop
    int couplers = 0;
    int eqCells = 0;
    bool endOfDumpLast = false;
    bool everyMessageFramed = true;
    // Counts label or voice messages that arrive before any stop record, because there is no stop
    // they could belong to.
    int labelsOutsideStop = 0;

    int sectionTotal() const
    {
        return std::accumulate(sectionStopCounts.begin(), sectionStopCounts.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second; });
    }
};

// Skips one byte of the payload, then reads the fixed fields. The stop number is a two-byte pair
// at offsets 4 and 5. After the packed name, exactly stopWireBlockSize bytes must remain and be
// stored back into the record.
StopRecord decodeStopRecord(const Bytes& m)
{
    StopRecord stop;
    const wire::ByteView p = wire::organPayload(m).from(1);
    stop.section = p[0];
    stop.sectionDevice = p[1];
    stop.code1 = p[2];
    stop.code2 = p[3];
    stop.number = *wire::decodeBytePair(p.from(4));
    stop.isOn = p[6];
    stop.family = p[7];
    stop.extra = p[8];
    const auto nameBytes = wire::decodePackedName(p.from(9), stop.name.data(), stop.name.size());
    EXPECT_TRUE(nameBytes.has_value());
    // If the name fails to decode, the remainder is taken from offset 9, and the size check after
    // it then reports the damage.
    const wire::ByteView block = p.from(9 + nameBytes.value_or(0));
    EXPECT_EQ(block.size(), static_cast<std::size_t>(stopWireBlockSize));
    EXPECT_TRUE(storeStopWireBlock(stop, block.data(), block.size()));
    return stop;
}

DecodedDump decode(const std::vector<Bytes>& messages)
{
    DecodedDump dump;
    for (const auto& m : messages)
    {
        // Once a single message is not a framed SysEx message, the flag stays false for the rest
        // of the dump.
        dump.everyMessageFramed = dump.everyMessageFramed && wire::isSysExFrame(m);
        if (isConfig(m, 0x01))
            dump.sectionCount = m[9];
        else if (isConfig(m, 0x04))
            dump.sectionStopCounts[m[5]] = m[6];
        else if (isConfig(m, 0x05))
        {
            dump.stops.push_back(decodeStopRecord(m));
            // Each stop record opens a new voice count, which the voice messages that follow it
            // increase.
            dump.voiceEntries.push_back(0);
        }
        else if (isConfig(m, 0x06) && !dump.stops.empty())
        {
            dump.labelVoiceCounts.push_back(m[8]);
            wire::decodePackedName(wire::ByteView(m).from(9), dump.stops.back().label.data(), textSize);
        }
        else if (isConfig(m, 0x06) || (isConfig(m, 0x07) && dump.stops.empty()))
            ++dump.labelsOutsideStop;
        else if (isConfig(m, 0x07))
            ++dump.voiceEntries.back();
        else if (m.size() == 8 && m[2] == 0x2F && m[3] == 0x70)
            ++dump.couplers;
        else if (m.size() == 13 && m[2] == 0x2F && m[3] == 0x02 && m[4] == 0x02)
            ++dump.eqCells;
    }
    // The dump must end with exactly this message. An empty dump fails.
    dump.endOfDumpLast = !messages.empty() && messages.back() == Bytes{0xF0, 0x31, 0x2F, 0x01, 0x7F, 0xF7};
    return dump;
}

// Checks the dump against itself and against the model. The per-section counts must add up to the
// number of stop records and match the model's stop count. Each label's announced voice count must
// match the voice messages received.
void expectCountsAgree(const OrganModel& organ, const DecodedDump& dump)
{
    const int stops = organStopCount(organ);
    EXPECT_EQ(dump.sectionCount, organ.info.sectionCount);
    EXPECT_EQ(static_cast<int>(dump.sectionStopCounts.size()), organ.info.sectionCount);
    EXPECT_EQ(static_cast<int>(dump.stops.size()), dump.sectionTotal());
    EXPECT_EQ(static_cast<int>(dump.stops.size()), stops);
    EXPECT_EQ(dump.labelVoiceCounts.size(), dump.stops.size());
    EXPECT_EQ(dump.voiceEntries, dump.labelVoiceCounts);
    EXPECT_EQ(dump.labelsOutsideStop, 0);
    EXPECT_TRUE(dump.endOfDumpLast);
    EXPECT_TRUE(dump.everyMessageFramed);
}

TEST(VirtualOrganDump, EveryInstrumentsDumpAgreesWithItselfAndItsTables)
{
    // Runs the same consistency checks on two organ descriptions. Stop records are compared field
    // by field with the model, in the order they were received.
    for (const auto& make : {demoLikeOrgan, unusualOrgan})
    {
        Link link(make());
        const auto sent = link.exchange(requestConfiguration);
        SCOPED_TRACE(link.organ.description().title);
        const DecodedDump dump = decode(sent);
        expectCountsAgree(link.organ.organ(), dump);
        EXPECT_TRUE(isConfig(sent.front(), 0x01));

        for (std::size_t i = 0; i < dump.stops.size(); ++i)
        {
            const auto& mine = link.organ.organ().stops[i];
            const auto& theirs = dump.stops[i];
            EXPECT_EQ(theirs.number, mine.number) << i;
            EXPECT_EQ(theirs.code1, mine.code1) << i;
            EXPECT_EQ(theirs.code2, mine.code2) << i;
            EXPECT_EQ(theirs.sectionDevice, mine.sectionDevice) << i;
            EXPECT_EQ(stopWireBlock(theirs), stopWireBlock(mine)) << i;
        }
    }
}

TEST(VirtualOrganDump, DemoLikeOrganHasTheDemoStopsWithDistinctCodesAndNumbers)
{
    Link link(demoLikeOrgan());
    const DecodedDump dump = decode(link.exchange(requestConfiguration));
    // 16 + 19 + 21 + 15 = 71 stops, which is the record count checked next.
    EXPECT_EQ(dump.sectionStopCounts, (std::map<int, int>{{0, 16}, {1, 19}, {2, 21}, {3, 15}}));
    ASSERT_EQ(dump.stops.size(), 71u);
    // A set of (section, code1, code2) triples must keep all 71 entries, which proves that no two
    // stops share a code within a section.
    std::set<std::tuple<int, int, int>> codes;
    for (std::size_t i = 0; i < dump.stops.size(); ++i)
    {
        EXPECT_EQ(dump.stops[i].number, i);
        codes.emplace(dump.stops[i].section, dump.stops[i].code1, dump.stops[i].code2);
        EXPECT_EQ(dump.labelVoiceCounts[i], 2);
    }
    EXPECT_EQ(codes.size(), 71u);
    EXPECT_EQ(textOf(dump.stops[1].name), "Prinzipalbass 16'");
    EXPECT_EQ(textOf(dump.stops[1].label), "Prinzipal-:bass:16'");
    EXPECT_EQ(dump.couplers, 6);
    EXPECT_EQ(dump.eqCells, 0); // no output equalisers
}

TEST(VirtualOrganDump, MaximalOrganFillsEveryTableWithDataBytesOnly)
{
    Link link(maximalOrgan());
    const auto sent = link.exchange(requestConfiguration);
    const DecodedDump dump = decode(sent);
    expectCountsAgree(link.organ.organ(), dump);
    EXPECT_EQ(dump.stops.size(), 256u);
    // 256 stops with 127 voices each means every voice table is filled.
    EXPECT_EQ(std::accumulate(dump.voiceEntries.begin(), dump.voiceEntries.end(), 0), 256 * 127);
    EXPECT_EQ(dump.couplers, 192);
    EXPECT_EQ(dump.eqCells, 32 * 31);
    // Stop 255 travels as 7F 01, and a 31-character name makes the record longer than 256 bytes.
    const auto last =
        std::find_if(sent.rbegin(), sent.rend(), [](const Bytes& m) { return isConfig(m, 0x05); });
    ASSERT_NE(last, sent.rend());
    // 0x7F + 1 × 128 = 255: the low seven bits come first, then the high part.
    EXPECT_EQ((*last)[9], 0x7F);
    EXPECT_EQ((*last)[10], 0x01);
    EXPECT_GT(last->size(), 256u);
    EXPECT_EQ(textOf(dump.stops.back().name).size(), 31u);
}

TEST(VirtualOrganDump, UnusualOrganCarriesItsOddities)
{
    Link link(unusualOrgan());
    const auto sent = link.exchange(requestConfiguration);
    const DecodedDump dump = decode(sent);
    const Bytes& info = sent.front();
    ASSERT_EQ(info.size(), 45u); // F0 31 2F 01 01 p1..p39 F7
    EXPECT_EQ(info[4 + 31], 7);  // model type
    EXPECT_EQ(info[4 + 39], 1);  // restricted console
    EXPECT_EQ(info[4 + 37], 0);  // no output equalisers
    EXPECT_EQ(textOf(dump.stops[1].name), "Quinte 10 2/3");
    EXPECT_EQ(textOf(dump.stops[5].name), "Nasard 2 2/3");
    EXPECT_EQ(textOf(dump.stops[6].name), "Terz 1 3/5");
    EXPECT_EQ(dump.stops[0].number, 200);
    EXPECT_EQ(dump.labelVoiceCounts[0], 1);
    EXPECT_NE(dump.stops[0].sectionDevice, dump.stops[0].section);
    // Output count 2 with no sub outputs.
    EXPECT_NE(std::find(sent.begin(), sent.end(), Bytes{0xF0, 0x31, 0x2F, 0x77, 0x02, 0x00, 0xF7}),
              sent.end());
}

// The heartbeat is a single 0xF8 byte. The identity reply carries the firmware version in bytes 10
// to 13, which setFirmwareVersion changes.
TEST(VirtualOrganLink, HeartbeatIdentityAndEditorIdentity)
{
    Link link(demoLikeOrgan());
    link.organ.heartbeat();
    EXPECT_EQ(link.sent, (std::vector<Bytes>{{0xF8}}));

    const auto reply = link.exchange(identityRequest);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0],
              (Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x10, 0x03, 1, 6, 2, 0, 0xF7}));

    link.organ.setFirmwareVersion({1, 5, 9, 0});
    const auto old = link.exchange(identityRequest);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(Bytes(old[0].begin() + 10, old[0].begin() + 14), (Bytes{1, 5, 9, 0}));

    EXPECT_FALSE(link.organ.editorKnown());
    // Sending the editor's own identity reply produces no answer but makes the organ record the
    // editor's version.
    EXPECT_TRUE(link.exchange({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x00, 0x00, 1, 1, 4, 0, 0xF7})
                    .empty());
    ASSERT_TRUE(link.organ.editorKnown());
    EXPECT_EQ(*link.organ.editorIdentityVersion(), (std::array<std::uint8_t, 4>{1, 1, 4, 0}));

    link.exchange({0xFE});
    link.exchange({0xFE, 0x01});
    EXPECT_EQ(link.organ.keepAlives(), 2);
    // Five messages are received: two identity requests, the editor identity and two keep-alives.
    // The heartbeat was sent, not received. A keep-alive byte followed by extra data still counts.
    EXPECT_EQ(link.organ.received().size(), 5u);
}

// ---- Edits ---------------------------------------------------------------------------------------

struct EditCase
{
    const char* what;
    Bytes message;
    // Gets the model before and after the message, so a case can check that nearby entries stayed
    // unchanged.
    std::function<void(const OrganModel& before, const OrganModel& after)> check;
};

TEST(VirtualOrganEdits, TheEditorsMessagesChangeTheOrgansTables)
{
    // Demo-like organ: GREAT (device 1) stop 16 has code 02 10, stop 17 code 02 11; section 0 ends with
    // the noise pair 14, 15 (codes 03 16 and 03 17).
    const std::vector<EditCase> cases{
        {"stop switch on",
         {0xF0, 0x31, 0x41, 0x02, 0x11, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.stops[17].isOn, 1);
             EXPECT_EQ(o.stops[16].isOn, 0);
         }},
        {"noise stop by parameter 12",
         {0xF0, 0x31, 0x20, 0x22, 0x0C, 0x03, 0x16, 0x01, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.stops[14].isOn, 1);
             EXPECT_EQ(o.stops[15].isOn, 0);
         }},
        {"partial key block A, keys 10..13",
         {0xF0, 0x31, 0x21, 0x31, 0x02, 0x10, 0x04, 0x28, 10, 11, 12, 13, 0xF7},
         [](const OrganModel& b, const OrganModel& o)
         {
             // Only entries 10 to 13 of block A take the four values. The rest of block A and all
             // of block B must stay as they were.
             auto expected = b.stops[16].keyBlockA;
             std::copy_n(Bytes{10, 11, 12, 13}.begin(), 4, expected.begin() + 10);
             EXPECT_EQ(o.stops[16].keyBlockA, expected);
             EXPECT_EQ(o.stops[16].keyBlockB, b.stops[16].keyBlockB);
         }},
        {"last key of block B",
         {0xF0, 0x31, 0x21, 0x32, 0x02, 0x10, 0x01, 0x65, 99, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.stops[16].keyBlockB[71], 99); }},
        {"VOLUME Lo Keys",
         {0xF0, 0x31, 0x21, 0x22, 0x00, 0x02, 0x10, 0x01, 0x50, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.stops[16].params[11], 0x50); }},
        {"split key",
         {0xF0, 0x31, 0x21, 0x52, 0x02, 0x10, 0x35, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.stops[16].params[40], 0x35); }},
        {"VPI key range",
         {0xF0, 0x31, 0x21, 0x23, 0x05, 0x02, 0x10, 0x24, 0x60, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.stops[16].params[54], 0x24);
             EXPECT_EQ(o.stops[16].params[55], 0x60);
         }},
        {"user temperament 1",
         {0xF0, 0x31, 0x2F, 0x30, 0x01, 0, 4, 0, 1, 0, 3, 15, 15, 0, 4, 0, 0, 0,
          4,    0,    0,    0,    4,    0, 0, 0, 4, 0, 0, 0,  4,  0, 0, 0, 4, 0,
          0,    0,    4,    0,    0,    0, 4, 0, 0, 0, 4, 0,  0,  0, 4, 0, 0, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.settings.userTemperaments[1][0], 1);
             EXPECT_EQ(o.settings.userTemperaments[1][1], -1);
             EXPECT_EQ(o.settings.userTemperaments[1][11], 0);
         }},
        {"temperament choice",
         {0xF0, 0x31, 0x2F, 0x31, 0x70, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.settings.temperament, 0x70); }},
        {"fine tune -1024",
         {0xF0, 0x31, 0x2F, 0x67, 0, 0, 0, 0, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.settings.fineTune, -1024); }},
        {"coupler SWELL to GREAT 8' on",
         {0xF0, 0x31, 0x2F, 0x70, 0x7F, 0x12, 0x21, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         { EXPECT_EQ(o.couplers[couplerSlot(2, 1, 2)].state, 1); }},
        {"reverb preset 3 selected",
         {0xF0, 0x31, 0x2F, 0x68, 0x03, 0x02, 0x01, 0x50, 0x41, 0x42, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.reverbPresets[3].selected, 1);
             EXPECT_EQ(o.reverbPresets[0].selected, 0);
             EXPECT_EQ(o.reverbPresets[3].diffusion, 0x41);
             EXPECT_EQ(o.reverbPresets[3].earlyReflections, 0x42);
         }},
        {"swell pedal of section 2",
         {0xF0, 0x31, 0x22, 0x69, 0x00, 0x01, 0x43, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         { EXPECT_EQ(o.settings.sectionSettings[2][sectionSettingByte::swsPedal], 0x43); }},
        {"tremulant 1 shape of section 3",
         {0xF0, 0x31, 0x23, 0x5E, 0x01, 0x01, 0x03, 0x02, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.settings.tremulantShape[3][1], 2); }},
        {"output 3 reverb right",
         {0xF0, 0x31, 0x2F, 0x39, 0x02, 0x03, 0x01, 0x33, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         { EXPECT_EQ(o.settings.outputRecords[3][outputByte::reverbRight], 0x33); }},
        {"SUB strip reverb left",
         {0xF0, 0x31, 0x2F, 0x39, 0x02, 0x7F, 0x00, 0x2A, 0xF7},
         [](const OrganModel&, const OrganModel& o) { EXPECT_EQ(o.settings.subRevLeft, 0x2A); }},
        {"equaliser cell of output 5, band 30",
         {0xF0, 0x31, 0x2F, 0x02, 0x02, 0x05, 0x1E, 0x01, 0x58, 0x10, 0x03, 0x08, 0xF7},
         [](const OrganModel&, const OrganModel& o)
         {
             EXPECT_EQ(o.settings.eqOn[5][30], 1);
             EXPECT_EQ(o.settings.eqGain[5][30], 0x58);
             EXPECT_EQ(o.settings.eqFreq[5][30], 0x10);
             EXPECT_EQ(o.settings.eqQ[5][30], 0x03);
             EXPECT_EQ(o.settings.eqType[5][30], 0x08);
         }},
        {"section volume",
         {0xB1, 0x07, 0x55},
         [](const OrganModel&, const OrganModel& o)
         { EXPECT_EQ(o.settings.sectionSettings[1][sectionSettingByte::volume], 0x55); }},
    };
    // Each case runs on a fresh organ. The message must be handled, recorded exactly once and
    // produce the change that the case checks.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Link link(demoLikeOrgan());
        const OrganModel before = link.organ.organ();
        link.exchange(c.message);
        EXPECT_TRUE(link.organ.unhandled().empty());
        ASSERT_EQ(link.organ.received().size(), 1u);
        EXPECT_EQ(link.organ.received()[0], c.message);
        c.check(before, link.organ.organ());
    }
}

TEST(VirtualOrganEdits, MessagesOutsideTheOrgansTablesChangeNothing)
{
    const std::vector<Bytes> cases{
        {0xF0, 0x31, 0x41, 0x02, 0x7F, 0xF7},                         // no stop with this code
        {0xF0, 0x31, 0x21, 0x31, 0x02, 0x10, 0x02, 0x65, 1, 2, 0xF7}, // keys 71..72: past the last key
        {0xF0, 0x31, 0x21, 0x31, 0x02, 0x10, 0x04, 0x28, 1, 2, 0xF7}, // fewer keys than announced
        {0xF0, 0x31, 0x21, 0x22, 0x03, 0x02, 0x10, 0x03, 0x40, 0xF7}, // position 3
        {0xF0, 0x31, 0x2F, 0x30, 0x04, 0xF7},                         // temperament 4, no values
        {0xF0, 0x31, 0x2F, 0x70, 0x7F, 0x55, 0x21, 0xF7},             // coupler the organ lacks
        {0xF0, 0x31, 0x24, 0x69, 0x01, 0x40, 0xF7},                   // section 4 of a 4-section organ
        {0xF0, 0x31, 0x20, 0x5E, 0x01, 0x00, 0x00, 0x08, 0xF7},       // PEDAL has no tremulant
        {0xF0, 0x31, 0x2F, 0x31, 0x70, 0x71, 0xF7},                   // one byte too many
        {0xF0, 0x31, 0x2F, 0x47, 0x05, 0xF7},                         // pipe set 5 of 2
    };
    // A malformed or out-of-range edit must get no reply and be listed once as unhandled. A second
    // dump that equals the first proves that no table changed.
    for (const auto& message : cases)
    {
        Link link(demoLikeOrgan());
        const auto before = link.exchange(requestConfiguration);
        EXPECT_TRUE(link.exchange(message).empty());
        EXPECT_EQ(link.organ.unhandled(), std::vector<Bytes>{message});
        EXPECT_EQ(link.exchange(requestConfiguration), before);
    }
}

TEST(VirtualOrganEdits, StopSwitchIsReportedBackOnTheStopsSection)
{
    Link link(unusualOrgan()); // MANUAL is section 1 on division nibble 5
    const auto echo = link.exchange({0xF0, 0x31, 0x45, 0x01, 0x03, 0xF7});
    EXPECT_EQ(link.organ.organ().stops[5].isOn, 1);
    EXPECT_EQ(echo, (std::vector<Bytes>{{0xF0, 0x31, 0x41, 0x01, 0x03, 0xF7}}));

    // With echoing switched off, the stop still changes state but nothing is sent back.
    link.organ.setEchoStopSwitches(false);
    EXPECT_TRUE(link.exchange({0xF0, 0x31, 0x05, 0x01, 0x03, 0xF7}).empty());
    EXPECT_EQ(link.organ.organ().stops[5].isOn, 0);
}

TEST(VirtualOrganEdits, VoiceChangesAskForANewDownloadOrAreRefused)
{
    const Bytes askForDownload{0xF0, 0x31, 0x2F, 0x01, 0x7C, 0xF7};
    Link link(maximalOrgan());
    // Stop 130 (travels as 02 01): remove voice 5.
    const std::string sixth(textOf(link.organ.organ().stops[130].voices[6].name));
    EXPECT_EQ(link.exchange({0xF0, 0x31, 0x2F, 0x51, 0x02, 0x01, 0x03, 0x05, 0xF7}),
              std::vector<Bytes>{askForDownload});
    EXPECT_EQ(link.organ.organ().stops[130].voiceCount, 126);
    EXPECT_EQ(textOf(link.organ.organ().stops[130].voices[5].name), sixth);
    // A full stop takes no copied voice.
    EXPECT_EQ(link.exchange({0xF0, 0x31, 0x2F, 0x52, 0x00, 0x00, 0x01, 0x00, 0x03, 0xF7}),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x1A, 0xF7}}));

    Link demo(demoLikeOrgan());
    // The demo organ's stop 3 has only two voices, so this voice index is refused with a reply
    // code instead of a download request.
    EXPECT_EQ(demo.exchange({0xF0, 0x31, 0x2F, 0x51, 0x03, 0x00, 0x03, 0x01, 0xF7}),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x1B, 0xF7}})); // only two voices
    EXPECT_EQ(demo.exchange({0xF0, 0x31, 0x2F, 0x51, 0x03, 0x00, 0x01, 0x01, 0xF7}),
              std::vector<Bytes>{askForDownload});
    // Selecting voice 1 deselects voice 0, so only one voice of the stop is selected.
    EXPECT_EQ(demo.organ.organ().stops[3].voices[1].selected, 1);
    EXPECT_EQ(demo.organ.organ().stops[3].voices[0].selected, 0);
    EXPECT_EQ(demo.exchange({0xF0, 0x31, 0x2F, 0x47, 0x01, 0xF7}), std::vector<Bytes>{askForDownload});
    EXPECT_EQ(textOf(demo.organ.organ().currentPipeSetName), "Romantic PS");
}

// ---- Faults ----------------------------------------------------------------------------------------

TEST(VirtualOrganFaults, WrongStopCountsForTheNextDownloadsOnly)
{
    Link link(demoLikeOrgan());
    // The fault lasts for the next two dumps only. Their section totals are wrong, but all 71
    // records are still sent, and the third dump is correct.
    link.organ.giveWrongStopCounts(2);
    for (int download = 0; download < 3; ++download)
    {
        const DecodedDump dump = decode(link.exchange(requestConfiguration));
        EXPECT_EQ(dump.stops.size(), 71u);
        EXPECT_EQ(dump.sectionTotal() != 71, download < 2) << download;
    }
    EXPECT_EQ(link.organ.dumpsSent(), 3);
}

TEST(VirtualOrganFaults, RefusalsReplaceTheDump)
{
    Link link(demoLikeOrgan());
    // A refusal replaces the whole dump with one reply. One refusal code also carries extra bytes.
    // Requests are still counted, but only the dump that was actually sent adds to dumpsSent.
    link.organ.refuseDownloads(0x3D);
    EXPECT_EQ(link.exchange(requestConfiguration),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3D, 0xF7}}));
    link.organ.refuseDownloads(0x3C);
    EXPECT_EQ(link.exchange(requestConfiguration),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3C, 1, 6, 2, 0, 1, 2, 0, 0xF7}}));
    link.organ.refuseDownloads(std::nullopt);
    EXPECT_TRUE(decode(link.exchange(requestConfiguration)).endOfDumpLast);
    EXPECT_EQ(link.organ.configurationRequests(), 3);
    EXPECT_EQ(link.organ.dumpsSent(), 1);
}

TEST(VirtualOrganFaults, SilenceNoHeartbeatAndDamagedMessages)
{
    Link link(demoLikeOrgan());
    // With the heartbeat off, no 0xF8 goes out, but the organ still answers requests.
    link.organ.setHeartbeat(false);
    link.organ.heartbeat();
    EXPECT_TRUE(link.sent.empty());
    EXPECT_FALSE(link.exchange(identityRequest).empty());

    link.organ.setSilent(true);
    link.organ.setHeartbeat(true);
    link.organ.heartbeat();
    link.organ.drawStop(0, true);
    EXPECT_TRUE(link.exchange(identityRequest).empty());
    EXPECT_TRUE(link.exchange(requestConfiguration).empty());
    // The identity request from before the silence and the two sent during it make three received
    // messages. While silent the organ sends nothing, yet it still records what it hears.
    EXPECT_EQ(link.organ.received().size(), 3u); // it still hears
    link.organ.setSilent(false);

    // With these arguments the first message is left intact and only the second is shortened.
    // Every message after it matches an intact dump.
    link.organ.damageMessages(Damage::truncate, 1, 1);
    const auto truncated = link.exchange(requestConfiguration);
    EXPECT_TRUE(isConfig(truncated[0], 0x01));
    const auto intact = link.exchange(requestConfiguration);
    EXPECT_LT(truncated[1].size(), intact[1].size());
    EXPECT_TRUE(wire::isSysExFrame(truncated[1]));
    EXPECT_EQ(std::vector<Bytes>(truncated.begin() + 2, truncated.end()),
              std::vector<Bytes>(intact.begin() + 2, intact.end()));

    // The first three messages keep their frame and length but differ in content. The fourth
    // matches the intact dump.
    link.organ.damageMessages(Damage::garble, 3);
    const auto garbled = link.exchange(requestConfiguration);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(wire::isSysExFrame(garbled[i]));
        EXPECT_EQ(garbled[i].size(), intact[i].size());
        EXPECT_NE(garbled[i], intact[i]);
    }
    EXPECT_EQ(garbled[3], intact[3]);
}

TEST(VirtualOrganConsole, ConsoleActionsSendTheOrgansMessages)
{
    Link link(unusualOrgan());
    // Drawing a stop at the console sends its switch message and also updates the organ's own
    // table. Stop 11 and note channel 2 do not exist on this organ, so those calls are refused.
    EXPECT_TRUE(link.organ.drawStop(7, true)); // Cromorne, MANUAL (section 1), code 02 01
    EXPECT_TRUE(link.organ.showStop(7, true));
    EXPECT_TRUE(link.organ.playNote(1, 60, 90));
    EXPECT_TRUE(link.organ.releaseNote(1, 60));
    EXPECT_TRUE(link.organ.setSectionVolume(0, 100));
    link.organ.askForDownload();
    const Bytes data{1, 2};
    link.organ.sendReplyCode(0x14, data);
    EXPECT_FALSE(link.organ.drawStop(11, true));
    EXPECT_FALSE(link.organ.playNote(2, 60, 90));
    EXPECT_EQ(link.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x41, 0x02, 0x01, 0xF7},
                                             {0xF0, 0x31, 0x21, 0x2D, 0x02, 0x01, 0x01, 0xF7},
                                             {0x91, 60, 90},
                                             {0x81, 60, 0},
                                             {0xB0, 0x07, 100},
                                             {0xF0, 0x31, 0x2F, 0x01, 0x7C, 0xF7},
                                             {0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x14, 1, 2, 0xF7}}));
    EXPECT_EQ(link.organ.organ().stops[7].isOn, 1);
}

TEST(VirtualOrganConsole, SettingsChangedAtTheConsoleAreKeptAndReported)
{
    Link link(maximalOrgan());
    const Bytes temperament{0xF0, 0x31, 0x2F, 0x31, 17, 0xF7};
    const Bytes swellSteps{0xF0, 0x31, 0x22, 0x69, 0x01, 66, 0xF7};
    // A setting changed at the console is applied and sent as the same message. A message that
    // names no known setting is rejected and not sent.
    EXPECT_TRUE(link.organ.changeSetting(temperament));
    EXPECT_TRUE(link.organ.changeSetting(swellSteps));
    EXPECT_FALSE(link.organ.changeSetting(Bytes{0xF0, 0x31, 0x2F, 0x7E, 1, 0xF7})); // no such setting
    EXPECT_EQ(link.sent, (std::vector<Bytes>{temperament, swellSteps}));
    EXPECT_EQ(link.organ.organ().settings.temperament, 17);
    EXPECT_EQ(link.organ.organ().settings.sectionSettings[2][sectionSettingByte::swellSteps], 66);

    // The dry/wet mode is common to every preset: a change reports them all.
    link.sent.clear();
    EXPECT_TRUE(link.organ.changeSetting(Bytes{0xF0, 0x31, 0x2F, 0x68, 2, 3, 1, 50, 60, 70, 0xF7}));
    const auto& organ = link.organ.organ();
    const int presets = organ.info.feature(Feature::reverbPresetCount);
    ASSERT_EQ(link.sent.size(), static_cast<std::size_t>(presets));
    // Each preset is reported with the shared dry/wet mode. Only preset 2 is selected, and the
    // other three values apply to preset 2 alone.
    for (int k = 0; k < presets; ++k)
    {
        const auto& preset = organ.reverbPresets[static_cast<std::size_t>(k)];
        EXPECT_EQ(preset.dryWetMode, 3) << k;
        EXPECT_EQ(preset.selected, k == 2 ? 1 : 0) << k;
        EXPECT_EQ((Bytes(link.sent[static_cast<std::size_t>(k)].begin(),
                         link.sent[static_cast<std::size_t>(k)].begin() + 7)),
                  (Bytes{0xF0, 0x31, 0x2F, 0x68, static_cast<std::uint8_t>(k), 3, preset.selected}));
    }
    EXPECT_EQ(std::tie(organ.reverbPresets[2].amount, organ.reverbPresets[2].diffusion,
                       organ.reverbPresets[2].earlyReflections),
              std::make_tuple(std::uint8_t{50}, std::uint8_t{60}, std::uint8_t{70}));
}

TEST(VirtualOrganConsole, TypedCommandsPlayTheConsoleAndSwitchFaults)
{
    struct Case
    {
        const char* line;
        std::vector<Bytes> sent;
    };
    // Numbers may be written in decimal or with a 0x prefix. An unknown stop or a word where a
    // number is expected sends nothing, but every command still gets a non-empty answer.
    const std::vector<Case> cases{
        {"draw 17", {{0xF0, 0x31, 0x41, 0x02, 0x11, 0xF7}}},
        {"play 2 0x3C 90", {{0x92, 60, 90}}},
        {"reply 0x3d", {{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3D, 0xF7}}},
        {"show 17 stops", {{0xF0, 0x31, 0x21, 0x2D, 0x02, 0x11, 0x00, 0xF7}}},
        {"draw 71", {}},    // no such stop
        {"draw seven", {}}, // not a number
        {"firmware 1.x", {}},
    };
    for (const auto& c : cases)
    {
        Link link(demoLikeOrgan());
        const CommandResult result = runConsoleCommand(link.organ, c.line);
        EXPECT_EQ(link.sent, c.sent) << c.line;
        EXPECT_FALSE(result.answer.empty()) << c.line;
        EXPECT_FALSE(result.quit);
    }

    Link link(demoLikeOrgan());
    // Typed commands change the same state as the direct calls: the firmware bytes in the identity
    // reply, the heartbeat, and the refusal that replaces the dump.
    runConsoleCommand(link.organ, "firmware 1.5.9");
    runConsoleCommand(link.organ, "heartbeat off");
    link.organ.heartbeat();
    EXPECT_TRUE(link.sent.empty());
    const auto reply = link.exchange(identityRequest);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(Bytes(reply[0].begin() + 10, reply[0].begin() + 14), (Bytes{1, 5, 9, 0}));
    runConsoleCommand(link.organ, "refuse 0x3E");
    EXPECT_EQ(link.exchange(requestConfiguration),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3E, 0xF7}}));
    EXPECT_TRUE(runConsoleCommand(link.organ, "quit").quit);
}

// ---- File upload ------------------------------------------------------------------------------------

Bytes dataPacket(std::uint8_t packet, const Bytes& raw)
{
    Bytes m{0xF0, 0x7E, 0x00, 0x07, 0x02, packet};
    // The length field counts data bytes plus one top-bit byte per group of seven, minus one. For
    // example, 9 bytes give 9 + 2 − 1 = 10, and 448 bytes give 448 + 64 − 1 = 511.
    const std::size_t length = raw.size() + (raw.size() + 6) / 7 - 1;
    // The length goes out as two 7-bit bytes, low part first.
    m.push_back(static_cast<std::uint8_t>(length & 0x7F));
    m.push_back(static_cast<std::uint8_t>(length >> 7));
    appendGroupsByHand(m, raw);
    appendChecksumAndEnd(m);
    return m;
}

TEST(VirtualOrganUpload, UploadFaultsAreSwitchedFromTheConsole)
{
    Link link(demoLikeOrgan());
    const auto& faults = link.organ.uploadFaults();
    runConsoleCommand(link.organ, "upload nak 25");
    runConsoleCommand(link.organ, "upload wait 3 4");
    runConsoleCommand(link.organ, "upload cancel 5 0x0B");
    runConsoleCommand(link.organ, "upload silent 6");
    runConsoleCommand(link.organ, "upload wrongack 7");
    runConsoleCommand(link.organ, "upload refuse 0x1F");
    // The NAK figure is given as a percentage, so 25 is stored as 0.25.
    EXPECT_DOUBLE_EQ(faults.nakProbability, 0.25);
    EXPECT_EQ(std::tie(faults.waitBurstEvery, faults.waitBurstLength, faults.cancelAfterPackets,
                       faults.silentAfterPackets, faults.wrongAckAtPacket),
              std::make_tuple(3, 4, 5, 6, 7));
    EXPECT_EQ(faults.cancelCode, 0x0B);
    EXPECT_EQ(faults.refusal, std::optional<std::uint8_t>(0x1F));
    EXPECT_EQ(link.exchange({0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7}),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x1F, 0xF7}}))
        << "a refused upload request";
    // An unknown upload fault gets an answer that does not start with "ok".
    EXPECT_FALSE(runConsoleCommand(link.organ, "upload sometimes").answer.rfind("ok", 0) == 0);

    // "upload ok" clears the faults that were switched on before, including the refusal.
    runConsoleCommand(link.organ, "upload ok");
    EXPECT_EQ(faults.cancelAfterPackets, 0);
    EXPECT_FALSE(faults.refusal);
}

TEST(VirtualOrganUpload, TakesAFileDumpWithHandshakes)
{
    Link link(demoLikeOrgan());
    EXPECT_EQ(link.exchange({0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7}),
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x01, 0x7D, 0xF7}}));
    // The header carries the type tag, the size 9 spread over four bytes, and the file name.
    const Bytes header{0xF0, 0x7E, 0x00, 0x07, 0x01, 0x01, 'M', 'I', 'D', ' ',
                       9,    0,    0,    0,    '0',  '0',  '1', '_', 'a', 0xF7};
    EXPECT_EQ(link.exchange(header), (std::vector<Bytes>{{0xF0, 0x7E, 0x00, 0x7F, 0x00, 0xF7}}));

    // Several raw bytes have the top bit set, so the top-bit bytes of the packing are exercised.
    const Bytes raw{0x80, 1, 2, 3, 0xFF, 5, 6, 7, 0xE9};
    Bytes broken = dataPacket(0, raw);
    // Byte 9 lies inside the first group, after six header bytes, two length bytes and the group's
    // top-bit byte. Flipping one of its bits makes the organ answer with a NAK for packet 0.
    broken[9] ^= 1;
    EXPECT_EQ(link.exchange(broken).front(), (Bytes{0xF0, 0x7E, 0x00, 0x7E, 0x00, 0xF7}));
    const auto replies = link.exchange(dataPacket(0, raw));
    // A good packet is acknowledged and is followed by a second message from the organ.
    EXPECT_EQ(replies, (std::vector<Bytes>{{0xF0, 0x7E, 0x00, 0x7F, 0x00, 0xF7},
                                           {0xF0, 0x31, 0x2F, 0x01, 0x7E, 0x00, 100, 0xF7}}));
    // The end-of-file message is what makes the organ store the file as complete.
    link.exchange({0xF0, 0x7E, 0x00, 0x7B, 0x00, 0xF7});

    ASSERT_EQ(link.organ.receivedFiles().size(), 1u);
    const auto& file = link.organ.receivedFiles()[0];
    EXPECT_EQ(file.name, "001_a");
    EXPECT_EQ(file.declaredSize, 9u);
    EXPECT_EQ(file.data, raw);
    EXPECT_TRUE(file.complete);
}
} // namespace
} // namespace orvane::sim
