/*
 * Checks which voice of a stop counts as current: each case sets a voice count and marks some
 * voices on a fresh record, then compares headerVoiceIndex and voicingVoiceIndex with the expected
 * index, where -1 means no counted mark. The second test goes through the model with
 * headerVoiceType, which gives -1 for the stop indices maxStops and -1, just outside the table.
 */
#include "model/CurrentVoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane
{
namespace
{
// The header names the last marked voice, the voicing panels the first; marks past the voice count
// do not count.
TEST(CurrentVoice, TheHeaderTakesTheLastMarkAndTheVoicingPanelsTheFirst)
{
    struct Case
    {
        const char* name;
        int voiceCount;
        std::vector<int> marked;
        int header;
        int voicing;
    };
    const Case cases[] = {
        {"no voices", 0, {}, -1, -1},
        {"voices but none marked", 3, {}, -1, -1},
        {"one mark", 3, {1}, 1, 1},
        {"two marks", 3, {0, 2}, 2, 0},
        {"a mark past the voice count", 3, {0, 3}, 0, 0},
        {"only a mark past the voice count", 1, {2}, -1, -1},
    };
    for (const Case& c : cases)
    {
        // A new record for each case, so marks from one case cannot carry into the next.
        auto stop = std::make_unique<StopRecord>();
        stop->voiceCount = static_cast<std::uint8_t>(c.voiceCount);
        for (const int voice : c.marked)
            stop->voices[static_cast<std::size_t>(voice)].selected = 1;
        EXPECT_EQ(headerVoiceIndex(*stop), c.header) << c.name;
        EXPECT_EQ(voicingVoiceIndex(*stop), c.voicing) << c.name;
    }
}

TEST(CurrentVoice, TheHeadersVoiceTypeIsNoneOutsideTheStopTable)
{
    auto model = std::make_unique<OrganModel>();
    // Uses the last slot so that maxStops, tested below, is the first index past the table.
    auto& stop = model->stops[maxStops - 1];
    stop.voiceCount = 2;
    // Only voice 1 is marked, so the header picks it and its type 6 comes back.
    stop.voices[1].voiceType = 6;
    stop.voices[1].selected = 1;
    EXPECT_EQ(headerVoiceType(*model, maxStops - 1), 6);
    EXPECT_EQ(headerVoiceType(*model, maxStops), -1);
    EXPECT_EQ(headerVoiceType(*model, -1), -1);
}
} // namespace
} // namespace orvane
