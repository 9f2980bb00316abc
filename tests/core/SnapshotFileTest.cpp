/*
 * Tests that a configuration file is accepted only when it is one whole configuration of this
 * organ. For every virtual organ, the dump from the encoder must match the organ's own dump byte
 * for byte. A model downloaded from that dump, saved with encodeSnapshot and read back with
 * readSnapshot, must equal the download and must encode to the same bytes again. Broken files are
 * built by editing the demo organ's dump message by message. Each one must give a null model and
 * an error that holds the expected phrase.
 */
#include "protocol/SnapshotFile.h"
#include "../support/ModelComparison.h"
#include "RecordingLinkActions.h"
#include "protocol/ConfigurationEncoder.h"
#include "protocol/Handshake.h"
#include "protocol/IncomingDispatcher.h"
#include "sim/ConfigurationDump.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

// Collects, in order, each message that the simulated organ's dump hands to the callback.
std::vector<Bytes> organDump(const OrganModel& organ, sim::DumpOptions options = {})
{
    std::vector<Bytes> messages;
    sim::writeConfigurationDump(organ, options,
                                [&messages](const Bytes& message) { messages.push_back(message); });
    return messages;
}

// The editor's model after downloading the organ's own dump.
std::unique_ptr<OrganModel> downloaded(const OrganModel& organ)
{
    auto model = std::make_unique<OrganModel>();
    LinkState link;
    RecordingLinkActions actions;
    IncomingDispatcher dispatcher(*model, link, actions);
    // The model is prepared for a download before the dispatcher gets any of the dump's messages,
    // which then arrive in dump order.
    beginDownload(*model);
    for (const Bytes& message : organDump(organ))
        dispatcher.handleOrganMessage(message);
    return model;
}

// A file is the messages laid end to end, with no bytes between them.
Bytes joined(const std::vector<Bytes>& messages)
{
    Bytes file;
    for (const Bytes& message : messages)
        file.insert(file.end(), message.begin(), message.end());
    return file;
}

// Compares the whole object representation byte by byte, which is stricter than comparing the
// fields one at a time.
bool sameBytes(const OrganModel& a, const OrganModel& b)
{
    return std::memcmp(&a, &b, sizeof(OrganModel)) == 0;
}

class EveryVirtualOrgan : public ::testing::TestWithParam<std::string_view>
{
protected:
    // The parameter always comes from sim::organNames(), so organNamed is dereferenced without a
    // check.
    sim::OrganDescription description = *sim::organNamed(GetParam());
    const OrganModel& organ() const { return *description.organ; }
};

TEST_P(EveryVirtualOrgan, EncoderGivesTheOrgansOwnDump)
{
    const auto ours = configurationMessages(organ());
    const auto theirs = organDump(organ());
    // The counts are checked first so the loop below can index both lists, and the loop reports
    // the index of the first message that differs.
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i], theirs[i]) << "message " << i;
}

TEST_P(EveryVirtualOrgan, DownloadSaveOpenGivesTheSameModel)
{
    const auto before = downloaded(organ());
    // The round trip is download, save, open. The reopened model must match the organ, match the
    // download byte for byte, and encode to the same file again.
    const Bytes file = encodeSnapshot(*before);
    const SnapshotReadResult read = readSnapshot(file);
    ASSERT_EQ(read.error, "");
    ASSERT_NE(read.model, nullptr);
    testing::expectModelMatchesOrgan(*read.model, organ());
    EXPECT_TRUE(sameBytes(*read.model, *before));
    EXPECT_EQ(encodeSnapshot(*read.model), file);
}

// Each instance is named after its organ, so a failure shows which organ broke.
INSTANTIATE_TEST_SUITE_P(Snapshots, EveryVirtualOrgan, ::testing::ValuesIn(sim::organNames()),
                         [](const auto& info) { return std::string(info.param); });

// ---- Files that are not a snapshot ------------------------------------------------------------------

std::vector<Bytes> demoDump()
{
    return organDump(*sim::demoLikeOrgan().organ);
}

bool isConfig(const Bytes& message, std::uint8_t sub)
{
    // A message must be longer than five bytes, hold the two fixed bytes at offsets 2 and 3, and
    // hold the requested record kind at offset 4.
    return message.size() > 5 && message[2] == 0x2F && message[3] == 0x01 && message[4] == sub;
}

std::vector<Bytes> withFirstSectionCount(int change)
{
    auto messages = demoDump();
    for (Bytes& message : messages)
        if (isConfig(message, 0x04))
        {
            // Only the first matching record is changed. With change -1 the demo's 71 stops meet
            // an announced 70, which is the number the refusal below expects.
            message[6] = static_cast<std::uint8_t>(message[6] + change);
            break;
        }
    return messages;
}

// One broken file: the name used in the trace, a function that builds the bytes, and a phrase the
// error must contain.
struct BadFile
{
    const char* name;
    std::function<Bytes()> bytes;
    const char* reason; // a part of the message the user reads
};

const BadFile badFiles[] = {
    {"empty", [] { return Bytes(); }, "empty"},
    {"garbage", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }, "not a SysEx file"},
    {"truncated mid-message",
     []
     {
         Bytes file = joined(demoDump());
         file.resize(file.size() / 2);
         // Trailing F7 bytes are dropped so the cut never lands just after a complete message.
         // That guarantees the file ends inside one.
         while (file.back() == 0xF7)
             file.pop_back();
         return file;
     },
     "ends in the middle of a message"},
    {"another device's SysEx", [] { return Bytes{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}; },
     "another device"},
    {"another device's message among the organ's",
     []
     {
         auto messages = demoDump();
         // A message with a different device byte is placed before the fourth message of an
         // otherwise good dump.
         messages.insert(messages.begin() + 3, Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0xF7});
         return joined(messages);
     },
     "another device"},
    {"bytes between messages",
     []
     {
         auto messages = demoDump();
         // The stray byte comes after the third message's closing F7, so it sits between two
         // messages.
         messages[2].push_back(0x90);
         return joined(messages);
     },
     "outside SysEx messages"},
    {"a message cut short by another", [] { return Bytes{0xF0, 0x31, 0x2F, 0x01, 0xF0, 0x31, 0xF7}; },
     "cut short"},
    {"more stops than the sections announce", [] { return joined(withFirstSectionCount(-1)); },
     "holds 71 stops, but its sections announce 70"},
    {"fewer stops than the sections announce",
     [] { return joined(organDump(*sim::demoLikeOrgan().organ, {true})); },
     "holds 71 stops, but its sections announce 72"},
    {"no end of dump",
     []
     {
         auto messages = demoDump();
         messages.pop_back();
         return joined(messages);
     },
     "end is missing"},
    {"messages after the end",
     []
     {
         auto messages = demoDump();
         // The first message is repeated after the last one, so the dump's closing message is no
         // longer the final one.
         messages.push_back(messages.front());
         return joined(messages);
     },
     "end is missing"},
    {"organ information missing",
     []
     {
         auto messages = demoDump();
         // Without its first message, the dump starts with a configuration record instead.
         messages.erase(messages.begin());
         return joined(messages);
     },
     "does not start with the organ information"},
    {"two configurations",
     []
     {
         auto messages = demoDump();
         const auto again = demoDump();
         messages.insert(messages.end(), again.begin(), again.end());
         return joined(messages);
     },
     "more than one configuration"},
    {"a stop switch",
     []
     {
         auto messages = demoDump();
         // A message of a kind other than configuration is inserted right after the organ
         // information.
         messages.insert(messages.begin() + 1, Bytes{0xF0, 0x31, 0x41, 0x01, 0x02, 0xF7});
         return joined(messages);
     },
     "not part of a configuration"},
    {"a label before any stop",
     []
     {
         auto messages = demoDump();
         auto firstStop =
             std::find_if(messages.begin(), messages.end(), [](const Bytes& m) { return isConfig(m, 0x05); });
         // The first stop record swaps places with the message after it, so that message now comes
         // before any stop.
         std::iter_swap(firstStop, firstStop + 1);
         return joined(messages);
     },
     "out of order"},
    {"a stop record cut short",
     []
     {
         auto messages = demoDump();
         auto& record = *std::find_if(messages.begin(), messages.end(),
                                      [](const Bytes& m) { return isConfig(m, 0x05); });
         // Nineteen bytes before the final one are removed, so the closing F7 stays and the
         // message is still a whole SysEx message, only too short.
         record.erase(record.end() - 20, record.end() - 1);
         return joined(messages);
     },
     "damaged stop record"},
    {"a voice beyond the count its stop's label announces",
     []
     {
         auto messages = demoDump();
         auto& label = *std::find_if(messages.begin(), messages.end(),
                                     [](const Bytes& m) { return isConfig(m, 0x06); });
         --label[8]; // the voice count; the stop's last voice entry still follows
         return joined(messages);
     },
     "more voices than its label announces"},
    {"a pipe set beyond the number the organ information announces",
     []
     {
         auto messages = demoDump();
         const auto pipeSet =
             std::find_if(messages.begin(), messages.end(), [](const Bytes& m) { return isConfig(m, 0x09); });
         Bytes beyond = *pipeSet;
         beyond[5] = 5; // the demo organ announces two
         // The copy goes in before the first pipe-set record, so one record more than announced
         // reaches the reader.
         messages.insert(pipeSet, beyond);
         return joined(messages);
     },
     "more pipe sets than its organ information announces"},
    {"no stops",
     []
     {
         auto organ = sim::demoLikeOrgan();
         // With zero sections announced, the dump carries no stop records.
         organ.organ->info.sectionCount = 0;
         return joined(organDump(*organ.organ));
     },
     "no stops"},
};

TEST(SnapshotFile, RefusesWhatIsNotOneWholeConfigurationOfThisOrgan)
{
    for (const BadFile& bad : badFiles)
    {
        SCOPED_TRACE(bad.name);
        const Bytes file = bad.bytes();
        // For every case the model must be null, and the reason is searched as a substring so the
        // rest of the message may change.
        const SnapshotReadResult read = readSnapshot(file);
        EXPECT_EQ(read.model, nullptr);
        EXPECT_NE(read.error.find(bad.reason), std::string::npos) << read.error;
    }
}

TEST(SnapshotFile, SplitsAFileIntoItsMessages)
{
    // Three messages are expected. The last one is just F0 F7, which still counts as a message
    // even though it has no body.
    const Bytes file{0xF0, 0x31, 0x2F, 0x31, 0x10, 0xF7, 0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7, 0xF0, 0xF7};
    const SysExSplit split = splitSysExMessages(file);
    EXPECT_EQ(split.error, "");
    ASSERT_EQ(split.messages.size(), 3u);
    EXPECT_EQ(Bytes(split.messages[1].begin(), split.messages[1].end()),
              (Bytes{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}));
    EXPECT_EQ(split.messages[2].size(), 2u);
}
} // namespace
} // namespace orvane
