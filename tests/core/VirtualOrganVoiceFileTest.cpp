/*
 * Checks which received voice files get added as voices to stops of the demo-like organ. A helper
 * builds a file whose tag names a stop and whose 20 data bytes hold a 16-byte body followed by a
 * trailing sum. The tests vary byte 14, the sum, the tag, the length and the complete flag, and
 * expect only matching, whole files to load.
 */
#include "sim/OrganDescription.h"
#include "sim/VoiceFiles.h"

#include <gtest/gtest.h>

namespace orvane::sim
{
namespace
{
// A complete 16-byte voice file for the stop numbered `number`, suiting the sections byte 14 names.
ReceivedFile voiceFileFor(int number, std::uint8_t suits, bool whole = true)
{
    ReceivedFile file;
    file.typeTag = {'V', 'C', static_cast<std::uint8_t>(number >= 128 ? 0x70 : 'P'),
                    static_cast<std::uint8_t>(number & 0x7F)};
    file.name = "Trumpet";
    // Bytes 16 to 19 are overwritten below, and byte 14 is the only body byte the cases vary.
    file.data = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, suits, 0, 0, 0, 0, 0};
    // The trailer is the total of the body's four little-endian 32-bit words, 1 + 2 + 3 + (suits
    // << 16); for suits 9 that is 0x00090006, stored as 06 00 09 00. A file that is not whole gets
    // one more, so its trailer no longer matches its body.
    const std::uint32_t sum = 6u + (static_cast<std::uint32_t>(suits) << 16) + (whole ? 0 : 1);
    for (int shift = 0; shift < 32; shift += 8)
        file.data[16 + static_cast<std::size_t>(shift / 8)] = static_cast<std::uint8_t>(sum >> shift);
    file.complete = true;
    return file;
}

int firstStopOfSection(const OrganModel& organ, int section)
{
    for (int slot = 0; slot < organStopCount(organ); ++slot)
        if (organ.stops[static_cast<std::size_t>(slot)].section == section)
            return slot;
    // Returned when no stop of the organ belongs to the section.
    return -1;
}

TEST(VirtualOrganVoiceFile, AddsAVoiceThatSuitsTheStopAndIsWhole)
{
    const struct
    {
        int section;
        std::uint8_t suits;
        bool whole;
        bool loaded;
    } cases[] = {{0, 0, true, true},   {0, 255, true, false}, {1, 0, true, false},
                 {1, 255, true, true}, {1, 9, true, true},    {1, 9, false, false}};
    for (const auto& c : cases)
    {
        auto description = demoLikeOrgan();
        auto& organ = *description.organ;
        const int slot = firstStopOfSection(organ, c.section);
        ASSERT_GE(slot, 0);
        auto& stop = organ.stops[static_cast<std::size_t>(slot)];
        const int before = stop.voiceCount;
        EXPECT_EQ(loadVoiceFile(organ, voiceFileFor(stop.number, c.suits, c.whole)), c.loaded)
            << c.section << " " << int(c.suits);
        // A refused file must leave the count unchanged, while an accepted one appends exactly one
        // voice, found at index before.
        EXPECT_EQ(stop.voiceCount, before + (c.loaded ? 1 : 0));
        if (c.loaded)
        {
            EXPECT_EQ(textOf(stop.voices[static_cast<std::size_t>(before)].name), "Trumpet");
        }
    }
}

TEST(VirtualOrganVoiceFile, RefusesUnknownStopsShortDataAndOtherFiles)
{
    auto description = demoLikeOrgan();
    auto& organ = *description.organ;
    const auto& stop = organ.stops[0];

    auto unknownStop = voiceFileFor(stop.number, 9);
    unknownStop.typeTag[2] = 'X';
    auto shortFile = voiceFileFor(stop.number, 9);
    shortFile.data.resize(14);
    auto notAVoice = voiceFileFor(stop.number, 9);
    notAVoice.typeTag = {'M', 'I', 'D', ' '};
    auto incomplete = voiceFileFor(stop.number, 9);
    incomplete.complete = false;
    for (const auto* file : {&unknownStop, &shortFile, &notAVoice, &incomplete})
        EXPECT_FALSE(loadVoiceFile(organ, *file));
}
} // namespace
} // namespace orvane::sim
