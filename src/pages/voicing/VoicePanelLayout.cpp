/*
 * Builds static descriptions of each voice parameter panel: rows with a title, a y position, a
 * visibility rule and controls placed in fixed columns. panelForVoiceType maps a voice type to a
 * panel, and panelRows returns that panel's rows, built once. isShownFor and controlCaption
 * resolve per-voice-type visibility and captions at display time. Helpers supply the item lists of
 * the tremulant, sustain and split-key choices and the suffix shown after a pan value.
 */
#include "pages/voicing/VoicePanelLayout.h"

#include "model/VoiceType.h"

#include <algorithm>
#include <array>

namespace orvane
{
namespace
{
using C = VoiceControl;

// Column x positions shared by the rows; the two layer columns coincide with Main and Lo Keys.
constexpr int columnMain = 300;
constexpr int columnLoKeys = 590;
constexpr int columnHiKeys = 880;
constexpr int columnLayer1 = 300;
constexpr int columnLayer2 = 590;

// Rows of three positions give their controls plain, non-bold captions.
PanelRow threePositionRow(std::string_view title, int y, VoiceControl main, VoiceControl lo, VoiceControl hi)
{
    return {title,
            y,
            ShownWhen::always,
            {{main, "Main", columnMain}, {lo, "Lo Keys", columnLoKeys}, {hi, "Hi Keys", columnHiKeys}}};
}

PanelRow volumeRow(int y)
{
    return threePositionRow("VOLUME", y, C::volumeMain, C::volumeLoKeys, C::volumeHiKeys);
}

PanelRow attackRow(int y)
{
    return threePositionRow("ATTACK", y, C::attackMain, C::attackLoKeys, C::attackHiKeys);
}

PanelRow characterRow(std::string_view title, int y)
{
    return threePositionRow(title, y, C::characterMain, C::characterLoKeys, C::characterHiKeys);
}

// Places a control with a bold parameter-name caption; these sit in rows without a title.
ControlPlace named(VoiceControl control, std::string_view caption, int x)
{
    return {control, caption, x, true};
}

PanelRow tremulantRow()
{
    return {"TREMULANT",
            440,
            ShownWhen::always,
            {{C::tremulantType, "Type", columnMain}, {C::tremulantSensitivity, "Sensitivity", columnLoKeys}}};
}

PanelRow layerRow(std::string_view title, int y, VoiceControl layer1, VoiceControl layer2)
{
    // The layer-2 control has no caption of its own and shows only for two-layer voices. Both
    // captions come from orchestralCaption.
    return {title,
            y,
            ShownWhen::always,
            {{layer1, {}, columnLayer1}, {layer2, {}, columnLayer2, false, ShownWhen::twoLayers}}};
}

std::vector<PanelRow> standardRows()
{
    // Rows sit 60 pixels apart from y 80, with TREMULANT last at 440. The CELESTE title, Depth and
    // Type show only for celeste voices, while ENS. RESCALE in that row always shows.
    return {
        volumeRow(80),
        threePositionRow("NOISE", 140, C::noiseMain, C::noiseLoKeys, C::noiseHiKeys),
        attackRow(200),
        characterRow("CHARACTER", 260),
        {{},
         320,
         ShownWhen::always,
         {named(C::chiff, "CHIFF", columnMain), named(C::relDetune, "REL. DETUNE", columnLoKeys),
          named(C::wavering, "WAVERING", columnHiKeys)}},
        {"CELESTE",
         380,
         ShownWhen::celesteVoice,
         {{C::celesteDepth, "Depth", columnMain, false, ShownWhen::celesteVoice},
          {C::celesteType, "Type", columnLoKeys, false, ShownWhen::celesteVoice},
          named(C::ensRescale, "ENS. RESCALE", columnHiKeys)}},
        tremulantRow(),
    };
}

std::vector<PanelRow> reedRows()
{
    // The reed panel has no NOISE row and puts FREQ SKEW where the standard panel has CHIFF.
    return {
        volumeRow(80),
        attackRow(140),
        characterRow("CHARACTER", 200),
        {{},
         260,
         ShownWhen::always,
         {named(C::freqSkew, "FREQ SKEW", columnMain), named(C::ensRescale, "ENS. RESCALE", columnLoKeys),
          named(C::wavering, "WAVERING", columnHiKeys)}},
        tremulantRow(),
    };
}

std::vector<PanelRow> ranksRows()
{
    // The ranks panel reuses the character controls under the title RANKS BALANCE and adds a row
    // for RANKS SWIRL.
    return {
        volumeRow(80),
        attackRow(140),
        characterRow("RANKS BALANCE", 200),
        {{},
         260,
         ShownWhen::always,
         {named(C::brilliance, "BRILLIANCE", columnMain), named(C::relDetune, "REL. DETUNE", columnLoKeys),
          named(C::chiff, "CHIFF", columnHiKeys)}},
        {{},
         320,
         ShownWhen::always,
         {named(C::ranksSwirl, "RANKS SWIRL", columnMain),
          named(C::ensRescale, "ENS. RESCALE", columnLoKeys)}},
        tremulantRow(),
    };
}

std::vector<PanelRow> orchestralRows()
{
    // The SPLIT row and its Key control appear only for split voices.
    return {
        layerRow("VOLUME", 80, C::volume1, C::volume2),
        layerRow("BRILLIANCE", 140, C::brilliance1, C::brilliance2),
        layerRow("OCTAVE SHIFT", 200, C::octave1, C::octave2),
        layerRow("SUSTAIN PEDAL", 260, C::sustain1, C::sustain2),
        layerRow("PANNING", 320, C::pan1, C::pan2),
        {"SPLIT",
         380,
         ShownWhen::splitVoice,
         {{C::splitKey, "Key", columnLayer1, false, ShownWhen::splitVoice}}},
    };
}

std::vector<PanelRow> basicRows()
{
    // The basic panel has only the VOLUME and ATTACK rows.
    return {volumeRow(80), attackRow(140)};
}

// Layer 1 and layer 2 captions for voice types 5, 6 and 7. Layer-1 "Brilliance L " ends with a blank.
struct LayerCaptions
{
    // Layer controls whose captions change with the voice type.
    VoiceControl layer1;
    VoiceControl layer2;
    // Indexed by voiceType minus the orchestral type, then by layer: [0] for layer 1, [1] for
    // layer 2.
    std::array<std::array<std::string_view, 2>, 3> byVoiceType;
};

// The first orchestral type has an empty layer-2 caption because that layer is hidden there.
const std::array<LayerCaptions, 5> layerCaptions{{
    {C::volume1, C::volume2, {{{"Volume", ""}, {"Volume L", "Volume R"}, {"Volume 1", "Volume 2"}}}},
    {C::brilliance1,
     C::brilliance2,
     {{{"Brilliance", ""}, {"Brilliance L ", "Brilliance R"}, {"Brilliance 1", "Brilliance 2"}}}},
    {C::sustain1, C::sustain2, {{{"Sustain", ""}, {"Sustain L", "Sustain R"}, {"Sustain 1", "Sustain 2"}}}},
    {C::octave1, C::octave2, {{{"Octave", ""}, {"Octave L", "Octave R"}, {"Octave 1", "Octave 2"}}}},
    {C::pan1, C::pan2, {{{"Pan", ""}, {"Pan L", "Pan R"}, {"Pan 1", "Pan 2"}}}},
}};

constexpr std::string_view sustainEntries[] = {"No", "Yes"};
} // namespace

// Built from sustainEntries, so the item index is 0 for "No" and 1 for "Yes".
const vocabulary::Table SustainNames(sustainEntries);

std::optional<VoicePanel> panelForVoiceType(int voiceType)
{
    // An unknown voice type number yields no panel.
    const auto type = voiceTypeOf(voiceType);
    if (!type)
        return std::nullopt;
    switch (*type)
    {
    case VoiceType::standard:
    case VoiceType::celeste:
        return VoicePanel::standard;
    case VoiceType::ranks:
        return VoicePanel::ranks;
    case VoiceType::reed:
        return VoicePanel::reed;
    case VoiceType::basic:
        return VoicePanel::basic;
    case VoiceType::orchestral:
    case VoiceType::orchestralSplit:
    case VoiceType::orchestralLayered:
        return VoicePanel::orchestral;
    }
    // Reached only for a VoiceType value that the switch does not list.
    return std::nullopt;
}

bool isShownFor(ShownWhen rule, int voiceType)
{
    switch (rule)
    {
    case ShownWhen::always:
        return true;
    case ShownWhen::celesteVoice:
        return hasCeleste(voiceType);
    case ShownWhen::twoLayers:
        return hasSecondLayer(voiceType);
    case ShownWhen::splitVoice:
        return hasSplitKey(voiceType);
    }
    // Reached only for a ShownWhen value that the switch does not list.
    return false;
}

const std::vector<PanelRow>& panelRows(VoicePanel panel)
{
    // Built on the first call and indexed by the VoicePanel's integer value, so this order must
    // follow that enum's order.
    static const std::array<std::vector<PanelRow>, voicePanelCount> rows{
        standardRows(), reedRows(), ranksRows(), orchestralRows(), basicRows(),
    };
    // Out-of-range panel values are clamped onto the first or last panel instead of indexing past
    // the array.
    const int index = std::clamp(static_cast<int>(panel), 0, voicePanelCount - 1);
    return rows[static_cast<std::size_t>(index)];
}

std::string_view orchestralCaption(VoiceControl control, int voiceType)
{
    if (!isOrchestralVoice(voiceType))
        return {};
    // Relies on the orchestral types being consecutive, which the isOrchestralVoice check guards.
    // The type just after orchestral gives index 1, "Volume L".
    const auto type = static_cast<std::size_t>(voiceType - static_cast<int>(VoiceType::orchestral));
    for (const auto& captions : layerCaptions)
    {
        if (control == captions.layer1)
            return captions.byVoiceType[type][0];
        if (control == captions.layer2)
            return captions.byVoiceType[type][1];
    }
    return {};
}

std::string_view controlCaption(const ControlPlace& place, int voiceType)
{
    const auto orchestral = orchestralCaption(place.control, voiceType);
    // Controls that are not orchestral layers, or any control on other voice types, keep their
    // placed caption.
    return orchestral.empty() ? place.caption : orchestral;
}

std::vector<std::string_view> tremulantTypeItems(int tremulantCount)
{
    // Example: 2 tremulants give 1 + 4 = 5 items, "Off" and two per tremulant. The min with the
    // table size keeps the range inside the table.
    const int tremulants = std::clamp(tremulantCount, 0, tremulantsPerSection);
    const int count = std::min(1 + 2 * tremulants, vocabulary::TremulantSelectNames.size());
    return {vocabulary::TremulantSelectNames.begin(), vocabulary::TremulantSelectNames.begin() + count};
}

const vocabulary::KeyTable& splitKeyNames(int section)
{
    return section == 0 ? vocabulary::NoteNamesF2ToE4 : vocabulary::NoteNamesF2ToE6;
}

std::string_view panSuffix(double value)
{
    // Only an exact 0 gets no suffix.
    if (value < 0.0)
        return " L";
    if (value > 0.0)
        return " R";
    return {};
}
} // namespace orvane
