/*
 * Tests the voicing page's ensemble link list on the demo model. The fixture points each stop's
 * ensembleLink byte at the stop's own position in its section, so at first every stop is its own
 * ensemble. Single tests then move one link to see which item is listed as ORIGINAL, which items
 * are enabled, when a stop counts as a linked target and whether it keeps its own voice.
 */
#include "pages/voicing/EnsembleLink.h"

#include "DemoModelFixture.h"
#include "model/WindchestLayout.h"

namespace orvane
{
namespace
{
// Every stop of the demo sounds its own ensemble: its link names its own position.
struct EnsembleModel : test::DemoModel
{
    // Writing each stop's own position in its section gives every stop a link to itself as the
    // default.
    EnsembleModel()
    {
        for (int stop = 0; stop < demoStopCount; ++stop)
            params(stop)[windchestByte::ensembleLink] =
                static_cast<std::uint8_t>(positionInSection(*model, stop));
    }
};
} // namespace

TEST_F(EnsembleModel, EnsembleLinkListsTheSectionWithItsOwnStopAsOriginal)
{
    // With stop 2's link naming position 5, stop 5 becomes a linked target and stop 2 no longer
    // keeps its own voice, while stop 3, still linked to itself, does.
    params(2)[windchestByte::ensembleLink] = 5; // Subbass borrows from Octavbass
    const auto list = ensembleLinkList(*model, 3);
    EXPECT_EQ(list.heading, "PEDAL");
    ASSERT_EQ(list.items.size(), 16u);
    EXPECT_EQ(list.items[3].text, "ORIGINAL");
    EXPECT_EQ(list.items[1].text, "Prinzipalbass 16'");
    EXPECT_EQ(list.items[7].stop, 7);
    EXPECT_EQ(list.selectedIndex, 3);
    EXPECT_FALSE(list.linkedTarget);

    const std::pair<int, bool> enabled[] = {{0, true},  {2, false},  {3, true},   {5, true},
                                            {11, true}, {12, false}, {14, false}, {15, false}};
    for (const auto& [item, on] : enabled)
        EXPECT_EQ(list.items[static_cast<size_t>(item)].enabled, on) << item;

    const auto target = ensembleLinkList(*model, 5);
    EXPECT_TRUE(target.linkedTarget);
    EXPECT_TRUE(ensembleKeepsOwnVoice(*model, 5));
    EXPECT_FALSE(ensembleKeepsOwnVoice(*model, 2));
    EXPECT_TRUE(ensembleKeepsOwnVoice(*model, 3));
}

TEST_F(EnsembleModel, OnlyLinksFromFamiliesZeroToThreeMakeATarget)
{
    params(14)[windchestByte::ensembleLink] = 5; // a noise stop pointing at position 5
    EXPECT_FALSE(ensembleLinkList(*model, 5).linkedTarget);
    // Stop 17 lies in another section with 19 items, where its own entry, ORIGINAL, is item 1.
    const auto great = ensembleLinkList(*model, 17);
    EXPECT_EQ(great.heading, "GREAT");
    EXPECT_EQ(great.items.size(), 19u);
    EXPECT_EQ(great.items[1].text, "ORIGINAL");
}
} // namespace orvane
