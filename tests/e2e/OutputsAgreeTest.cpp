/*
 * Drives every control of the Outputs page as a user would, on an editor linked to the largest
 * simulated organ, then checks that the editor's model and the organ agree. RandomHand sets
 * sliders, combo boxes and toggles to random values with synchronous notification, so each change
 * runs the page's own handlers. The test walks the positions, the sub setup, the master sliders
 * and every output column. It drives two outputs' equalisers in the organ's mode, then again after
 * switching mode. Finally it compares the models, reports any message the organ did not take, and
 * checks that each checked part of the settings moved away from the untouched organ.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "pages/outputs/OutputsPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane
{
namespace
{
using testing::LinkedEditor;

// Moves controls to random valid values, each as a user would (with notification).
struct RandomHand
{
    // Picks a whole number of steps from minimum to maximum, stepping by 1 when the slider has no
    // interval. For example, minimum 0, maximum 10 and interval 0.5 give 20 steps; pick(20)
    // returns 0 to 20, so the value lands on 0, 0.5, … 10.
    void move(juce::Slider& slider)
    {
        const double step = slider.getInterval() > 0.0 ? slider.getInterval() : 1.0;
        const int steps = juce::roundToInt((slider.getMaximum() - slider.getMinimum()) / step);
        slider.setValue(slider.getMinimum() + step * pick(steps), juce::sendNotificationSync);
    }
    void choose(juce::ComboBox& box)
    {
        // A box with no items is left alone; otherwise any index from 0 to the last may be chosen.
        if (box.getNumItems() > 0)
            box.setSelectedItemIndex(pick(box.getNumItems() - 1), juce::sendNotificationSync);
    }
    void flip(juce::Button& button) { button.setToggleState(pick(1) == 1, juce::sendNotificationSync); }
    // Uniform from 0 to highest inclusive; a negative highest is clamped, so pick returns 0.
    int pick(int highest) { return std::uniform_int_distribution<int>(0, std::max(highest, 0))(random); }

    // A fixed seed, so every run makes the same choices and a failure repeats.
    std::mt19937 random{20260413};
};

void driveEqualiser(OutputsPage& page, RandomHand& hand, int output)
{
    page.openEqualiser(output);
    auto& bands = page.bandView();
    // The band count depends on the mode the band view shows, read after the equaliser is opened.
    const int count = outputs::eqBandsInMode(bands.mode());
    for (int b = 0; b < count; ++b)
    {
        auto& band = bands.band(b);
        if (bands.mode() == outputs::peqMode)
        {
            // In PEQ mode the band is switched on before its type, frequency and q are moved, and
            // its on/off state is randomised last, after gain.
            band.onOff.setToggleState(true, juce::sendNotificationSync);
            hand.choose(band.type);
            hand.move(band.frequency);
            hand.move(band.q);
        }
        hand.move(band.gain);
        if (bands.mode() == outputs::peqMode)
            hand.flip(band.onOff);
    }
    page.closeEqualiser();
}

TEST(OutputsEndToEnd, EveryControlOfTheOutputsPageAgreesWithTheOrgan)
{
    LinkedEditor linked(sim::maximalOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& page = dynamic_cast<OutputsPage&>(linked.component().getPage(outputsPage));
    RandomHand hand;

    auto& positions = page.positions;
    for (int w = 0; w < positions.windchestSelector.getNumItems(); ++w)
    {
        positions.windchestSelector.setSelectedItemIndex(w, juce::sendNotificationSync);
        for (auto* group : {&positions.externalInput, &positions.orchestral})
        {
            hand.move(group->right);
            hand.move(group->left);
            // Right is moved a second time only when it is visible once left has changed.
            if (group->right.isVisible())
                hand.move(group->right);
        }
    }

    auto& sub = page.subSetup;
    hand.move(sub.subOutputs);
    for (int entry = 0; entry < sub.subSelector.getNumItems(); ++entry)
    {
        sub.subSelector.setSelectedItemIndex(entry, juce::sendNotificationSync);
        hand.move(sub.to);
        hand.move(sub.from);
        hand.choose(sub.lowpassFrequency);
        hand.move(sub.lowpassSlope);
    }

    for (auto* slider :
         {&page.masterVolume, &page.extReverb, &page.subVolume, &page.subReverbLeft, &page.subReverbRight})
        hand.move(*slider);
    hand.choose(page.speakerMode);
    for (int k = 0; k < page.columnCount(); ++k)
    {
        auto& column = page.column(k);
        for (int row = 0; row < outputs::OutputColumn::rowCount; ++row)
            hand.move(column.bandKnob(row));
        hand.choose(column.mainAntiphonal);
        hand.choose(column.assignment);
        hand.move(column.reverbLeft);
        hand.move(column.reverbRight);
        hand.move(column.volume);
    }

    // Two outputs' equalisers in the organ's mode (PEQ), then in the other one.
    for (const int output : {2, 17})
        driveEqualiser(page, hand, output);
    // Selecting index 0 raises a confirmation, answered Ok, and the page's timer runs once before
    // the equalisers are driven again. The checks below expect the model's mode to be geqMode
    // afterwards.
    page.eqMode.setSelectedItemIndex(0, juce::sendNotificationSync);
    linked.editor.alerts->choose("Ok");
    page.timerCallback();
    for (const int output : {2, 17})
        driveEqualiser(page, hand, output);
    hand.move(sub.subOutputs); // the number once more, after the columns it renames

    const auto& ours = linked.model();
    const auto& theirs = linked.organ.organ();
    testing::expectModelMatchesOrgan(ours, theirs);
    EXPECT_EQ(ours.info.outputEqMode, theirs.info.outputEqMode);
    EXPECT_EQ(ours.info.outputEqMode, outputs::geqMode);
    EXPECT_EQ(std::tie(ours.settings.subRevLeft, ours.settings.subRevRight),
              std::tie(theirs.settings.subRevLeft, theirs.settings.subRevRight));
    // Each message the organ did not take fails the test and is shown as hex bytes.
    for (const auto& message : linked.organ.unhandled())
        ADD_FAILURE() << "not taken: "
                      << juce::String::toHexString(message.data(), static_cast<int>(message.size()));
    // The drive changed something in every part of the page (or the comparison proves little).
    const auto untouched = sim::maximalOrgan();
    EXPECT_NE(ours.settings.outputRecords, untouched.organ->settings.outputRecords);
    EXPECT_NE(ours.settings.eqGain, untouched.organ->settings.eqGain);
    EXPECT_NE(ours.settings.eqType, untouched.organ->settings.eqType);
    EXPECT_NE(ours.settings.extInputRight, untouched.organ->settings.extInputRight);
}
} // namespace
} // namespace orvane
