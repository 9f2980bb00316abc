/*
 * Tests the sending side of the file dump. fileDumpHeader packs a type tag, a size in four
 * seven-bit groups and a name into a header. fileDumpData packs raw bytes into a numbered packet
 * of seven-bit groups with a length field and a checksum, and decodeGroups is checked as its
 * inverse. The upload file helpers turn a reverb preset into a file that carries its index in the
 * tag and its name in the data and header.
 */
#include "protocol/FileDump.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/UploadFile.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace orvane::test
{
namespace
{
using wire::Bytes;

const messages::FileTypeTag midiTag{'M', 'I', 'D', ' '};

// Starting at 0x80 and stepping by 37 modulo 256, the bytes fall on both sides of 0x80, so both
// set and clear top bits get grouped.
Bytes rawBytes(std::size_t count)
{
    Bytes raw(count);
    for (std::size_t i = 0; i < count; ++i)
        raw[i] = static_cast<std::uint8_t>(i * 37 + 0x80);
    return raw;
}

TEST(FileDumpHeader, CarriesTheTagTheSizeInSevenBitGroupsAndTheNameUpToItsFirstDot)
{
    // 1000 is 7 × 128 + 104, so the size groups read 0x68, 0x07, 0, 0, lowest first; the name
    // stops before its first dot.
    EXPECT_EQ(messages::fileDumpHeader(midiTag, 1000, "001_Toccata.mid"),
              (Bytes{0xF0, 0x7E, 0x00, 0x07, 0x01, 0x01, 'M', 'I', 'D', ' ', 0x68, 0x07, 0x00,
                     0x00, '0',  '0',  '1',  '_',  'T',  'o', 'c', 'c', 'a', 't',  'a',  0xF7}));

    // (1 << 28) - 1 is the most that four seven-bit groups hold, so every group is 0x7F, and 1 <<
    // 28 gives no header. The 34-character name is cut to 32 bytes, and each of the two bytes of é
    // becomes '_'.
    const struct
    {
        std::uint32_t size;
        std::string name;
        Bytes sizeAndName; // the bytes from the size on, before the F7; empty: no message
    } cases[] = {
        {1, "a", {1, 0, 0, 0, 'a'}},
        {(1u << 28) - 1, "b.c.d", {0x7F, 0x7F, 0x7F, 0x7F, 'b'}},
        {1u << 28, "too large", {}},
        {5,
         "0123456789012345678901234567890123.mid",
         {5,   0,   0,   0,   '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3',
          '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1'}},
        {5, "Caf\xC3\xA9", {5, 0, 0, 0, 'C', 'a', 'f', '_', '_'}},
    };
    for (const auto& c : cases)
    {
        const Bytes header = messages::fileDumpHeader(midiTag, c.size, c.name);
        if (c.sizeAndName.empty())
        {
            EXPECT_TRUE(header.empty()) << c.name;
            continue;
        }
        // Ten fixed bytes come first (from F0 through the tag), then the size and name, then F7,
        // hence 11 plus the expected part.
        ASSERT_EQ(header.size(), 11 + c.sizeAndName.size()) << c.name;
        EXPECT_EQ(Bytes(header.begin() + 10, header.end() - 1), c.sizeAndName) << c.name;
        EXPECT_EQ(header.back(), 0xF7);
    }
}

TEST(FileDumpData, GroupsSevenBytesBehindTheirTopBitsAndEndsWithTheChecksumFrom7E)
{
    // After packet number 5 comes L = 9 in two seven-bit bytes: 8 raw bytes plus 2 top-bit bytes,
    // minus one. The first group's top byte 0x52 collects the high bits of 0x80, 0xFF and 0x81 at
    // bits 6, 4 and 1, and the lone 0xC3 becomes 0x40 then 0x43.
    EXPECT_EQ(messages::fileDumpData(5, Bytes{0x80, 0x01, 0xFF, 0x7F, 0x00, 0x81, 0x40, 0xC3}),
              (Bytes{0xF0, 0x7E, 0x00, 0x07, 0x02, 0x05, 0x09, 0x00, 0x52, 0x00,
                     0x01, 0x7F, 0x7F, 0x00, 0x01, 0x40, 0x40, 0x43, 0x66, 0xF7}));
}

TEST(FileDumpData, LengthFieldAndSizeFollowTheRawByteCount)
{
    const struct
    {
        std::size_t raw;
        int length; // L, as the two bytes carry it
        std::size_t messageSize;
    } cases[] = {
        {1, 1, 12}, {7, 7, 18}, {8, 9, 20}, {447, 510, 521}, {448, 511, 522},
    };
    for (const auto& c : cases)
    {
        const Bytes packet = messages::fileDumpData(3, rawBytes(c.raw));
        ASSERT_EQ(packet.size(), c.messageSize) << c.raw;
        EXPECT_EQ(packet[6] | (packet[7] << 7), c.length) << c.raw;
        // The checksum covers byte 1 (the 7E) up to the last encoded byte, packet.size() - 3
        // bytes, and sits just before F7.
        EXPECT_EQ(wire::xorChecksum(wire::ByteView(packet).from(1).first(packet.size() - 3)),
                  packet[packet.size() - 2])
            << c.raw;
        EXPECT_TRUE(
            std::all_of(packet.begin() + 1, packet.end() - 1, [](std::uint8_t b) { return b < 0x80; }));
        EXPECT_EQ(wire::decodeGroups(wire::ByteView(packet).from(8), c.raw), rawBytes(c.raw)) << c.raw;
    }
    EXPECT_TRUE(messages::fileDumpData(0, Bytes{}).empty()) << "no data: L would be -1";
    EXPECT_TRUE(messages::fileDumpData(0, rawBytes(449)).empty());
    EXPECT_EQ(messages::fileDumpData(128, rawBytes(1))[5], 0) << "packet numbers wrap at 128";
}

TEST(FileDumpData, GroupsTooShortForTheirCountDecodeToNothing)
{
    Bytes encoded;
    wire::appendGroups(encoded, rawBytes(10));
    EXPECT_EQ(wire::decodeGroups(encoded, 10), rawBytes(10));
    // One encoded byte short, the ten bytes cannot all be decoded, and the result is empty rather
    // than partial.
    EXPECT_TRUE(wire::decodeGroups(wire::ByteView(encoded).first(encoded.size() - 1), 10).empty());
}

TEST(ReverbPresetUpload, HallAsPresetThreeCarriesItsIndexInTheTagAndItsNameInFileAndHeader)
{
    // Index 2 puts 0x02 in the tag's last byte, so the test name's preset three counts from zero.
    // The name, padded with zeros, overwrites the first 32 data bytes and is also the file name in
    // the header.
    const UploadCheck check = checkUploadFile("Big Hall.prv", 40);
    ASSERT_TRUE(check.accepted);
    UploadFile file = makeUploadFile("Big Hall.prv", check, rawBytes(40));
    nameReverbPreset(file, 2, "Hall");

    EXPECT_EQ(file.typeTag, (messages::FileTypeTag{0x50, 0x52, 0x56, 0x02}));
    Bytes expected = rawBytes(40);
    std::fill_n(expected.begin(), 32, 0);
    std::copy_n("Hall", 4, expected.begin());
    EXPECT_EQ(file.data, expected) << "the name padded with zero bytes replaces the first 32 bytes";
    EXPECT_EQ(messages::fileDumpHeader(file.typeTag, 40, file.name),
              (Bytes{0xF0, 0x7E, 0x00, 0x07, 0x01, 0x01, 0x50, 0x52, 0x56, 0x02, 40, 0, 0, 0, 'H', 'a', 'l',
                     'l', 0xF7}));
}
} // namespace
} // namespace orvane::test
