/*
 * Checks that a heartbeat is built only when its environment variable names an absolute path, and
 * that each beat rewrites the file with a count that grows by one. A scoped helper sets or clears
 * the variable for one test and always clears it on destruction, so no test inherits another's
 * value.
 */
#include "app/Heartbeat.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane
{
namespace
{
// Sets the heartbeat's variable for one test and removes it afterwards.
class HeartbeatEnvironment
{
public:
    explicit HeartbeatEnvironment(const char* value)
    {
        // A null value clears the variable instead of setting it, so the first case starts with no
        // variable at all.
        if (value == nullptr)
            unsetenv(Heartbeat::environmentVariable);
        else
            setenv(Heartbeat::environmentVariable, value, 1);
    }
    // Clearing on destruction also lets the unset and relative cases end before the absolute one
    // sets a new value.
    ~HeartbeatEnvironment() { unsetenv(Heartbeat::environmentVariable); }
};

TEST(Heartbeat, BeatsOnlyWhenTheEnvironmentNamesAnAbsolutePath)
{
    testing::TestFolder folder;
    const juce::File file = folder.get().getChildFile("beat");
    {
        HeartbeatEnvironment unset(nullptr);
        EXPECT_EQ(Heartbeat::fromEnvironment(), nullptr);
    }
    {
        // A bare file name is not an absolute path, so no heartbeat is made even though the
        // variable is set.
        HeartbeatEnvironment relative("beat");
        EXPECT_EQ(Heartbeat::fromEnvironment(), nullptr);
    }
    HeartbeatEnvironment absolute(file.getFullPathName().toRawUTF8());
    const auto heartbeat = Heartbeat::fromEnvironment();
    ASSERT_NE(heartbeat, nullptr);
    // The heartbeat is kept alive in `heartbeat`; the file already holds "1" without any timer
    // call.
    EXPECT_EQ(file.loadFileAsString(), "1"); // the first beat comes at once
}

TEST(Heartbeat, EveryBeatChangesTheFile)
{
    testing::TestFolder folder;
    const juce::File file = folder.get().getChildFile("beat");
    Heartbeat heartbeat(file);
    heartbeat.timerCallback();
    heartbeat.timerCallback();
    // Construction writes "1" and each of the two direct timer calls adds one, so the file ends at
    // "3".
    EXPECT_EQ(file.loadFileAsString(), "3");
}
} // namespace
} // namespace orvane
