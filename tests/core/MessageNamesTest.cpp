/*
 * Checks that describeMessage gives each wire message the expected display name and traffic kind
 * for its direction. Each test builds byte sequences, either with the editor's message builders,
 * from raw bytes the organ would send, or from a simulated organ's configuration dump. Each
 * sequence is passed to describeMessage together with the direction it travels. The shared
 * expectNames helper checks both name and kind for each case, so one table can cover many
 * messages. Names matter beyond display: the dump test counts messages by name, so renaming a
 * message changes those counts.
 */
#include "protocol/MessageNames.h"

#include "protocol/MessageCatalogue.h"
#include "protocol/VoiceParameters.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;
// Short aliases keep the case tables readable; the same bytes can be named differently depending
// on which of these two directions they travel.
constexpr auto in = TrafficDirection::in;
constexpr auto out = TrafficDirection::out;

// One row of a naming table: the bytes, the direction they travel, and the name and kind
// describeMessage must return for them.
struct Case
{
    TrafficDirection direction;
    Bytes message;
    std::string name;
    TrafficKind kind;
};

// Checks every case instead of stopping at the first failure, so one run reports all names that
// drifted.
void expectNames(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        const MessageDescription description = describeMessage(c.message, c.direction);
        // The expected name is streamed into the failure text because EXPECT_EQ alone would not
        // show which table row failed.
        EXPECT_EQ(description.name, c.name) << "for " << c.name;
        EXPECT_EQ(description.kind, c.kind) << "for " << c.name;
    }
}

// A SWELL stop (division 2) with code 05 11 and organ-wide number 130.
StopRecord swellStop()
{
    // Stop builders take their section device and codes from the record, so these four fields are
    // enough to make the stop messages below well formed.
    StopRecord stop;
    stop.sectionDevice = 2;
    stop.code1 = 0x05;
    stop.code2 = 0x11;
    stop.number = 130;
    return stop;
}

// The same builder can yield different names and kinds depending on its arguments. organSetting is
// named OrganParam, OrganParam2 or OrganParam3 as it gets one, two or three values after the
// parameter. Its sub-index picks the suffix, so output volume index 5 is outputRecords while the
// master index is masterVolume. pipeSet counts as configuration while other organ parameters count
// as setting. sectionStopParam with pairedNoiseSwitch counts as a stop message rather than a
// setting.
TEST(MessageNames, NamesEveryKindOfMessageTheEditorBuilds)
{
    const StopRecord stop = swellStop();
    // Default-built records are enough here because only the message form is described, not the
    // values it carries.
    const ReverbPreset reverb{};
    const CouplerRecord coupler{};
    const OrganSettings settings{};
    using K = TrafficKind;
    namespace m = messages;
    namespace ow = wire::organWide;
    namespace dv = wire::division;
    expectNames({
        {out, m::activeSensing(), "ActiveSensing", K::heartbeat},
        {out, m::keepAlive(), "KeepAlive", K::heartbeat},
        {out, m::identityRequest(), "IdentityRequest", K::reply},
        {out, m::editorIdentity(), "EditorIdentity", K::reply},
        {out, m::handshake(m::HandshakeCode::ack, 3), "Handshake ACK", K::transfer},
        {out, m::handshake(m::HandshakeCode::cancel, 0), "Handshake Cancel", K::transfer},
        {out, m::endOfFile(), "EndOfFile", K::transfer},
        {out, m::fileDumpHeader({'M', 'I', 'D', ' '}, 10, "001_song.mid"), "FileDumpHeader", K::transfer},
        {out, m::fileDumpData(1, Bytes{1, 2, 3}), "FileDumpData", K::transfer},
        {out, m::noteOn(15, 60, 100), "NoteOn", K::note},
        {out, m::noteOff(0, 60, 0), "NoteOff", K::note},
        {out, m::allNotesOff(3), "AllNotesOff", K::note},
        {out, m::sectionVolume(3, 90), "SectionVolume", K::setting},
        {out, m::requestConfiguration(), "RequestConfiguration", K::configuration},
        {out, m::transferRequest(), "TransferRequest", K::transfer},
        {out, m::voiceAttributesSaved(), "Request50", K::configuration},
        {out, m::stopVoiceEntry(stop, 0), "StopVoiceEntry", K::stop},
        {out, m::setOutputEqMode(1), "SetOutputEqMode", K::setting},
        {out, m::setEqCell(settings, 0, 0, true), "SetEqCell", K::setting},
        {out, m::organSetting(ow::windPressure, 3), "OrganParam windPressure", K::setting},
        {out, m::organSetting(ow::speakerControlMode, 1), "OrganParam speakerControlMode", K::setting},
        {out, m::organSetting(ow::pipeSet, 2), "OrganParam pipeSet", K::configuration},
        {out, m::organSetting(ow::outputVolume, 5, 90), "OrganParam2 outputRecords", K::setting},
        {out, m::organSetting(ow::outputVolume, wire::outputVolumeIndex::master, 90),
         "OrganParam2 masterVolume", K::setting},
        {out, m::organSetting(ow::outputSetting, wire::outputSettingSub::airConfig, 1),
         "OrganParam2 airConfig", K::setting},
        {out, m::organSetting(ow::outputSetting, wire::outputSettingSub::subExtra, 1, 2),
         "OrganParam3 subRecords", K::setting},
        {out, m::setOutputReverbSend(1, 0, 64), "SetOutputReverbSend", K::setting},
        {out, m::organSetting(ow::consoleSetting, wire::consoleSettingSub::trackerTouch, 1),
         "OrganParam2 trackerTouch", K::setting},
        {out, m::setConsoleSetup({}), "SetConsoleSetup", K::setting},
        {out, m::setTemperament(1, {}), "SetTemperament", K::setting},
        {out, m::setFineTune(0), "SetFineTune", K::setting},
        {out, m::setReverb(0, reverb), "SetReverb", K::setting},
        {out, m::setCoupler(coupler), "SetCoupler", K::setting},
        {out, m::swapStops(1, 2), "StopPairCommand", K::stop},
        {out, m::stopVoiceOperation(130, wire::voiceOperation::endAudition, 5), "StopVoiceParam", K::stop},
        {out, m::copyVoice(1, 2, 3), "StopPairParam", K::stop},
        {out, m::stopSwitch(stop, true), "StopSwitch on", K::stop},
        {out, m::stopSwitch(stop, false), "StopSwitch off", K::stop},
        {out, m::setKeyRange(stop), "SetKeyRange", K::setting},
        {out, m::setSwellBoxKeyRange(stop), "SetStopParams21", K::setting},
        {out, m::setVpiKeyRange(stop), "SetStopParams23", K::setting},
        {out, m::sectionStopParam(wire::sectionStopParamNumber::volume, stop, 0, 80), "SectionStopParam",
         K::setting},
        {out, m::sectionStopParam(wire::sectionStopParamNumber::pairedNoiseSwitch, stop, 1),
         "SectionStopParam noise stop switch", K::stop},
        {out, m::setExternalWindchest(stop, 0, 1, 2, 3), "SetStopParams38", K::setting},
        {out, m::stopParam(dv::pan2, stop, 64), "StopParam pan2", K::setting},
        {out, m::stopParamSub(dv::stopSetting, wire::stopSettingSub::airPressure, stop, 2), "StopParamSub",
         K::setting},
        {out, m::setKeyBlockA(stop, stop), "SetKeyBlockA", K::setting},
        {out, m::setKeyBlockAPart(stop, stop, 10, 4), "SetKeyBlockAPart", K::setting},
        {out, m::setKeyBlockB(stop, stop), "SetKeyBlockB", K::setting},
        {out, m::setKeyBlockBPart(stop, stop, 0, 72 - 1), "SetKeyBlockBPart", K::setting},
        {out, m::setSectionParam(2, wire::sectionSettingSub::velocity, 1, 64), "SetSectionParam", K::setting},
        {out, m::setTremulant(2, 1, 3, 64), "SetTremulant", K::setting},
    });
}

// Walks every VoiceControl value below voiceControlCount, so a newly added control whose messages
// describeMessage cannot name fails here without a new table row.
TEST(MessageNames, NamesEveryMessageOfTheVoicingControls)
{
    const StopRecord stop = swellStop();
    for (int control = 0; control < voiceControlCount; ++control)
        for (const Bytes& message : voiceControlMessages(stop, static_cast<VoiceControl>(control), 64))
        {
            const MessageDescription description = describeMessage(message, out);
            EXPECT_EQ(description.kind, TrafficKind::setting)
                << description.name << " of control " << control;
            // rfind with start position 0 only matches at the beginning, so this asserts the name
            // does not start with "unknown".
            EXPECT_EQ(description.name.rfind("unknown", 0), std::string::npos) << "control " << control;
        }
}

// Raw bytes as received from the organ, one row per incoming message form the describer must
// recognise. Two rows with the same name show that two different byte forms can both end a note.
TEST(MessageNames, NamesWhatTheOrganSends)
{
    using K = TrafficKind;
    expectNames({
        {in, {0xF8}, "Heartbeat", K::heartbeat},
        {in,
         {0xF0, 0x7E, 0x05, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x00, 0x00, 0x01, 0x07, 0x02, 0x00, 0xF7},
         "IdentityReply",
         K::reply},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x14, 0xF7}, "ReplyCode", K::reply},
        {in, {0xF0, 0x7E, 0x00, 0x7D, 0x0A, 0xF7}, "Handshake Cancel", K::transfer},
        {in, {0xF0, 0x7E, 0x00, 0x7F, 0x01, 0xF7}, "Handshake ACK", K::transfer},
        {in, {0xF0, 0x7E, 0x00, 0x07, 0x01, 0x01, 0xF7}, "FileDumpHeader", K::transfer},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x7E, 0x00, 0x32, 0xF7}, "TransferProgress", K::transfer},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x7D, 0xF7}, "TransferReady", K::transfer},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x7C, 0xF7}, "DownloadRequest", K::configuration},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x7F, 0xF7}, "EndOfDump", K::configuration},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x07, 0x00, 0x00, 0x01, 0xF7}, "VoiceEntry", K::configuration},
        {in, {0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7}, "StopSwitch on", K::stop},
        {in, {0xF0, 0x31, 0x02, 0x05, 0x11, 0xF7}, "StopSwitch off", K::stop},
        {in, {0xF0, 0x31, 0x21, 0x2D, 0x05, 0x11, 0x01, 0xF7}, "ShowStop", K::stop},
        {in, {0xF0, 0x31, 0x22, 0x5E, 0x01, 0x00, 0x01, 0x40, 0xF7}, "SetTremulant", K::setting},
        {in, {0xF0, 0x31, 0x2F, 0x70, 0x13, 0xF7}, "SetCoupler", K::setting},
        {in, {0xF0, 0x31, 0x2F, 0x30, 0x01, 0xF7}, "SetTemperament", K::setting},
        {in, {0x91, 0x3C, 0x40}, "NoteOn", K::note},
        {in, {0x81, 0x3C, 0x00}, "NoteOff", K::note},
        {in, {0x91, 0x3C, 0x00}, "NoteOff", K::note}, // a note on without velocity ends the note
        {in, {0xB2, 0x07, 0x64}, "SectionVolume", K::setting},
    });
}

// The direction argument is part of the lookup. The same identity bytes are a reply when received
// and the editor's own identity when sent. The same voice entry bytes are a dump record when
// received and a stop voice entry when sent.
TEST(MessageNames, TheSameBytesCanMeanDifferentThingsEachWay)
{
    const Bytes identity{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C,
                         0x00, 0x00, 0x01, 0x01, 0x04, 0x00, 0xF7};
    EXPECT_EQ(describeMessage(identity, in).name, "IdentityReply");
    EXPECT_EQ(describeMessage(identity, out).name, "EditorIdentity");
    const Bytes voiceEntry{0xF0, 0x31, 0x2F, 0x01, 0x07, 0x00, 0x00, 0x01, 0xF7};
    EXPECT_EQ(describeMessage(voiceEntry, in).name, "VoiceEntry");
    EXPECT_EQ(describeMessage(voiceEntry, out).name, "StopVoiceEntry");
}

// Unrecognised messages get the kind other and a name of "unknown" followed by one byte in two
// uppercase hex digits. An empty message has no byte to show and is named plain "unknown".
// Direction applies here too: a byte form that is known one way is unknown the other way.
TEST(MessageNames, UnknownMessagesShowTheirCommandByte)
{
    expectNames({
        {in, {0xF0, 0x31, 0x2F, 0x13, 0x00, 0xF7}, "unknown 13", TrafficKind::other},
        {in, {0xF0, 0x31, 0x2F, 0x01, 0x55, 0xF7}, "unknown 01", TrafficKind::other},
        // 0x21 names a stop setting only when sent to a division, not organ-wide.
        {out, {0xF0, 0x31, 0x2F, 0x21, 0x01, 0xF7}, "unknown 21", TrafficKind::other},
        {in, {0xF0, 0x43, 0x10, 0x4C, 0xF7}, "unknown 4C", TrafficKind::other},
        // Heartbeats only come from the organ and keep-alives only go to it.
        {in, {0xFE}, "unknown FE", TrafficKind::other},
        {out, {0xF8}, "unknown F8", TrafficKind::other},
        {in, {0xE0, 0x00, 0x40}, "unknown E0", TrafficKind::other},
        {in, {0xF0, 0xF7}, "unknown F0", TrafficKind::other},
        {in, {}, "unknown", TrafficKind::other},
    });
}

// Feeds the simulated organ's whole configuration dump through describeMessage. Every message in
// the dump must have a kind other than other. The counts are read right after sendConfiguration
// returns, so the test expects the dump to be delivered through the callback during that call.
TEST(MessageNames, TheOrgansWholeDumpIsNamedAndCountedByKind)
{
    // Tally of messages per name, filled by the organ's send callback.
    std::map<std::string, int> counts;
    sim::VirtualOrgan organ(sim::demoLikeOrgan(),
                            [&counts](wire::ByteView message)
                            {
                                const MessageDescription description = describeMessage(message, in);
                                EXPECT_NE(description.kind, TrafficKind::other) << description.name;
                                ++counts[description.name];
                            });
    organ.sendConfiguration();
    EXPECT_EQ(counts["OrganInfo"], 1);
    EXPECT_EQ(counts["EndOfDump"], 1);
    EXPECT_GT(counts["StopRecord"], 0);
    // Each stop record in the dump is expected to come with exactly one label message.
    EXPECT_EQ(counts["StopRecord"], counts["StopLabel"]);
    // There must be more voice entries than stop records, so at least one stop must carry more
    // than one voice.
    EXPECT_GT(counts["VoiceEntry"], counts["StopRecord"]);
}
} // namespace
} // namespace orvane
