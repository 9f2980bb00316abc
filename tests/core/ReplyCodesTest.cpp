/*
 * Checks reply-code handling in two layers. describeReplyCode turns a code, and for 0x3C the reply
 * payload, into a title, a message and a follow-up. handleReplyCode acts on that follow-up through
 * a LinkActions. The handler tests pass a RecordingLinkActions, a LinkState and an OrganModel
 * whose stop 7 and download counters are preset, then read back what was sent, warned or reported.
 * Plain codes only warn, restoring codes warn and start a fresh configuration download, and
 * link-down codes report a connection error without touching the download.
 */
#include "RecordingLinkActions.h"

#include "model/OrganModel.h"
#include "protocol/LinkState.h"
#include "protocol/ReplyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;
using Alert = RecordingLinkActions::Alert;

// The message each restoring code is expected to send last, after any audition restore.
const Bytes requestConfiguration{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7};

TEST(ReplyCodeTable, TitlesTextsAndFollowUps)
{
    const struct
    {
        int code;
        const char* title;
        const char* message;
        ReplyFollowUp followUp;
    } cases[] = {
        {0x0A, "Uploading Error!", "The type of file is not supported", ReplyFollowUp::none},
        {0x0D, "Uploading Error!", "Cannot open the specified file", ReplyFollowUp::none},
        {0x0E, "Uploading Error!", "Cannot open the specified file", ReplyFollowUp::none},
        {0x12, "Uploading Error!", "The preset index is invalid", ReplyFollowUp::none},
        {0x13, "Error in voices handling", "Voice stop is used in other(s) Pipe Set, you can't remove it!",
         ReplyFollowUp::restoreAndRedownload},
        {0x14, "Error in voices handling", "Voice Stop is not valid!", ReplyFollowUp::none},
        {0x17, "Error in voices handling", "Voice header is not valid!", ReplyFollowUp::none},
        {0x1A, "Error in voices handling", "Too many voices in Stop!", ReplyFollowUp::restoreAndRedownload},
        {0x1E, "Error in voices handling", "Voice stop is a default voice, it's not removable",
         ReplyFollowUp::restoreAndRedownload},
        {0x1F, "Uploading Error!", "A file with the same name is already present", ReplyFollowUp::none},
        {0x3D, "Connection Link Problem!",
         "Connection Link Problem.\n\nPlease go in console MAIN PAGE and retry.", ReplyFollowUp::linkDown},
        {0x3E, "Connection Link Not Allowed!", "Connection Link Not Allowed.\n\nOrgan is LOCKED!",
         ReplyFollowUp::linkDown},
        {0x05, "ERROR!!", "Error CODE: 5", ReplyFollowUp::none},
        {0x09, "ERROR!!", "Error CODE: 9", ReplyFollowUp::none},
        {0x20, "ERROR!!", "Error CODE: 32", ReplyFollowUp::none},
        {0x40, "ERROR!!", "Error CODE: 64", ReplyFollowUp::none},
        {0x7F, "ERROR!!", "Error CODE: 127", ReplyFollowUp::none},
    };
    for (const auto& c : cases)
    {
        const ReplyCodeAlert alert = describeReplyCode(c.code);
        EXPECT_EQ(alert.title, c.title) << c.code;
        EXPECT_EQ(alert.message, c.message) << c.code;
        EXPECT_EQ(alert.followUp, c.followUp) << c.code;
    }
    // Sweeps every code from 0 to 0x7F so that only these eight ask for a restore; 0x18, 0x19 and
    // 0x1B to 0x1D are checked here although the table above does not list them.
    const auto restoring = {0x13, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E};
    for (int code = 0; code < 0x80; ++code)
    {
        const bool restores = std::find(restoring.begin(), restoring.end(), code) != restoring.end();
        EXPECT_EQ(describeReplyCode(code).followUp == ReplyFollowUp::restoreAndRedownload, restores) << code;
    }
}

TEST(ReplyCodeTable, EditorTooOldTextCarriesTheReplysVersions)
{
    const Bytes payload{0x7B, 0x3C, 1, 7, 2, 0, 1, 2, 0};
    const ReplyCodeAlert alert = describeReplyCode(0x3C, payload);
    EXPECT_EQ(alert.title, "Connection Failed!");
    EXPECT_EQ(alert.message, "Editor version is too old, this could cause incompatibility issues.\n\n"
                             "Please update Orvane+ The editor\nO.S. VERSION: 1.7.2.0\nEDITOR VERSION: 1.1.4"
                             "\n\nMINIMUM EDITOR VERSION: 1.2.0");
    EXPECT_EQ(alert.followUp, ReplyFollowUp::linkDown);

    // A reply cut short shows only the version bytes it has.
    const Bytes cut{0x7B, 0x3C, 1, 7};
    EXPECT_NE(describeReplyCode(0x3C, cut).message.find("O.S. VERSION: 1.7\nEDITOR"), std::string::npos);
    // With no payload at all the text is still built, and the minimum version label stays in it.
    EXPECT_NE(describeReplyCode(0x3C).message.find("MINIMUM EDITOR VERSION: "), std::string::npos);
}

class ReplyCodeHandler : public ::testing::Test
{
protected:
    // Presets stop 7 so restore messages have known values to carry. It puts the download counters
    // at 70 and 71 so that a reset to -1 and 0, or their staying put, can be seen.
    void SetUp() override
    {
        StopRecord& stop = model->stops[7];
        stop.sectionDevice = 2;
        stop.code1 = 0x05;
        stop.code2 = 0x11;
        stop.number = 130;
        stop.isOn = 1;
        model->download.stopCursor = 70;
        model->download.stopsReceived = 71;
    }

    // Passes an empty payload, which is enough for every code except the version text of 0x3C.
    void handle(int code) { handleReplyCode(code, {}, *model, link, actions); }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    LinkState link;
    RecordingLinkActions actions;
};

TEST_F(ReplyCodeHandler, PlainCodesOnlyWarn)
{
    handle(0x14);
    handle(0x40);
    EXPECT_EQ(actions.warnings, (std::vector<Alert>{{"Error in voices handling", "Voice Stop is not valid!"},
                                                    {"ERROR!!", "Error CODE: 64"}}));
    EXPECT_TRUE(actions.sent.empty());
    EXPECT_TRUE(actions.connectionErrors.empty());
    // A warning alone must not start a download.
    EXPECT_FALSE(model->download.downloading);
}

TEST_F(ReplyCodeHandler, RestoringCodesDownloadAgain)
{
    handle(0x1A);
    EXPECT_EQ(actions.warnings,
              (std::vector<Alert>{{"Error in voices handling", "Too many voices in Stop!"}}));
    EXPECT_EQ(actions.sent, std::vector<Bytes>{requestConfiguration});
    // The restart rewinds the cursor to -1 and the received count to 0 before requesting the
    // configuration again.
    EXPECT_EQ(model->download.stopCursor, -1);
    EXPECT_EQ(model->download.stopsReceived, 0);
    EXPECT_TRUE(model->download.downloading);
}

TEST_F(ReplyCodeHandler, RestoringCodesPutAnAuditionedStopBackFirst)
{
    link.auditionStop = 7;
    link.auditionValue = 5;
    handle(0x18);
    // 0x05 and 0x11 are stop 7's code1 and code2 from SetUp, and the second message ends in the
    // audition value 5 before its closing byte; both go out before the configuration request.
    const std::vector<Bytes> expected{
        {0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7},                   // the stop's own switch state (on)
        {0xF0, 0x31, 0x2F, 0x51, 0x02, 0x01, 0x02, 0x05, 0xF7}, // its voice back
        requestConfiguration,
    };
    EXPECT_EQ(actions.sent, expected);
    EXPECT_EQ(link.auditionStop, 7) << "the audition values are left as they are";
    EXPECT_EQ(link.auditionValue, 5);

    // An audition with only one value set, or naming no stop slot, restores nothing.
    for (const auto& [stop, value] : {std::pair{7, -1}, {-1, 5}, {300, 5}})
    {
        // Clears the recorder so each pass sees only its own sends.
        actions.clear();
        link.auditionStop = stop;
        link.auditionValue = value;
        handle(0x13);
        EXPECT_EQ(actions.sent, std::vector<Bytes>{requestConfiguration}) << stop << ", " << value;
    }
}

TEST_F(ReplyCodeHandler, RefusalsOfTheLinkTakeItDown)
{
    link.auditionStop = 7;
    link.auditionValue = 5;
    handle(0x3D);
    handle(0x3E);
    // 0x3C gets a full payload here so its text is built the same way as in the table test.
    handleReplyCode(0x3C, Bytes{0x7B, 0x3C, 1, 7, 2, 0, 1, 2, 0}, *model, link, actions);
    ASSERT_EQ(actions.connectionErrors.size(), 3u);
    EXPECT_EQ(actions.connectionErrors[0],
              (Alert{"Connection Link Problem!",
                     "Connection Link Problem.\n\nPlease go in console MAIN PAGE and retry."}));
    EXPECT_EQ(actions.connectionErrors[1],
              (Alert{"Connection Link Not Allowed!", "Connection Link Not Allowed.\n\nOrgan is LOCKED!"}));
    EXPECT_EQ(actions.connectionErrors[2].title, "Connection Failed!");
    EXPECT_TRUE(actions.warnings.empty());
    EXPECT_TRUE(actions.sent.empty());
    // The counters keep their SetUp values, so link-down codes do not restart a download, and
    // nothing is sent, so the audition of stop 7 is not restored either.
    EXPECT_EQ(model->download.stopCursor, 70);
}
} // namespace
} // namespace orvane
