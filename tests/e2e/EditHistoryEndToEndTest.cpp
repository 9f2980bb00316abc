/*
 * Checks from end to end that edits made through the pages' own controls each become a single step
 * of the edit history. Undo and redo must then move both the editor's model and the simulated
 * organ. Each EditCase names a page, an optional preparing edit and the edit itself. The fixture
 * wraps the edit in one desktop mouse gesture with the button held, and the history is expected to
 * count that gesture as one step. differsFrom and expectModelMatchesOrgan compare states field by
 * field. Further tests cover the undo and redo buttons, the keyboard shortcuts, and the history
 * being cleared by a new download or by the link going down.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "MouseEvents.h"
#include "PageControls.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/setup/SetupPage.h"
#include "pages/tuning/KeyEdit.h"
#include "pages/tuning/TuningPage.h"
#include "pages/voicing/VoiceParametersPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace orvane
{
namespace
{
using testing::chooseNext;
using testing::LinkedEditor;
using testing::mouseEventOn;
using testing::nudge;
using testing::pageOf;

// The setup case below selects the box item with id firstUserTemperament + 1.
constexpr int firstUserTemperament = 112;

// A key-curve stroke of 50 mouse events: a press, 48 drags over the keys, a release. Given the
// desktop's listener, the press and release reach it after the key editor, as the framework does it.
void strokeKeys(KeyView::KeyEdit& keys, MouseGestures* desktop = nullptr)
{
    // Places the event at the middle of a key, at height y, in the key editor's coordinates. For
    // example, key 10 with a key width of 12 gives x = 126.
    const auto at = [&keys](int key, int y)
    {
        const juce::Point<float> position(
            static_cast<float>(key * keys.getKeyWidth() + keys.getKeyWidth() / 2), static_cast<float>(y));
        return mouseEventOn(keys, position, juce::ModifierKeys::leftButtonModifier);
    };
    // The key editor hears the press before the desktop listener, so it may already edit before
    // the gesture starts; AStrokeIsOneStep… checks this case.
    keys.mouseDown(at(10, 60));
    if (desktop != nullptr)
        desktop->mouseDown(at(10, 60));
    // Drags cross keys 11 to 58, with y running through 40, 44, … 84 every 12 keys, so the curve
    // changes along the stroke.
    for (int i = 1; i <= 48; ++i)
        keys.mouseDrag(at(10 + i, 40 + (i % 12) * 4));
    keys.mouseUp(at(58, 60));
    if (desktop != nullptr)
        desktop->mouseUp(at(58, 60));
}

// The mouse button is held while the test's gesture lasts, as the framework would report it.
struct ButtonHeld
{
    // Sets the global modifier state to the left button. The destructor clears it, so later code
    // sees no button held.
    ButtonHeld() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys::leftButtonModifier; }
    ~ButtonHeld() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

// One user edit made through a page's own controls, between the press and release of a gesture.
struct EditCase
{
    const char* name;
    int page;
    std::function<void(MainComponent&)> prepare; // an edit of its own, before the one undone
    std::function<void(MainComponent&)> edit;
};

const std::vector<EditCase>& editCases()
{
    // Built once as a function-local static. Tests refer to cases by index (1 is the setup choice
    // box, 3 the curve tool, 6 the combination box), so the order matters.
    static const std::vector<EditCase> cases{
        {"voicing slider",
         voicingPage,
         {},
         [](MainComponent& editor)
         {
             auto& page = pageOf<VoiceParametersPage>(editor, voicingPage);
             nudge(*page.getPanel(*page.shownPanel()).findSlider(VoiceControl::volumeMain));
         }},
        {"setup choice box",
         setupPage,
         {},
         [](MainComponent& editor) { chooseNext(pageOf<SetupPage>(editor, setupPage).main.airConfig); }},
        {"key-curve stroke",
         tuningPage,
         {},
         [](MainComponent& editor)
         { strokeKeys(pageOf<TuningPage>(editor, tuningPage).keyView.getKeyEdit()); }},
        {"curve tool",
         tuningPage,
         {},
         [](MainComponent& editor)
         {
             pageOf<TuningPage>(editor, tuningPage).offsetUpButton.triggerClick();
             // The click posts its work, so messages are delivered inside the gesture and the edit
             // lands before the release.
             ASSERT_TRUE(testing::deliverPostedMessages());
         }},
        {"equaliser cell", outputsPage,
         [](MainComponent& editor) { pageOf<OutputsPage>(editor, outputsPage).openEqualiser(0); },
         [](MainComponent& editor)
         { nudge(pageOf<OutputsPage>(editor, outputsPage).bandView().band(0).gain); }},
        {"temperament slider", setupPage,
         [](MainComponent& editor)
         {
             pageOf<SetupPage>(editor, setupPage)
                 .temperament.temperament.setSelectedId(firstUserTemperament + 1, juce::sendNotificationSync);
         },
         [](MainComponent& editor) { nudge(pageOf<SetupPage>(editor, setupPage).temperament.offsets[4]); }},
        {"combination box",
         setupPage,
         {},
         [](MainComponent& editor) { chooseNext(pageOf<SetupPage>(editor, setupPage).controls.box(2)); }},
    };
    return cases;
}

// Whether the editor's model differs from an organ state, field by field (the comparison's
// failures are caught, not reported).
bool differsFrom(const OrganModel& editor, const OrganModel& organ)
{
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter catching(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // Failures in this scope go into failures instead of the test's result, so a mismatch
        // returns true rather than failing the test.
        testing::expectModelMatchesOrgan(editor, organ);
    }
    return failures.size() > 0;
}

class EditHistoryEndToEnd : public ::testing::Test
{
protected:
    // Every test starts linked with a finished download. A fatal failure here means the test body
    // does not run.
    void SetUp() override { ASSERT_TRUE(linked.linkAndDownload()); }

    MainComponent& editor() { return linked.component(); }
    EditHistoryController& history() { return editor().getHistory(); }
    // The number of steps the history can undo; tests use it to count the steps an edit adds.
    std::size_t steps() { return history().getHistory().undoableSteps(); }

    // A press that does not edit by itself (a knob, the key editor's first touch), what the user
    // does, and the release.
    void inOneGesture(const std::function<void(MainComponent&)>& edit)
    {
        // The history's gesture listener hears the press before the edit and the release after it,
        // with the button held throughout.
        const ButtonHeld held;
        history().getGestures().mouseDown(mouseEventOn(editor()));
        edit(editor());
        history().getGestures().mouseUp(mouseEventOn(editor()));
    }

    void expectOrganFollows() { testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ()); }

    LinkedEditor linked{sim::maximalOrgan()};
};

TEST_F(EditHistoryEndToEnd, EachPageEditIsOneStepThatUndoAndRedoTakeTheOrganThrough)
{
    for (const auto& c : editCases())
    {
        SCOPED_TRACE(c.name);
        editor().showPage(c.page);
        if (c.prepare)
            c.prepare(editor());
        // States are taken from the organ side, so undo and redo are checked against what the
        // organ actually held.
        const auto before = std::make_unique<OrganModel>(linked.organ.organ());
        const auto stepsBefore = steps();

        inOneGesture(c.edit);
        // One gesture must add exactly one step, however many events it took; the stroke, for
        // example, takes 50.
        ASSERT_EQ(steps(), stepsBefore + 1);
        const auto after = std::make_unique<OrganModel>(linked.organ.organ());
        // The edit must change something, or the undo check below would pass without proving
        // anything.
        EXPECT_TRUE(differsFrom(linked.model(), *before));
        expectOrganFollows();

        history().undo();
        testing::expectModelMatchesOrgan(linked.model(), *before);
        expectOrganFollows();

        history().redo();
        testing::expectModelMatchesOrgan(linked.model(), *after);
        expectOrganFollows();
    }
    // After all cases, the simulated organ handled every message it got and no alert was shown.
    EXPECT_TRUE(linked.organ.unhandled().empty());
    EXPECT_TRUE(linked.editor.alerts->shown.empty());
}

TEST_F(EditHistoryEndToEnd, AStrokeIsOneStepAlsoWhenItsPressEditsBeforeTheDesktopHearsOfIt)
{
    editor().showPage(tuningPage);
    const auto before = std::make_unique<OrganModel>(linked.organ.organ());
    const auto stepsBefore = steps();
    {
        const ButtonHeld held;
        // Passing the listener makes the key editor hear the press first, so its edit starts
        // before the gesture does; the assert checks that it still counts as one step.
        strokeKeys(pageOf<TuningPage>(editor(), tuningPage).keyView.getKeyEdit(), &history().getGestures());
    }
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_TRUE(differsFrom(linked.model(), *before));

    history().undo();
    testing::expectModelMatchesOrgan(linked.model(), *before);
    expectOrganFollows();
}

TEST_F(EditHistoryEndToEnd, UndoShowsThePageAndStopOfTheEditAndTheButtonsFollow)
{
    EXPECT_FALSE(history().getUndoButton().isEnabled());
    EXPECT_FALSE(history().getRedoButton().isEnabled());
    EXPECT_EQ(history().getUndoButton().getTooltip(), "Undo");
    EXPECT_EQ(history().getRedoButton().getTooltip(), "Redo");

    auto& selector = editor().getHeader().stopSelector;
    // Id 6 selects stop 5, the stop the curve tool then edits.
    selector.setSelectedId(6, juce::sendNotificationSync);
    editor().showPage(tuningPage);
    inOneGesture(editCases()[3].edit); // the curve tool, on stop 5
    EXPECT_TRUE(history().getUndoButton().isEnabled());

    // The stop and page are moved away before undoing, so the checks below show that undo brings
    // them back.
    selector.setSelectedId(3, juce::sendNotificationSync);
    editor().showPage(stopsPage);
    history().getUndoButton().triggerClick();
    ASSERT_TRUE(testing::deliverPostedMessages());

    EXPECT_EQ(editor().getPageMode(), tuningPage);
    EXPECT_EQ(editor().getHeader().currentStop(), 5);
    // Only one step existed, so undo leaves nothing to undo.
    EXPECT_FALSE(history().getUndoButton().isEnabled());
    EXPECT_TRUE(history().getRedoButton().isEnabled());
    expectOrganFollows();
}

TEST_F(EditHistoryEndToEnd, ShortcutsUndoAndRedo)
{
    editor().showPage(setupPage);
    inOneGesture(editCases()[1].edit);
    const auto after = std::make_unique<OrganModel>(linked.organ.organ());
    const auto ctrl = juce::ModifierKeys::ctrlModifier;

    struct Shortcut
    {
        juce::KeyPress key;
        bool undoes;
    };
    // Ctrl+Z undoes, while Ctrl+Shift+Z and Ctrl+Y redo. The sequence alternates, so each shortcut
    // finds a step to act on, and `undoes` gives the expected redo state and difference.
    for (const auto& shortcut :
         {Shortcut{juce::KeyPress('z', ctrl, 0), true},
          Shortcut{juce::KeyPress('Z', ctrl | juce::ModifierKeys::shiftModifier, 0), false},
          Shortcut{juce::KeyPress('z', ctrl, 0), true}, Shortcut{juce::KeyPress('y', ctrl, 0), false}})
    {
        EXPECT_TRUE(editor().keyPressed(shortcut.key));
        EXPECT_EQ(history().getHistory().canRedo(), shortcut.undoes);
        EXPECT_EQ(differsFrom(linked.model(), *after), shortcut.undoes);
        expectOrganFollows();
    }
    // Ctrl+Alt+Z is not a shortcut, so keyPressed reports it as unhandled.
    EXPECT_FALSE(editor().keyPressed(juce::KeyPress('z', juce::ModifierKeys::altModifier | ctrl, 0)));
}

TEST_F(EditHistoryEndToEnd, ANewConfigurationEndsTheHistory)
{
    editor().showPage(setupPage);
    // Two edits and one undo leave a step on each side, so clearing both can be seen.
    inOneGesture(editCases()[6].edit);
    inOneGesture(editCases()[1].edit);
    history().undo();
    ASSERT_TRUE(history().getHistory().canUndo() && history().getHistory().canRedo());

    // The organ asks for its configuration again (as after a voice swap or a pipe set change).
    linked.organ.askForDownload();
    // The undo button goes off once the new download begins. Waiting for the download to end and
    // then delivering posted messages lets later history work finish before the checks.
    ASSERT_TRUE(testing::runMessageLoopUntil([this] { return !history().getUndoButton().isEnabled(); }));
    ASSERT_TRUE(testing::runMessageLoopUntil([this] { return !linked.model().download.downloading; }));
    ASSERT_TRUE(testing::deliverPostedMessages());
    EXPECT_FALSE(history().getHistory().canUndo());
    EXPECT_FALSE(history().getRedoButton().isEnabled());

    inOneGesture(editCases()[1].edit);
    ASSERT_TRUE(history().getHistory().canUndo());
    linked.pressLink(false); // and so does the link going down
    EXPECT_FALSE(history().getHistory().canUndo());
}
} // namespace
} // namespace orvane
