/*
 * These tests drive the tools page through a page fixture, scripted file dialogs, a scripted
 * preset prompt and in-memory MIDI ports. They check the page's layout, pipe set choice, organ
 * info, upload checks, voicing export and MIDI input selection. The page is built with two
 * callbacks that record chosen input indices and started uploads into the test's vectors, so tests
 * assert on those vectors. Clicks go through click(), which also delivers posted messages so
 * handlers have run before anything is checked. Whether the fixture's sink is open decides whether
 * the page treats the organ as linked, and sent() shows every message the page wrote.
 */
#include "pages/tools/ToolsPage.h"
#include "InMemoryMidiPorts.h"
#include "PageFixture.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"
#include "TestFolder.h"
#include "pages/tools/VoicingExport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Holds one call of the page's upload callback: the file the page built and when that upload
// should start.
struct StartedUpload
{
    UploadFile file;
    UploadStart start;
};

// Each byte is i * 13 + 0x81 cut to eight bits, so the value depends on its position and a shifted
// or shortened copy fails the comparison. For example, i = 0 gives 0x81, i = 1 gives 0x8E, and i =
// 20 gives 389, which wraps to 133.
Bytes patternBytes(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + 0x81);
    return bytes;
}

// Loads the raw bytes and compares them as a string, so an export is checked exactly as it was
// written, including any leftover tail.
juce::String fileText(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes.toString();
}

class ToolsPageTest : public ::testing::Test
{
protected:
    // The page gets a fixed 1024 by 620 size so that the layout test sees the same bounds every
    // run.
    ToolsPageTest()
    {
        fixture.hub.pageMode = toolsPage;
        page.setBounds(0, 0, 1024, 620);
    }

    OrganModel& model() { return *fixture.model; }
    const std::vector<Bytes>& sent() const { return fixture.sink.sent; }

    // JUCE's triggerClick posts the click instead of handling it at once, so posted messages are
    // delivered here; without this, the test would assert before the handler ran.
    void click(juce::Button& button)
    {
        button.triggerClick();
        testing::deliverPostedMessages();
    }

    juce::File fileWith(const juce::String& name, const Bytes& bytes) { return files.fileWith(name, bytes); }

    // Browse, then the user picks the file.
    void upload(const juce::File& file)
    {
        click(page.browseButton);
        // This assert returns only from this helper, and it fires when the page opened no chooser
        // (for example, while unlinked), so choose() is never called without a request.
        ASSERT_FALSE(dialogs->asked.empty());
        dialogs->choose(file);
    }

    // Five pipe sets, the third invalid, the second in use.
    void givePipeSets()
    {
        // The model's pipe set count is five, which matches the five entries filled below.
        model().info.feature(Feature::pipeSetCount) = 5;
        const char* names[] = {"Baroque", "Romantic", "", "French", "Italian"};
        for (int k = 0; k < 5; ++k)
        {
            auto& set = model().pipeSets[static_cast<std::size_t>(k)];
            set = {};
            // Index 2 is the invalid set and has an empty name; index 1 is the only selected set
            // and matches currentPipeSetName.
            set.valid = k != 2;
            set.selected = k == 1;
            setText(set.name, names[k]);
        }
        setText(model().currentPipeSetName, "Romantic");
    }

    testing::PageFixture fixture;
    testing::TestFolder files;
    const juce::File& folder = files.get();
    // The dialogs, prompt and ports are shared pointers, so the page and the test hold the same
    // objects; the test scripts answers and reads back requests through them.
    std::shared_ptr<testing::ScriptedFileDialogs> dialogs = std::make_shared<testing::ScriptedFileDialogs>();
    std::shared_ptr<testing::ScriptedReverbPresetPrompt> prompt =
        std::make_shared<testing::ScriptedReverbPresetPrompt>();
    std::shared_ptr<testing::InMemoryMidiPorts> ports = std::make_shared<testing::InMemoryMidiPorts>();
    std::vector<int> chosenInputs;
    std::vector<StartedUpload> uploads;
    // The page is the last member, so the fixture, the scripted helpers and both recording vectors
    // already exist when its constructor runs.
    ToolsPage page{fixture.context,
                   {dialogs, prompt, ports,
                    [this](int index)
                    {
                        chosenInputs.push_back(index);
                        // The chosen index is also copied into the fixture's link, so later reads
                        // of the link's external input see the user's choice.
                        fixture.link.externalInputIndex = index;
                    },
                    [this](UploadFile file, UploadStart start) {
                        // The test records the upload instead of starting it, so it can check the
                        // file the page prepared and its start mode.
                        uploads.push_back({std::move(file), start});
                    }}};
};

TEST_F(ToolsPageTest, SixRowsOfCaptionAndControl)
{
    const char* captions[] = {"PIPE SET", "ORGAN INFO", "EXPORT", "UPLOAD", "MIDI INPUT DEVICE", "KEY VIEW"};
    juce::Component* controls[] = {&page.pipeSetSelector, &page.infoButton,    &page.exportButton,
                                   &page.browseButton,    &page.midiInput.box, &page.keyView.zoomButton};
    // Rows are 80 pixels apart, starting at 90; every caption is 160 by 40 at x = 40, and every
    // control is 140 by 40.
    const int rows[] = {90, 170, 250, 330, 410, 490};
    // The KEY VIEW toggles start further left, to leave room for the UI SCALE panel beside the row.
    const int controlLefts[] = {400, 400, 400, 400, 400, 250};
    for (int row = 0; row < 6; ++row)
    {
        const auto& caption = page.captions[static_cast<std::size_t>(row)];
        EXPECT_EQ(caption.getText(), captions[row]);
        EXPECT_EQ(caption.getBounds(), juce::Rectangle<int>(40, rows[row], 160, 40)) << captions[row];
        EXPECT_TRUE(caption.getFont().isBold());
        // Some controls sit inside child panels such as keyView and midiInput, so their bounds are
        // converted into page coordinates before comparing.
        EXPECT_EQ(page.getLocalArea(controls[row], controls[row]->getLocalBounds()),
                  juce::Rectangle<int>(controlLefts[row], rows[row], 140, 40))
            << captions[row];
    }
    EXPECT_EQ(page.getLocalArea(&page.keyView.extendedRangeButton,
                                page.keyView.extendedRangeButton.getLocalBounds()),
              juce::Rectangle<int>(400, 490, 140, 40));
    // The KEY VIEW panel ends where the other rows' panels end; the UI SCALE panel lies right of it.
    const auto keyViewPanel = juce::Rectangle<int>(5, 477, 552, 65);
    EXPECT_TRUE(keyViewPanel.contains(page.keyView.getBounds()));
    EXPECT_EQ(page.uiScale.getBounds(), juce::Rectangle<int>(580, 477, 210, 65));
    EXPECT_EQ(page.uiScale.caption.getText(), "UI SCALE");
    EXPECT_TRUE(page.uiScale.getLocalBounds().contains(page.uiScale.box.getBounds()));
    EXPECT_EQ(page.infoButton.getButtonText(), "Info");
    EXPECT_EQ(page.exportButton.getButtonText(), "Export (.txt)");
    EXPECT_EQ(page.browseButton.getButtonText(), "Browse");
}

TEST_F(ToolsPageTest, KeyViewTogglesStartOffAndKeepTheUsersChoiceThroughANewDownload)
{
    EXPECT_FALSE(page.keyView.zoomButton.getToggleState());
    EXPECT_FALSE(page.keyView.extendedRangeButton.getToggleState());
    bool zoomed = false;
    // The subscription must stay alive for the whole test; once it ended, zoomed would no longer
    // follow the toggle.
    auto subscription = fixture.context.topics.keyboardZoomChosen.subscribe([&](bool on) { zoomed = on; });
    click(page.keyView.zoomButton);
    EXPECT_TRUE(zoomed);
    // Rebuilding from the model, as after a new download, must keep the toggle state that the user
    // set.
    page.buildFromModel();
    EXPECT_TRUE(page.keyView.zoomButton.getToggleState())
        << "the keyboard stays zoomed, and so does its toggle";
}

TEST_F(ToolsPageTest, PipeSetsListedUnderTheirHeadingWithAnEmptySetDisabled)
{
    givePipeSets();
    page.buildFromModel();
    // Building and refreshing must only read the model; any message sent to the organ here would
    // be a side effect of loading.
    page.refreshFromModel();
    EXPECT_TRUE(sent().empty()) << "loading the page sends nothing";

    auto& box = page.pipeSetSelector;
    ASSERT_EQ(box.getNumItems(), 5);
    const char* names[] = {"Baroque", "Romantic", "EMPTY", "French", "Italian"};
    for (int k = 0; k < 5; ++k)
    {
        // Item ids are the index plus one, because a JUCE ComboBox uses id 0 for no selection.
        EXPECT_EQ(box.getItemId(k), k + 1);
        EXPECT_EQ(box.getItemText(k), names[k]);
        EXPECT_EQ(box.isItemEnabled(k + 1), k != 2) << names[k];
    }
    const auto* menu = box.getRootMenu();
    juce::PopupMenu::MenuItemIterator items(*menu);
    std::vector<juce::String> head;
    // Reads at most three entries of the root menu: the heading, then the separator, then the
    // first set.
    for (int i = 0; i < 3 && items.next(); ++i)
        head.push_back(items.getItem().isSeparator ? "separator" : items.getItem().text);
    // The framework drops a separator that would open the list.
    EXPECT_EQ(head, (std::vector<juce::String>{"Pipe Sets", "separator", "Baroque"}));
    EXPECT_EQ(box.getSelectedId(), 2);

    // With no set marked as selected, the refresh must clear the box to id 0 instead of keeping
    // the old choice.
    model().pipeSets[1].selected = 0;
    page.refreshFromModel();
    EXPECT_EQ(box.getSelectedId(), 0) << "no set in use: nothing chosen";
}

TEST_F(ToolsPageTest, ChoosingAPipeSetAsksTheOrganForItAndWaitsForItsConfiguration)
{
    givePipeSets();
    page.buildFromModel();
    int changesStarted = 0;
    auto subscription = fixture.context.topics.pipeSetChangeStarted.subscribe([&] { ++changesStarted; });

    // Id 4 is index 3, "French". sendNotificationSync makes the page's change handler run before
    // this call returns.
    page.pipeSetSelector.setSelectedId(4, juce::sendNotificationSync);

    // Exactly one message is sent for the choice.
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x47, 0x03, 0xF7}}));
    ASSERT_EQ(fixture.recorder.applied.size(), 1u);
    // The recorder holds one undo entry whose message differs from the sent one only in its fifth
    // byte.
    EXPECT_EQ(fixture.recorder.applied[0].undoMessages,
              (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x47, 0x01, 0xF7}}));
    // The model is updated at once, before any configuration arrives: only index 3 is marked as
    // selected.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(model().pipeSets[static_cast<std::size_t>(k)].selected, k == 3 ? 1 : 0) << k;
    EXPECT_EQ(textOf(model().currentPipeSetName), "French");
    // pipeSetChangeStarted is published once, so listeners know a new configuration is on its way.
    EXPECT_EQ(changesStarted, 1);
}

TEST_F(ToolsPageTest, WithoutTheOrganAPipeSetChoiceOnlyShowsInTheBox)
{
    givePipeSets();
    page.buildFromModel();
    // With the sink closed, the page treats the organ as unlinked.
    fixture.sink.open = false;
    int changesStarted = 0;
    auto subscription = fixture.context.topics.pipeSetChangeStarted.subscribe([&] { ++changesStarted; });

    page.pipeSetSelector.setSelectedId(4, juce::sendNotificationSync);
    // The box keeps the user's pick, but no undo entry, model change or topic event follows; set 1
    // stays selected in the model.
    EXPECT_EQ(page.pipeSetSelector.getSelectedId(), 4);
    EXPECT_TRUE(fixture.recorder.applied.empty());
    EXPECT_EQ(model().pipeSets[1].selected, 1);
    EXPECT_EQ(changesStarted, 0);
}

TEST_F(ToolsPageTest, InfoShowsTheOrganInformationWithOrWithoutTheOrgan)
{
    // The same dialog and text are expected whether or not the organ is linked, and in neither
    // case are any bytes sent.
    for (const bool linked : {true, false})
    {
        fixture.sink.open = linked;
        click(page.infoButton);
        ASSERT_TRUE(fixture.alerts.hasOpenAlert());
        EXPECT_EQ(fixture.alerts.last().title, "Organ Info");
        EXPECT_EQ(fixture.alerts.last().text,
                  "MODEL: Norvi 400 - DEMO\n\nVERSION: Standard EU\n\nLANGUAGE: "
                  "English\n\nSECTIONS: 4\n\nO.S. VERSION: 0.0.0.0\n\nEDITOR VERSION: "
                  "1.1.4");
        EXPECT_EQ(fixture.alerts.last().icon, juce::MessageBoxIconType::InfoIcon);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(ToolsPageTest, BrowseOpensTheChooserOnlyWhileLinked)
{
    fixture.sink.open = false;
    click(page.browseButton);
    // While unlinked, Browse opens no chooser at all.
    EXPECT_TRUE(dialogs->asked.empty());

    fixture.sink.open = true;
    click(page.browseButton);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const auto& asked = dialogs->asked[0];
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.request.title, "Please select the file you want to load...");
    EXPECT_EQ(asked.request.startFolder, juce::File::getSpecialLocation(juce::File::userHomeDirectory));
    // The patterns arrive as one string separated by ';', and each of the four patterns must be
    // one of its tokens.
    for (const char* pattern : {"*.mid", "*.MID", "*.prv", "*.ALL"})
        EXPECT_TRUE(juce::StringArray::fromTokens(asked.request.patterns, ";", "").contains(pattern))
            << pattern;

    // fileWith writes into the test folder, so picking a file there moves the next chooser's start
    // folder to that folder.
    dialogs->choose(fileWith("001_test.MID", patternBytes(1000)));
    click(page.browseButton);
    EXPECT_EQ(dialogs->asked.back().request.startFolder, folder)
        << "the next chooser starts where the file was";
}

TEST_F(ToolsPageTest, AChosenFileIsCheckedReadAndUploaded)
{
    const struct
    {
        const char* name;
        std::size_t size;
        // Cases with a refusal title must end in a warning and no upload; the others must upload
        // the file's exact bytes. In these cases, MIDI names such as "001_test.MID" and
        // "007_Toccata.mid" pass, while "12_test.mid" and "abc_test.mid" are refused.
        const char* refusal; // the warning's title, or nullptr
    } cases[] = {
        {"001_test.MID", 1000, nullptr},
        {"007_Toccata.mid", 448, nullptr},
        {"x.all", 3, nullptr},
        {"12_test.mid", 10, "Error in MIDI File Name"},
        {"abc_test.mid", 10, "Error in MIDI File Name"},
        {"notes.txt", 10, "Error in File Type"},
        {"001_empty.mid", 0, "Error in File Size"},
        {"001_Caf\xC3\xA9.mid", 10, "Error in File Name"},
    };
    for (const auto& c : cases)
    {
        // Both records are cleared for each case, so the checks below only see what this one file
        // caused.
        uploads.clear();
        fixture.alerts.shown.clear();
        const Bytes bytes = patternBytes(c.size);
        // The name goes through fromUTF8, so the escaped bytes in the last case's name are read as
        // UTF-8.
        upload(fileWith(juce::String::fromUTF8(c.name), bytes));
        if (c.refusal != nullptr)
        {
            EXPECT_TRUE(uploads.empty()) << c.name;
            ASSERT_FALSE(fixture.alerts.shown.empty()) << c.name;
            EXPECT_EQ(fixture.alerts.last().title, c.refusal) << c.name;
            EXPECT_EQ(fixture.alerts.last().icon, juce::MessageBoxIconType::WarningIcon);
            continue;
        }
        EXPECT_TRUE(fixture.alerts.shown.empty()) << c.name;
        ASSERT_EQ(uploads.size(), 1u) << c.name;
        EXPECT_EQ(uploads[0].file.name, c.name);
        EXPECT_EQ(uploads[0].file.data, bytes) << c.name;
        // MIDI and .all files start at once; a reverb preset instead starts afterRequest.
        EXPECT_EQ(uploads[0].start, UploadStart::immediately);
    }
    // The page only hands the file to the callback; it writes nothing to the sink itself.
    EXPECT_TRUE(sent().empty()) << "the link sends, not the page";
}

TEST_F(ToolsPageTest, AFileTooLargeForTheOrganIsRefusedBeforeItIsRead)
{
    const juce::File huge = folder.getChildFile("001_huge.mid");
    huge.create();
    // Resizes the file to 2 << 30 bytes, which is 2 GiB, without writing data; the page must
    // refuse it on size alone.
    std::filesystem::resize_file(huge.getFullPathName().toStdString(), std::uintmax_t{2} << 30); // sparse
    upload(huge);
    EXPECT_TRUE(uploads.empty());
    ASSERT_FALSE(fixture.alerts.shown.empty());
    EXPECT_EQ(fixture.alerts.last().title, "Error in File Size");
}

TEST_F(ToolsPageTest, AReverbPresetIsNamedAndPlacedBeforeItIsUploaded)
{
    const Bytes bytes = patternBytes(100);
    // The suggested name for "Big Hall.v2.prv" is "Big Hall". On failure, the message shows the
    // last alert's text to explain the refusal.
    upload(fileWith("Big Hall.v2.prv", bytes));
    ASSERT_EQ(prompt->suggestions.joinIntoString("|"), "Big Hall")
        << (fixture.alerts.shown.empty() ? juce::String() : fixture.alerts.last().text);
    // The rule caps names at 32 characters, allows '_' and forbids '.'.
    EXPECT_EQ(prompt->rule.maxLength, 32);
    EXPECT_TRUE(prompt->rule.allowedCharacters.containsChar('_'));
    EXPECT_FALSE(prompt->rule.allowedCharacters.containsChar('.'));
    EXPECT_TRUE(uploads.empty()) << "nothing before the answer";

    // Only an answer from the prompt starts the upload.
    prompt->answer(2, "Hall");
    ASSERT_EQ(uploads.size(), 1u);
    const UploadFile& file = uploads[0].file;
    EXPECT_EQ(uploads[0].start, UploadStart::afterRequest);
    EXPECT_EQ(file.name, "Hall");
    EXPECT_EQ(file.typeTag, (messages::FileTypeTag{'P', 'R', 'V', 2}));
    // The expected data is the file with its first 32 bytes zeroed and the name written at the
    // start: "Hall", then 28 zero bytes, then bytes 32 to 99 of the original.
    Bytes expected = bytes;
    std::fill_n(expected.begin(), 32, 0);
    std::copy_n("Hall", 4, expected.begin());
    EXPECT_EQ(file.data, expected);

    // Cancelling the prompt and giving an empty name must both leave the upload count at one; the
    // empty name also raises a warning.
    upload(fileWith("Hall.prv", bytes));
    prompt->cancel();
    upload(fileWith("Hall.prv", bytes));
    prompt->answer(0, "");
    EXPECT_EQ(uploads.size(), 1u) << "\"Cancel\" and an empty name upload nothing";
    EXPECT_EQ(fixture.alerts.last().title, "Error in Preset Name");
}

TEST_F(ToolsPageTest, ExportWritesTheWholeVoicingAndReplacesAnEarlierFile)
{
    click(page.exportButton);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const auto& asked = dialogs->asked[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.request.title, "Select txt Dump File");
    EXPECT_EQ(asked.request.patterns, "*.txt");
    // The save chooser starts in the context's last folder, not in the home folder that Browse
    // uses.
    EXPECT_EQ(asked.request.startFolder, fixture.context.lastFolder);

    const juce::File target = folder.getChildFile("voicing.txt");
    // The target starts with 25 characters repeated 10000 times, 250000 in all, so an export that
    // did not replace the whole file would leave a tail behind.
    target.replaceWithText(juce::String::repeatedString("an older and longer file ", 10000));
    dialogs->choose(target);
    EXPECT_EQ(fileText(target), juce::String(voicingExportText(model())));
    EXPECT_EQ(fixture.alerts.last().title, "Dump Done!");
    EXPECT_EQ(fixture.alerts.last().text, "Txt File Saved");
    EXPECT_EQ(fixture.alerts.last().icon, juce::MessageBoxIconType::NoIcon);

    // Renaming a stop changes the export text, so the second file can be told apart from the
    // first.
    setText(model().stops[0].name, "Renamed");
    click(page.exportButton);
    dialogs->choose(target);
    EXPECT_EQ(fileText(target), juce::String(voicingExportText(model()))) << "only the second export is left";
    // Only voicing.txt remains in the folder; no temporary file is left after the export.
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1)
        << "no temporary file left";
}

TEST_F(ToolsPageTest, AnExportThatCannotBeWrittenSaysSoAndLeavesTheOldFile)
{
    // A plain file used as a folder makes the child path impossible to create.
    const juce::File notAFolder = fileWith("plain file", {1, 2, 3});
    const juce::File blocked = folder.getChildFile("blocked.txt");
    blocked.replaceWithText("the old voicing");
    blocked.getSiblingFile("blocked.txt.tmp").createDirectory(); // in the way of the temporary file

    for (const juce::File& target : {notAFolder.getChildFile("voicing.txt"), blocked})
    {
        fixture.alerts.shown.clear();
        click(page.exportButton);
        dialogs->choose(target);
        ASSERT_EQ(fixture.alerts.shown.size(), 1u) << target.getFullPathName();
        EXPECT_EQ(fixture.alerts.last().title, "Dump Failed!");
        // The failure alert names the full path that could not be written.
        EXPECT_TRUE(fixture.alerts.last().text.contains(target.getFullPathName()));
    }
    // The old contents survive the failed export, and no file appears under the plain file.
    EXPECT_EQ(fileText(blocked), "the old voicing");
    EXPECT_FALSE(notAFolder.getChildFile("voicing.txt").exists());
}

TEST_F(ToolsPageTest, MidiInputsListedWithTheOrgansOwnPortsDisabled)
{
    // Of these three devices, only "USB Keyboard" may be chosen; the first and third are listed
    // but disabled.
    ports->addDevice("Orvane+ MIDI");
    auto& keyboard = ports->addDevice("USB Keyboard");
    ports->addDevice("MIDI Gadget 2");
    page.buildFromModel();

    auto& box = page.midiInput.box;
    ASSERT_EQ(box.getNumItems(), 3);
    EXPECT_FALSE(box.isItemEnabled(1));
    EXPECT_TRUE(box.isItemEnabled(2));
    EXPECT_FALSE(box.isItemEnabled(3));
    EXPECT_EQ(box.getSelectedId(), 0);

    // Id 2 is index 1, and that index is what the callback receives.
    box.setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(chosenInputs, (std::vector<int>{1}));

    // While the page is shown the list follows the devices; the chosen one keeps its choice.
    page.pageShown();
    auto& another = ports->addDevice("Another Keyboard");
    EXPECT_EQ(box.getNumItems(), 4);
    ports->unplug(another);
    EXPECT_EQ(box.getNumItems(), 3);
    EXPECT_EQ(box.getSelectedId(), 2);
    EXPECT_EQ(chosenInputs, (std::vector<int>{1}));

    // Unplugging the chosen device reports -1 and leaves the box with nothing selected.
    ports->unplug(keyboard);
    EXPECT_EQ(chosenInputs, (std::vector<int>{1, -1})) << "an unplugged input is given up";
    EXPECT_EQ(box.getNumItems(), 2);
    EXPECT_EQ(box.getSelectedId(), 0);

    // While hidden, the page ignores port changes; showing it again reads the full list.
    page.pageHidden();
    ports->addDevice("Late Keyboard");
    EXPECT_EQ(box.getNumItems(), 2) << "not watched while hidden";
    page.pageShown();
    EXPECT_EQ(box.getNumItems(), 3) << "read again when shown";
    EXPECT_TRUE(sent().empty());
}

TEST_F(ToolsPageTest, AChosenInputThatMovesInTheListStaysChosen)
{
    auto& first = ports->addDevice("First Keyboard");
    ports->addDevice("Second Keyboard");
    page.buildFromModel();
    page.pageShown();
    page.midiInput.box.setSelectedId(2, juce::sendNotificationSync);
    // Removing the first device moves the chosen one from index 1 to index 0; the callback is told
    // 0, and the box selects id 1 with the same text.
    ports->unplug(first);
    EXPECT_EQ(chosenInputs, (std::vector<int>{1, 0}));
    EXPECT_EQ(page.midiInput.box.getSelectedId(), 1);
    EXPECT_EQ(page.midiInput.box.getText(), "Second Keyboard");
}
} // namespace
} // namespace orvane
