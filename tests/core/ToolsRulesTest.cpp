/*
 * Tests the text and choice helpers behind the tools pages. These are the organ information text,
 * the pipe-set choices with the current selection, the shortest decimal form of numbers, and a
 * full voicing export compared with a golden file. Each test builds an OrganModel or OrganInfo by
 * hand and calls the helper directly.
 */
#include "model/DemoOrgan.h"
#include "pages/tools/OrganInfoText.h"
#include "pages/tools/PipeSetChoices.h"
#include "pages/tools/VoicingExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace orvane::test
{
namespace
{
TEST(OrganInformation, EndsWithLanguageSectionsFirmwareAndEditorVersion)
{
    OrganInfo info;
    setText(info.modelName, "Norvi 400");
    setText(info.versionText, "Standard EU");
    info.language = 3;
    info.sectionCount = 2;
    info.osVersion = {1, 0, 2, 7};
    EXPECT_EQ(organInformationText(info),
              "MODEL: Norvi 400\n\nVERSION: Standard EU\n\nLANGUAGE: Dutch\n\nSECTIONS: "
              "2\n\nO.S. VERSION: 1.0.2.7\n\nEDITOR VERSION: 1.1.4");
    info.language = 9;
    // An unknown language code such as 9 still yields a LANGUAGE line, with the word Unknown.
    EXPECT_NE(organInformationText(info).find("\n\nLANGUAGE: Unknown\n\n"), std::string::npos);
}

TEST(PipeSetChoices, AnInvalidSetIsOfferedAsEmptyAndCannotBeChosen)
{
    auto model = std::make_unique<OrganModel>();
    // The announced count of 5 limits the choices, so pipeSets[9] below must not show up even
    // though it is valid.
    model->info.feature(Feature::pipeSetCount) = 5;
    const char* names[] = {"Baroque", "Romantic", "", "French", "Italian"};
    for (int k = 0; k < 5; ++k)
    {
        // Only index 2 is invalid, and it must be offered as "EMPTY" and disabled whatever its
        // name.
        model->pipeSets[static_cast<std::size_t>(k)].valid = k != 2;
        setText(model->pipeSets[static_cast<std::size_t>(k)].name, names[k]);
    }
    model->pipeSets[9].valid = 1; // beyond the count the organ announces
    const auto choices = pipeSetChoices(*model);
    ASSERT_EQ(choices.size(), 5u);
    const std::pair<const char*, bool> expected[] = {
        {"Baroque", true}, {"Romantic", true}, {"EMPTY", false}, {"French", true}, {"Italian", true}};
    for (std::size_t k = 0; k < choices.size(); ++k)
    {
        EXPECT_EQ(choices[k].name, expected[k].first) << k;
        EXPECT_EQ(choices[k].enabled, expected[k].second) << k;
    }

    // With nothing marked the result is -1. With sets 1 and 3 both marked, the higher index, 3, is
    // returned.
    EXPECT_EQ(selectedPipeSet(*model), -1);
    model->pipeSets[1].selected = 1;
    model->pipeSets[3].selected = 1;
    EXPECT_EQ(selectedPipeSet(*model), 3) << "the last one marked";
}

TEST(VoicingExport, NumbersInTheirShortestDecimalForm)
{
    const std::pair<double, const char*> cases[] = {
        {-3, "-3"},     {0, "0"},    {12, "12"},       {-1.5, "-1.5"}, {0.25, "0.25"},
        {7.75, "7.75"}, {-0.0, "0"}, {31.75, "31.75"}, {-32, "-32"},   {95.5, "95.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortestDecimal(value), text) << value;
}

std::string goldenFile(const char* name)
{
    // ORVANE_GOLDEN_DIR must be defined for the build. If the file cannot be opened the string is
    // empty, which the test stops on before comparing.
    std::ifstream in(std::string(ORVANE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The demo organ with the cases the format has to get right (the golden file was written from the
// format by tests/golden/make_demo_voicing_export.py with the same changes).
TEST(VoicingExport, TheDemoOrganWithItsEdgeCasesMatchesTheGoldenFile)
{
    auto model = std::make_unique<OrganModel>();
    buildDemoOrgan(*model);
    // The lambda returns a reference, so each assignment below changes the model's parameters in
    // place.
    auto params = [&model](int stop) -> auto&
    {
        return model->stops[static_cast<std::size_t>(stop)].params;
    };
    params(0)[9] = 61; // VOLUME -1.5, Lo Keys 0, Hi Keys 12
    params(0)[11] = 64;
    params(0)[10] = 88;
    params(1)[26] = 66; // Celeste "A-"
    params(1)[28] = 68; // Ens. Rescale 4
    params(1)[40] = 60; // split key C4
    params(2)[3] = 4;   // CUSP from 2 to 3.5
    params(2)[5] = 8;
    params(2)[7] = 14;
    params(2)[4] = 9; // the second windchest off
    params(3)[4] = 5; // a cell longer than 32 characters
    params(3)[6] = 127;
    params(3)[8] = 127;
    model->stops[4].voices[0].selected = 0; // no current voice
    params(5)[32] = 70;                     // orchestra volumes 3 and -3.5, sustain pedal on
    params(5)[33] = 57;
    params(5)[36] = 65;
    params(6)[5] = 1; // quarters 0.25 and 7.75
    params(6)[7] = 31;
    params(7)[24] = 63; // a tremulant and a celeste outside their tables
    params(7)[26] = 71;
    model->info.sectionCount = 5; // ECHO, without stops
    setText(model->sections[4].name, "ECHO");
    model->sections[4].stopCount = 0;

    const std::string golden = goldenFile("demo-voicing-export.txt");
    ASSERT_FALSE(golden.empty());
    const std::string exported = voicingExportText(*model);
    if (exported != golden)
    {
        // std::mismatch stops at the end of the shorter range. If the export is a prefix of the
        // golden file, the offset is the export's length.
        const auto [at, unused] =
            std::mismatch(exported.begin(), exported.end(), golden.begin(), golden.end());
        const auto offset = static_cast<std::size_t>(at - exported.begin());
        // The window starts 80 characters before the difference and holds 160. At offset 50 it
        // starts at 0.
        FAIL() << "differs from byte " << offset << ":\n"
               << exported.substr(offset > 80 ? offset - 80 : 0, 160) << "\nexpected:\n"
               << golden.substr(offset > 80 ? offset - 80 : 0, 160);
    }
}
} // namespace
} // namespace orvane::test
