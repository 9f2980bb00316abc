/*
 * Checks the progress lines of uploads and downloads. Example: 10240 of 1024000 bytes after 10 s
 * is 1024 bytes/s, shown as 1.0 KB/s. The remaining 1013760 bytes take 990 s, or 16 min 30 s.
 */
#include "protocol/TransferProgress.h"

#include <gtest/gtest.h>

namespace orvane::test
{
namespace
{
TEST(TransferProgress, UploadLinesTellBytesRateAndTimeLeft)
{
    const struct
    {
        UploadProgress progress;
        const char* text;
    } cases[] = {
        {{0, 1000, 0.0}, "0 bytes of 1000 bytes sent"},
        {{448, 1048576, 0.2}, "448 bytes of 1.0 MB sent"},
        {{524288, 1048576, 2.0}, "512.0 KB of 1.0 MB sent\n256.0 KB/s, about 2 s left"},
        {{10240, 1024000, 10.0}, "10.0 KB of 1000.0 KB sent\n1.0 KB/s, about 16 min 30 s left"},
        {{1000, 1000, 4.0}, "1000 bytes of 1000 bytes sent\n250 bytes/s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uploadProgressText(c.progress), c.text);
}

TEST(TransferProgress, DownloadLineCountsTheStopsTheSectionsAnnounced)
{
    EXPECT_EQ(downloadProgressText(0, 0), "Receiving the organ's configuration...");
    EXPECT_EQ(downloadProgressText(35, 71), "Receiving the organ's configuration: 35 of 71 stops");
    // A count above the announced total is shown as the total, and 0 of 0 gives the line without a
    // count.
    EXPECT_EQ(downloadProgressText(80, 71), "Receiving the organ's configuration: 71 of 71 stops");
}
} // namespace
} // namespace orvane::test
