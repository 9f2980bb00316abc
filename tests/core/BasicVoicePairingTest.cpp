/*
 * Tests how a stop with a basic voice (voice type 4 here) is paired with a neighbour.
 * relinkBasicVoiceStop prefers the previous stop, falls back to the next one, needs the same voice
 * index, writes the link on both stops, and unlinks when nothing qualifies; the table's ends bound
 * the search. Further cases cover linkedStopOf, the header's voice type, and basicVoiceNeighbour's
 * walk through a selector list.
 */
#include "pages/voicing/BasicVoicePairing.h"

#include "DemoModelFixture.h"
#include "model/CurrentVoice.h"

#include <vector>

namespace orvane
{
namespace
{
using test::DemoModel;

// The stop's current voice made of the given type (the only voice, selected).
void giveVoice(StopRecord& stop, int voiceType, int voiceIndex = 0)
{
    // The count is one past the index so that the given slot counts as held; lower slots keep
    // whatever types they had.
    stop.voiceCount = static_cast<std::uint8_t>(voiceIndex + 1);
    for (auto& voice : stop.voices)
        voice.selected = 0;
    stop.voices[static_cast<std::size_t>(voiceIndex)].voiceType = static_cast<std::uint8_t>(voiceType);
    stop.voices[static_cast<std::size_t>(voiceIndex)].selected = 1;
}
} // namespace

class BasicVoicePairing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        buildDemoOrgan(*model);
        // Stops 10 to 14 get a type-0 voice at index 1, so stop 12 has no basic neighbour until a
        // test gives it one.
        for (int stop = 10; stop <= 14; ++stop)
            giveVoice(stops(stop), 0, 1);
    }

    StopRecord& stops(int i) { return model->stops[static_cast<std::size_t>(i)]; }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
};

TEST_F(BasicVoicePairing, PrefersThePreviousStopAndLinksBothWays)
{
    giveVoice(stops(11), 4, 1);
    giveVoice(stops(12), 4, 1);
    giveVoice(stops(13), 4, 1);
    EXPECT_EQ(relinkBasicVoiceStop(*model, 12), 11);
    EXPECT_EQ(stops(12).linkedStop, 11);
    EXPECT_EQ(stops(11).linkedStop, 12);
}

TEST_F(BasicVoicePairing, FallsBackToTheNextStopAtTheSameVoiceIndex)
{
    giveVoice(stops(12), 4, 1);
    giveVoice(stops(13), 4, 1);
    // Stop 11's type-4 voice sits unselected at index 0, while stop 12's is at index 1, so 11 does
    // not qualify and 13 is taken.
    stops(11).voiceCount = 2;
    stops(11).voices[0].voiceType = 4; // basic, but at another voice index
    EXPECT_EQ(relinkBasicVoiceStop(*model, 12), 13);
    EXPECT_EQ(stops(13).linkedStop, 12);
}

TEST_F(BasicVoicePairing, UnlinksAStopWithoutPartnerOrBasicVoice)
{
    // A stale link to stop 5 is cleared when stop 12 has no basic voice, and again when it has one
    // but neither neighbour does.
    stops(12).linkedStop = 5;
    EXPECT_EQ(relinkBasicVoiceStop(*model, 12), -1);
    EXPECT_EQ(stops(12).linkedStop, -1);

    giveVoice(stops(12), 4, 1);
    stops(12).linkedStop = 5;
    EXPECT_EQ(relinkBasicVoiceStop(*model, 12), -1);
    EXPECT_EQ(stops(12).linkedStop, -1);
}

TEST_F(BasicVoicePairing, StopsAtTheEndsOfTheTable)
{
    giveVoice(stops(0), 4);
    EXPECT_EQ(basicVoicePartner(*model, 0, 0), -1); // no stop -1
    const int last = demoStopCount - 1;
    giveVoice(stops(last), 4);
    // The stop before the last loses its basic voice, and the stop past demoStopCount has one but
    // lies outside the received stops, so the last stop finds no partner on either side.
    stops(last - 1).voiceCount = 1;
    stops(last - 1).voices[0].voiceType = 0;
    giveVoice(stops(last + 1), 4); // past the received stops
    EXPECT_EQ(basicVoicePartner(*model, last, 0), -1);
    EXPECT_EQ(relinkBasicVoiceStop(*model, -1), -1);
}

TEST_F(DemoModel, LinkedStopIsAnotherReceivedStop)
{
    auto& stop = model->stops[20];
    // A missing link, a link to the stop itself and a link past the received stops give -1; links
    // to other received stops come back as stored.
    const std::pair<int, int> cases[] = {{-1, -1}, {20, -1}, {21, 21}, {0, 0}, {demoStopCount, -1}};
    for (const auto& [linked, expected] : cases)
    {
        stop.linkedStop = static_cast<std::int8_t>(linked);
        EXPECT_EQ(linkedStopOf(*model, 20), expected) << linked;
    }
    EXPECT_EQ(linkedStopOf(*model, 300), -1);
}

TEST_F(DemoModel, TheHeadersVoiceTypeTellsABasicVoice)
{
    setVoiceType(20, 4);
    EXPECT_EQ(headerVoiceType(*model, 20), 4);
    EXPECT_TRUE(hasBasicVoice(*model, 20));
    // With no voice selected, the header gives -1 and the stop no longer counts as basic.
    model->stops[20].voices[0].selected = 0;
    EXPECT_EQ(headerVoiceType(*model, 20), -1);
    EXPECT_FALSE(hasBasicVoice(*model, 20));
}

TEST_F(DemoModel, BasicVoiceNeighbourSkipsBasicStopsInTheDirectionOfTravel)
{
    setVoiceType(20, 4);
    setVoiceType(21, 4);
    const std::vector<int> selector = {17, 18, 19, 20, 21, 22, 23};
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 20, 19), 22) << "coming from below: onwards";
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 21, 23), 19) << "coming from above: back";
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 21, 21), 19) << "no earlier stop: the previous item";

    const std::vector<int> atTheEnd = {18, 19, 20, 21};
    EXPECT_EQ(basicVoiceNeighbour(*model, atTheEnd, 20, 19), 19) << "no next item: the other way";
    EXPECT_EQ(basicVoiceNeighbour(*model, {20, 21}, 20, 19), -1);
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 40, 19), -1) << "not in the selector";
}
} // namespace orvane
