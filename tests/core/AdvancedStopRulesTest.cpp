/*
 * Checks which advanced stop controls the demo organ offers for a stop, and that each console
 * choice follows one bit of the mask, counted from the lowest.
 */
#include "pages/voicing/AdvancedStopRules.h"

#include "DemoModelFixture.h"

namespace orvane
{
using test::DemoModel;

TEST_F(DemoModel, OrchestralStopsHideTheirAdvancedControls)
{
    const auto orchestral = advancedVisibility(*model, 12); // Cello, family 5
    EXPECT_FALSE(orchestral.airPressure || orchestral.swellKeys || orchestral.vpi ||
                 orchestral.ensembleLink || orchestral.couplerPolicy);

    auto flue = advancedVisibility(*model, 3);
    EXPECT_TRUE(flue.airPressure && flue.swellKeys && flue.ensembleLink && flue.couplerPolicy);
    EXPECT_FALSE(flue.vpi) << "no pipe interface";
    // Turning on the pipe-interface feature brings VPI to the flue stop, but never to the
    // orchestral one.
    model->info.feature(Feature::pipeInterface) = 1;
    EXPECT_TRUE(advancedVisibility(*model, 3).vpi);
    EXPECT_FALSE(advancedVisibility(*model, 12).vpi);
}

TEST(ConsoleChoices, ItemsFollowTheMaskBits)
{
    const std::uint8_t mask = 0b10101;
    const bool offered[] = {true, false, true, false, true};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(consoleChoiceOffered(mask, index), offered[index]) << index;
}
} // namespace orvane
