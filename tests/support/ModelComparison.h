/*
 * Test helpers that check a downloaded editor model against the organ's own model. shownName turns
 * an organ-side name into the text the editor displays, so organ names are compared in displayed
 * form while editor names are compared as stored. expectModelMatchesOrgan walks the info,
 * sections, stops and voices, pipe sets, couplers, reverb presets and settings, reporting each
 * mismatch through gtest. It stops early only where a disagreeing count would make later indexing
 * read entries the editor never received.
 */
#pragma once

#include "model/OrganModel.h"
#include "protocol/Codecs.h"

#include <gtest/gtest.h>

namespace orvane::testing
{
// A name as the editor shows it: the organ's fraction markers spelled out.
template <std::size_t N> std::string shownName(Text<N> name)
{
    // The name arrives by value, so the markers are expanded in a copy and the organ's model is
    // left unchanged.
    wire::expandFractionMarkers(name.data(), name.size());
    return std::string(textOf(name));
}

// Checks, field by field, that the editor's model holds what the organ sent: every stop with its
// voices, every section, the organ information, pipe sets, couplers, reverb presets and settings.
inline void expectModelMatchesOrgan(const OrganModel& editor, const OrganModel& organ)
{
    const auto& ours = editor.info;
    const auto& theirs = organ.info;
    EXPECT_EQ(ours.language, theirs.language);
    EXPECT_EQ(ours.sectionCount, theirs.sectionCount);
    EXPECT_EQ(ours.keyboardCount, theirs.keyboardCount);
    EXPECT_EQ(ours.tremulantCount, theirs.tremulantCount);
    EXPECT_EQ(ours.features, theirs.features);
    EXPECT_EQ(ours.outputEqAvailable, theirs.outputEqAvailable);
    EXPECT_EQ(ours.restrictedConsole, theirs.restrictedConsole);
    EXPECT_EQ(textOf(ours.modelName), textOf(theirs.modelName));
    EXPECT_EQ(textOf(ours.versionText), textOf(theirs.versionText));
    EXPECT_EQ(textOf(ours.infoText3), textOf(theirs.infoText3));
    EXPECT_EQ(textOf(ours.infoText4), textOf(theirs.infoText4));

    // Sums the organ's per-section stop counts to get the length of the flat stop list; for
    // example, sections of 12 and 30 stops give 42.
    int stops = 0;
    // The loop runs over the organ's section count, so a differing editor count has already been
    // reported above and the sections are still compared one by one.
    for (int s = 0; s < theirs.sectionCount; ++s)
    {
        const auto& a = editor.sections[static_cast<size_t>(s)];
        const auto& b = organ.sections[static_cast<size_t>(s)];
        EXPECT_EQ(textOf(a.name), shownName(b.name)) << "section " << s;
        EXPECT_EQ(a.stopCount, b.stopCount) << "section " << s;
        stops += b.stopCount;
    }
    // If the editor's download cursor stopped short of the total, the test ends here, because the
    // stop loop would otherwise compare stops that never arrived.
    ASSERT_EQ(editor.download.stopCursor, stops);

    for (int i = 0; i < stops; ++i)
    {
        const auto& a = editor.stops[static_cast<size_t>(i)];
        const auto& b = organ.stops[static_cast<size_t>(i)];
        SCOPED_TRACE("stop " + std::to_string(i));
        EXPECT_EQ(textOf(a.name), shownName(b.name));
        EXPECT_EQ(textOf(a.label), shownName(b.label));
        // Both the stored index and the index byte must equal the stop's position in the flat
        // list.
        EXPECT_EQ(a.index, i);
        EXPECT_EQ(a.indexByte, i);
        EXPECT_EQ(
            std::tie(a.code1, a.code2, a.number, a.sectionDevice, a.section, a.isOn, a.family, a.extra),
            std::tie(b.code1, b.code2, b.number, b.sectionDevice, b.section, b.isOn, b.family, b.extra));
        EXPECT_EQ(a.tabColour, b.tabColour);
        EXPECT_EQ(a.localOn, b.localOn);
        EXPECT_EQ(a.keyBlockA, b.keyBlockA);
        EXPECT_EQ(a.keyBlockB, b.keyBlockB);
        EXPECT_EQ(a.params, b.params);
        // The voice count bounds the loop below, so a mismatch ends the test (returning from this
        // function) instead of comparing unfilled voices.
        ASSERT_EQ(a.voiceCount, b.voiceCount);
        for (int v = 0; v < b.voiceCount; ++v)
        {
            const auto& x = a.voices[static_cast<size_t>(v)];
            const auto& y = b.voices[static_cast<size_t>(v)];
            EXPECT_EQ(textOf(x.name), shownName(y.name)) << "voice " << v;
            EXPECT_EQ(std::tie(x.voiceType, x.selected), std::tie(y.voiceType, y.selected)) << "voice " << v;
            EXPECT_EQ(voiceIdOf(x), voiceIdOf(y)) << "voice " << v;
        }
    }

    // Every pipe-set slot is compared, including invalid ones, but a name is checked only where
    // the organ marks the slot valid.
    for (int k = 0; k < maxPipeSets; ++k)
    {
        const auto& a = editor.pipeSets[static_cast<size_t>(k)];
        const auto& b = organ.pipeSets[static_cast<size_t>(k)];
        EXPECT_EQ(a.valid, b.valid) << "pipe set " << k;
        if (b.valid != 0)
        {
            EXPECT_EQ(textOf(a.name), shownName(b.name)) << "pipe set " << k;
        }
        EXPECT_EQ(a.selected, b.selected) << "pipe set " << k;
    }
    for (int c = 0; c < maxCouplers; ++c)
    {
        const auto& a = editor.couplers[static_cast<size_t>(c)];
        const auto& b = organ.couplers[static_cast<size_t>(c)];
        EXPECT_EQ(std::tie(a.valid, a.state, a.pitch, a.source, a.target),
                  std::tie(b.valid, b.state, b.pitch, b.source, b.target))
            << "coupler " << c;
    }
    // Only as many presets as the organ advertises in its feature list are compared; any slots
    // beyond that are ignored.
    const int presets = theirs.feature(Feature::reverbPresetCount);
    for (int r = 0; r < presets; ++r)
    {
        const auto& a = editor.reverbPresets[static_cast<size_t>(r)];
        const auto& b = organ.reverbPresets[static_cast<size_t>(r)];
        EXPECT_EQ(textOf(a.name), textOf(b.name)) << "reverb " << r;
        EXPECT_EQ(std::tie(a.selected, a.dryWetMode, a.amount, a.earlyReflections, a.diffusion),
                  std::tie(b.selected, b.dryWetMode, b.amount, b.earlyReflections, b.diffusion))
            << "reverb " << r;
    }

    const auto& x = editor.settings;
    const auto& y = organ.settings;
    EXPECT_EQ(x.internalEq, y.internalEq);
    // The organ reports the tremulants and section settings that its sections have.
    for (int s = 0; s < theirs.sectionCount; ++s)
    {
        const auto section = static_cast<size_t>(s);
        // Tremulant counts are per section, so each section compares only the tremulants it
        // reports.
        for (int k = 0; k < theirs.tremulantCount[section]; ++k)
        {
            const auto t = static_cast<size_t>(k);
            EXPECT_EQ(std::tie(x.tremulantDepth[section][t], x.tremulantSpeed[section][t],
                               x.tremulantAmplitude[section][t], x.tremulantShape[section][t]),
                      std::tie(y.tremulantDepth[section][t], y.tremulantSpeed[section][t],
                               y.tremulantAmplitude[section][t], y.tremulantShape[section][t]))
                << "section " << s << " tremulant " << k;
        }
        // These are copies, so zeroing the volume byte below leaves both models untouched.
        auto ourSettings = x.sectionSettings[section];
        auto theirSettings = y.sectionSettings[section];
        // The section volume travels as a controller when it changes, not in the dump.
        ourSettings[sectionSettingByte::volume] = theirSettings[sectionSettingByte::volume] = 0;
        EXPECT_EQ(ourSettings, theirSettings) << "section settings " << s;
    }
    EXPECT_EQ(std::tie(x.temperament, x.baseKey, x.fineTune, x.airConfig, x.windPressure, x.ensemble),
              std::tie(y.temperament, y.baseKey, y.fineTune, y.airConfig, y.windPressure, y.ensemble));
    EXPECT_EQ(std::tie(x.subLoudness, x.trackerTouch, x.orchestraVolume, x.subOutputCount),
              std::tie(y.subLoudness, y.trackerTouch, y.orchestraVolume, y.subOutputCount));
    EXPECT_EQ(x.userTemperaments, y.userTemperaments);
    EXPECT_EQ(x.combinationSetup, y.combinationSetup);
    EXPECT_EQ(std::tie(x.extInputLeft, x.extInputRight, x.orchLeft, x.orchRight),
              std::tie(y.extInputLeft, y.extInputRight, y.orchLeft, y.orchRight));
    // Rows are bounded by both the organ's output count and the table size; if the count exceeded
    // outputRecordRows, only outputRecordRows rows would be compared.
    for (int row = 0; row < std::min<int>(y.outputCount, outputRecordRows); ++row)
        EXPECT_EQ(x.outputRecords[static_cast<size_t>(row)], y.outputRecords[static_cast<size_t>(row)])
            << "output " << row;
    EXPECT_EQ(std::tie(x.masterVolume, x.subVolume, x.extReverb, x.speakerControlMode),
              std::tie(y.masterVolume, y.subVolume, y.extReverb, y.speakerControlMode));
    // The editor's sub records are looked up through subRecordRow with the editor's own base,
    // while the organ's are read at the plain row.
    for (int row = 0; row < y.subOutputCount; ++row)
        EXPECT_EQ(x.subRecords[static_cast<size_t>(subRecordRow(row, x.subOutputBase))],
                  y.subRecords[static_cast<size_t>(row)])
            << "sub output " << row;
    // EQ fields are compared only when the organ reports output EQ as available.
    if (theirs.outputEqAvailable)
    {
        EXPECT_EQ(x.eqOn, y.eqOn);
        EXPECT_EQ(x.eqGain, y.eqGain);
        EXPECT_EQ(x.eqFreq, y.eqFreq);
        EXPECT_EQ(x.eqQ, y.eqQ);
        EXPECT_EQ(x.eqType, y.eqType);
    }
}
} // namespace orvane::testing
