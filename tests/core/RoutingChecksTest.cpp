/*
 * Tests the routing checks that warn when a windchest, the external input or the orchestral voices
 * land on sub outputs or near a general output. Position bytes count quarter steps of an output
 * index: byte 7 is index 1.75 and byte 8 is index 2, so with two sub outputs anything below index
 * 2 overlaps. The fixture builds the demo organ and then clears all routing, so each test adds
 * only the placement it checks. RoutingCheckState carries which windchest the voicing and outputs
 * pages show and whether the overlap alert may fire again.
 */
#include "model/RoutingChecks.h"

#include "model/DemoOrgan.h"
#include "model/WindchestLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane
{
namespace
{
constexpr std::uint8_t generalLeft = 65; // "GEN." choice L

// The demo organ with eight outputs, every external windchest OFF, no general output, and the
// external input and orchestral voices on output 11.
struct RoutingModel : ::testing::Test
{
    RoutingModel()
    {
        buildDemoOrgan(*model);
        // Both counts go to 8, so output columns from index 8 on, such as 10, fall outside the
        // organ.
        settings().outputCount = 8;
        settings().routingOutputCount = 8;
        for (int stop = 0; stop < demoStopCount; ++stop)
            for (int w = 0; w < windchestCount; ++w)
                place(stop, w, externalLayout::off, 0, 0);
        for (auto& output : settings().outputRecords)
            output[outputByte::assignment] = 64;
        for (auto* positions : {&settings().extInputLeft, &settings().extInputRight, &settings().orchLeft,
                                &settings().orchRight})
            positions->fill(40);
    }

    OrganSettings& settings() { return model->settings; }
    // Writes a windchest's layout and its from and to bytes into the stop's parameter block at the
    // offsets windchestByte gives for windchest w.
    void place(int stop, int w, int layout, int from, int to)
    {
        auto& params = model->stops[static_cast<size_t>(stop)].params;
        params[static_cast<size_t>(windchestByte::externalLayout(w))] = static_cast<std::uint8_t>(layout);
        params[static_cast<size_t>(windchestByte::from(w))] = static_cast<std::uint8_t>(from);
        params[static_cast<size_t>(windchestByte::to(w))] = static_cast<std::uint8_t>(to);
    }
    void useSubOutputs(int count) { settings().subOutputCount = static_cast<std::uint8_t>(count); }
    void makeGeneral(int output)
    {
        settings().outputRecords[static_cast<size_t>(output)][outputByte::assignment] = generalLeft;
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RoutingCheckState state;
};
} // namespace

TEST_F(RoutingModel, FromPositionOnASubOutputOverlaps)
{
    useSubOutputs(2);
    struct Case
    {
        int layout;
        int from;
        bool overlaps;
    };
    const Case cases[] = {
        {2, 7, true},                    // 2.75: output index 1.75, below 2
        {2, 8, false},                   // 3.0: output index 2
        {externalLayout::poly, 4, true}, // any layout but OFF
        {externalLayout::off, 0, false},
    };
    for (const auto& c : cases)
    {
        // With state untouched, windchest 0 of stop 40 is the one the check reads.
        place(40, 0, c.layout, c.from, 20);
        EXPECT_EQ(windchestRoutingOverlaps(*model, state), c.overlaps) << c.layout << " " << c.from;
    }
}

TEST_F(RoutingModel, OnlyTheVoicingPagesWindchestIsChecked)
{
    useSubOutputs(2);
    // From byte 0 is index 0, inside the two subs, but windchest 1 is ignored until the state
    // names it.
    place(40, 1, 2, 0, 4);
    EXPECT_FALSE(windchestRoutingOverlaps(*model, state));
    state.voicingWindchest = 1;
    EXPECT_TRUE(windchestRoutingOverlaps(*model, state));
}

TEST_F(RoutingModel, SubOutputBaseShiftsTheTakenOutputs)
{
    settings().subOutputBase = 1;
    useSubOutputs(3); // outputs 0 and 1 are subs
    place(40, 0, 2, 7, 20);
    // With base 1, three sub outputs take two, outputs 0 and 1, so index 1.75 still overlaps.
    EXPECT_EQ(subOutputsTaken(settings()), 2);
    EXPECT_TRUE(windchestRoutingOverlaps(*model, state));
    useSubOutputs(0);
    EXPECT_EQ(subOutputsTaken(settings()), 0) << "never negative";
}

TEST_F(RoutingModel, ExternalInputAndOrchestralVoicesOfTheOutputsWindchestAreChecked)
{
    useSubOutputs(2);
    // The second byte of each pair belongs to windchest 1: the external input at 4 is index 1,
    // inside the subs, while the orchestral pair stays at 40.
    settings().extInputLeft = {40, 4};
    settings().extInputRight = {40, 4};
    settings().orchLeft = {40, 40};
    settings().orchRight = {40, 40};
    EXPECT_FALSE(windchestRoutingOverlaps(*model, state));
    state.outputsWindchest = 1;
    EXPECT_TRUE(windchestRoutingOverlaps(*model, state));

    settings().extInputLeft[1] = positionOff;
    EXPECT_FALSE(windchestRoutingOverlaps(*model, state)) << "an input that is Off is nowhere";
    // Left 40 with right 2 brings the orchestral pair back onto a sub output, since index 0.5 lies
    // below 2.
    settings().orchRight[1] = 2;
    EXPECT_TRUE(windchestRoutingOverlaps(*model, state));
}

TEST_F(RoutingModel, AlertShowsOnceUntilACheckFindsNoOverlap)
{
    useSubOutputs(2);
    place(40, 0, 2, 7, 20);
    // Returns true when the alert should show now and then disarms it until a check finds no
    // overlap.
    EXPECT_TRUE(runWindchestRoutingCheck(*model, state));
    EXPECT_FALSE(state.alertArmed);
    EXPECT_FALSE(runWindchestRoutingCheck(*model, state)) << "still overlapping: no second alert";

    place(40, 0, 2, 8, 20);
    EXPECT_FALSE(runWindchestRoutingCheck(*model, state));
    EXPECT_TRUE(state.alertArmed);

    place(40, 0, 2, 6, 20);
    EXPECT_TRUE(runWindchestRoutingCheck(*model, state)) << "a new overlap warns again";

    useSubOutputs(0);
    EXPECT_FALSE(runWindchestRoutingCheck(*model, state));
    EXPECT_TRUE(state.alertArmed) << "without sub outputs the alert is armed again";
}

TEST_F(RoutingModel, GeneralOutputReachedWithinThreeQuartersOfTheSpan)
{
    struct Case
    {
        int from;
        int to;
        bool warns;
    };
    // Output 3 is general. 15..20 still reaches index 3 and 16..20 no longer does, which marks the
    // lower edge, while 0..9 still reaches it from below.
    const Case cases[] = {{8, 12, true}, {15, 20, true}, {0, 0, false}, {16, 20, false}, {0, 9, true}};
    for (const auto& c : cases)
    {
        place(30, 1, 2, c.from, c.to);
        EXPECT_EQ(windchestReachesGeneralOutput(*model, 3), c.warns) << c.from << ".." << c.to;
    }
    place(30, 1, externalLayout::off, 8, 12);
    EXPECT_FALSE(windchestReachesGeneralOutput(*model, 3)) << "an OFF windchest is skipped";
}

TEST_F(RoutingModel, ExternalInputPairWarnsForSubOutputsAndNearbyGeneralOutputs)
{
    // Both bytes 4: position 2.0, output index 1.
    useSubOutputs(2);
    // Two subs take indices 0 and 1, so index 1 overlaps; with one sub it no longer does.
    EXPECT_TRUE(outputPairRoutingWarning(settings(), 4, 4));
    useSubOutputs(1);
    EXPECT_FALSE(outputPairRoutingWarning(settings(), 4, 4));

    const std::pair<int, bool> atIndexOne[] = {{0, false}, {1, true}, {2, false}};
    // For a pair at exactly index 1, only a general output at index 1 itself warns.
    for (const auto& [general, warns] : atIndexOne)
    {
        // Resets every output so that only the one made general below counts.
        for (auto& output : settings().outputRecords)
            output[outputByte::assignment] = 64;
        makeGeneral(general);
        EXPECT_EQ(outputPairRoutingWarning(settings(), 4, 4), warns) << "general output index " << general;
    }

    // Both bytes 6: index 1.5 reaches outputs 2 and 3 (indices 1 and 2).
    const std::pair<int, bool> atIndexOneAndAHalf[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& [general, warns] : atIndexOneAndAHalf)
    {
        for (auto& output : settings().outputRecords)
            output[outputByte::assignment] = 64;
        makeGeneral(general);
        EXPECT_EQ(outputPairRoutingWarning(settings(), 6, 6), warns) << "general output index " << general;
    }
    // With the left byte Off the pair routes nowhere and does not warn.
    EXPECT_FALSE(outputPairRoutingWarning(settings(), positionOff, 6));
}

TEST_F(RoutingModel, OnlyTheOrgansOutputColumnsWithAChoiceAreGeneral)
{
    makeGeneral(3);
    EXPECT_TRUE(isGeneralOutput(settings(), 3));
    settings().outputRecords[4][outputByte::assignment] = 0; // never reported: no choice shown
    EXPECT_FALSE(isGeneralOutput(settings(), 4));
    EXPECT_FALSE(isGeneralOutput(settings(), 32));
    makeGeneral(10);
    EXPECT_FALSE(spanReachesGeneralOutput(settings(), 40, 40)) << "column 10 lies past outputCount 8";
}

TEST_F(RoutingModel, VoicingWarningIconFollowsTheCurrentStopsWindchest)
{
    // From 7 to 12 reaches indices 1.75 to 3.75 once the three extra quarter steps are added; no
    // sub or general output exists yet, so nothing warns.
    place(20, 0, 2, 7, 12);
    EXPECT_FALSE(voicingRoutingWarning(*model, 20, 0));
    useSubOutputs(2);
    EXPECT_TRUE(voicingRoutingWarning(*model, 20, 0));
    useSubOutputs(0);
    makeGeneral(4);
    EXPECT_FALSE(voicingRoutingWarning(*model, 20, 0)) << "index 4 lies past (12 + 3) x 0.25";
    makeGeneral(3);
    EXPECT_TRUE(voicingRoutingWarning(*model, 20, 0));
    EXPECT_FALSE(voicingRoutingWarning(*model, 20, 1)) << "windchest 2 is OFF";
    place(20, 0, externalLayout::off, 7, 12);
    EXPECT_FALSE(voicingRoutingWarning(*model, 20, 0));
}
} // namespace orvane
