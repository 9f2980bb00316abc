/*
 * Checks the wire codecs against exact byte sequences: byte pairs, nibble bytes, offset nibble
 * quads, septet groups, version bytes, packed text and names with fraction markers, SysEx framing,
 * the WireReader and the ReceiveBuffer. Most cases run one table through the encoder and the
 * decoder, so a change to either side shows as a byte mismatch. Edge cases pin down short input,
 * out-of-range values, and fields too small for their text.
 */
#include "protocol/Codecs.h"
#include "protocol/ReceiveBuffer.h"
#include "protocol/SysExFrame.h"
#include "protocol/WireReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvane::wire
{
namespace
{
TEST(BytePair, EncodesAndDecodesEveryEdge)
{
    const struct
    {
        std::uint8_t value;
        Bytes wire;
    } cases[] = {
        {0, {0x00, 0x00}},   {127, {0x7F, 0x00}}, {128, {0x00, 0x01}},
        {130, {0x02, 0x01}}, {200, {0x48, 0x01}}, {255, {0x7F, 0x01}},
    };
    // Each value goes out as its low seven bits, then its top bit. For example, 200 becomes 0x48
    // (200 − 128), then 0x01.
    for (const auto& c : cases)
    {
        Bytes out;
        appendBytePair(out, c.value);
        EXPECT_EQ(out, c.wire) << int(c.value);
        EXPECT_EQ(decodeBytePair(c.wire), c.value) << int(c.value);
    }
    // One byte is too short for a pair, so it decodes to nullopt.
    EXPECT_EQ(decodeBytePair(Bytes{0x48}), std::nullopt);
}

TEST(NibbleByte, KeepsBothHalvesWithinDataByte)
{
    // The two values become the high and the low nibble, so 3 and 2 give 0x32. Each half must lie
    // in 0..7, and anything else is refused.
    EXPECT_EQ(encodeNibbleByte(3, 2), 0x32);
    EXPECT_EQ(encodeNibbleByte(7, 7), 0x77);
    EXPECT_EQ(encodeNibbleByte(8, 0), std::nullopt);
    EXPECT_EQ(encodeNibbleByte(0, 8), std::nullopt);
    EXPECT_EQ(encodeNibbleByte(-1, 0), std::nullopt);

    const NibblePair pair = decodeNibbleByte(0x13);
    EXPECT_EQ(pair.high, 1);
    EXPECT_EQ(pair.low, 3);
}

TEST(OffsetNibbleQuad, EncodesAndDecodesEveryEdge)
{
    const struct
    {
        std::int32_t value;
        Bytes wire;
    } cases[] = {
        {-1024, {0x00, 0x00, 0x00, 0x00}}, {0, {0x00, 0x04, 0x00, 0x00}},     {1, {0x00, 0x04, 0x00, 0x01}},
        {-1, {0x00, 0x03, 0x0F, 0x0F}},    {64511, {0x0F, 0x0F, 0x0F, 0x0F}},
    };
    // Values are offset by 1024 and go out as four nibbles, highest first. For example, 0 becomes
    // 0x400, giving 00 04 00 00; -1 becomes 0x3FF, giving 00 03 0F 0F.
    for (const auto& c : cases)
    {
        Bytes out;
        appendOffsetNibbleQuad(out, c.value);
        EXPECT_EQ(out, c.wire) << c.value;
        EXPECT_EQ(decodeOffsetNibbleQuad(c.wire), c.value) << c.value;
    }
}

TEST(OffsetNibbleQuad, ClampsOutOfRangeAndReadsOnlyLowNibbles)
{
    Bytes out;
    // -5000 clamps to the lowest encodable value, and 70000 to the highest.
    appendOffsetNibbleQuad(out, -5000);
    appendOffsetNibbleQuad(out, 70000);
    EXPECT_EQ(out, (Bytes{0x00, 0x00, 0x00, 0x00, 0x0F, 0x0F, 0x0F, 0x0F}));

    // Only each byte's low nibble counts, so 70 14 20 31 reads as 0x0401, which is 1025 − 1024 =
    // 1. Three bytes are too few for a quad.
    EXPECT_EQ(decodeOffsetNibbleQuad(Bytes{0x70, 0x14, 0x20, 0x31}), 1);
    EXPECT_EQ(decodeOffsetNibbleQuad(Bytes{0x00, 0x04, 0x00}), std::nullopt);
}

TEST(Septets, EncodesAndDecodesLeastSignificantFirst)
{
    const struct
    {
        std::uint32_t value;
        std::size_t groups;
        Bytes wire;
    } cases[] = {
        {0, voiceIdGroups, {0x00, 0x00, 0x00}},
        {200000, voiceIdGroups, {0x40, 0x1A, 0x0C}},
        {0x1FFFFF, voiceIdGroups, {0x7F, 0x7F, 0x7F}},
        {34820, fileLengthGroups, {0x04, 0x10, 0x02, 0x00}},
        {0x0FFFFFFF, fileLengthGroups, {0x7F, 0x7F, 0x7F, 0x7F}},
    };
    // Seven-bit groups go out lowest first. For example, 200000 is 12·16384 + 26·128 + 64, giving
    // 40 1A 0C.
    for (const auto& c : cases)
    {
        Bytes out;
        EXPECT_TRUE(appendSeptets(out, c.value, c.groups));
        EXPECT_EQ(out, c.wire) << c.value;
        EXPECT_EQ(decodeSeptets(c.wire, c.groups), c.value) << c.value;
    }
}

TEST(Septets, RefusesValuesThatDoNotFitAndShortInput)
{
    Bytes out;
    // 0x200000 needs 22 bits, one more than three groups hold. Zero groups and five groups are
    // refused as well, and a refused append writes nothing.
    EXPECT_FALSE(appendSeptets(out, 0x200000, voiceIdGroups));
    EXPECT_FALSE(appendSeptets(out, 1, 0));
    EXPECT_FALSE(appendSeptets(out, 1, 5));
    EXPECT_TRUE(out.empty());

    // Two bytes are short of three groups, and five groups are refused on decoding as they are on
    // encoding.
    EXPECT_EQ(decodeSeptets(Bytes{0x01, 0x02}, voiceIdGroups), std::nullopt);
    EXPECT_EQ(decodeSeptets(Bytes{0x01, 0x02, 0x03, 0x04, 0x05}, 5), std::nullopt);
}

TEST(VersionBytes, FormatAndCompare)
{
    // Versions print as dotted decimals of every byte. versionValue packs only the first three
    // bytes, so it needs at least three.
    EXPECT_EQ(formatVersion(Bytes{0x01, 0x06, 0x00}), "1.6.0");
    EXPECT_EQ(formatVersion(Bytes{1, 12, 0, 255}), "1.12.0.255");
    EXPECT_EQ(formatVersion(Bytes{}), "");

    EXPECT_EQ(versionValue(Bytes{1, 6, 0, 9}), 0x010600u);
    EXPECT_LT(versionValue(Bytes{1, 5, 9}), versionValue(Bytes{1, 6, 0}));
    EXPECT_EQ(versionValue(Bytes{1, 6}), std::nullopt);
}

TEST(PackedText, EncodesCharactersAsTwoBytesEach)
{
    // After the count of 6, each character goes out as its low seven bits, then its top bit, so
    // the byte 0xE9 becomes 69 01.
    char field[32] = "Flute\xE9";
    Bytes out;
    appendPackedText(out, field, sizeof field);
    EXPECT_EQ(out, (Bytes{6, 'F', 0, 'l', 0, 'u', 0, 't', 0, 'e', 0, 0x69, 0x01}));

    char empty[32] = {};
    out.clear();
    appendPackedText(out, empty, sizeof empty);
    EXPECT_EQ(out, Bytes{0x00});

    char full[4] = {'A', 'B', 'C', 'D'}; // no terminator: the field's size ends it
    out.clear();
    appendPackedText(out, full, sizeof full);
    EXPECT_EQ(out, (Bytes{4, 'A', 0, 'B', 0, 'C', 0, 'D', 0}));
}

TEST(PackedText, DecodesAndTerminates)
{
    char field[32];
    std::memset(field, 'x', sizeof field);
    // An empty text consumes only its count byte, and the field is still terminated.
    EXPECT_EQ(decodePackedText(Bytes{0x00}, field, sizeof field), 1u);
    EXPECT_EQ(field[0], '\0');

    // The return counts the bytes consumed, 1 + 2·2, which leaves the trailing 0x55 for the next
    // field.
    EXPECT_EQ(decodePackedText(Bytes{2, 'O', 0, 0x69, 0x01, 0x55}, field, sizeof field), 5u);
    EXPECT_STREQ(field, "O\xE9");
}

// A text that ends early (a NUL among its characters, or a shorter text over a longer one) leaves no
// hidden bytes behind its end, so that two fields showing the same text hold the same bytes.
TEST(PackedText, LeavesNothingBehindTheTextsEnd)
{
    char field[8];
    std::memset(field, 'x', sizeof field);
    // All four characters (9 bytes) are consumed, but the NUL after 'A' ends the text, and every
    // byte after it is zeroed.
    EXPECT_EQ(decodePackedText(Bytes{4, 'A', 0, 0, 0, 'B', 0, 'C', 0}, field, sizeof field), 9u);
    EXPECT_EQ(std::string(field, sizeof field), std::string("A\0\0\0\0\0\0\0", sizeof field));

    char older[8] = "Longer";
    decodePackedText(Bytes{2, 'O', 0, 'k', 0}, older, sizeof older);
    EXPECT_EQ(std::string(older, sizeof older), std::string("Ok\0\0\0\0\0\0", sizeof older));
}

TEST(PackedText, CutsAtFieldEndButConsumesWholeText)
{
    Bytes wire{40};
    for (int i = 0; i < 40; ++i)
        wire.insert(wire.end(), {static_cast<std::uint8_t>('a' + i % 26), 0});
    wire.push_back(0x33); // the next field

    char field[32];
    // Forty characters consume 1 + 80 = 81 bytes. The 32-byte field keeps 31 characters and a
    // terminator, and the 0x33 after them stays unread.
    EXPECT_EQ(decodePackedText(wire, field, sizeof field), 81u);
    EXPECT_EQ(std::strlen(field), 31u);
    EXPECT_EQ(std::string(field, 3), "abc");
}

TEST(PackedText, TruncatedInputLeavesFieldUnchanged)
{
    char field[32] = "Old";
    // The count promises three characters, but the input breaks off inside the third. The decoder
    // refuses before writing, so the old text survives; empty input fails the same way.
    EXPECT_EQ(decodePackedText(Bytes{3, 'N', 0, 'e', 0, 'w'}, field, sizeof field), std::nullopt);
    EXPECT_EQ(decodePackedText(Bytes{}, field, sizeof field), std::nullopt);
    EXPECT_STREQ(field, "Old");
}

// Names go through the packed-text decoder first, so the markers arrive as their two wire bytes.
std::string decodedName(const std::string& name, std::size_t fieldSize = 32)
{
    // Characters are written in packed-text form, seven low bits then the top bit, so marker bytes
    // above 0x7F survive the trip.
    Bytes wire{static_cast<std::uint8_t>(name.size())};
    for (const char c : name)
        wire.insert(wire.end(), {static_cast<std::uint8_t>(c & 0x7F),
                                 static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) >> 7)});
    // Prefilling with 'x' shows whether the decoder terminates the name itself.
    std::string field(fieldSize, 'x'); // stale bytes of an earlier name
    EXPECT_EQ(decodePackedName(wire, field.data(), fieldSize), wire.size());
    return field.c_str();
}

TEST(FractionMarkers, OverwriteFromTheMarkerOn)
{
    const struct
    {
        std::string wire;
        std::string shown;
    } cases[] = {
        {"Nasard 2\x97", "Nasard 2 2/3"}, // marker last: the name grows past its old end
        {"Flute 1\x90", "Flute 1 1/2"},
        {"Larigot 1\x98", "Larigot 1 1/3"},
        {"Sept\x93", "Sept 8/13"},               // the one five-character fraction
        {"Quint 2\x97 Flute", "Quint 2 2/3ute"}, // overwrites, nothing moves
        {"X\x91\x92", "X 4/5"},                  // the second marker is overwritten by the first
        {"\x9B", " 1/5"},
        {"A\x8F\x9C", "A\x8F\x9C"}, // just outside the marker range
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodedName(c.wire), c.shown) << c.wire;
}

TEST(FractionMarkers, CutAtFieldEnd)
{
    const std::string name30(30, 'N');
    // A 30-character name leaves room for one more character in a 32-byte field, so only the
    // fraction's leading space fits. Fields of 11 and 10 bytes cut " 2 2/3" to two characters and
    // to one.
    EXPECT_EQ(decodedName(name30 + "\x90"), name30 + " ");
    EXPECT_EQ(decodedName("Nasard 2\x97", 11), "Nasard 2 2");
    EXPECT_EQ(decodedName("Nasard 2\x97", 10), "Nasard 2 ");
}

TEST(SysExFrame, BuildsOrganAndUniversalMessages)
{
    // Organ messages are F0 31, a destination byte and the payload, closed by F7. A stop-switch
    // destination carries 0x40 when on, so division 2 gives 0x42 on and 0x02 off.
    EXPECT_EQ(organMessage(organWideDestination, {0x00, 0x00}), (Bytes{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(organMessage(stopSwitchDestination(2, true), {0x05, 0x11}),
              (Bytes{0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7}));
    EXPECT_EQ(organMessage(stopSwitchDestination(2, false), {0x05, 0x11}),
              (Bytes{0xF0, 0x31, 0x02, 0x05, 0x11, 0xF7}));
    EXPECT_EQ(universalMessage({0x06, 0x01}), (Bytes{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}));

    // beginOrganMessage and endSysEx let variable fields be appended between the head and the F7;
    // the pair for 130 is 02 01.
    Bytes voiceParam = beginOrganMessage(organWideDestination, {0x51});
    appendBytePair(voiceParam, 130);
    voiceParam.insert(voiceParam.end(), {0x02, 0x05});
    endSysEx(voiceParam);
    EXPECT_EQ(voiceParam, (Bytes{0xF0, 0x31, 0x2F, 0x51, 0x02, 0x01, 0x02, 0x05, 0xF7}));

    Bytes temperament = beginOrganMessage(organWideDestination, {0x30, 0x01});
    for (int i = 0; i < 12; ++i)
        appendOffsetNibbleQuad(temperament, 0);
    endSysEx(temperament);
    Bytes expected{0xF0, 0x31, 0x2F, 0x30, 0x01};
    for (int i = 0; i < 12; ++i)
        expected.insert(expected.end(), {0x00, 0x04, 0x00, 0x00});
    expected.push_back(0xF7);
    // Five header bytes, twelve four-byte quads and the F7 make 54.
    EXPECT_EQ(temperament.size(), 54u);
    EXPECT_EQ(temperament, expected);
    EXPECT_TRUE(isSysExFrame(temperament));
}

TEST(SysExFrame, RecognisesFramesFamiliesAndDestinations)
{
    // A frame needs F0 first and F7 last, with data bytes below 0x80 between them, so a 0x80
    // inside it or a start other than F0 fails.
    EXPECT_TRUE(isSysExFrame(Bytes{0xF0, 0xF7}));
    EXPECT_FALSE(isSysExFrame(Bytes{0xF0}));
    EXPECT_FALSE(isSysExFrame(Bytes{0xF0, 0x31, 0x2F, 0x00}));
    EXPECT_FALSE(isSysExFrame(Bytes{0xF0, 0x31, 0x80, 0xF7}));
    EXPECT_FALSE(isSysExFrame(Bytes{0x90, 0x3C, 0xF7}));

    EXPECT_EQ(sysExFamily(Bytes{0xF0, 0x31, 0x2F, 0xF7}), SysExFamily::organ);
    EXPECT_EQ(sysExFamily(Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7}), SysExFamily::universal);
    EXPECT_EQ(sysExFamily(Bytes{0xF0, 0x41, 0x10, 0xF7}), SysExFamily::other);
    EXPECT_EQ(sysExFamily(Bytes{0xF0}), SysExFamily::other);
    EXPECT_EQ(sysExFamily(Bytes{0xB0, 0x31}), SysExFamily::other);

    const struct
    {
        std::uint8_t destination;
        bool division, stopSwitch, on;
        int index;
    } cases[] = {
        {0x00, false, true, false, 0},   {0x0F, false, true, false, 15}, {0x42, false, true, true, 2},
        {0x4F, false, true, true, 15},   {0x20, true, false, false, 0},  {0x2E, true, false, false, 14},
        {0x2F, false, false, false, 15}, {0x10, false, false, false, 0}, {0x50, false, false, false, 0},
    };
    // In these cases, 0x00..0x0F are stop switches off and 0x40..0x4F are stop switches on,
    // indexed by the low nibble. 0x20..0x2E are divisions, while 0x2F, 0x10 and 0x50 are neither.
    for (const auto& c : cases)
    {
        EXPECT_EQ(isDivisionDestination(c.destination), c.division) << int(c.destination);
        EXPECT_EQ(isStopSwitchDestination(c.destination), c.stopSwitch) << int(c.destination);
        if (c.stopSwitch)
        {
            EXPECT_EQ(isStopSwitchOn(c.destination), c.on) << int(c.destination);
        }
        if (c.division || c.stopSwitch)
        {
            EXPECT_EQ(divisionOf(c.destination), c.index) << int(c.destination);
        }
    }
    EXPECT_EQ(divisionDestination(5), 0x25);
}

TEST(SysExFrame, PayloadStartsAtByteFourAndStopsBeforeF7)
{
    const Bytes message{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3C, 0xF7};
    // The payload begins at index 4 and stops before a final F7. Without the F7 it runs to the
    // end, and a message too short to reach index 4 gives an empty view.
    const ByteView reply = organPayload(message);
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0], 0x7B);
    EXPECT_EQ(reply[1], 0x3C);
    EXPECT_TRUE(organPayload(Bytes{0xF0, 0x31, 0x2F, 0x01, 0xF7}).empty());
    EXPECT_TRUE(organPayload(Bytes{0xF0, 0x31, 0xF7}).empty());
    EXPECT_EQ(organPayload(Bytes{0xF0, 0x31, 0x2F, 0x01, 0x05}).size(), 1u); // unterminated
}

// A stop-record-like run of fields: the bytes after a 31-character name start right after its
// 62 text bytes, and a message cut short fails the reader instead of reading past it.
TEST(WireReader, ReadsFieldsInOrderAndFailsOnShortInput)
{
    const std::string name(31, 'P');
    Bytes wire{0x03};
    appendBytePair(wire, 200);
    wire.push_back(31);
    for (const char c : name)
        wire.insert(wire.end(), {static_cast<std::uint8_t>(c), 0x00});
    // After the name come the septets for 200000, the offset quad for 1, and two raw bytes.
    wire.insert(wire.end(), {0x40, 0x1A, 0x0C, 0x00, 0x04, 0x00, 0x01, 0x11, 0x22});

    WireReader reader(wire);
    EXPECT_EQ(reader.byte(), 0x03);
    EXPECT_EQ(reader.bytePair(), 200);
    char field[32];
    reader.packedName(field, sizeof field);
    EXPECT_EQ(std::string(field), name);
    EXPECT_EQ(reader.septets(voiceIdGroups), 200000u);
    EXPECT_EQ(reader.offsetNibbleQuad(), 1);
    std::uint8_t tail[2] = {};
    reader.copy(tail, 2);
    EXPECT_EQ(tail[1], 0x22);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0u);

    // Skipping the byte and the pair leaves the reader at the name's count. Forty bytes end
    // partway through its 62 text bytes, so the text read fails without writing to the field.
    WireReader shortReader(ByteView(wire).first(40)); // ends inside the name
    shortReader.skip(3);
    char untouched[32] = "Old";
    shortReader.packedText(untouched, sizeof untouched);
    EXPECT_FALSE(shortReader.ok());
    EXPECT_STREQ(untouched, "Old");
    EXPECT_EQ(shortReader.byte(), 0); // stays failed although unread bytes remain
    EXPECT_EQ(shortReader.remaining(), 0u);
}

TEST(ReceiveBuffer, KeepsWireIndices)
{
    ReceiveBuffer buffer;
    const Bytes message{0xF0, 0x31, 0x2F, 0x01, 0x7B, 0x3C, 0xF7};
    ASSERT_TRUE(buffer.store(message));
    ASSERT_EQ(buffer.size(), message.size());
    // The stored message keeps its wire positions, so destinationIndex and payloadIndex address it
    // directly.
    EXPECT_EQ(buffer.message()[destinationIndex], 0x2F);
    EXPECT_EQ(buffer.message()[payloadIndex + 1], 0x3C);
    EXPECT_EQ(buffer.message()[6], 0xF7);
}

TEST(ReceiveBuffer, DropsOversizedOrNonSysExMessagesWhole)
{
    ReceiveBuffer buffer;
    Bytes largest(ReceiveBuffer::capacity, 0x00);
    largest.front() = 0xF0;
    largest.back() = 0xF7;
    EXPECT_TRUE(buffer.store(largest));
    EXPECT_EQ(buffer.size(), ReceiveBuffer::capacity);

    Bytes tooLong(ReceiveBuffer::capacity + 1, 0x00);
    tooLong.front() = 0xF0;
    tooLong.back() = 0xF7;
    EXPECT_FALSE(buffer.store(tooLong));
    EXPECT_EQ(buffer.size(), 0u); // the earlier message is not left to be parsed again

    ASSERT_TRUE(buffer.store(Bytes{0xF0, 0x31, 0x2F, 0x00, 0xF7}));
    // A message that is not SysEx, or is empty, is refused and leaves the buffer empty, just as an
    // oversized one does.
    EXPECT_FALSE(buffer.store(Bytes{0x90, 0x3C, 0x40}));
    EXPECT_FALSE(buffer.store(Bytes{}));
    EXPECT_TRUE(buffer.message().empty());
}
} // namespace
} // namespace orvane::wire
