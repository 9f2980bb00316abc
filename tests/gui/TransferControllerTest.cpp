/*
 * These tests run TransferController over an OrganLink on in-memory ports, with a plain component
 * as the editor and a clock that returns the test's now member. They check that a progress window
 * opens for one upload at a time and disables the editor while it runs. They also check that the
 * window follows the organ's reported progress, and that a user cancel, a silent organ or a
 * dropped link each end the upload in their own way. A last test checks DownloadProgress against
 * the model's download state.
 */
#include "app/TransferController.h"
#include "InMemoryMidiPorts.h"
#include "PageFixture.h"
#include "app/DownloadProgress.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
// An upload through a link with no organ at its end (nothing answers), shown by the controller
// over a stand-in editor window, on a clock the test sets.
struct TransferControllerTest : ::testing::Test
{
    UploadFile song(std::size_t size)
    {
        // Builds a MIDI upload of the given size, filled with the byte 7.
        return {"001_song.mid", {'M', 'I', 'D', ' '}, std::vector<std::uint8_t>(size, 7)};
    }

    testing::PageFixture fixture;
    testing::InMemoryMidiPorts ports;
    OrganLink link{ports, *fixture.model, fixture.alerts};
    juce::Component editor;
    double now = 100.0;
    // The controller reads time only through this lambda, so advancing now moves its clock.
    TransferController transfers{link, fixture.alerts, editor, [this] { return now; }};
};

TEST_F(TransferControllerTest, TheProgressWindowFollowsTheUploadUntilTheUserCancels)
{
    transfers.startUpload(song(1000), UploadStart::immediately);
    const auto& alerts = fixture.alerts;
    ASSERT_TRUE(alerts.progressOpen);
    EXPECT_EQ(alerts.progress.title, "Loading File to Organ");
    EXPECT_EQ(alerts.progress.text, "Loading File to Organ, please wait...\nLoading File: 001_song.mid");
    EXPECT_TRUE(alerts.progress.showsBar);
    EXPECT_EQ(alerts.progress.cancelButton, "Cancel");
    // The editor is disabled while the progress window is open.
    EXPECT_FALSE(editor.isEnabled());
    EXPECT_EQ(alerts.progressDetail, "0 bytes of 1000 bytes sent");

    // The controller reads the organ's share from the link state on its timer, so the bar moves to
    // 0.5 while the byte count stays at zero.
    link.getState().uploadProgress = 0.5; // the organ's report
    now += 2.0;
    transfers.timerCallback();
    EXPECT_DOUBLE_EQ(alerts.progressFraction, 0.5);
    EXPECT_EQ(alerts.progressDetail, "0 bytes of 1000 bytes sent") << "the organ's share is on the bar";

    // A second start while an upload is active opens no new window.
    transfers.startUpload(song(5), UploadStart::immediately);
    EXPECT_EQ(alerts.progressShown, 1) << "one upload at a time";

    // Cancelling ends the upload as cancelledByUser and enables the editor again, with no further
    // alert.
    fixture.alerts.cancelProgress();
    EXPECT_FALSE(link.getUpload().isActive());
    EXPECT_EQ(link.getUpload().end(), UploadEnd::cancelledByUser);
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_TRUE(alerts.shown.empty()) << "the user knows why it ended";
}

TEST_F(TransferControllerTest, AnOrganThatNeverAnswersEndsTheUploadWithAMessage)
{
    transfers.startUpload(song(1000), UploadStart::immediately);
    // Runs silenceTicks + 1 upload steps with nothing answering, one more than the silence
    // allowed, so the upload ends with an error alert.
    for (int tick = 0; tick <= UploadTransfer::silenceTicks; ++tick)
        link.timerCallback(OrganLink::uploadStepTimer);
    EXPECT_FALSE(link.getUpload().isActive());
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(editor.isEnabled());
    ASSERT_EQ(fixture.alerts.shown.size(), 1u);
    EXPECT_EQ(fixture.alerts.last().title, "Uploading Error!");
    EXPECT_EQ(fixture.alerts.last().text,
              "The organ stopped answering, so the upload was cancelled.\nLoading File: 001_song.mid");
}

TEST_F(TransferControllerTest, TheLinkGoingDownEndsTheUploadSilently)
{
    transfers.startUpload(song(1000), UploadStart::immediately);
    // Dropping the link ends the upload as linkLost and closes the window.
    link.connect(false);
    EXPECT_EQ(link.getUpload().end(), UploadEnd::linkLost);
    EXPECT_FALSE(fixture.alerts.progressOpen);
    EXPECT_TRUE(editor.isEnabled());
}

TEST(DownloadProgress, ShowsTheStopsReceivedOfThoseTheSectionsAnnounced)
{
    testing::PageFixture fixture;
    auto& download = fixture.model->download;
    DownloadProgress progress(*fixture.model);
    // While no download is running, the timer hides the bar.
    progress.timerCallback();
    EXPECT_FALSE(progress.isVisible());

    download.downloading = true;
    // The total of 71 comes from the fixture's model, so the bar shows 35 / 71, about 0.49.
    download.stopsReceived = 35;
    progress.timerCallback();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.getText(), "Receiving the organ's configuration: 35 of 71 stops");
    EXPECT_DOUBLE_EQ(progress.getFraction(), 35.0 / 71.0);

    download.downloading = false;
    progress.timerCallback();
    EXPECT_FALSE(progress.isVisible());
}
} // namespace
} // namespace orvane
