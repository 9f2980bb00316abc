/*
 * Exercises the voices-page rules as free functions over VoiceEntry, StopRecord and OrganModel:
 * row texts, which library stops are offered, whether voice management and removal are allowed,
 * voice-file checksum, section and length checks, file tags and the audition follower. The helpers
 * voice, giveVoices, words and voiceFile build the inputs. TwoSectionOrgan supplies a five-stop
 * model whose stops each hold two voices, the first one selected.
 */
#include "pages/voices/VoicesRules.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test
{
namespace
{
// Stores selected as 1 or 0 and sets name and id through setText and setVoiceId, so entries are
// built the same way the rules read them.
VoiceEntry voice(int type, int id, bool selected = false, const char* name = "Flute")
{
    VoiceEntry entry;
    entry.voiceType = static_cast<std::uint8_t>(type);
    entry.selected = selected ? 1 : 0;
    setText(entry.name, name);
    setVoiceId(entry, id);
    return entry;
}

// Overwrites voices from index 0 and sets voiceCount to the list length, so a StopRecord can be
// reused across table rows.
void giveVoices(StopRecord& stop, std::initializer_list<VoiceEntry> voices)
{
    stop.voiceCount = 0;
    for (const auto& entry : voices)
        stop.voices[stop.voiceCount++] = entry;
}

// Little-endian words as bytes.
std::vector<std::uint8_t> words(std::initializer_list<std::uint32_t> values)
{
    std::vector<std::uint8_t> bytes;
    // Each word yields four bytes, lowest first: 0x01020304 becomes 04 03 02 01.
    for (const auto value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

// A 20-byte voice file: byte 14 says which sections it suits, the last word sums the four before.
std::vector<std::uint8_t> voiceFile(std::uint8_t suits)
{
    // The fourth word starts at byte 12, and a shift of 16 puts suits in its third byte, which is
    // byte 14. The fifth word's sum wraps at 2^32.
    const std::uint32_t fourth = static_cast<std::uint32_t>(suits) << 16;
    return words(
        {0x11223344, 0x01020304, 0xFFFFFFFF, fourth, 0x11223344u + 0x01020304u + 0xFFFFFFFFu + fourth});
}

// The row index is shown one-based, so 2 becomes "3", followed by the voice id. Types 5, 7 and 6
// add O, L and S, while 0, 4 and 200 add nothing. A selected voice gets the star only when the
// mark flag is set.
TEST(VoiceRows, NumberTheTypeMarkAndTheSelectedStar)
{
    const struct
    {
        int type;
        bool selected;
        bool mark;
        const char* text;
    } cases[] = {
        {0, false, true, "3: 4711"},      {5, false, true, "3 - O: 4711"}, {7, false, true, "3 - L: 4711"},
        {6, false, true, "3 - S: 4711"},  {4, false, true, "3: 4711"},     {0, true, true, "3: 4711 *"},
        {6, true, true, "3 - S: 4711 *"}, {0, true, false, "3: 4711"},     {200, false, true, "3: 4711"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(voiceRowNumberText(voice(c.type, 4711, c.selected), 2, c.mark), c.text) << c.type;
    EXPECT_EQ(voiceRowNameText(voice(0, 1, false, "Gedackt 8'")), "Gedackt 8'");
}

// Stops 0 and 1 belong to section 0 and stops 2 to 4 to section 1. stopsReceived is 5, so any stop
// index from 5 up counts as not received.
struct TwoSectionOrgan
{
    TwoSectionOrgan()
    {
        model->info.sectionCount = 2;
        model->sections[0].stopCount = 2;
        model->sections[1].stopCount = 3;
        model->download.stopsReceived = 5;
        for (int s = 0; s < 5; ++s)
        {
            auto& stop = model->stops[static_cast<std::size_t>(s)];
            stop.section = s < 2 ? 0 : 1;
            giveVoices(stop, {voice(0, 1, true), voice(0, 2)});
        }
    }
    StopRecord& stop(int s) { return model->stops[static_cast<std::size_t>(s)]; }
    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
};

TEST(LibrarySelector, OffersStopsOfTheSameKindOfSectionWithAnOrganVoiceAndNoBasicCurrentVoice)
{
    TwoSectionOrgan organ;
    giveVoices(organ.stop(3), {voice(5, 1, true), voice(6, 2)}); // orchestral only
    giveVoices(organ.stop(4), {voice(4, 1, true), voice(0, 2)}); // basic current voice
    organ.stop(1).voiceCount = 0;                                // no voices at all
    // A library stop is offered within the current stop's own section, including the current stop
    // itself and the empty stop 1. It is refused when it holds only orchestral voices, when its
    // current voice is basic, for stop 7 past the received ones, and for a current stop of -1.
    const struct
    {
        int current;
        int library;
        bool offered;
    } cases[] = {{0, 1, true},  {0, 2, false}, {2, 0, false}, {2, 2, true},
                 {2, 3, false}, {2, 4, false}, {0, 7, false}, {-1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isLibraryStopOffered(*organ.model, c.current, c.library), c.offered)
            << c.current << " " << c.library;
}

// Refused when the selected voice is basic or when every voice is orchestral. A selected
// orchestral voice beside an organ voice is allowed, and so is a stop with no selected voice.
TEST(VoiceManagement, RefusedForABasicVoiceAndForAStopOfOnlyOrchestralVoices)
{
    StopRecord stop;
    const struct
    {
        std::initializer_list<VoiceEntry> voices;
        bool allowed;
    } cases[] = {
        {{voice(0, 1, true), voice(5, 2)}, true}, {{voice(4, 1, true), voice(0, 2)}, false},
        {{voice(5, 1, true), voice(0, 2)}, true}, {{voice(5, 1, true), voice(7, 2)}, false},
        {{voice(0, 1), voice(0, 2)}, true},
    };
    for (const auto& c : cases)
    {
        giveVoices(stop, c.voices);
        EXPECT_EQ(allowsVoiceManagement(stop), c.allowed);
    }
}

TEST(RemoveVoice, RefusalsInOrder)
{
    StopRecord stop;
    giveVoices(stop, {voice(0, 1, true), voice(0, 2), voice(5, 3), voice(0, 4)});
    // The rows argument is passed apart from voiceCount. A row outside 0 to rows-1 is noVoice; the
    // selected row is inUse even when rows is 2, so that check comes before onlyTwoVoices. Then a
    // type-5 voice is notDeletable and anything else gets none.
    const struct
    {
        int row;
        int rows;
        RemoveRefusal refusal;
    } cases[] = {
        {-1, 4, RemoveRefusal::noVoice},      {4, 4, RemoveRefusal::noVoice},
        {0, 4, RemoveRefusal::inUse},         {0, 2, RemoveRefusal::inUse},
        {1, 2, RemoveRefusal::onlyTwoVoices}, {2, 4, RemoveRefusal::notDeletable},
        {3, 4, RemoveRefusal::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(removeRefusal(stop, c.row, c.rows), c.refusal) << c.row;
}

// The sum of every whole little-endian word but the last must equal the last word, modulo 2^32.
// For example 0xFFFFFFFF + 2 = 0x100000001, which wraps to 1. Inputs with no whole word fail.
TEST(VoiceFile, ChecksumOfLittleEndianWords)
{
    EXPECT_TRUE(voiceChecksumMatches(words({5, 5})));
    EXPECT_FALSE(voiceChecksumMatches(words({5, 6})));
    EXPECT_TRUE(voiceChecksumMatches(words({0xFFFFFFFF, 2, 1}))) << "the sum wraps at 2^32";
    auto trailing = words({5, 5});
    trailing.push_back(9);
    EXPECT_TRUE(voiceChecksumMatches(trailing)) << "bytes after the last whole word are not summed";
    EXPECT_FALSE(voiceChecksumMatches({1, 2, 3}));
    EXPECT_FALSE(voiceChecksumMatches({}));
}

TEST(VoiceFile, SectionByteAndLength)
{
    const struct
    {
        std::uint8_t suits;
        int section;
        VoiceFileCheck check;
    } cases[] = {
        {255, 0, VoiceFileCheck::onlyForManuals}, {255, 1, VoiceFileCheck::accepted},
        {0, 1, VoiceFileCheck::onlyForPedal},     {0, 5, VoiceFileCheck::onlyForPedal},
        {0, 0, VoiceFileCheck::accepted},         {7, 0, VoiceFileCheck::accepted},
        {7, 3, VoiceFileCheck::accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkVoiceFile(voiceFile(c.suits), c.section), c.check) << int(c.suits) << " " << c.section;

    auto broken = voiceFile(7);
    // Flipping the low bit of byte 3 changes the first word, so the sum no longer matches the last
    // word.
    broken[3] ^= 1;
    EXPECT_EQ(checkVoiceFile(broken, 1), VoiceFileCheck::corrupted);
    // Zero-filled buffers up to and including voiceFileSectionByte are too short to hold the
    // section byte, so they must be rejected as corrupted.
    for (std::size_t size = 0; size <= voiceFileSectionByte; ++size)
        EXPECT_EQ(checkVoiceFile(std::vector<std::uint8_t>(size, 0), 1), VoiceFileCheck::corrupted) << size;
}

TEST(VoiceFile, TagNamesTheStop)
{
    // Stop numbers 0 to 127 give 'P' and the number itself. From 128 up the third byte becomes
    // 0x70 and the fourth is the number minus 128, so 200 gives 72.
    EXPECT_EQ(voiceFileTag(200), (messages::FileTypeTag{'V', 'C', 0x70, 72}));
    EXPECT_EQ(voiceFileTag(12), (messages::FileTypeTag{'V', 'C', 'P', 12}));
    EXPECT_EQ(voiceFileTag(128), (messages::FileTypeTag{'V', 'C', 0x70, 0}));
    EXPECT_EQ(voiceFileTag(127), (messages::FileTypeTag{'V', 'C', 'P', 127}));
}

TEST(AuditionFollower, OnlyAnotherStopTheOrganSent)
{
    TwoSectionOrgan organ;
    // auditionFollower returns linkedStop only when it names another received stop. Stop 1 naming
    // itself, or naming 9 past the five received, yields -1.
    const struct
    {
        int linked;
        int follower;
    } cases[] = {{3, 3}, {-1, -1}, {1, -1}, {9, -1}};
    for (const auto& c : cases)
    {
        organ.stop(1).linkedStop = static_cast<std::int8_t>(c.linked);
        EXPECT_EQ(auditionFollower(*organ.model, 1), c.follower) << c.linked;
    }
}
} // namespace
} // namespace orvane::test
