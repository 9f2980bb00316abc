/*
 * Checks checkUploadFile and the reverb-preset name rules. The extension picks the upload type and
 * its four-character tag, in any letter case. A MIDI song also needs three digits and an
 * underscore at the start of its name, and names with non-ASCII characters or tabs are refused. A
 * size must be at least one byte and no more than maxUploadSize, and a reverb preset needs at
 * least 32 bytes. Each refusal carries a title and a message.
 */
#include "protocol/UploadFile.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::test
{
namespace
{
TEST(UploadFileCheck, TypeByExtensionInAnyCaseAndTheMidiSongNameRule)
{
    const struct
    {
        const char* name;
        const char* refusalTitle; // nullptr: accepted
        UploadType type;
        const char* tag;
    } cases[] = {
        {"001_test.MID", nullptr, UploadType::midiSong, "MID "},
        {"012_Toccata.mid", nullptr, UploadType::midiSong, "MID "},
        {"999_.Mid", nullptr, UploadType::midiSong, "MID "},
        {"12_test.mid", "Error in MIDI File Name", {}, ""},
        {"abc_test.mid", "Error in MIDI File Name", {}, ""},
        {"0012test.mid", "Error in MIDI File Name", {}, ""},
        {"001.mid", "Error in MIDI File Name", {}, ""},
        {"Hall.prv", nullptr, UploadType::reverbPreset, "PRV "},
        {"a.mac", nullptr, UploadType::plainFile, "MAC "},
        {"a.Cmb", nullptr, UploadType::plainFile, "CMB "},
        {"a.SET", nullptr, UploadType::plainFile, "SET "},
        {"a.all", nullptr, UploadType::plainFile, "ALL "},
        {"001_test.mid.bak", "Error in File Type", {}, ""},
        {"001_test", "Error in File Type", {}, ""},
        {"song.midi", "Error in File Type", {}, ""},
        {"001_Caf\xC3\xA9.mid", "Error in File Name", {}, ""},
        {"001_tab\t.mid", "Error in File Name", {}, ""},
    };
    for (const auto& c : cases)
    {
        // Every name is checked with a size of 100, so only the name rules can refuse it.
        const UploadCheck check = checkUploadFile(c.name, 100);
        EXPECT_EQ(check.accepted, c.refusalTitle == nullptr) << c.name;
        if (c.refusalTitle != nullptr)
        {
            EXPECT_EQ(check.title, c.refusalTitle) << c.name;
            EXPECT_FALSE(check.message.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(check.type, c.type) << c.name;
        EXPECT_EQ(std::string(check.typeTag.begin(), check.typeTag.end()), c.tag) << c.name;
    }
    // The message for a wrong MIDI name tells the required pattern.
    EXPECT_EQ(checkUploadFile("12_test.mid", 100).message,
              "Please format name correctly as follows:\nNNN_name.mid");
}

TEST(UploadFileCheck, SizesFromOneByteToWhatTwentyEightBitsCarry)
{
    const struct
    {
        const char* name;
        std::uint64_t size;
        bool accepted;
    } cases[] = {
        {"001_a.mid", 0, false},
        {"001_a.mid", 1, true},
        {"001_a.mid", maxUploadSize, true},
        {"001_a.mid", maxUploadSize + 1, false},
        {"001_a.mid", std::uint64_t{2} << 30, false},
        {"a.prv", 31, false}, // too short for the preset's name
        {"a.prv", 32, true},
        {"a.all", 1, true},
    };
    for (const auto& c : cases)
    {
        const UploadCheck check = checkUploadFile(c.name, c.size);
        EXPECT_EQ(check.accepted, c.accepted) << c.name << " of " << c.size << " bytes";
        if (!c.accepted)
        {
            EXPECT_EQ(check.title, "Error in File Size") << c.size;
        }
    }
}

TEST(ReverbPresetName, SuggestedFromTheFileNameAndCheckedAgainstTheAllowedCharacters)
{
    EXPECT_EQ(suggestedReverbPresetName("Hall.prv"), "Hall");
    // The case shows the part from the first dot dropped and the parentheses removed. The
    // 40-character name is cut to 32.
    EXPECT_EQ(suggestedReverbPresetName("Big Hall (2).v1.prv"), "Big Hall 2");
    EXPECT_EQ(suggestedReverbPresetName("no_dot-at all"), "no_dot-at all");
    EXPECT_EQ(suggestedReverbPresetName(std::string(40, 'x') + ".prv"), std::string(32, 'x'));

    const struct
    {
        std::string name;
        bool valid;
    } cases[] = {
        {"Hall", true}, {"Hall_2 -x", true}, {std::string(32, 'a'), true}, {std::string(33, 'a'), false},
        {"", false},    {"Hall!", false},    {"Hall.prv", false},          {"Kirche\xC3\xB6", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidReverbPresetName(c.name), c.valid) << c.name;
}
} // namespace
} // namespace orvane::test
