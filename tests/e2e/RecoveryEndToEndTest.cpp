#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "PageControls.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/setup/SetupPage.h"
#include "pages/stops/StopsPage.h"
#include "pages/tuning/TuningPage.h"
#include "pages/voicing/VoiceParametersPage.h"
#include "protocol/ConfigurationDiff.h"
#include "protocol/SysExFrame.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace orvane
{
namespace
{
using testing::chooseNext;
using testing::deliverPostedMessages;
using testing::LinkedEditor;
using testing::nudge;
using testing::pageOf;

constexpr auto offerTitle = "Restore Changes";

// The messages the organ heard, keep-alives left out.
long editorMessages(const sim::VirtualOrgan& organ)
{
    return std::count_if(organ.received().begin(), organ.received().end(),
                         [](const wire::Bytes& message)
                         { return !message.empty() && message[0] != wire::activeSensing; });
}

class RecoveryEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(linked->linkAndDownload());
        downloaded = std::make_unique<OrganModel>(linked->model());
    }

    MainComponent& editor() { return linked->component(); }
    testing::RecordingAlerts& alerts() { return *linked->editor.alerts; }
    juce::File keptFile() { return editor().getRecovery().keptFileFor(*downloaded); }

    // Five values on five pages, each changed through the page's own control.
    void editFiveValues()
    {
        auto& stops = dynamic_cast<StopsPage&>(editor().getPage(stopsPage));
        auto* coupler = stops.getCouplerButton(0);
        for (int slot = 1; coupler == nullptr; ++slot)
            coupler = stops.getCouplerButton(slot);
        coupler->triggerClick();
        ASSERT_TRUE(deliverPostedMessages());

        editor().showPage(voicingPage);
        auto& voicing = pageOf<VoiceParametersPage>(editor(), voicingPage);
        nudge(*voicing.getPanel(*voicing.shownPanel()).findSlider(VoiceControl::volumeMain));

        editor().showPage(setupPage);
        chooseNext(pageOf<SetupPage>(editor(), setupPage).main.airConfig);

        editor().showPage(tuningPage);
        pageOf<TuningPage>(editor(), tuningPage).offsetUpButton.triggerClick();
        ASSERT_TRUE(deliverPostedMessages());

        editor().showPage(outputsPage);
        auto& outputs = pageOf<OutputsPage>(editor(), outputsPage);
        outputs.openEqualiser(0);
        nudge(outputs.bandView().band(0).gain);

        edited = std::make_unique<OrganModel>(linked->model());
        ASSERT_EQ(compareConfigurations(*edited, *downloaded).size(), 5u);
    }

    // The organ falls silent and the editor's watchdog takes the link down.
    void loseLink()
    {
        linked->organ.setSilent(true);
        editor().getLink().timerCallback(OrganLink::watchdogTimer);
        ASSERT_TRUE(deliverPostedMessages()); // the link button shows the link down
        ASSERT_EQ(alerts().last().title, "Connection Timeout!");
        ASSERT_EQ(linked->model().download.stopCursor, -1); // the editor was reset
    }

    // The organ comes back (switched off and on: it has lost what it was told) and is linked again.
    void relink(sim::OrganDescription organ = sim::maximalOrgan())
    {
        linked->restartOrgan(std::move(organ));
        editor().timerCallback(enableComponentTimer);
        ASSERT_TRUE(linked->linkAndDownload());
    }

    bool offered() { return alerts().hasOpenAlert() && alerts().last().title == offerTitle; }

    // The offer lists each of the five edits, from the organ's value now to the one before the loss.
    void expectTheFiveEditsOffered()
    {
        ASSERT_TRUE(offered());
        const auto& request = alerts().last();
        EXPECT_EQ(request.buttons, juce::StringArray({"Restore", "Discard"}));
        const auto lines = juce::StringArray::fromLines(request.text);
        ASSERT_EQ(lines.size(), 8);
        EXPECT_EQ(lines[0], "Restore 5 changes made before the link was lost?");
        const auto changes = compareConfigurations(*edited, *downloaded);
        for (std::size_t i = 0; i < changes.size(); ++i)
            EXPECT_EQ(lines[static_cast<int>(i) + 3], juce::String(changes[i].text()));
    }

    testing::TestFolder settings;
    std::unique_ptr<LinkedEditor> linked =
        std::make_unique<LinkedEditor>(sim::maximalOrgan(), settings.get());
    std::unique_ptr<OrganModel> downloaded;
    std::unique_ptr<OrganModel> edited;
};

TEST_F(RecoveryEndToEnd, RestoreSendsTheFiveChangesAsOneStepThatOneUndoTakesBack)
{
    editFiveValues();
    loseLink();
    ASSERT_TRUE(keptFile().existsAsFile());
    relink();
    expectTheFiveEditsOffered();

    alerts().choose("Restore");

    testing::expectModelMatchesOrgan(*edited, linked->organ.organ());
    testing::expectModelMatchesOrgan(linked->model(), linked->organ.organ());
    EXPECT_FALSE(keptFile().exists());
    ASSERT_EQ(editor().getHistory().getHistory().undoableSteps(), 1u);

    editor().getHistory().undo();
    testing::expectModelMatchesOrgan(*downloaded, linked->organ.organ());
    testing::expectModelMatchesOrgan(linked->model(), linked->organ.organ());
}

TEST_F(RecoveryEndToEnd, DiscardSendsNothingAndForgetsTheChanges)
{
    editFiveValues();
    loseLink();
    relink();
    ASSERT_TRUE(offered());
    linked->organ.clearReceived();

    alerts().choose("Discard");
    ASSERT_TRUE(deliverPostedMessages());

    EXPECT_EQ(editorMessages(linked->organ), 0);
    EXPECT_FALSE(keptFile().exists());
    testing::expectModelMatchesOrgan(*downloaded, linked->organ.organ());
}

// Another organ (or the same one with other firmware) is not asked about these changes, and they wait
// for their own organ.
TEST_F(RecoveryEndToEnd, AnotherOrganIsNotOfferedTheChangesWhichStayForTheirOwn)
{
    editFiveValues();
    loseLink();
    const struct
    {
        const char* name;
        std::function<sim::OrganDescription()> organ;
    } others[] = {
        {"another organ", [] { return sim::demoLikeOrgan(); }},
        {"other firmware",
         []
         {
             auto organ = sim::maximalOrgan();
             organ.firmwareVersion[2] += 1;
             return organ;
         }},
    };
    for (const auto& other : others)
    {
        SCOPED_TRACE(other.name);
        relink(other.organ());
        EXPECT_FALSE(offered());
        EXPECT_TRUE(keptFile().existsAsFile());
        linked->pressLink(false);
    }

    relink();
    expectTheFiveEditsOffered();
}

TEST_F(RecoveryEndToEnd, ANewEditorOnTheSameSettingsOffersTheChangesAtTheOrgansNextLink)
{
    editFiveValues();
    loseLink();
    linked.reset(); // the editor is closed; the organ is switched off

    linked = std::make_unique<LinkedEditor>(sim::maximalOrgan(), settings.get());
    ASSERT_TRUE(linked->linkAndDownload());
    expectTheFiveEditsOffered();
}

// Nothing is asked when the organ kept the changes itself, nor for a kept file that cannot be read;
// either way the file is gone.
TEST_F(RecoveryEndToEnd, NothingIsAskedWhenTheOrganHasTheChangesOrTheFileIsDamaged)
{
    editFiveValues();
    const auto organState = linked->organ.description();
    loseLink();
    linked->restartOrgan(organState);
    editor().timerCallback(enableComponentTimer);
    ASSERT_TRUE(linked->linkAndDownload());
    EXPECT_FALSE(offered());
    EXPECT_FALSE(keptFile().exists());

    linked->pressLink(false);
    ASSERT_TRUE(keptFile().getParentDirectory().createDirectory());
    ASSERT_TRUE(keptFile().replaceWithText("F0 7D damaged"));
    relink();
    EXPECT_FALSE(offered());
    EXPECT_FALSE(keptFile().exists());
}
} // namespace
} // namespace orvane
