#include "pages/outputs/OutputsRules.h"
#include "model/DemoOrgan.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::outputs
{
namespace
{
std::unique_ptr<OrganModel> organ(int modelType, int outputs, int subBase, int subCount)
{
    auto model = std::make_unique<OrganModel>();
    model->info.feature(Feature::modelType) = static_cast<std::uint8_t>(modelType);
    model->settings.outputCount = outputs;
    model->settings.subOutputBase = subBase;
    model->settings.subOutputCount = static_cast<std::uint8_t>(subCount);
    return model;
}

TEST(OutputPositions, LeftSliderGoesOffBelowOneAndComesBackAtOne)
{
    struct Case
    {
        double requested;
        double right;
        bool wasOff;
        double position;
        int byte;
        bool off;
    };
    const Case cases[] = {
        {0.75, 3.0, false, 0.0, 127, true}, // from 1.0 down a step: Off
        {0.0, 3.0, false, 0.0, 127, true},
        {0.25, 3.0, true, 1.0, 0, false}, // up again from Off: back at 1.0
        {0.75, 3.0, true, 1.0, 0, false},
        {0.0, 3.0, true, 0.0, 127, true},  // still Off
        {2.5, 3.0, false, 2.5, 6, false},  // 2.5 is byte 6
        {3.5, 3.0, false, 3.0, 8, false},  // never right of the right slider
        {1.75, 3.0, true, 1.75, 3, false}, // a jump from Off past 1 keeps its place
    };
    for (const auto& c : cases)
    {
        const auto moved = moveLeftPosition(c.requested, c.right, c.wasOff);
        EXPECT_EQ(moved.position, c.position) << c.requested << " wasOff " << c.wasOff;
        EXPECT_EQ(moved.byte, c.byte) << c.requested << " wasOff " << c.wasOff;
        EXPECT_EQ(moved.off, c.off) << c.requested << " wasOff " << c.wasOff;
    }
    EXPECT_EQ(moveRightPosition(1.5, 2.0), 2.0);
    EXPECT_EQ(moveRightPosition(2.75, 2.0), 2.75);
    EXPECT_EQ(rightMessageByte(true, 12), 127);
    EXPECT_EQ(rightMessageByte(false, 12), 12);
}

TEST(SubOutputs, SelectorEntriesCodesAndRows)
{
    // Model type 5 has a General SUB (code 127); its organ counts subs from 1 (subOutputBase 1).
    auto typeFive = organ(5, 12, 1, 3);
    const auto entries = subSelectorEntries(*typeFive);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "General SUB");
    EXPECT_EQ(entries[0].code, 127);
    EXPECT_EQ(entries[1].name, "SUB 1");
    EXPECT_EQ(entries[1].code, 0);
    EXPECT_EQ(entries[2].code, 1);
    // Rows follow the organ's reports: (code + subOutputBase) mod 128.
    EXPECT_EQ(subRowOfCode(typeFive->settings, 127), 0);
    EXPECT_EQ(subRowOfCode(typeFive->settings, 0), 1);

    auto none = organ(3, 8, 0, 0);
    EXPECT_TRUE(subSelectorEntries(*none).empty());
    EXPECT_FALSE(subControlsShown(none->settings));
    EXPECT_TRUE(subControlsShown(organ(5, 4, 1, 1)->settings));

    for (const auto& [outputs, maximum] : {std::pair{0, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 6}, {32, 6}})
        EXPECT_EQ(subOutputsMaximum(outputs), maximum) << outputs;
}

TEST(SubOutputs, FromAndToStayBetweenTheNeighbouringSubs)
{
    // Three subs on a 12-output organ: outputs 1..3 are the sub outputs; the subs take their signal
    // from 4..6, 7..8 and 10..12.
    auto model = organ(3, 12, 0, 3);
    auto& subs = model->settings.subRecords;
    subs[0] = {3, 5, 0, 64, 0};
    subs[1] = {6, 7, 0, 64, 0};
    subs[2] = {9, 11, 0, 64, 0};
    const auto& settings = model->settings;
    struct Case
    {
        int code;
        bool from;
        int other; // To for a From move, From for a To move
        int requested;
        int settled;
    };
    const Case cases[] = {
        {0, true, 6, 1, 4},     // first sub: not on the sub outputs
        {0, true, 6, 9, 6},     // never above its own To
        {1, true, 8, 5, 7},     // later subs: after the previous sub's To (6) + 1
        {0, false, 4, 9, 6},    // To: not past the next sub's From byte (6 = output before output 7)
        {1, false, 7, 5, 7},    // never below From
        {2, false, 10, 40, 12}, // the last sub reaches the last output
    };
    for (const auto& c : cases)
    {
        const auto range = c.from ? fromRange(settings, c.code, c.other) : toRange(settings, c.code, c.other);
        EXPECT_EQ(limitTo(range, c.requested), c.settled)
            << "code " << c.code << (c.from ? " From " : " To ") << c.requested;
    }
}

TEST(SubOutputs, BadTablesStillGiveAValueWithinTheOutputs)
{
    // From/To bytes past the outputs, a base above the count, no outputs at all.
    for (const auto& model : {organ(3, 4, 0, 2), organ(5, 2, 9, 1), organ(3, 0, 0, 0), organ(3, 40, 0, 6)})
    {
        auto& settings = model->settings;
        for (auto& row : settings.subRecords)
            row = {120, 126, 9, 99, 0};
        const int last = std::max(columnCount(settings), 1);
        for (int code : {0, 1, 5, 127, 300})
            for (int requested : {-5, 1, 200})
            {
                const int from = limitTo(fromRange(settings, code, requested), requested);
                const int to = limitTo(toRange(settings, code, requested), requested);
                EXPECT_GE(from, 1);
                EXPECT_LE(from, last);
                EXPECT_GE(to, 1);
                EXPECT_LE(to, last);
            }
    }
}

TEST(OutputColumns, TitlesAndCounts)
{
    auto model = organ(3, 40, 1, 3); // two sub outputs, 40 outputs reported
    auto& settings = model->settings;
    EXPECT_EQ(columnCount(settings), 32);
    settings.outputRecords[2][outputByte::assignment] = 64 + 3;
    settings.outputRecords[3][outputByte::assignment] = 64 + 1;
    settings.outputRecords[4][outputByte::assignment] = 64;
    settings.outputRecords[5][outputByte::assignment] = 0; // no such choice: an ordinary output
    EXPECT_EQ(columnTitle(settings, 0), "SUB. 1");
    EXPECT_EQ(columnTitle(settings, 1), "SUB. 2");
    EXPECT_EQ(columnTitle(settings, 2), "G. L/R");
    EXPECT_EQ(columnTitle(settings, 3), "G. L");
    EXPECT_EQ(columnTitle(settings, 4), "OUT. 5");
    EXPECT_EQ(columnTitle(settings, 5), "OUT. 6");
    for (const auto& [count, columns, highest] : {std::tuple{-3, 0, 1}, {0, 0, 1}, {1, 1, 1}, {33, 32, 32}})
    {
        settings.outputCount = count;
        EXPECT_EQ(columnCount(settings), columns) << count;
        EXPECT_EQ(highestOutput(settings), highest) << count;
    }
}

TEST(OutputColumns, SpeakerModesByCapability)
{
    for (const auto& [capability, first, last] : {std::tuple{1, 1, 3}, {2, 4, 9}})
    {
        EXPECT_EQ(speakerModeEntries(capability).first, first);
        EXPECT_EQ(speakerModeEntries(capability).last, last);
    }
    for (const int capability : {0, 3, 255})
        EXPECT_TRUE(speakerModeEntries(capability).isEmpty()) << capability;
}

TEST(OutputEqualisers, GainBytesAndBarHeights)
{
    for (const auto& [decibels, byte] :
         {std::pair{-12.0, 40}, {0.0, 64}, {12.0, 88}, {-0.5, 63}, {6.5, 77}, {30.0, 88}})
    {
        EXPECT_EQ(eqGainByte(decibels), byte) << decibels;
        if (std::abs(decibels) <= 12.0)
        {
            EXPECT_EQ(eqGainDecibels(byte), decibels) << byte;
        }
    }
    EXPECT_EQ(eqGainDecibels(0), -12.0); // a byte past the range shows its end
    EXPECT_EQ(eqGainDecibels(127), 12.0);
    for (const auto& [decibels, height] : {std::pair{12.0, 72}, {0.0, 0}, {-6.0, 36}, {-12.0, 72}, {1.0, 6}})
        EXPECT_EQ(geqBarHeight(decibels, 144), height) << decibels;
}

TEST(OutputEqualisers, ParametricControlsShownByType)
{
    struct Case
    {
        const char* type;
        int index;
        bool q;
        bool gain;
    };
    const Case cases[] = {{"LSF1", 0, false, true},  {"HSF1", 1, false, true}, {"LPF1", 2, false, false},
                          {"HPF1", 3, false, false}, {"LSF2", 4, true, true},  {"HSF2", 5, true, true},
                          {"LPF2", 6, true, false},  {"HPF2", 7, true, false}, {"PKF", 8, true, true}};
    for (const auto& c : cases)
    {
        const auto on = peqControlsShown(true, c.index);
        EXPECT_TRUE(on.frequency) << c.type;
        EXPECT_EQ(on.q, c.q) << c.type;
        EXPECT_EQ(on.gain, c.gain) << c.type;
        const auto off = peqControlsShown(false, c.index);
        EXPECT_FALSE(off.frequency || off.q || off.gain) << c.type;
    }
    const auto unknown = peqControlsShown(true, 9);
    EXPECT_TRUE(unknown.frequency);
    EXPECT_FALSE(unknown.q || unknown.gain);
}

TEST(CopyExternalOuts, SubOutputsAndTheLastFourEqualisedOutputsCannotBeChosen)
{
    auto model = organ(3, 32, 0, 2);
    EXPECT_EQ(firstCopyEntry(*model), 3);
    for (const auto& [entry, enabled] : {std::pair{0, false},
                                         {1, false},
                                         {2, false},
                                         {3, true},
                                         {28, true},
                                         {29, true},
                                         {32, true},
                                         {33, false}})
        EXPECT_EQ(copyEntryEnabled(*model, entry), enabled) << entry;
    model->info.outputEqAvailable = true;
    for (const int entry : {29, 30, 31, 32})
        EXPECT_FALSE(copyEntryEnabled(*model, entry)) << entry;
    EXPECT_TRUE(copyEntryEnabled(*model, 28));
    // A model type 5 organ counts from 1: Sub Outputs Number 1 is the General SUB alone, no output taken.
    auto typeFive = organ(5, 8, 1, 1);
    EXPECT_EQ(firstCopyEntry(*typeFive), 1);
    EXPECT_TRUE(copyEntryEnabled(*typeFive, 1));
}
} // namespace
} // namespace orvane::outputs
