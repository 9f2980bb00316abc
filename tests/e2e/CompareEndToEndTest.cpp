/*
 * Drives the editor, linked to a simulated organ, through the compare tool from end to end. A test
 * downloads the organ, pushes a randomly changed copy of the model to it as one restore edit,
 * opens the compare view from the tools page and clicks its buttons. After each step it checks the
 * editor's model two ways: against the downloaded or saved state with compareConfigurations, and
 * against the simulated organ with expectModelMatchesOrgan. The fixture watches the edit history,
 * so the last applied edit can be undone by hand: its old values are written back and its undo
 * messages are sent. Random changes are seeded, so a failing run repeats.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "TestFolder.h"
#include "pages/tools/ToolsPage.h"
#include "protocol/ConfigurationFields.h"
#include "protocol/ConfigurationRestore.h"
#include "protocol/SnapshotFile.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::LinkedEditor;

// Turns an int index into the size_t that the model's arrays take, which keeps the indexing lines
// short.
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };

ToolsPage& toolsPageOf(LinkedEditor& linked)
{
    // The page is held as a generic page. The reference dynamic_cast throws std::bad_cast if the
    // page at toolsPage is of another type.
    return dynamic_cast<ToolsPage&>(linked.component().getPage(toolsPage));
}

// Remembers the last edit applied, to undo it as the edit history does.
struct LastEdit : EditPath::Observer
{
    // Copies each edit as it is applied, so after several edits only the latest remains;
    // undoLastEdit reads it.
    void editApplied(const Edit& edit) override { last = edit; }
    Edit last;
};

// A random instance of a field that the organ has, or false when it has none.
bool randomInstance(const FieldDescription& field, const OrganModel& model, std::mt19937& random, int& first,
                    int& second)
{
    // below(count) draws uniformly from 0 to count - 1 inclusive.
    const auto below = [&random](int count)
    { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const int sections = model.info.sectionCount;
    // Scopes with a single index leave second at 0.
    second = 0;
    switch (field.scope)
    {
    case FieldScope::organ:
        first = 0;
        return true;
    case FieldScope::section:
        first = below(sections);
        return true;
    case FieldScope::stop:
        first = below(receivedStopCount(model));
        return true;
    // A section and a slot up to tremulantsPerSection are drawn, and the draw counts only when
    // that section has that many tremulants. For example, with two tremulants in the drawn
    // section, slot 2 returns false and the caller draws a new field.
    case FieldScope::tremulant:
        first = below(sections);
        second = below(tremulantsPerSection);
        return second < model.info.tremulantCount[u(first)];
    case FieldScope::userTemperament:
        first = below(userTemperamentCount);
        second = below(pitchClassCount);
        return true;
    case FieldScope::internalEqBand:
        first = below(internalEqBandCount);
        return true;
    case FieldScope::consoleSetup:
        first = below(combinationSetupSize);
        return true;
    case FieldScope::reverbPreset:
        first = below(model.info.feature(Feature::reverbPresetCount));
        return true;
    // A coupler slot is drawn from all maxCouplers slots, and only a slot marked valid counts.
    case FieldScope::coupler:
        first = below(maxCouplers);
        return model.couplers[u(first)].valid != 0;
    case FieldScope::output:
        first = below(model.settings.outputCount);
        return true;
    // An EQ cell is drawn by output and band, and counts only when the organ reports output EQ.
    case FieldScope::eqCell:
        first = below(eqOutputCount);
        second = below(eqBandCount);
        return model.info.outputEqAvailable;
    // Information fields are never picked.
    case FieldScope::information:
        return false;
    }
    return false;
}

// A random value the field can show: a state, a choice of its table, or a byte of the middle range.
int randomValue(const FieldDescription& field, std::mt19937& random)
{
    const auto below = [&random](int count)
    { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // onOff gives 0 or 1, and noYes gives 64 or 65. A choice gives the field's offset plus an
    // index into its table, so offset 10 with a 3-entry table gives 10 to 12. Any other format
    // gives a byte from 4 to 124.
    switch (field.format)
    {
    case ValueFormat::onOff:
        return below(2);
    case ValueFormat::noYes:
        return 64 + below(2);
    case ValueFormat::choice:
        return field.offset + below(field.table->size());
    default:
        return 4 + below(121);
    }
}

// A copy of the model with random values in random settable fields (seeded, so a failure repeats).
std::unique_ptr<OrganModel> randomlyChanged(const OrganModel& model, unsigned seed, int changes)
{
    // The copy is changed in place, and the caller's model is left as it was.
    auto changed = std::make_unique<OrganModel>(model);
    std::mt19937 random(seed);
    const auto& fields = configurationFields();
    // made counts only fields actually written, so a skipped draw does not use up a change; the
    // loop ends after exactly `changes` writes.
    for (int made = 0; made < changes;)
    {
        const auto& field =
            fields[u(std::uniform_int_distribution<int>(0, static_cast<int>(fields.size()) - 1)(random))];
        int first = 0;
        int second = 0;
        // Fields without messages are skipped, as are instances that randomInstance rejects.
        if (field.messages == nullptr || !randomInstance(field, *changed, random, first, second))
            continue;
        // field.bytes points into the copy at this instance. It is returned as const, so the cast
        // is what lets the test write through it.
        auto* bytes = const_cast<std::uint8_t*>(field.bytes(*changed, field, first, second));
        // Four-byte fields take a signed value from -999 to 999, copied in the host's byte order.
        // Other fields get each byte from randomValue.
        if (field.size == 4)
        {
            const std::int32_t value = std::uniform_int_distribution<std::int32_t>(-999, 999)(random);
            std::memcpy(bytes, &value, sizeof(value));
        }
        else
            for (int b = 0; b < field.size; ++b)
                bytes[b] = static_cast<std::uint8_t>(randomValue(field, random));
        // A companion byte is set equal to the field's first byte, so the two agree in the target
        // model.
        if (field.companion != nullptr)
            *const_cast<std::uint8_t*>(field.companion(*changed, field, first, second)) = bytes[0];
        ++made;
    }
    return changed;
}

class CompareEndToEnd : public ::testing::Test
{
protected:
    // The observer is registered for the fixture's whole life. It is removed in the destructor
    // body, which runs before lastEdit and linked are destroyed.
    CompareEndToEnd() { linked.component().getEdits().addObserver(lastEdit); }
    ~CompareEndToEnd() override { linked.component().getEdits().removeObserver(lastEdit); }

    // Brings the editor to `target` with one restore edit, as the organ hears it.
    void editTo(const OrganModel& target)
    {
        // The restore edit is built from the differences between the current model and target, so
        // only differing fields go out. Applying it through the edit history lets lastEdit record
        // it.
        auto& model = linked.model();
        linked.component().getEdits().apply(
            makeRestoreEdit(model, target, compareConfigurations(model, target)));
    }

    CompareView& openCompareView()
    {
        // The compare click posts its work, so messages are delivered before the view is looked
        // up. openView is dereferenced, so the click must have opened one.
        linked.component().showPage(toolsPage);
        auto& panel = toolsPageOf(linked).comparePanel;
        panel.compareButton.triggerClick();
        EXPECT_TRUE(deliverPostedMessages());
        return *panel.openView();
    }

    void undoLastEdit()
    {
        // Undo is done by hand: the edit's earlier values go back into the model and its undo
        // messages go to the organ, so both sides return together.
        writeBefore(linked.model(), lastEdit.last);
        for (const auto& message : lastEdit.last.undoMessages)
            linked.component().getLink().getSender().send(message);
    }

    LinkedEditor linked{sim::maximalOrgan()};
    LastEdit lastEdit;
};

TEST_F(CompareEndToEnd, RestoreAllBringsEditorAndOrganBackToTheDownloadAndOneUndoTakesItBack)
{
    ASSERT_TRUE(linked.linkAndDownload());
    const auto downloaded = std::make_unique<OrganModel>(linked.model());
    // Sixty changes from seed 7 are pushed as one edit. The organ must follow, and the model must
    // differ from the download for the restore to prove anything.
    const auto edited = randomlyChanged(linked.model(), 7, 60);
    editTo(*edited);
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
    ASSERT_FALSE(compareConfigurations(linked.model(), *downloaded).empty());

    auto& view = openCompareView();
    // The view lists one row per difference that compareConfigurations finds.
    EXPECT_EQ(view.differences().size(), compareConfigurations(linked.model(), *downloaded).size());
    // Restore All is itself the edit that lastEdit records, so undoing it below returns to the
    // edited state, not to the download.
    view.restoreAllButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());

    EXPECT_TRUE(compareConfigurations(linked.model(), *downloaded).empty());
    EXPECT_TRUE(view.differences().empty());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());

    undoLastEdit();
    EXPECT_TRUE(compareConfigurations(linked.model(), *edited).empty());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}

TEST_F(CompareEndToEnd, SelectedRowsOfOnePageAreTheOnlyOnesRestored)
{
    ASSERT_TRUE(linked.linkAndDownload());
    const auto downloaded = std::make_unique<OrganModel>(linked.model());
    auto edited = std::make_unique<OrganModel>(linked.model());
    // Three differences: fine tune moved by 120, and params[9] of stops 2 and 5 with bit 1 flipped
    // (64 becomes 66, and 66 becomes 64).
    edited->settings.fineTune += 120;
    for (const int stop : {2, 5})
    {
        auto& volume = edited->stops[u(stop)].params[9];
        volume = static_cast<std::uint8_t>(volume ^ 2);
    }
    editTo(*edited);

    auto& view = openCompareView();
    ASSERT_EQ(view.differences().size(), 3u);
    view.pageFilter.setSelectedItemIndex(2, juce::sendNotificationSync); // "VOICING", after "SETUP"
    ASSERT_EQ(view.listed().size(), 2u);
    // Of the two stop rows, row 1 turns out to be stop 5's, as the checks below confirm; only it
    // is restored.
    view.list.selectRow(1);
    view.restoreButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());

    // Fine tune and stop 2 still differ, with the fine-tune row ("Cents") listed first.
    const auto left = compareConfigurations(linked.model(), *downloaded);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].parameter, "Cents");
    EXPECT_EQ(left[1].stop, std::string(textOf(linked.model().stops[2].name)));
    EXPECT_EQ(linked.model().stops[5].params[9], downloaded->stops[5].params[9]);
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());

    view.closeButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages()); // the click
    ASSERT_TRUE(deliverPostedMessages()); // the closing it asks for
    EXPECT_EQ(toolsPageOf(linked).comparePanel.openView(), nullptr);
}
// A snapshot of the organ as downloaded, compared with while linked after some edits: the view lists
// what changed since, and "Restore All" brings the organ back to the snapshot. A file that is no
// snapshot opens no view.
TEST_F(CompareEndToEnd, ASnapshotFileIsComparedWithAndRestoredToWhileLinked)
{
    ASSERT_TRUE(linked.linkAndDownload());
    testing::TestFolder folder;
    // The snapshot is encoded from the downloaded model and read back from the same bytes, so
    // saved is the state the file holds. The two-byte file is expected to be refused by the panel.
    const wire::Bytes snapshotBytes = encodeSnapshot(linked.model());
    const juce::File snapshot = folder.fileWith("before.syx", snapshotBytes);
    const juce::File notASnapshot = folder.fileWith("notes.syx", {'d', 'o'});
    const auto saved = readSnapshot(snapshotBytes).model;
    ASSERT_NE(saved, nullptr);
    editTo(*randomlyChanged(linked.model(), 11, 20));
    auto& panel = toolsPageOf(linked).comparePanel;
    linked.component().showPage(toolsPage);

    panel.snapshotButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    // The file dialog is faked: the test checks that it asked for .syx files and then answers it.
    // A file that does not read as a snapshot opens no view and raises an alert titled Compare.
    ASSERT_FALSE(linked.editor.fileDialogs->asked.empty());
    EXPECT_EQ(linked.editor.fileDialogs->asked.back().request.patterns, "*.syx");
    linked.editor.fileDialogs->choose(notASnapshot);
    EXPECT_EQ(panel.openView(), nullptr);
    EXPECT_EQ(linked.editor.alerts->last().title, "Compare");

    panel.snapshotButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    linked.editor.fileDialogs->choose(snapshot);
    ASSERT_NE(panel.openView(), nullptr);
    auto& view = *panel.openView();
    // The view is compared against the snapshot's model, not the download.
    EXPECT_EQ(view.differences().size(), compareConfigurations(linked.model(), *saved).size());
    view.restoreAllButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());

    // Left: what no message sets (the snapshot does not hold the firmware version), and the presets'
    // dry/wet modes, which the organ keeps as one for all of them.
    for (const auto& difference : compareConfigurations(linked.model(), *saved))
        EXPECT_TRUE(!difference.settable || difference.parameter == "D/W Mode") << difference.text();
    // Whatever is left over, the organ and the editor's model still agree after the restore.
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}
} // namespace
} // namespace orvane
