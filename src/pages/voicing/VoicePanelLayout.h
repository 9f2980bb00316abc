#pragma once

#include "model/Vocabulary.h"
#include "protocol/VoiceParameters.h"

#include <optional>
#include <string_view>
#include <vector>

// What each voice parameter panel shows: the panel a voice type uses, its rows with their titles
// and controls, the captions, and the item lists of its choices.
namespace orvane
{
// The panel for a voice type: 0 and 2 standard, 3 reed, 1 ranks, 5..7 orchestral, 4 basic; none
// for a type the editor does not know.
std::optional<VoicePanel> panelForVoiceType(int voiceType);

// When a row title or a control is shown, by the current voice's type.
enum class ShownWhen
{
    always,
    celesteVoice, // voice type 2 (the standard panel's CELESTE row)
    twoLayers,    // voice types 6 and 7 (the orchestral panel's second layer)
    splitVoice,   // voice type 6 (the orchestral SPLIT row)
};
bool isShownFor(ShownWhen rule, int voiceType);

struct ControlPlace
{
    VoiceControl control;
    std::string_view caption; // the orchestral layers take theirs from orchestralCaption
    int x = 0;
    bool boldCaption = false; // parameter names (bold 20 points) rather than position captions (22 points)
    ShownWhen shown = ShownWhen::always;
};

struct PanelRow
{
    std::string_view title; // empty: a row without a title
    int y = 0;
    ShownWhen shown = ShownWhen::always;
    std::vector<ControlPlace> controls;
};

inline constexpr int controlWidth = 120;
inline constexpr int controlHeight = 40;

const std::vector<PanelRow>& panelRows(VoicePanel panel);

// The caption of an orchestral layer control for voice type 5 ("Volume"), 6 ("Volume L",
// "Volume R") or 7 ("Volume 1", "Volume 2"); empty for another control or voice type.
std::string_view orchestralCaption(VoiceControl control, int voiceType);
// The caption a placed control shows for the current voice type.
std::string_view controlCaption(const ControlPlace& place, int voiceType);

// The TREMULANT Type items for a section with `tremulantCount` tremulants: "Off", then "1st",
// "1st-auto", ... two for each tremulant (at most four).
std::vector<std::string_view> tremulantTypeItems(int tremulantCount);

// "No", "Yes": the orchestral Sustain choices.
extern const vocabulary::Table SustainNames;

// The split-key names for a stop of `section`: F2 .. E4 for section 0, F2 .. E6 otherwise.
const vocabulary::KeyTable& splitKeyNames(int section);

// What follows a pan value in its value box: " L" left of centre, " R" right of it, nothing at 0.
std::string_view panSuffix(double value);
} // namespace orvane
