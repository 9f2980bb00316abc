/*
 * Checks selectorTextForLabel: hyphens are dropped, a colon becomes a space unless it follows a
 * hyphen, and a label of only "-:" gives empty text.
 */
#include "model/StopLabels.h"

#include <gtest/gtest.h>

namespace orvane
{
TEST(StopLabels, SelectorTextJoinsHyphenatedBreaksAndBlanksTheOthers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Prinzipal-:bass:16'", "Prinzipalbass 16'"},
        {"Contra:Bombarde:32'", "Contra Bombarde 32'"},
        {"Viola:di:Gamba:8'", "Viola di Gamba 8'"},
        {"Key Down:Noise", "Key Down Noise"},
        {"Semi-tone", "Semitone"},
        {"Cello", "Cello"},
        {"", ""},
        {"-:", ""},
    };
    for (const auto& [label, text] : cases)
        EXPECT_EQ(selectorTextForLabel(label), text) << label;
}
} // namespace orvane
