/*
 * Checks the exact bytes of each message builder in the catalogue against bytes written out by
 * hand. Most tests collect Case entries of a name, a built message and its expected bytes, and
 * expectCases compares them and names any case that fails. swellStop supplies a stop whose
 * section, codes, number, key-range parameters and key blocks all hold distinct values, so each
 * byte of a division message can be traced to its field. The last test feeds out-of-range values
 * to every builder and checks the frames stay valid and values are clamped.
 */
#include "protocol/MessageCatalogue.h"

#include "protocol/SysExFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane::messages
{
namespace
{
using wire::Bytes;

// A stop of the SWELL division (destination 0x22) with code 05 11 and organ-wide number 130.
StopRecord swellStop()
{
    // The key blocks hold key + 1 and 100 - key, so a byte in a key-block message shows which key
    // and which block it came from.
    StopRecord stop;
    stop.sectionDevice = 2;
    stop.code1 = 0x05;
    stop.code2 = 0x11;
    stop.number = 130;
    stop.params[0] = 36;
    stop.params[1] = 96;
    stop.params[44] = 0x41;
    stop.params[45] = 0x42;
    stop.params[54] = 0x43;
    stop.params[55] = 0x44;
    for (int key = 0; key < keyCount; ++key)
    {
        stop.keyBlockA[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(key + 1);
        stop.keyBlockB[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(100 - key);
    }
    return stop;
}

// Returns times copies of group, one after another; zero times gives an empty result.
Bytes repeated(const Bytes& group, int times)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), group.begin(), group.end());
    return out;
}

// Concatenates the parts in the order given.
Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct Case
{
    std::string name;
    Bytes built;
    Bytes expected;
};

// Uses EXPECT so one mismatch does not stop the others, and labels each failure with its case
// name.
void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(MessageCatalogue, LinkAndChannelMessages)
{
    // The identity request and active sensing bytes are the standard MIDI ones. Handshake codes
    // step down from 0x7F for ack to 0x7C for wait, each followed by its packet number. Channel
    // messages add the channel to the status byte, so note on channel 3 gives 0x93 and note off
    // channel 15 gives 0x8F.
    expectCases({
        {"identityRequest", identityRequest(), {0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}},
        {"editorIdentity",
         editorIdentity(),
         {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x00, 0x00, 0x01, 0x01, 0x04, 0x00, 0xF7}},
        {"activeSensing", activeSensing(), {0xFE}},
        {"keepAlive", keepAlive(), {0xFE, 0x01}},
        {"handshake ack", handshake(HandshakeCode::ack, 5), {0xF0, 0x7E, 0x00, 0x7F, 0x05, 0xF7}},
        {"handshake nak", handshake(HandshakeCode::nak, 0x7F), {0xF0, 0x7E, 0x00, 0x7E, 0x7F, 0xF7}},
        {"handshake cancel", handshake(HandshakeCode::cancel, 0), {0xF0, 0x7E, 0x00, 0x7D, 0x00, 0xF7}},
        {"handshake wait", handshake(HandshakeCode::wait, 1), {0xF0, 0x7E, 0x00, 0x7C, 0x01, 0xF7}},
        {"endOfFile", endOfFile(), {0xF0, 0x7E, 0x00, 0x7B, 0x00, 0xF7}},
        {"noteOn", noteOn(3, 60, 96), {0x93, 0x3C, 0x60}},
        {"noteOff channel 15", noteOff(15, 60, 96), {0x8F, 0x3C, 0x60}},
        {"allNotesOff", allNotesOff(2), {0xB2, 0x7B, 0x00}},
        {"sectionVolume", sectionVolume(1, 100), {0xB1, 0x07, 0x64}},
    });
}

TEST(MessageCatalogue, OrganWideMessages)
{
    // Numbers here travel as value + 1024 split into four 4-bit digits, most significant first, so
    // 0 becomes 0x400, written 00 04 00 00.
    const Bytes zeroQuad{0x00, 0x04, 0x00, 0x00};
    std::array<std::uint8_t, combinationSetupSize> setup{};
    // The values 1, 2, 3 and so on make the order of the setup bytes visible in the message.
    for (std::size_t i = 0; i < setup.size(); ++i)
        setup[i] = static_cast<std::uint8_t>(i + 1);
    Bytes setupBytes;
    for (const std::uint8_t b : setup)
        setupBytes.push_back(b);

    ReverbPreset reverb;
    reverb.dryWetMode = 1;
    reverb.selected = 1;
    reverb.amount = 40;
    reverb.earlyReflections = 20;
    reverb.diffusion = 30;

    CouplerRecord coupler;
    coupler.target = 1;
    coupler.source = 2;
    coupler.pitch = 2;
    coupler.state = 1;

    auto settings = std::make_unique<OrganSettings>();
    settings->eqGain[3][4] = 70;
    settings->eqFreq[3][4] = 50;
    settings->eqQ[3][4] = 10;
    settings->eqType[3][4] = 2;
    settings->eqOn[3][4] = 1;

    // setEqCell sends the on flag, then gain 70 (0x46), frequency 50 (0x32), Q 10 and type 2;
    // bypassing changes only the flag. Stop numbers in swapStops, stopVoiceOperation and copyVoice
    // go low seven bits first, so 130 is 02 01 and 200 is 48 01. setFineTune(1) gives 1025 =
    // 0x401, written 00 04 00 01, and -1024 gives all zeros.
    expectCases({
        {"requestConfiguration", requestConfiguration(), {0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7}},
        {"transferRequest", transferRequest(), {0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7}},
        {"voiceAttributesSaved", voiceAttributesSaved(), {0xF0, 0x31, 0x2F, 0x00, 0x50, 0xF7}},
        {"setOutputEqMode", setOutputEqMode(1), {0xF0, 0x31, 0x2F, 0x02, 0x01, 0x01, 0xF7}},
        {"setEqCell (13 bytes)",
         setEqCell(*settings, 3, 4, true),
         {0xF0, 0x31, 0x2F, 0x02, 0x02, 0x03, 0x04, 0x01, 0x46, 0x32, 0x0A, 0x02, 0xF7}},
        {"setEqCell bypassed",
         setEqCell(*settings, 3, 4, false),
         {0xF0, 0x31, 0x2F, 0x02, 0x02, 0x03, 0x04, 0x00, 0x46, 0x32, 0x0A, 0x02, 0xF7}},
        {"organSetting", organSetting(0x31, 2), {0xF0, 0x31, 0x2F, 0x31, 0x02, 0xF7}},
        {"organSetting two bytes", organSetting(0x39, 0x04, 9), {0xF0, 0x31, 0x2F, 0x39, 0x04, 0x09, 0xF7}},
        {"organSetting three bytes",
         organSetting(0x3B, 5, 1, 70),
         {0xF0, 0x31, 0x2F, 0x3B, 0x05, 0x01, 0x46, 0xF7}},
        {"setOutputReverbSend",
         setOutputReverbSend(0x7F, 1, 100),
         {0xF0, 0x31, 0x2F, 0x39, 0x02, 0x7F, 0x01, 0x64, 0xF7}},
        {"setTemperament all zeros (54 bytes)", setTemperament(1, {}),
         joined({{0xF0, 0x31, 0x2F, 0x30, 0x01}, repeated(zeroQuad, 12), {0xF7}})},
        {"swapStops (10 bytes)",
         swapStops(130, 200),
         {0xF0, 0x31, 0x2F, 0x50, 0x01, 0x02, 0x01, 0x48, 0x01, 0xF7}},
        {"stopVoiceOperation (9 bytes)",
         stopVoiceOperation(130, 2, 5),
         {0xF0, 0x31, 0x2F, 0x51, 0x02, 0x01, 0x02, 0x05, 0xF7}},
        {"copyVoice (10 bytes)",
         copyVoice(127, 200, 3),
         {0xF0, 0x31, 0x2F, 0x52, 0x7F, 0x00, 0x48, 0x01, 0x03, 0xF7}},
        {"setFineTune +1", setFineTune(1), {0xF0, 0x31, 0x2F, 0x67, 0x00, 0x04, 0x00, 0x01, 0xF7}},
        {"setFineTune -1024", setFineTune(-1024), {0xF0, 0x31, 0x2F, 0x67, 0x00, 0x00, 0x00, 0x00, 0xF7}},
        {"setReverb (11 bytes, diffusion first)",
         setReverb(2, reverb),
         {0xF0, 0x31, 0x2F, 0x68, 0x02, 0x01, 0x01, 0x28, 0x1E, 0x14, 0xF7}},
        {"setCoupler", setCoupler(coupler), {0xF0, 0x31, 0x2F, 0x70, 0x7F, 0x12, 0x21, 0xF7}},
        {"setConsoleSetup (33 bytes)", setConsoleSetup(setup),
         joined({{0xF0, 0x31, 0x2F, 0x76, 0x02}, setupBytes, {0xF7}})},
    });
    // The temperament message is 5 header bytes, 12 four-byte groups and the end byte, 54 in all.
    // The console setup message is 5 header bytes, 27 setup bytes and the end byte, 33.
    EXPECT_EQ(setTemperament(1, {}).size(), 54u);
    EXPECT_EQ(setConsoleSetup(setup).size(), 33u);
}

TEST(MessageCatalogue, TemperamentCarriesEachDeviationInItsPlace)
{
    std::array<std::int32_t, pitchClassCount> deviations{};
    deviations[0] = 1;
    deviations[11] = -1024;
    // Byte 4 carries the temperament number. Pitch class 0 fills bytes 5 to 8, and -1024 at class
    // 11 fills bytes 49 to 52 with zeros.
    const Bytes message = setTemperament(3, deviations);
    ASSERT_EQ(message.size(), 54u);
    EXPECT_EQ(message[4], 0x03);
    EXPECT_EQ(Bytes(message.begin() + 5, message.begin() + 9), (Bytes{0x00, 0x04, 0x00, 0x01}));
    EXPECT_EQ(Bytes(message.begin() + 49, message.begin() + 53), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(message.back(), 0xF7);
}

TEST(MessageCatalogue, StopVoiceEntryPacksNamesAndVoiceId)
{
    auto stop = std::make_unique<StopRecord>(swellStop());
    setText(stop->label, "Ab");
    stop->tabColour = 1;
    VoiceEntry& voice = stop->voices[3];
    setText(voice.name, "Fl\xE9");
    voice.voiceType = 2;
    voice.selected = 1;
    setVoiceId(voice, 0x1ABCDE);

    // Each text starts with its length, then gives each byte as its low seven bits followed by its
    // top bit: 'F' is 46 00 and 0xE9 is 69 01. The voice id 0x1ABCDE goes as three seven-bit
    // groups, low first: 5E, 79, 6A.
    EXPECT_EQ(stopVoiceEntry(*stop, 3),
              (Bytes{0xF0, 0x31, 0x2F, 0x01, 0x07, 0x02, 0x01, 0x03, 0x02, 0x01, // sn, vIdx, type, sel
                     0x03, 0x46, 0x00, 0x6C, 0x00, 0x69, 0x01, 0x02, 0x41, 0x00, 0x62, 0x00, // name, label
                     0x01, 0x5E, 0x79, 0x6A, 0xF7}));                                        // tab, voiceId

    // A voice index outside 0..maxVoicesPerStop-1 gives an empty message.
    EXPECT_TRUE(stopVoiceEntry(*stop, maxVoicesPerStop).empty());
    EXPECT_TRUE(stopVoiceEntry(*stop, -1).empty());
}

TEST(MessageCatalogue, DivisionMessages)
{
    const StopRecord stop = swellStop();
    // Division messages go to 0x20 plus the stop's section device, here 0x22, and carry code1 and
    // code2. stopSwitch uses 0x42 for on and 0x02 for off. The key ranges come from params 0 and 1
    // (36, 96), 44 and 45, and 54 and 55. setSectionParam goes to 0x20 plus its first argument.
    expectCases({
        {"stopSwitch on", stopSwitch(stop, true), {0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7}},
        {"stopSwitch off", stopSwitch(stop, false), {0xF0, 0x31, 0x02, 0x05, 0x11, 0xF7}},
        {"setKeyRange", setKeyRange(stop), {0xF0, 0x31, 0x22, 0x30, 0x05, 0x11, 0x24, 0x60, 0xF7}},
        {"setSwellBoxKeyRange",
         setSwellBoxKeyRange(stop),
         {0xF0, 0x31, 0x22, 0x21, 0x01, 0x05, 0x11, 0x41, 0x42, 0xF7}},
        {"setVpiKeyRange",
         setVpiKeyRange(stop),
         {0xF0, 0x31, 0x22, 0x23, 0x05, 0x05, 0x11, 0x43, 0x44, 0xF7}},
        {"sectionStopParam (9 bytes)",
         sectionStopParam(0, stop, 0x42),
         {0xF0, 0x31, 0x22, 0x22, 0x00, 0x05, 0x11, 0x42, 0xF7}},
        {"sectionStopParam two values (10 bytes)",
         sectionStopParam(12, stop, 1, 2),
         {0xF0, 0x31, 0x22, 0x22, 0x0C, 0x05, 0x11, 0x01, 0x02, 0xF7}},
        {"setExternalWindchest (11 bytes)",
         setExternalWindchest(stop, 1, 2, 3, 4),
         {0xF0, 0x31, 0x22, 0x38, 0x05, 0x11, 0x01, 0x02, 0x03, 0x04, 0xF7}},
        {"stopParam (8 bytes)", stopParam(0x20, stop, 1), {0xF0, 0x31, 0x22, 0x20, 0x05, 0x11, 0x01, 0xF7}},
        {"stopParamSub (9 bytes)",
         stopParamSub(0x21, 3, stop, 0x46),
         {0xF0, 0x31, 0x22, 0x21, 0x03, 0x05, 0x11, 0x46, 0xF7}},
        {"setSectionParam", setSectionParam(3, 1, 0x41), {0xF0, 0x31, 0x23, 0x69, 0x01, 0x41, 0xF7}},
        {"setSectionParam sub 0",
         setSectionParam(1, 0, 1, 0x40),
         {0xF0, 0x31, 0x21, 0x69, 0x00, 0x01, 0x40, 0xF7}},
        {"setSectionParam sub 3",
         setSectionParam(0, 3, 0x40, 100),
         {0xF0, 0x31, 0x20, 0x69, 0x03, 0x40, 0x64, 0xF7}},
        {"setTremulant", setTremulant(2, 1, 3, 5), {0xF0, 0x31, 0x22, 0x5E, 0x01, 0x01, 0x03, 0x05, 0xF7}},
    });
}

TEST(MessageCatalogue, KeyBlocksTakeHeaderFromOneStopAndKeysFromAnother)
{
    const StopRecord data = swellStop();
    StopRecord header;
    header.sectionDevice = 1;
    header.code1 = 0x07;
    header.code2 = 0x02;

    // The header stop gives the destination and codes (0x21, 07 02), and the data stop gives the
    // key bytes. A count and the first key plus 30 follow: keys 10 to 13 give 04 28. The range is
    // clipped to 0..71, so 70 with 5 keys keeps two, and -2 with 4 keeps keys 0 and 1.
    expectCases({
        {"setKeyBlockAPart keys 10..13 (13 bytes)",
         setKeyBlockAPart(header, data, 10, 4),
         {0xF0, 0x31, 0x21, 0x31, 0x07, 0x02, 0x04, 0x28, 11, 12, 13, 14, 0xF7}},
        {"setKeyBlockBPart one key",
         setKeyBlockBPart(header, data, 0, 1),
         {0xF0, 0x31, 0x21, 0x32, 0x07, 0x02, 0x01, 0x1E, 100, 0xF7}},
        {"part cut at the last key",
         setKeyBlockAPart(header, data, 70, 5),
         {0xF0, 0x31, 0x21, 0x31, 0x07, 0x02, 0x02, 0x64, 71, 72, 0xF7}},
        {"part cut at the first key",
         setKeyBlockAPart(header, data, -2, 4),
         {0xF0, 0x31, 0x21, 0x31, 0x07, 0x02, 0x02, 0x1E, 1, 2, 0xF7}},
        {"no key left: nothing", setKeyBlockAPart(header, data, 72, 1), {}},
        {"empty range: nothing", setKeyBlockBPart(header, data, 5, 0), {}},
    });

    // A whole block is 8 header bytes, with 72 keys (0x48) starting at key 0 (0x1E, which is 0 +
    // 30), then the 72 key bytes and the end byte: 81 in all.
    for (const bool blockB : {false, true})
    {
        const Bytes whole = blockB ? setKeyBlockB(header, data) : setKeyBlockA(header, data);
        const KeyBlock& keys = blockB ? data.keyBlockB : data.keyBlockA;
        ASSERT_EQ(whole.size(), 81u);
        EXPECT_EQ(Bytes(whole.begin(), whole.begin() + 8),
                  (Bytes{0xF0, 0x31, 0x21, std::uint8_t(blockB ? 0x32 : 0x31), 0x07, 0x02, 0x48, 0x1E}));
        EXPECT_EQ(Bytes(whole.begin() + 8, whole.end() - 1), Bytes(keys.begin(), keys.end()));
        EXPECT_EQ(whole.back(), 0xF7);
    }
}

TEST(MessageCatalogue, OutOfRangeInputsNeverLeaveTheDataRange)
{
    // Every field is pushed outside its range: number 255, a code and parameters above 0x7F, and
    // key values of 255.
    auto stop = std::make_unique<StopRecord>(swellStop());
    stop->number = 255;
    stop->code1 = 0x85; // a corrupt model byte still travels as a data byte
    stop->params.fill(200);
    stop->keyBlockA.fill(255);
    stop->voices[0].voiceType = 0x90;
    auto settings = std::make_unique<OrganSettings>();
    settings->eqGain[0][0] = 0xFF;
    ReverbPreset reverb;
    reverb.amount = 0xC8;
    CouplerRecord coupler;
    coupler.target = 9;
    coupler.pitch = 15;
    coupler.state = 8;
    std::array<std::int32_t, pitchClassCount> deviations{};
    deviations.fill(1 << 20);

    const Bytes sysEx[] = {
        handshake(HandshakeCode::ack, 300),
        organSetting(200, -1),
        organSetting(-5, 128, 1000),
        organSetting(0x3B, 255, 256, -300),
        setOutputReverbSend(128, 2, 999),
        setOutputEqMode(255),
        setEqCell(*settings, 0, 0, true),
        setTemperament(128, deviations),
        stopVoiceOperation(255, 500, 128),
        copyVoice(255, 255, 128),
        setFineTune(1 << 30),
        setReverb(200, reverb),
        setCoupler(coupler),
        stopVoiceEntry(*stop, 0),
        stopSwitch(*stop, true),
        setKeyRange(*stop),
        setSwellBoxKeyRange(*stop),
        setVpiKeyRange(*stop),
        sectionStopParam(300, *stop, 128),
        sectionStopParam(300, *stop, -1, 128),
        setExternalWindchest(*stop, 128, 129, 130, 131),
        stopParam(0x80, *stop, 0x80),
        stopParamSub(0x80, 0x80, *stop, 0x80),
        setKeyBlockA(*stop, *stop),
        setKeyBlockBPart(*stop, *stop, 60, 100),
        setSectionParam(16, 200, 200),
        setSectionParam(16, 0, 200, -200),
        setTremulant(17, 128, 128, 128),
    };
    // Whatever the inputs, each builder must still produce a frame that wire::isSysExFrame
    // accepts.
    for (const Bytes& message : sysEx)
        EXPECT_TRUE(wire::isSysExFrame(message)) << ::testing::PrintToString(message);

    // Values are clamped to the end of their range rather than wrapped round.
    EXPECT_EQ(organSetting(200, -1), (Bytes{0xF0, 0x31, 0x2F, 0x7F, 0x00, 0xF7}));
    // code1 0x85 and parameters of 200 come out as 0x7F, while code2 0x11 passes unchanged.
    EXPECT_EQ(setKeyRange(*stop), (Bytes{0xF0, 0x31, 0x22, 0x30, 0x7F, 0x11, 0x7F, 0x7F, 0xF7}));

    // Channel messages keep their three bytes, and both data bytes stay under 0x80.
    for (const Bytes& channel :
         {noteOn(17, 200, -1), noteOff(-1, 128, 128), allNotesOff(16), sectionVolume(15, 300)})
    {
        ASSERT_EQ(channel.size(), 3u);
        EXPECT_LT(channel[1], 0x80);
        EXPECT_LT(channel[2], 0x80);
    }
    // Channel 17 gives the status 0x91, note 200 clamps to 0x7F, and velocity -1 clamps to 0.
    EXPECT_EQ(noteOn(17, 200, -1), (Bytes{0x91, 0x7F, 0x00}));
}
} // namespace
} // namespace orvane::messages
