/*
 * Drives the snapshot panel on the TOOLS page end to end. A snapshot saved from an editor linked
 * to each simulated organ must, when opened in a demo-mode editor, give that organ's configuration
 * byte for byte, apart from the firmware version. Other tests feed bad files and unwritable paths
 * and check that the warning alerts name the reason while the model stays as it was. The helpers
 * press buttons, deliver the posted messages the handlers need and answer the recorded file
 * dialog, so the editor has acted on each click before the helper returns.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "TestFolder.h"
#include "pages/tools/ToolsPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::LinkedEditor;
using testing::TestEditor;
using Bytes = std::vector<std::uint8_t>;

SnapshotPanel& snapshotPanelOf(MainComponent& component)
{
    // A dynamic_cast to a reference throws std::bad_cast if the tools page is of another type, so
    // a wrong page fails the test loudly.
    return dynamic_cast<ToolsPage&>(component.getPage(toolsPage)).snapshot;
}

void click(juce::Button& button)
{
    button.triggerClick();
    // Button handlers may post follow-up work; delivering it here lets callers check results right
    // after the click.
    deliverPostedMessages();
}

// "Save snapshot..." and the file chosen in the save dialog.
void saveSnapshot(TestEditor& editor, const juce::File& file)
{
    click(snapshotPanelOf(*editor.component).saveButton);
    // An ASSERT inside a void helper leaves only this helper and the test goes on; the checks
    // below run only when a dialog was asked for.
    ASSERT_FALSE(editor.fileDialogs->asked.empty());
    const auto& asked = editor.fileDialogs->asked.back();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.request.title, "Save snapshot...");
    EXPECT_EQ(asked.request.patterns, "*.syx");
    editor.fileDialogs->choose(file);
}

// "Open snapshot..." and the file chosen in the open dialog.
void openSnapshot(TestEditor& editor, const juce::File& file)
{
    const auto dialogsBefore = editor.fileDialogs->asked.size();
    click(snapshotPanelOf(*editor.component).openButton);
    // Comparing with the count before the click requires exactly one new dialog, not just an
    // earlier one still in the list.
    ASSERT_EQ(editor.fileDialogs->asked.size(), dialogsBefore + 1);
    const auto& asked = editor.fileDialogs->asked.back();
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.request.title, "Open snapshot...");
    EXPECT_EQ(asked.request.patterns, "*.syx");
    editor.fileDialogs->choose(file);
}

// An editor at a desk: no organ, the demo organ loaded.
void startDemo(TestEditor& editor)
{
    // Linking with no organ brings up an alert whose "Demo" answer loads the demo organ; an
    // enabled TOOLS tab is taken as proof that a model is shown.
    editor.component->getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo");
    ASSERT_TRUE(editor.component->getTabButton(toolsPage).isEnabled());
}

Bytes modelBytes(const OrganModel& model)
{
    // Copies the whole object representation, so two models compare with a single EXPECT_EQ.
    Bytes bytes(sizeof(OrganModel));
    std::memcpy(bytes.data(), &model, sizeof(OrganModel));
    return bytes;
}

class SnapshotOfEveryOrgan : public ::testing::TestWithParam<std::string_view>
{
};

TEST_P(SnapshotOfEveryOrgan, SavedLinkedAndOpenedAtADeskGivesTheSameConfiguration)
{
    testing::TestFolder folder;
    const juce::File file = folder.get().getChildFile("voicing.syx");
    // GetParam is the organ's name; organNamed is dereferenced at once, so every name from
    // organNames must resolve.
    LinkedEditor linked(*sim::organNamed(GetParam()));
    ASSERT_TRUE(linked.linkAndDownload());
    saveSnapshot(linked.editor, file);
    EXPECT_EQ(linked.editor.alerts->last().title, "Save snapshot");
    EXPECT_EQ(linked.editor.alerts->last().icon, juce::MessageBoxIconType::InfoIcon);
    EXPECT_TRUE(linked.editor.alerts->last().text.contains(file.getFullPathName()));
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFiles), 1) << "no temporary file is left";

    TestEditor desk;
    startDemo(desk);
    openSnapshot(desk, file);
    const OrganModel& opened = desk.component->getModel();
    testing::expectModelMatchesOrgan(opened, linked.organ.organ());
    // The header's stop selector offers one item per stop the download filled in, which the model
    // counts in download.stopCursor.
    EXPECT_EQ(desk.component->getHeader().stopSelector.getNumItems(), opened.download.stopCursor);

    // Byte for byte but for the firmware version, which comes with the organ's identity, not its
    // configuration.
    auto expected = std::make_unique<OrganModel>(linked.model());
    // Copying the opened version into the expected model leaves only that field out of the byte
    // comparison below.
    expected->info.osVersion = opened.info.osVersion;
    EXPECT_EQ(modelBytes(opened), modelBytes(*expected));
}

// The name generator turns each organ name into the test's suffix, so a failure names the organ.
INSTANTIATE_TEST_SUITE_P(Organs, SnapshotOfEveryOrgan, ::testing::ValuesIn(sim::organNames()),
                         [](const auto& info) { return std::string(info.param); });

TEST(SnapshotFiles, AFileThatIsNotASnapshotLeavesTheConfigurationAsItWas)
{
    testing::TestFolder folder;
    struct BadFile
    {
        const char* name;
        juce::File file;
        const char* reason;
    };
    // Each case pairs a file with a phrase the warning must contain; the "unreadable path" file is
    // never created.
    const BadFile badFiles[] = {
        {"empty", folder.fileWith("empty.syx", {}), "The file is empty."},
        {"garbage", folder.fileWith("notes.syx", {'d', 'o', ' ', 'r', 'e'}), "not a SysEx file"},
        {"another device", folder.fileWith("synth.syx", {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7}),
         "another device"},
        {"unreadable path", folder.get().getChildFile("gone.syx"), "could not be read"},
    };

    TestEditor desk;
    startDemo(desk);
    // One baseline serves every case, so a change left by an earlier case also fails the later
    // ones.
    const Bytes before = modelBytes(desk.component->getModel());
    for (const BadFile& bad : badFiles)
    {
        SCOPED_TRACE(bad.name);
        openSnapshot(desk, bad.file);
        const auto& alert = desk.alerts->last();
        EXPECT_EQ(alert.title, "Open snapshot");
        EXPECT_EQ(alert.icon, juce::MessageBoxIconType::WarningIcon);
        EXPECT_TRUE(alert.text.contains(bad.reason)) << alert.text;
        EXPECT_TRUE(alert.text.contains("The configuration shown is unchanged.")) << alert.text;
        EXPECT_EQ(modelBytes(desk.component->getModel()), before);
    }
}

TEST(SnapshotFiles, OpeningWhileLinkedIsRefusedAndSavingWhereNothingCanBeWrittenSaysSo)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    const Bytes before = modelBytes(linked.model());

    click(snapshotPanelOf(linked.component()).openButton);
    // Opening while linked is refused before any dialog is shown, so the dialog list stays empty.
    EXPECT_TRUE(linked.editor.fileDialogs->asked.empty());
    EXPECT_EQ(linked.editor.alerts->last().title, "Open snapshot");
    EXPECT_TRUE(linked.editor.alerts->last().text.contains("Unlink it first"));
    EXPECT_EQ(modelBytes(linked.model()), before);

    testing::TestFolder folder;
    // The parent folder is never created, so the write must fail, and the check below makes sure
    // no file appeared.
    const juce::File unwritable = folder.get().getChildFile("missing folder").getChildFile("voicing.syx");
    saveSnapshot(linked.editor, unwritable);
    EXPECT_EQ(linked.editor.alerts->last().title, "Save snapshot");
    EXPECT_EQ(linked.editor.alerts->last().icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_TRUE(linked.editor.alerts->last().text.contains("could not be written"));
    EXPECT_FALSE(unwritable.exists());
}
} // namespace
} // namespace orvane
