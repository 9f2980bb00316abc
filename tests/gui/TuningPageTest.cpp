/*
 * Tests the tuning page against the demo organ fixture. Each test starts on stop 3 and edits its
 * two key curves: by mouse through KeyEditDriver, by the tool buttons, or by picking a preset. It
 * then checks keyBlockA (the volume curve, mode 1), keyBlockB (the pitch curve, mode 2), the
 * page's displays and the byte messages caught in the fixture's sink. The fixture gives the page a
 * fresh documents folder, a random source the test can steer and a name prompt it answers itself,
 * so presets and the random tool behave the same on every run.
 */
#include "KeyEditDriver.h"
#include "PageFixture.h"
#include "TestEnvironment.h"

#include "pages/tuning/KeyEdit.h"
#include "pages/tuning/TuningPage.h"
#include "platform/Artwork.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace orvane::testing
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Answers "Ok" with a name, or nothing, when the test says so.
struct FakeNamePrompt : PresetNamePrompt
{
    // Stores the request instead of answering it, so the test decides when the user answers and
    // with what name. In answer, std::exchange empties pending before the stored callback runs, so
    // a callback that asks again keeps its new request.
    void ask(OnName onName) override { pending = std::move(onName); }
    void answer(const juce::String& name) { std::exchange(pending, {})(name); }
    OnName pending;
};

// Clicks a button as the user would and waits for the click to be handled.
void click(juce::Button& button)
{
    // The listener lives on this function's stack, so it is removed again before the function
    // returns.
    struct Clicked : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { done = true; }
        bool done = false;
    } clicked;
    button.addListener(&clicked);
    button.triggerClick();
    // triggerClick delivers the click through the message loop, not at once, so the loop is pumped
    // until this listener has seen it.
    runMessageLoopUntil([&clicked] { return clicked.done; });
    button.removeListener(&clicked);
}

// The stop the fixture selects before every test.
constexpr int stop = 3;
// Command byte at index 3 of a key block A message, between the device byte and the stop's two
// code bytes.
constexpr int muteCommand = 0x31;

struct TuningPageTest : ::testing::Test
{
    TuningPageTest()
    {
        // A folder that does not exist yet, so presets written by one test never show up in
        // another.
        documents = juce::File::getSpecialLocation(juce::File::tempDirectory)
                        .getNonexistentChildFile("tuning-page-test", "", false);
        documents.createDirectory();
        // The demo organ links every stop to stop 0; these tests link stops only where they say so.
        for (auto& record : fixture.model->stops)
            record.linkedStop = -1;

        TuningPage::Environment environment;
        environment.documentsFolder = documents;
        // The returned source ignores its argument and reads randomAnswer each time it is called,
        // so a test can change the answer after the page exists (as the tools test does).
        environment.makeRandom = [this] { return RandomInt([this](int) { return randomAnswer; }); };
        auto namePrompt = std::make_unique<FakeNamePrompt>();
        // The page owns the prompt once it is moved in; this raw pointer stays valid only while
        // page lives.
        prompt = namePrompt.get();
        environment.namePrompt = std::move(namePrompt);
        page = std::make_unique<TuningPage>(fixture.context, std::move(environment));
        // A fixed size before building, so the key widths and scroll positions checked below come
        // out the same on every run.
        page->setBounds(0, 0, 1024, 620);
        page->buildFromModel();
        select(stop);
    }

    ~TuningPageTest() override
    {
        // The page is destroyed before the folder it was given is deleted.
        page = nullptr;
        documents.deleteRecursively();
    }

    // Tells both the fixture and the page about the new stop, then forgets any messages sent so
    // far, so each test counts only the messages its own actions cause.
    void select(int index)
    {
        fixture.selectStop(index);
        page->currentStopChanged(index);
        sent().clear();
    }

    // Synchronous notification: the page has switched curves before this returns.
    void chooseMode(int itemId) { page->modeChoice.setSelectedId(itemId, juce::sendNotificationSync); }
    std::vector<Bytes>& sent() { return fixture.sink.sent; }
    StopRecord& record(int index) { return fixture.model->stops[std::size_t(index)]; }
    KeyEditDriver mouse() { return KeyEditDriver(page->keyView.getKeyEdit()); }
    juce::String shownValue() const { return page->valueDisplay.getText(); }

    PageFixture fixture;
    juce::File documents;
    FakeNamePrompt* prompt = nullptr;
    int randomAnswer = 2;
    std::unique_ptr<TuningPage> page;
};

// ---- Loading and drawing -------------------------------------------------------------------------

TEST_F(TuningPageTest, SelectingAStopLoadsItsCurvesAndMutesWithoutSending)
{
    record(5).keyBlockA[10] = 80;
    record(5).keyBlockB[10] = 40;
    // The byte 3 marks a key as muted; setting it in both blocks mutes key 11 in both modes.
    record(5).keyBlockA[11] = record(5).keyBlockB[11] = 3;
    select(5);

    EXPECT_EQ(page->modeChoice.getText(), "Volume");
    EXPECT_EQ(page->keyView.getValues()[10], 80);
    EXPECT_TRUE(page->keyView.getMuted()[11]);
    chooseMode(2);
    EXPECT_EQ(page->keyView.getValues()[10], 40);
    EXPECT_TRUE(page->keyView.getMuted()[11]);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TuningPageTest, ClickShowsTheKeyAndItsValueInTheUnitOfTheMode)
{
    // Height 0 is the top of the key edit: the volume curve's maximum, shown as +6 dB.
    mouse().click(30, 0);
    EXPECT_EQ(page->noteDisplay.getText(), "C4");
    EXPECT_EQ(shownValue(), "C4    +6 dB");
    // Height 241 is the bottom, which stores 4 (one above the mute byte 3) and shows -6 dB.
    mouse().click(30, 241);
    EXPECT_EQ(shownValue(), "C4    -6 dB");
    EXPECT_EQ(record(stop).keyBlockA[30], 4);

    chooseMode(2);
    // The same top click in pitch mode stores 124 in keyBlockB and shows +30 cents.
    mouse().click(30, 0);
    EXPECT_EQ(shownValue(), "C4    +30 cents");
    EXPECT_EQ(record(stop).keyBlockB[30], 124);
}

TEST_F(TuningPageTest, FastStrokeSendsOnePartialBlockForAllItsKeys)
{
    int keyMarkRefreshes = 0;
    const auto subscription =
        fixture.context.topics.keyMarksChanged.subscribe([&keyMarkRefreshes] { ++keyMarkRefreshes; });
    // The press alone already sends a message and publishes once; clearing here leaves only what
    // the drag sends.
    mouse().press(10, 0);
    sent().clear();
    mouse().drag(20, 200);
    EXPECT_EQ(keyMarkRefreshes, 2);

    // Keys 10 to 20 arrive in one partial message: byte 6 holds the key count, byte 7 the first
    // key plus 30, and the values start at byte 8.
    ASSERT_EQ(sent().size(), 1u);
    const Bytes& message = sent()[0];
    EXPECT_EQ(message[3], muteCommand);
    EXPECT_EQ(message[6], 11);      // keys 10 .. 20
    EXPECT_EQ(message[7], 30 + 10); // from key 10
    for (int key = 10; key <= 20; ++key)
        EXPECT_EQ(message[std::size_t(8 + key - 10)], record(stop).keyBlockA[std::size_t(key)]) << key;
    // Key 15 lies halfway between the press at height 0 and the drag at height 200, so it gets the
    // value for height 100.
    EXPECT_EQ(record(stop).keyBlockA[15], keycurve::valueAtHeight(100));
}

TEST_F(TuningPageTest, MutingAKeySendsThreeAndShowsMuted)
{
    mouse().chooseFromMenu(30, KeyView::KeyEdit::muteItem);

    EXPECT_EQ(record(stop).keyBlockA[30], 3);
    ASSERT_EQ(sent().size(), 1u);
    const StopRecord& s = record(stop);
    // A whole SysEx message: byte 2 is 0x20 plus the section's device, then the command, the
    // stop's two code bytes, count 1, first key 30 + 30 = 60, value 3 and the closing 0xF7.
    EXPECT_EQ(sent()[0], (Bytes{0xF0, 0x31, std::uint8_t(0x20 + s.sectionDevice), muteCommand, s.code1,
                                s.code2, 1, 30 + 30, 3, 0xF7}));
    EXPECT_EQ(shownValue(), "C4    MUTED");

    // Choosing the item again unmutes the key, writing the centre value 64.
    mouse().chooseFromMenu(30, KeyView::KeyEdit::muteItem);
    EXPECT_EQ(record(stop).keyBlockA[30], 64);
    EXPECT_EQ(sent().back()[8], 64);
}

TEST_F(TuningPageTest, PitchModeGreysTheMuteItem)
{
    auto& edit = page->keyView.getKeyEdit();
    chooseMode(2);
    EXPECT_FALSE(edit.isMuteItemEnabled());
    // Checks the built menu as well, since the item's enabled state is read when the menu is
    // prepared.
    juce::PopupMenu::MenuItemIterator items(edit.prepareMenu({100, 100}));
    bool muteItemEnabled = true;
    while (items.next())
        if (items.getItem().itemID == KeyView::KeyEdit::muteItem)
            muteItemEnabled = items.getItem().isEnabled;
    EXPECT_FALSE(muteItemEnabled);
    chooseMode(1);
    EXPECT_TRUE(edit.isMuteItemEnabled());
}

TEST_F(TuningPageTest, ModeSwitchRoundTripKeepsBothCurvesAndMutesInBoth)
{
    mouse().click(5, 0);                                   // volume 124
    mouse().chooseFromMenu(8, KeyView::KeyEdit::muteItem); // muted in volume mode
    chooseMode(2);
    // The volume click on key 5 left the pitch curve at 64 there.
    EXPECT_EQ(page->keyView.getValues()[5], 64);
    EXPECT_TRUE(page->keyView.getMuted()[8]);
    mouse().click(50, 241); // pitch 4

    chooseMode(1);
    EXPECT_EQ(page->keyView.getValues()[5], 124);
    EXPECT_EQ(page->keyView.getValues()[50], 64);
    EXPECT_TRUE(page->keyView.getMuted()[8]);
    chooseMode(2);
    EXPECT_EQ(page->keyView.getValues()[50], 4);
    EXPECT_EQ(page->keyView.getValues()[5], 64);
    EXPECT_TRUE(page->keyView.getMuted()[8]);

    EXPECT_EQ(record(stop).keyBlockA[5], 124);
    EXPECT_EQ(record(stop).keyBlockB[50], 4);
    // A mute made in volume mode writes 3 into both blocks, so the key stays muted whichever mode
    // is shown.
    EXPECT_EQ(record(stop).keyBlockA[8], 3);
    EXPECT_EQ(record(stop).keyBlockB[8], 3);
}

TEST_F(TuningPageTest, MutesFollowToTheLinkedStopBothWays)
{
    constexpr int linked = 6;
    // A link is set only here, because the fixture removes every link the demo organ has.
    record(stop).linkedStop = linked;
    mouse().chooseFromMenu(12, KeyView::KeyEdit::muteItem);
    EXPECT_EQ(record(linked).keyBlockA[12], 3);
    ASSERT_EQ(sent().size(), 2u);
    // The second message updates the linked stop, built from both records, for key 12 with a count
    // of 1.
    EXPECT_EQ(sent()[1], messages::setKeyBlockAPart(record(linked), record(stop), 12, 1));

    mouse().chooseFromMenu(12, KeyView::KeyEdit::muteItem);
    EXPECT_EQ(record(linked).keyBlockA[12], 64);
}

// ---- Curve tools ---------------------------------------------------------------------------------

TEST_F(TuningPageTest, ToolsChangeTheWholeCurveAndSendItsBlock)
{
    // Key 2 is muted first, so the tools can be shown to leave muted keys at 3.
    mouse().chooseFromMenu(2, KeyView::KeyEdit::muteItem);
    sent().clear();

    click(page->offsetUpButton);
    // One step of offset up raises 64 to 66; the whole block is sent, not a partial one.
    EXPECT_EQ(record(stop).keyBlockA[40], 66);
    EXPECT_EQ(record(stop).keyBlockA[2], 3);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], messages::setKeyBlockA(record(stop), record(stop)));

    fixture.context.topics.coarseStepToggled.publish(); // ctrl+alt+1
    click(page->offsetUpButton);
    // With the coarse step on, the next offset raises 66 to 72.
    EXPECT_EQ(record(stop).keyBlockA[40], 72);

    randomAnswer = 4; // +2 on every key that is not muted
    click(page->randomButton);
    EXPECT_EQ(record(stop).keyBlockA[40], 74);
    EXPECT_EQ(record(stop).keyBlockA[2], 3);

    click(page->resetButton);
    EXPECT_EQ(record(stop).keyBlockA[40], 64);
    EXPECT_EQ(record(stop).keyBlockA[2], 3);
    // Reset puts every unmuted key back to 64, and the page's work curve matches the stored block.
    EXPECT_EQ(page->getWorkCurve(), record(stop).keyBlockA);
}

TEST_F(TuningPageTest, CopiedVolumeCurvePastesAsPitchCurve)
{
    // Paste with nothing copied changes nothing and must not fail.
    click(page->pasteButton); // nothing copied yet
    mouse().click(20, 0);
    click(page->copyButton);
    chooseMode(2);
    sent().clear();
    EXPECT_EQ(record(stop).keyBlockB[20], 64);

    click(page->pasteButton);
    // The volume value 124 copied from key 20 lands in the pitch curve unchanged and is sent as
    // the whole B block.
    EXPECT_EQ(record(stop).keyBlockB[20], 124);
    EXPECT_EQ(sent().back(), messages::setKeyBlockB(record(stop), record(stop)));
}

// ---- Presets -------------------------------------------------------------------------------------

TEST_F(TuningPageTest, AddAndRemovePresets)
{
    mouse().click(7, 0);
    // The page asks for a name; the preset is stored only once the prompt is answered.
    click(page->addButton);
    prompt->answer("Bright treble");

    const juce::File file = documents.getChildFile("Moraleth Orvane+").getChildFile("PresetCurveFile");
    EXPECT_EQ(file.getSize(), 34820);
    ASSERT_EQ(page->presetChoice.getNumItems(), 1);
    EXPECT_EQ(page->presetChoice.getItemText(0), "Bright treble");
    EXPECT_EQ(page->getPresets().curve(0)->at(7), 124);

    click(page->addButton);
    prompt->answer("");
    // An empty name is still stored as a preset.
    EXPECT_EQ(page->getPresets().count(), 2);
    EXPECT_EQ(page->presetChoice.getNumItems(),
              1); // an empty name is not listed until the page is built again

    page->presetChoice.setSelectedId(1, juce::dontSendNotification);
    // Removes the selected preset; the choice falls back to no selection and the list is rebuilt
    // from the store.
    click(page->removeButton);
    EXPECT_EQ(page->presetChoice.getSelectedId(), 0);
    EXPECT_EQ(page->presetChoice.getNumItems(), 1); // the unnamed one, now listed blank
    EXPECT_TRUE(fixture.alerts.shown.empty());
}

TEST_F(TuningPageTest, PresetAppliedInPitchModeMutesExactlyItsMutedKeys)
{
    KeyBlock preset{};
    preset.fill(70);
    preset[4] = preset[9] = 3;
    PresetCurves library;
    library.add("Two mutes", preset);
    // The preset is written where the page looks for presets; buildFromModel reads it back as item
    // 1.
    ASSERT_EQ(PresetCurveStore(documents.getFullPathName().toStdString()).write(library), "");
    page->buildFromModel();
    record(stop).keyBlockA[20] = 3; // muted before: unmuted by the preset
    select(stop);

    chooseMode(2);
    bool keyMarksRefreshed = false;
    const auto subscription =
        fixture.context.topics.keyMarksChanged.subscribe([&keyMarksRefreshed] { keyMarksRefreshed = true; });
    // Synchronous selection, so the preset has been applied and the key marks refreshed before the
    // checks.
    page->presetChoice.setSelectedId(1, juce::sendNotificationSync);
    EXPECT_TRUE(keyMarksRefreshed);

    const KeyFlags muted = page->keyView.getMuted();
    for (int key = 0; key < keyCount; ++key)
    {
        EXPECT_EQ(muted[std::size_t(key)], key == 4 || key == 9) << key;
        // Applying the preset in pitch mode also rewrites the mutes in keyBlockA: keys 4 and 9
        // become muted and key 20 is unmuted.
        EXPECT_EQ(record(stop).keyBlockA[std::size_t(key)] == 3, key == 4 || key == 9) << key;
    }
    EXPECT_EQ(record(stop).keyBlockB, preset);
    EXPECT_EQ(page->getWorkCurve(), preset);
}

// ---- Zoom and key bar ----------------------------------------------------------------------------

// Whether the key bar shows its strip picture from sourceX on.
// Compares pixel for pixel at the picture's own density (as a window scaled to 200 % shows it).
bool keyBarShowsPictureFrom(KeyBar& bar, int sourceX)
{
    const juce::Image shown =
        bar.createComponentSnapshot(bar.getLocalBounds(), true, static_cast<float>(artworkDensity));
    const juce::Image& picture = bar.getPicture();
    for (int x = 0; x < bar.getWidth() * artworkDensity; ++x)
        for (int y : {1, 14, 28, 52})
        {
            const juce::Colour a = shown.getPixelAt(x, y);
            const juce::Colour b = picture.getPixelAt(sourceX * artworkDensity + x, y);
            if (std::abs(a.getRed() - b.getRed()) > 2 || std::abs(a.getGreen() - b.getGreen()) > 2 ||
                std::abs(a.getAlpha() - b.getAlpha()) > 2)
                return false;
        }
    return true;
}

TEST_F(TuningPageTest, ZoomTwoShowsTheStartAtZeroAndTheEndAtOne)
{
    click(page->zoomInButton);
    // At zoom 2 each key is 26 wide, and the key bar's thumb and picture are sized for that zoom.
    EXPECT_EQ(page->keyView.getKeyEdit().getKeyWidth(), 26);
    EXPECT_EQ(page->keyBar.getThumbRadius(), 54);
    EXPECT_EQ(artworkBounds(page->keyBar.getPicture()).getWidth(), 317);

    page->keyBar.setValue(0.0, juce::sendNotificationSync);
    EXPECT_EQ(page->keyView.getViewPositionX(), 0);
    EXPECT_TRUE(keyBarShowsPictureFrom(page->keyBar, 104)); // the window at the left
    page->keyBar.setValue(1.0, juce::sendNotificationSync);
    // At the far right the view starts at 937, which puts the last key (71) at the right edge.
    EXPECT_EQ(page->keyView.getViewPositionX(), 937);     // key 71 at the right edge
    EXPECT_TRUE(keyBarShowsPictureFrom(page->keyBar, 0)); // the window at the right

    // The view keeps its proportion at every zoom step, also at the end.
    for (int step = 0; step < 2; ++step)
    {
        click(page->zoomInButton);
        EXPECT_EQ(page->getZoom(), 4);
        // Zoom stays at 4 on the second click, and the view stays at the right end, 3748 - 937 =
        // 2811.
        EXPECT_EQ(page->keyView.getViewPositionX(), 3748 - 937);
    }
    click(page->zoomOutButton);
    EXPECT_EQ(page->getZoom(), 2);
    // Zooming back out to 2 returns the view to 937, still at the right end.
    EXPECT_EQ(page->keyView.getViewPositionX(), 937);
}

// ---- Key block bytes -----------------------------------------------------------------------------

TEST_F(TuningPageTest, EveryByteThatReachesAKeyBlockLiesInThreeTo124)
{
    // Both blocks start outside the range 3 to 124, and the preset below has 0 and 127 as well, so
    // any path that passes a byte through unchanged would fail the checks at the end.
    record(stop).keyBlockA.fill(0);
    record(stop).keyBlockB.fill(127);
    select(stop);
    KeyBlock wild{};
    wild.fill(127);
    wild[0] = 0;
    wild[5] = 3;
    PresetCurves library;
    library.add("Wild", wild);
    PresetCurveStore(documents.getFullPathName().toStdString()).write(library);
    page->buildFromModel();

    auto driver = mouse();
    // In each mode: a full-width drag, a break point, a drag from it, every tool twelve times,
    // then the preset.
    for (int mode : {1, 2})
    {
        chooseMode(mode);
        driver.press(0, 0);
        driver.drag(71, 241);
        driver.chooseFromMenu(30, KeyView::KeyEdit::breakPointItem);
        driver.press(30, 241);
        driver.drag(40, 0);
        driver.release(40, 0);
        for (auto* button : {&page->offsetUpButton, &page->scaleUpButton, &page->randomButton,
                             &page->smoothButton, &page->offsetDownButton, &page->scaleDownButton})
            for (int i = 0; i < 12; ++i)
                click(*button);
        page->presetChoice.setSelectedId(1, juce::sendNotificationSync);
    }

    // Checks every demo stop, not just the edited one, since edits can reach linked stops.
    for (int index = 0; index < demoStopCount; ++index)
        for (const KeyBlock* block : {&record(index).keyBlockA, &record(index).keyBlockB})
            for (std::uint8_t value : *block)
            {
                EXPECT_GE(value, 3) << index;
                EXPECT_LE(value, 124) << index;
            }
    ASSERT_FALSE(sent().empty());
    for (const Bytes& message : sent())
        for (std::size_t i = 8; i + 1 < message.size(); ++i)
        {
            EXPECT_GE(message[i], 3);
            EXPECT_LE(message[i], 124);
        }
}
} // namespace
} // namespace orvane::testing
