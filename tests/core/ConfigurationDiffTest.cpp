/*
 * Compares a changed copy of the demo organ with the demo organ itself, and builds restore edits
 * from the differences. Each entry of changesOfEachKind makes one change through a lambda and
 * states the text, page and settability its difference must show, in the comparison's order. The
 * restore cases check several things: the edit is built without touching the model, writeAfter
 * applies it and writeBefore undoes it. They also check that a selection limits what is restored,
 * and that fields sharing one message are sent once.
 */
#include "protocol/ConfigurationDiff.h"
#include "DemoModelFixture.h"
#include "model/PageMode.h"
#include "model/WindchestLayout.h"
#include "protocol/ConfigurationRestore.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>

namespace orvane
{
namespace
{
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };

struct Change
{
    std::function<void(OrganModel&)> make;
    int page;
    bool settable;
    std::string text;
};

// The demo organ as the reference, and a copy of it with the changes of the cases made.
struct ConfigurationDiffTest : test::DemoModel
{
    ConfigurationDiffTest()
    {
        // This is set on the reference before it is copied, so both sides agree on it and it is
        // not itself a difference.
        model->info.outputEqAvailable = true; // the demo organ has no output equalisers of its own
        *current = *model;
    }

    // The copy is compared with the reference, so each difference reads from the demo value to the
    // changed value, as in "0.0 cents -> 2.5 cents".
    std::vector<Difference> differences() const { return compareConfigurations(*current, *model); }

    std::unique_ptr<OrganModel> current = std::make_unique<OrganModel>();
};

// One change of each kind, in the order the comparison lists them.
std::vector<Change> changesOfEachKind()
{
    return {
        {[](OrganModel& m) { m.settings.fineTune = 25; }, setupPage, true,
         "Organ, Cents: 0.0 cents -> 2.5 cents"},
        {[](OrganModel& m) { m.settings.userTemperaments[1][4] = -55; }, setupPage, true,
         "Temperament, User 2, E: 0.0 cents -> -5.5 cents"},
        {[](OrganModel& m) { m.settings.airConfig = 65; }, setupPage, true,
         "Organ, Air Config: Standard -> Baroque Small"},
        {[](OrganModel& m) { m.settings.combinationSetup[4] = 9; }, setupPage, true,
         "Combination setup, Setting 5: 0 -> 9"},
        {[](OrganModel& m) { m.reverbPresets[1].amount = 40; }, setupPage, true,
         "Reverb, Cathedral, Amount: 64% -> 40%"},
        {[](OrganModel& m) { m.settings.sectionSettings[1][sectionSettingByte::volume] = 127; }, setupPage,
         true, "GREAT, Volume: -9.0 dB -> 0.0 dB"},
        {[](OrganModel& m) { m.settings.tremulantDepth[2][0] = 5; }, setupPage, true,
         "SWELL, Tremulant 1, Depth: 4 -> 5"},
        {[](OrganModel& m) { m.stops[0].isOn = 1; }, stopsPage, true,
         "PEDAL, Untersatz 32', Drawn: Off -> On"},
        {[](OrganModel& m) { m.stops[0].params[9] = 67; }, voicingPage, true,
         "PEDAL, Untersatz 32', Volume Main: 0.0 dB -> 1.5 dB"},
        {[](OrganModel& m) { m.stops[0].params[26] = 65; }, voicingPage, true,
         "PEDAL, Untersatz 32', Celeste Type: Original -> A+"},
        {[](OrganModel& m) { m.stops[0].params[windchestByte::lowKey] = 40; }, voicingPage, true,
         "PEDAL, Untersatz 32', Lo Key: F#1 -> E2"},
        {[](OrganModel& m) { m.stops[0].params[windchestByte::airPressure] = 68; }, advancedStopPage, true,
         "PEDAL, Untersatz 32', Air Pressure: -64 -> Off"},
        {[](OrganModel& m)
         {
             // Keys 12 to 30 inclusive, 19 keys, collapse into one key-volume difference that
             // names the first and the last key.
             for (int key = 12; key <= 30; ++key)
                 m.stops[0].keyBlockA[u(key)] = 70;
         },
         tuningPage, true, "PEDAL, Untersatz 32', Key volumes: keys F#2..C4 changed (19 keys)"},
        {[](OrganModel& m) { m.settings.outputRecords[2][outputByte::volume] = 60; }, outputsPage, true,
         "Outputs, Output 3, Volume: 0 dB -> -4 dB"},
        {[](OrganModel& m) { m.settings.eqGain[1][3] = 70; }, outputsPage, true,
         "Equaliser, Output 2, Band 4 Gain: 0.0 dB -> 3.0 dB"},
        {[](OrganModel& m) { setText(m.info.modelName, "Norvi 500"); }, toolsPage, false,
         "Organ information, MODEL: \"Norvi 400 - DEMO\" -> \"Norvi 500\""},
    };
}

TEST_F(ConfigurationDiffTest, SameConfigurationsHaveNoDifference)
{
    EXPECT_TRUE(differences().empty());
}

TEST_F(ConfigurationDiffTest, EachChangedFieldIsListedOnceInWordsWithItsPage)
{
    const auto changes = changesOfEachKind();
    // Every change goes into the same copy, so the test also checks that each field is listed once
    // and in this order.
    for (const auto& change : changes)
        change.make(*current);
    const auto found = differences();
    ASSERT_EQ(found.size(), changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(changes[i].text);
        EXPECT_EQ(found[i].text(), changes[i].text);
        EXPECT_EQ(found[i].page, changes[i].page);
        EXPECT_EQ(found[i].settable, changes[i].settable);
    }
}

TEST_F(ConfigurationDiffTest, RestoringEverythingLeavesOnlyWhatNoMessageSets)
{
    for (const auto& change : changesOfEachKind())
        change.make(*current);
    // This snapshot of the edited state shows that building the edit, and later undoing it, both
    // leave the model as edited.
    const auto edited = std::make_unique<OrganModel>(*current);
    const auto restore = makeRestoreEdit(*current, *model, differences());
    EXPECT_TRUE(compareConfigurations(*current, *edited).empty()) << "building the edit leaves the model";

    writeAfter(*current, restore);
    const auto left = differences();
    // Only the model-name change remains, because it has no settable message; the restore
    // therefore holds one message fewer than there are changes.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].settable);
    EXPECT_EQ(restore.messages.size(), changesOfEachKind().size() - 1);

    writeBefore(*current, restore);
    EXPECT_TRUE(compareConfigurations(*current, *edited).empty()) << "undone";
}

TEST_F(ConfigurationDiffTest, RestoringASelectionRestoresOnlyThoseFields)
{
    current->settings.fineTune = 25;
    current->stops[3].params[9] = 70;
    current->settings.eqGain[1][3] = 70;
    const auto all = differences();
    // The three differences come in comparison order: organ setting, stop voicing, then equaliser.
    // Restoring only the middle one leaves the outer two.
    ASSERT_EQ(all.size(), 3u);

    writeAfter(*current, makeRestoreEdit(*current, *model, {all[1]}));
    const auto left = differences();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].location, all[0].location);
    EXPECT_EQ(left[1].location, all[2].location);
}

TEST_F(ConfigurationDiffTest, FieldsThatTravelTogetherAreSentOnceWithTheRestoredValues)
{
    auto& cellGain = current->settings.eqGain[1][3];
    auto& cellQ = current->settings.eqQ[1][3];
    cellGain = 70;
    cellQ = 5;
    // The master volume and its copy change together, and the gain and Q travel in one
    // equaliser-cell message. The four changed fields therefore need only two messages, which
    // carry the reference values.
    current->settings.masterVolume = 70;
    current->settings.masterVolumeCopy = 70;
    const auto restore = makeRestoreEdit(*current, *model, differences());

    ASSERT_EQ(restore.messages.size(), 2u);
    EXPECT_EQ(restore.messages[0],
              messages::organSetting(wire::organWide::outputVolume, wire::outputVolumeIndex::master,
                                     model->settings.masterVolume));
    EXPECT_EQ(restore.messages[1],
              messages::setEqCell(model->settings, 1, 3, model->settings.eqOn[1][3] != 0));
    writeAfter(*current, restore);
    // Applying the restore also returns the copy field to the reference value.
    EXPECT_EQ(current->settings.masterVolumeCopy, model->settings.masterVolumeCopy);
}

// The organ keeps one dry/wet mode for every reverb preset: restoring it on one preset sets it on all,
// as the organ does when it hears that preset's message, so the editor does not believe in modes the
// organ no longer holds.
TEST_F(ConfigurationDiffTest, ADryWetModeIsRestoredOnEveryPresetAsTheOrganKeepsIt)
{
    // The reference's preset 1 keeps mode 2, while every preset of the copy has mode 3. Only
    // preset 1's difference is restored, yet every preset must end at 2.
    model->reverbPresets[1].dryWetMode = 2;
    for (auto& preset : current->reverbPresets)
        preset.dryWetMode = 3;
    const auto all = differences();
    const auto presetOne =
        std::find_if(all.begin(), all.end(),
                     [](const Difference& d)
                     { return d.parameter == "D/W Mode" && d.newText == "FULL" && d.oldText == "HIGH"; });
    ASSERT_NE(presetOne, all.end());

    writeAfter(*current, makeRestoreEdit(*current, *model, {*presetOne}));
    for (const auto& preset : current->reverbPresets)
        EXPECT_EQ(preset.dryWetMode, 2);
}

TEST_F(ConfigurationDiffTest, StopsBeyondTheSmallerOrganShowAsTheirSectionsStopCount)
{
    // One more stop in the copy's first section shows as a single unsettable "Stops" difference.
    current->sections[0].stopCount = static_cast<std::uint8_t>(current->sections[0].stopCount + 1);
    const auto found = differences();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].parameter, "Stops");
    EXPECT_FALSE(found[0].settable);
}
} // namespace
} // namespace orvane
