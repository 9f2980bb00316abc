/*
 * Checks that a low key is capped at the high key and a high key raised to the low key, with -1
 * setting no limit, and checks the key name lists of sections 0 to 2.
 */
#include "pages/voicing/KeyPairOrder.h"

#include <gtest/gtest.h>

namespace orvane
{
TEST(KeyPairs, LowKeyNeverAboveHighAndHighNeverBelowLow)
{
    EXPECT_EQ(orderedLowKey(40, 30), 30);
    EXPECT_EQ(orderedLowKey(20, 30), 20);
    EXPECT_EQ(orderedLowKey(40, -1), 40) << "a high key that shows nothing does not limit";
    EXPECT_EQ(orderedHighKey(10, 30), 30);
    EXPECT_EQ(orderedHighKey(50, 30), 50);
    EXPECT_EQ(orderedHighKey(10, -1), 10);
}

TEST(KeyPairs, SectionZeroEndsAtC5)
{
    EXPECT_EQ(keyNamesForSection(0).size(), 43);
    EXPECT_EQ(keyNamesForSection(0)[42], "C5");
    EXPECT_EQ(keyNamesForSection(2).size(), 72);
    EXPECT_EQ(keyNamesForSection(1).noteAt(0), 30);
}
} // namespace orvane
