/*
 * Checks the Setup page end to end against a simulated organ, in both directions. The first test
 * links an editor to each of three organ descriptions and drives every panel through RandomUser,
 * whose seeded choices touch only enabled, visible controls and enabled items. It then expects
 * that the organ took every message, that the models and the section volumes match, and that no
 * alert was shown. The second test changes settings at the organ and waits until the page shows
 * them. It then checks the page's texts and values, and that the editor sent nothing back besides
 * the keep-alive.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "pages/setup/SetupPage.h"
#include "sim/OrganDescription.h"
#include "sim/OrganMessages.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane
{
namespace
{
using testing::LinkedEditor;
using testing::runMessageLoopUntil;

SetupPage& setupPageOf(LinkedEditor& linked)
{
    // A reference dynamic_cast throws std::bad_cast if the setup page is not a SetupPage.
    return dynamic_cast<SetupPage&>(linked.component().getPage(setupPage));
}

// Runs the message loop until every message posted so far (button clicks among them) is delivered.
void deliverAll()
{
    // Posted messages are handled in order, so when this callback sets the flag, every earlier
    // message has been delivered, including clicks posted by triggerClick.
    bool delivered = false;
    juce::MessageManager::callAsync([&delivered] { delivered = true; });
    ASSERT_TRUE(runMessageLoopUntil([&delivered] { return delivered; }));
}

// Changes controls as a user would, each to a random value it offers (seeded, so a failure repeats).
class RandomUser
{
public:
    explicit RandomUser(unsigned seed) : random(seed) {}

    // A random enabled item of an enabled box; nothing for a box that offers none.
    void choose(juce::ComboBox& box)
    {
        // Enabled items are collected first. The box is left alone when it is disabled, hidden or
        // offers none, which also keeps below() from being called with zero.
        std::vector<int> offered;
        for (int index = 0; index < box.getNumItems(); ++index)
            if (box.isItemEnabled(box.getItemId(index)))
                offered.push_back(index);
        if (!box.isEnabled() || !box.isVisible() || offered.empty())
            return;
        box.setSelectedItemIndex(offered[static_cast<std::size_t>(below(static_cast<int>(offered.size())))],
                                 juce::sendNotificationSync);
    }

    // A random step of an enabled slider's range.
    void move(juce::Slider& slider)
    {
        if (!slider.isEnabled() || !slider.isVisible())
            return;
        // Picks a whole number of intervals above the minimum. For example, minimum 0, maximum 127
        // and interval 1 give 127 steps; below(128) returns 0 to 127, and the value is that many
        // intervals above 0.
        const double step = slider.getInterval();
        const int steps = static_cast<int>(std::lround((slider.getMaximum() - slider.getMinimum()) / step));
        slider.setValue(slider.getMinimum() + below(steps + 1) * step, juce::sendNotificationSync);
    }

    // Uniform over 0 to count - 1, so count must be at least 1.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

private:
    // Seeded once by the constructor, so the same seed repeats the same sequence of choices.
    std::mt19937 random;
};

// Sets the controls in page order, choosing the reverb type a second time after the reverb bars
// have moved.
void driveMain(MainSettingsPanel& main, RandomUser& user)
{
    for (auto& knob : main.eqKnobs)
        user.move(knob);
    user.choose(main.reverbType);
    user.choose(main.dryWetMode);
    for (auto* bar : {&main.amount, &main.earlyReflections, &main.diffusion})
        user.move(*bar);
    user.choose(main.reverbType); // another preset keeps the common mode
    for (auto* slider : {&main.cents, &main.ensemble, &main.pressure, &main.subLoudness})
        user.move(*slider);
    user.choose(main.airConfig);
    user.choose(main.trackerTouch);
}

void chooseUserTemperament(TemperamentPanel& panel, RandomUser& user)
{
    // Ids run from firstUserCode + 1 to firstUserCode + userTemperamentCount, since below()
    // returns 0 to userTemperamentCount - 1.
    constexpr int firstUserCode = 112;
    panel.temperament.setSelectedId(firstUserCode + user.below(userTemperamentCount) + 1,
                                    juce::sendNotificationSync);
}

void driveTemperament(TemperamentPanel& panel, RandomUser& user)
{
    // Two user temperaments get random offsets; then a random temperament is copied and pasted
    // onto a fresh user temperament.
    for (int round = 0; round < 2; ++round)
    {
        chooseUserTemperament(panel, user);
        for (auto& offset : panel.offsets)
            user.move(offset);
    }
    user.choose(panel.temperament);
    panel.copyButton.triggerClick();
    // triggerClick only posts the click, so the queue is drained here so that the copy acts on the
    // temperament just chosen.
    deliverAll();
    chooseUserTemperament(panel, user);
    panel.pasteButton.triggerClick();
    deliverAll();
    user.choose(panel.temperament);
    user.choose(panel.baseKey);
}

void driveTremulants(TremulantPanel& panel, RandomUser& user)
{
    // Each row's selector steps through every entry, and depth, speed, amplitude and shape are
    // randomised for each entry in turn.
    for (auto& row : panel.rows)
        for (int k = 0; k < row->selector.getNumItems(); ++k)
        {
            row->selector.setSelectedItemIndex(k, juce::sendNotificationSync);
            for (auto* slider : {&row->depth, &row->speed, &row->amplitude})
                user.move(*slider);
            user.choose(row->shape);
        }
}

void driveCombinationSetup(CombinationSetupPanel& panel, RandomUser& user)
{
    // Every box is chosen twice; the second pass starts only after all boxes hold a first-pass
    // value.
    for (int round = 0; round < 2; ++round)
        for (int byte = 0; byte < combination::boxCount; ++byte)
            user.choose(panel.box(byte));
}

void driveSectionParams(SectionParamsPanel& panel, RandomUser& user)
{
    for (auto& block : panel.blocks)
    {
        // Within each block the boxes are chosen before the sliders; the orchestra volume moves
        // once, after all blocks.
        for (auto* box : {&block->enc, &block->sws, &block->swellSteps, &block->swellRange,
                          &block->velocityCurve, &block->shortOctave, &block->sostenuto})
            user.choose(*box);
        for (auto* slider : {&block->windSensitivity, &block->swellFilter, &block->volume, &block->velocity})
            user.move(*slider);
    }
    user.move(panel.orchestraVolume);
}

void expectSectionVolumesMatch(const OrganModel& editor, const OrganModel& organ)
{
    // Compares only the volume byte of each section, up to the organ's section count, and names
    // the section in any failure.
    for (int s = 0; s < organ.info.sectionCount; ++s)
        EXPECT_EQ(editor.settings.sectionSettings[static_cast<std::size_t>(s)][sectionSettingByte::volume],
                  organ.settings.sectionSettings[static_cast<std::size_t>(s)][sectionSettingByte::volume])
            << "section " << s;
}

TEST(SetupPageEndToEnd, EditorAndOrganAgreeAfterEveryControlIsChanged)
{
    // A fresh editor and organ for each description; the trace names the organ in any failure
    // below.
    for (auto makeOrgan : {sim::demoLikeOrgan, sim::maximalOrgan, sim::unusualOrgan})
    {
        LinkedEditor linked(makeOrgan());
        SCOPED_TRACE(linked.organ.description().title);
        ASSERT_TRUE(linked.linkAndDownload());
        auto& page = setupPageOf(linked);
        linked.component().showPage(setupPage);
        // Each organ is driven from the same seed.
        RandomUser user(20261213);

        driveMain(page.main, user);
        driveTemperament(page.temperament, user);
        driveTremulants(page.tremulant, user);
        driveCombinationSetup(page.controls, user);
        driveSectionParams(page.sectionParams, user);

        // After the drive, the organ must have taken every message the editor sent.
        EXPECT_TRUE(linked.organ.unhandled().empty());
        testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
        expectSectionVolumesMatch(linked.model(), linked.organ.organ());
        EXPECT_TRUE(linked.editor.alerts->shown.empty());
    }
}

// What the editor sent besides the keep-alive.
std::vector<wire::Bytes> settingsHeard(const sim::VirtualOrgan& organ)
{
    std::vector<wire::Bytes> heard;
    // Empty messages are skipped before their first byte is read.
    for (const auto& message : organ.received())
        if (!message.empty() && message[0] != 0xFE)
            heard.push_back(message);
    return heard;
}

TEST(SetupPageEndToEnd, AConsoleChangeShowsOnThePageAndNothingIsSentBack)
{
    LinkedEditor linked(sim::maximalOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& page = setupPageOf(linked);
    // Cleared after the download, so only what the editor sends while the console's changes arrive
    // is counted below.
    linked.organ.clearReceived();

    namespace msg = sim::organMessage;
    ASSERT_TRUE(linked.organ.changeSetting(msg::organSetting(0x31, {113})));         // USER 2
    ASSERT_TRUE(linked.organ.changeSetting(msg::fineTune(-123)));                    // -12.3 cents
    ASSERT_TRUE(linked.organ.changeSetting(msg::sectionParam(3, 0x69, {0x01, 67}))); // CHOIR: Continuous
    ASSERT_TRUE(linked.organ.changeSetting(wire::Bytes{0xF0, 0x31, 0x2F, 0x68, 7, 3, 1, 11, 22, 33, 0xF7}));
    // Console changes reach the page through the message loop. The wait ends once section block 3
    // shows Continuous and the amount reads 11.
    ASSERT_TRUE(runMessageLoopUntil(
        [&]
        {
            return page.sectionParams.blocks[3]->swellSteps.getText() == "Continuous" &&
                   page.main.amount.getValue() == 11;
        }));

    EXPECT_EQ(page.temperament.temperament.getText(), "USER 2");
    EXPECT_TRUE(page.temperament.offsets[0].isEnabled());
    EXPECT_NEAR(page.main.cents.getValue(), -12.3, 1e-9);
    EXPECT_EQ(page.main.a4.getText(), "A4 = 436.88 Hz");
    EXPECT_EQ(page.main.reverbType.getText(), "Hall 8");
    EXPECT_EQ(page.main.dryWetMode.getText(), "FULL");
    EXPECT_EQ(page.main.diffusion.getValue(), 22);
    EXPECT_EQ(page.main.earlyReflections.getValue(), 33);
    // Drains anything the page posted while showing the changes, so any message it sends back is
    // among those heard.
    deliverAll();
    EXPECT_TRUE(settingsHeard(linked.organ).empty());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}
} // namespace
} // namespace orvane
