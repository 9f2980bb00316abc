/*
 * Checks the voice-parameter layer and the voicing panel layout with table-driven cases and a
 * minimal stop record. Cases cover how slider values become data bytes and back, which parameter
 * byte each control owns, and the messages a control sends for a stop. Others cover slider ranges
 * per panel, which panel each voice type gets, each panel's rows, captions and choice lists, and
 * which tuning tab applies after a refresh.
 */
#include "protocol/VoiceParameters.h"
#include "pages/voicing/VoicePanelLayout.h"
#include "pages/voicing/VoicingRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace orvane
{
namespace
{
using C = VoiceControl;

// Fills only the section device and the two stop codes; every expected message below carries 0x05
// and 0x11 after its command bytes.
StopRecord stopAt(int device, int code1, int code2)
{
    StopRecord stop;
    stop.sectionDevice = static_cast<std::uint8_t>(device);
    stop.code1 = static_cast<std::uint8_t>(code1);
    stop.code2 = static_cast<std::uint8_t>(code2);
    return stop;
}

} // namespace

TEST(VoiceParameters, ValuesBecomeBytesAndBack)
{
    struct Case
    {
        ByteEncoding encoding;
        double value;
        int byte;
    };
    // halfSteps maps to 64 + 2 × value, so -1.5 gives 61 and 12 gives 88. offset64 and choice64
    // map to 64 + value, and splitKey maps to 41 + value, so 47 gives 88. Each case must also
    // convert back exactly.
    const Case cases[] = {
        {ByteEncoding::halfSteps, -1.5, 61},  {ByteEncoding::halfSteps, 12.0, 88},
        {ByteEncoding::halfSteps, -12.0, 40}, {ByteEncoding::halfSteps, 0.0, 64},
        {ByteEncoding::offset64, -8.0, 56},   {ByteEncoding::offset64, 8.0, 72},
        {ByteEncoding::offset64, 0.0, 64},    {ByteEncoding::choice64, 0.0, 64},
        {ByteEncoding::choice64, 6.0, 70},    {ByteEncoding::splitKey, 0.0, 41},
        {ByteEncoding::splitKey, 47.0, 88},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(byteFromValue(c.encoding, c.value), c.byte) << c.value;
        EXPECT_DOUBLE_EQ(valueFromByte(c.encoding, c.byte), c.value) << c.byte;
    }
}

TEST(VoiceParameters, BytesAreTruncatedAndKeptInDataRange)
{
    // Fractions are dropped rather than rounded, so 64 + 2.9 = 66.9 becomes 66. Results are then
    // held to 0..127, so 64 − 100 gives 0 and 41 + 200 gives 127.
    EXPECT_EQ(byteFromValue(ByteEncoding::offset64, 2.9), 66);
    EXPECT_EQ(byteFromValue(ByteEncoding::halfSteps, 0.7), 65); // 65.4
    EXPECT_EQ(byteFromValue(ByteEncoding::offset64, -100.0), 0);
    EXPECT_EQ(byteFromValue(ByteEncoding::splitKey, 200.0), 127);
}

TEST(VoiceParameters, EveryControlOwnsItsByteAndTheBytesMatchTheTable)
{
    // VOLUME Main, Lo, Hi are bytes 9, 11, 10; every other control follows the parameter order.
    const std::pair<VoiceControl, int> bytes[] = {
        {C::volumeMain, 9},     {C::volumeLoKeys, 11},
        {C::volumeHiKeys, 10},  {C::attackMain, 12},
        {C::attackHiKeys, 14},  {C::relDetune, 15},
        {C::wavering, 16},      {C::chiff, 17},
        {C::characterMain, 18}, {C::characterHiKeys, 20},
        {C::noiseMain, 21},     {C::noiseHiKeys, 23},
        {C::tremulantType, 24}, {C::tremulantSensitivity, 25},
        {C::celesteType, 26},   {C::celesteDepth, 27},
        {C::ensRescale, 28},    {C::freqSkew, 29},
        {C::brilliance, 30},    {C::ranksSwirl, 31},
        {C::volume1, 32},       {C::volume2, 33},
        {C::brilliance1, 34},   {C::brilliance2, 35},
        {C::sustain1, 36},      {C::sustain2, 37},
        {C::octave1, 38},       {C::octave2, 39},
        {C::splitKey, 40},      {C::pan1, 41},
        {C::pan2, 42},
    };
    for (const auto& [control, byte] : bytes)
        EXPECT_EQ(voiceControlDefinition(control).paramIndex, byte) << static_cast<int>(control);

    // A set of all parameter bytes as large as the control count proves no two controls share a
    // byte, and its ends pin the span to bytes 9 to 42.
    std::set<int> owned;
    for (int i = 0; i < voiceControlCount; ++i)
        owned.insert(voiceControlDefinition(static_cast<VoiceControl>(i)).paramIndex);
    EXPECT_EQ(owned.size(), static_cast<std::size_t>(voiceControlCount));
    EXPECT_EQ(*owned.begin(), 9);
    EXPECT_EQ(*owned.rbegin(), 42);
}

TEST(VoiceParameters, MessagesCarryTheByteWithTheControlsNumber)
{
    const auto stop = stopAt(2, 0x05, 0x11);
    struct Case
    {
        VoiceControl control;
        int byte;
        std::vector<wire::Bytes> expected;
    };
    // Every message starts F0 31 22 and ends F7. Volume, attack, character and noise add 22, a
    // group 00 to 03, the stop codes, then 00, 01 or 02 for main, lo or hi before the byte; so
    // volume goes main, lo, hi here although its parameter bytes go 9, 11, 10. Chiff to ranksSwirl
    // use 22 with 04 to 0B and no part. The tremulant pair and orchestral controls put one command
    // byte (2E, 2F, 4A to 54) after 31 22. ensRescale alone yields two messages, the second with
    // 21 before its 03.
    const Case cases[] = {
        {C::volumeMain, 61, {{0xF0, 0x31, 0x22, 0x22, 0x00, 0x05, 0x11, 0x00, 61, 0xF7}}},
        {C::volumeLoKeys, 88, {{0xF0, 0x31, 0x22, 0x22, 0x00, 0x05, 0x11, 0x01, 88, 0xF7}}},
        {C::volumeHiKeys, 64, {{0xF0, 0x31, 0x22, 0x22, 0x00, 0x05, 0x11, 0x02, 64, 0xF7}}},
        {C::attackLoKeys, 60, {{0xF0, 0x31, 0x22, 0x22, 0x01, 0x05, 0x11, 0x01, 60, 0xF7}}},
        {C::characterHiKeys, 72, {{0xF0, 0x31, 0x22, 0x22, 0x02, 0x05, 0x11, 0x02, 72, 0xF7}}},
        {C::noiseMain, 66, {{0xF0, 0x31, 0x22, 0x22, 0x03, 0x05, 0x11, 0x00, 66, 0xF7}}},
        {C::chiff, 62, {{0xF0, 0x31, 0x22, 0x22, 0x04, 0x05, 0x11, 62, 0xF7}}},
        {C::celesteType, 66, {{0xF0, 0x31, 0x22, 0x22, 0x05, 0x05, 0x11, 66, 0xF7}}},
        {C::celesteDepth, 68, {{0xF0, 0x31, 0x22, 0x22, 0x06, 0x05, 0x11, 68, 0xF7}}},
        {C::wavering, 65, {{0xF0, 0x31, 0x22, 0x22, 0x07, 0x05, 0x11, 65, 0xF7}}},
        {C::relDetune, 65, {{0xF0, 0x31, 0x22, 0x22, 0x08, 0x05, 0x11, 65, 0xF7}}},
        {C::freqSkew, 65, {{0xF0, 0x31, 0x22, 0x22, 0x09, 0x05, 0x11, 65, 0xF7}}},
        {C::brilliance, 60, {{0xF0, 0x31, 0x22, 0x22, 0x0A, 0x05, 0x11, 60, 0xF7}}},
        {C::ranksSwirl, 72, {{0xF0, 0x31, 0x22, 0x22, 0x0B, 0x05, 0x11, 72, 0xF7}}},
        {C::tremulantType, 66, {{0xF0, 0x31, 0x22, 0x2E, 0x05, 0x11, 66, 0xF7}}},
        {C::tremulantSensitivity, 70, {{0xF0, 0x31, 0x22, 0x2F, 0x05, 0x11, 70, 0xF7}}},
        {C::ensRescale,
         67,
         {{0xF0, 0x31, 0x22, 0x03, 0x05, 0x11, 67, 0xF7},
          {0xF0, 0x31, 0x22, 0x21, 0x03, 0x05, 0x11, 67, 0xF7}}},
        {C::volume1, 40, {{0xF0, 0x31, 0x22, 0x4A, 0x05, 0x11, 40, 0xF7}}},
        {C::volume2, 88, {{0xF0, 0x31, 0x22, 0x4B, 0x05, 0x11, 88, 0xF7}}},
        {C::brilliance1, 56, {{0xF0, 0x31, 0x22, 0x4C, 0x05, 0x11, 56, 0xF7}}},
        {C::brilliance2, 72, {{0xF0, 0x31, 0x22, 0x4D, 0x05, 0x11, 72, 0xF7}}},
        {C::octave1, 63, {{0xF0, 0x31, 0x22, 0x4E, 0x05, 0x11, 63, 0xF7}}},
        {C::octave2, 65, {{0xF0, 0x31, 0x22, 0x4F, 0x05, 0x11, 65, 0xF7}}},
        {C::sustain1, 65, {{0xF0, 0x31, 0x22, 0x50, 0x05, 0x11, 65, 0xF7}}},
        {C::sustain2, 64, {{0xF0, 0x31, 0x22, 0x51, 0x05, 0x11, 64, 0xF7}}},
        {C::splitKey, 60, {{0xF0, 0x31, 0x22, 0x52, 0x05, 0x11, 60, 0xF7}}},
        {C::pan1, 58, {{0xF0, 0x31, 0x22, 0x53, 0x05, 0x11, 58, 0xF7}}},
        {C::pan2, 70, {{0xF0, 0x31, 0x22, 0x54, 0x05, 0x11, 70, 0xF7}}},
    };
    // Whole message lists are compared, so an extra or missing message fails a case too.
    for (const auto& c : cases)
        EXPECT_EQ(voiceControlMessages(stop, c.control, c.byte), c.expected) << static_cast<int>(c.control);
}

TEST(VoiceParameters, RangesFollowTheTableAndCharacterNarrowsOffTheStandardPanel)
{
    struct Case
    {
        VoicePanel panel;
        VoiceControl control;
        VoiceSliderRange range;
    };
    // Character spans -8 to 8 on the standard panel but -4 to 4 on the reed and ranks panels,
    // while volume sliders step by half units.
    const Case cases[] = {
        {VoicePanel::standard, C::characterMain, {-8, 8, 1}},
        {VoicePanel::reed, C::characterLoKeys, {-4, 4, 1}},
        {VoicePanel::ranks, C::characterHiKeys, {-4, 4, 1}},
        {VoicePanel::standard, C::volumeHiKeys, {-12, 12, 0.5}},
        {VoicePanel::basic, C::attackMain, {-4, 4, 1}},
        {VoicePanel::standard, C::relDetune, {0, 8, 1}},
        {VoicePanel::ranks, C::brilliance, {-4, 4, 1}},
        {VoicePanel::orchestral, C::brilliance2, {-8, 8, 1}},
        {VoicePanel::orchestral, C::volume1, {-12, 12, 0.5}},
        {VoicePanel::orchestral, C::octave1, {-1, 1, 1}},
        {VoicePanel::orchestral, C::pan2, {-6, 6, 1}},
    };
    for (const auto& c : cases)
    {
        const auto range = voiceSliderRange(c.panel, c.control);
        EXPECT_EQ(range.minimum, c.range.minimum) << static_cast<int>(c.control);
        EXPECT_EQ(range.maximum, c.range.maximum) << static_cast<int>(c.control);
        EXPECT_EQ(range.step, c.range.step) << static_cast<int>(c.control);
    }
}

TEST(VoicePanelLayout, VoiceTypesChooseTheirPanels)
{
    // Types 0 and 2 share the standard panel and 5 to 7 the orchestral one; 8, -1 and 255 get no
    // panel.
    const std::pair<int, std::optional<VoicePanel>> cases[] = {
        {0, VoicePanel::standard},   {2, VoicePanel::standard},   {3, VoicePanel::reed},
        {1, VoicePanel::ranks},      {5, VoicePanel::orchestral}, {6, VoicePanel::orchestral},
        {7, VoicePanel::orchestral}, {4, VoicePanel::basic},      {8, std::nullopt},
        {-1, std::nullopt},          {255, std::nullopt},
    };
    for (const auto& [voiceType, panel] : cases)
        EXPECT_EQ(panelForVoiceType(voiceType), panel) << voiceType;
}

TEST(VoicePanelLayout, PanelsHoldTheirRowsAndEachControlOnce)
{
    struct Case
    {
        VoicePanel panel;
        std::vector<std::pair<std::string_view, int>> titles;
        std::size_t controlCount;
    };
    // Row y positions step by 60 from 80, with the reed and ranks panels jumping to 440 for
    // TREMULANT; controlCount is the total number of placements on the panel.
    const Case cases[] = {
        {VoicePanel::standard,
         {{"VOLUME", 80},
          {"NOISE", 140},
          {"ATTACK", 200},
          {"CHARACTER", 260},
          {"", 320},
          {"CELESTE", 380},
          {"TREMULANT", 440}},
         20},
        {VoicePanel::reed,
         {{"VOLUME", 80}, {"ATTACK", 140}, {"CHARACTER", 200}, {"", 260}, {"TREMULANT", 440}},
         14},
        {VoicePanel::ranks,
         {{"VOLUME", 80}, {"ATTACK", 140}, {"RANKS BALANCE", 200}, {"", 260}, {"", 320}, {"TREMULANT", 440}},
         16},
        {VoicePanel::orchestral,
         {{"VOLUME", 80},
          {"BRILLIANCE", 140},
          {"OCTAVE SHIFT", 200},
          {"SUSTAIN PEDAL", 260},
          {"PANNING", 320},
          {"SPLIT", 380}},
         11},
        {VoicePanel::basic, {{"VOLUME", 80}, {"ATTACK", 140}}, 6},
    };
    for (const auto& c : cases)
    {
        const auto& rows = panelRows(c.panel);
        ASSERT_EQ(rows.size(), c.titles.size());
        std::set<VoiceControl> controls;
        std::size_t placed = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].title, c.titles[i].first);
            EXPECT_EQ(rows[i].y, c.titles[i].second);
            for (const auto& place : rows[i].controls)
            {
                controls.insert(place.control);
                ++placed;
                // Every control sits in one of three columns, at x 300, 590 or 880.
                EXPECT_TRUE(place.x == 300 || place.x == 590 || place.x == 880);
            }
        }
        EXPECT_EQ(placed, c.controlCount) << static_cast<int>(c.panel);
        // A set as large as the placement count means no control appears twice on a panel.
        EXPECT_EQ(controls.size(), placed) << static_cast<int>(c.panel);
    }
}

TEST(VoicePanelLayout, StandardPanelPlacesItsSingleControlsAndHidesCelesteButNotEnsRescale)
{
    const auto& rows = panelRows(VoicePanel::standard);
    // Row 4 is the standard panel's untitled row; its three controls carry their own captions, and
    // only CHIFF's is checked as bold.
    const auto& named = rows[4].controls;
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].caption, "CHIFF");
    EXPECT_EQ(named[1].caption, "REL. DETUNE");
    EXPECT_EQ(named[2].caption, "WAVERING");
    EXPECT_TRUE(named[0].boldCaption);

    // The celeste row is hidden for voice type 0 and shown for 2; within it, celesteType is hidden
    // for type 0 while ensRescale is shown for it.
    const auto& celeste = rows[5];
    EXPECT_FALSE(isShownFor(celeste.shown, 0));
    EXPECT_TRUE(isShownFor(celeste.shown, 2));
    ASSERT_EQ(celeste.controls.size(), 3u);
    EXPECT_EQ(celeste.controls[0].control, C::celesteDepth);
    EXPECT_EQ(celeste.controls[0].x, 300);
    EXPECT_EQ(celeste.controls[1].control, C::celesteType);
    EXPECT_EQ(celeste.controls[1].x, 590);
    EXPECT_FALSE(isShownFor(celeste.controls[1].shown, 0));
    EXPECT_EQ(celeste.controls[2].control, C::ensRescale);
    EXPECT_TRUE(isShownFor(celeste.controls[2].shown, 0));
}

TEST(VoicePanelLayout, OrchestralCaptionsFollowTheVoiceType)
{
    struct Case
    {
        VoiceControl control;
        std::string_view one, split, layered;
    };
    // Voice type 5 captions only the first layer and leaves layer-2 captions empty, 6 names the
    // layers L and R, and 7 numbers them 1 and 2. Type 4 and non-orchestral controls get empty
    // captions.
    const Case cases[] = {
        {C::volume1, "Volume", "Volume L", "Volume 1"},
        {C::volume2, "", "Volume R", "Volume 2"},
        {C::brilliance1, "Brilliance", "Brilliance L ", "Brilliance 1"},
        {C::brilliance2, "", "Brilliance R", "Brilliance 2"},
        {C::sustain1, "Sustain", "Sustain L", "Sustain 1"},
        {C::sustain2, "", "Sustain R", "Sustain 2"},
        {C::octave1, "Octave", "Octave L", "Octave 1"},
        {C::octave2, "", "Octave R", "Octave 2"},
        {C::pan1, "Pan", "Pan L", "Pan 1"},
        {C::pan2, "", "Pan R", "Pan 2"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(orchestralCaption(c.control, 5), c.one);
        EXPECT_EQ(orchestralCaption(c.control, 6), c.split);
        EXPECT_EQ(orchestralCaption(c.control, 7), c.layered);
        EXPECT_EQ(orchestralCaption(c.control, 4), "");
    }
    EXPECT_EQ(orchestralCaption(C::volumeMain, 6), "");

    // Layer 2 shows for two-layer voices, the split key only for voice type 6.
    const std::tuple<ShownWhen, int, bool> shown[] = {
        {ShownWhen::twoLayers, 5, false}, {ShownWhen::twoLayers, 6, true},
        {ShownWhen::twoLayers, 7, true},  {ShownWhen::splitVoice, 5, false},
        {ShownWhen::splitVoice, 6, true}, {ShownWhen::splitVoice, 7, false},
    };
    for (const auto& [rule, voiceType, expected] : shown)
        EXPECT_EQ(isShownFor(rule, voiceType), expected) << voiceType;
}

TEST(VoicePanelLayout, ChoiceListsFollowTheSection)
{
    using Items = std::vector<std::string_view>;
    // Section 0 offers only Off, section 2 offers five items, sections 4 and 9 offer nine, and a
    // negative section falls back to Off.
    EXPECT_EQ(tremulantTypeItems(0), Items{"Off"});
    EXPECT_EQ(tremulantTypeItems(2), (Items{"Off", "1st", "1st-auto", "2nd", "2nd-auto"}));
    EXPECT_EQ(tremulantTypeItems(4).size(), 9u);
    EXPECT_EQ(tremulantTypeItems(9).size(), 9u);
    EXPECT_EQ(tremulantTypeItems(-3), Items{"Off"});

    // Split-key lists are key tables: 24 entries for section 0 and 48 for section 1, and for
    // section 3 the first key is note 41, F2.
    EXPECT_EQ(splitKeyNames(0).size(), 24);
    EXPECT_EQ(splitKeyNames(1).size(), 48);
    EXPECT_EQ(splitKeyNames(3).noteAt(0), 41);
    EXPECT_EQ(splitKeyNames(0)[0], "F2");

    EXPECT_EQ(SustainNames.size(), 2);
    EXPECT_EQ(SustainNames[1], "Yes");
}

TEST(VoicePanelLayout, PanSuffixNamesTheSide)
{
    // Only the sign matters: a negative pan reads " L", a positive one " R" and centre nothing.
    EXPECT_EQ(panSuffix(-3.0), " L");
    EXPECT_EQ(panSuffix(0.0), "");
    EXPECT_EQ(panSuffix(6.0), " R");
}

TEST(VoicingRules, TuningTabFollowsTheVoiceTypeUnlessASubPageIsOpen)
{
    struct Case
    {
        int voiceType;
        bool subPageOpen;
        std::optional<bool> tab;
    };
    // After a refresh, types 0 and 4 give true and 5 gives false. With a sub-page open, types 1
    // and 2 give no value while 7 still gives false. The unknown type 9 gives no value.
    const Case cases[] = {
        {0, false, true},        {4, false, true},        {5, false, false},        {7, true, false},
        {2, true, std::nullopt}, {1, true, std::nullopt}, {9, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tuningTabAfterRefresh(c.voiceType, c.subPageOpen), c.tab)
            << c.voiceType << " " << c.subPageOpen;
}
} // namespace orvane
