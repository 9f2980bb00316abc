#pragma once

// The rules of the windchest panel and the advanced stop controls, as plain functions of the
// organ model: where each byte lives in a stop's params, how slider positions become bytes, how
// the From/To sliders follow the external layout, the order of key pairs, the ensemble link list
// and which controls a stop offers.

#include "model/OrganModel.h"
#include "model/Vocabulary.h"
#include "model/WindchestLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane
{
// ---- From/To sliders by layout ----------------------------------------------------------------------

struct SliderRange
{
    double minimum = 1.0;
    double maximum = 2.0;
    double step = positionStep;

    // Only one value is possible (for example From with a Width that fills every output).
    bool isFixed() const { return maximum <= minimum; }
    // The value moved into the range and onto its steps, as the slider shows it.
    double constrain(double value) const;
    bool operator==(const SliderRange& other) const
    {
        return minimum == other.minimum && maximum == other.maximum && step == other.step;
    }
};

struct PositionSliders
{
    std::string fromCaption;
    std::string toCaption;
    bool fromShown = false;
    bool toShown = false;
    std::optional<SliderRange> fromRange; // none: the range stays as it is (OFF)
    std::optional<SliderRange> toRange;
};

// Captions, visibility and ranges of the From/To sliders for an external layout; M = highestPosition.
// A layout without a name shows no slider, like OFF.
PositionSliders positionSlidersFor(int layout, int highest, int outputCount);

// The two slider values.
struct Positions
{
    double from = 1.0;
    double to = 2.0;
    bool operator==(const Positions& other) const { return from == other.from && to == other.to; }
};

// What choosing a new external layout does to the sliders: `now` are the values that go with the
// layout message at once; `later` are set afterwards with asynchronous notification, so their own
// handling stores and sends them again.
struct LayoutChange
{
    Positions now;
    std::optional<Positions> later;
};
LayoutChange changeLayout(int lastLayout, int newLayout, Positions current, int highest, int outputCount);

// From after the user moved it: on a quarter-step slider (any layout but MONO) it never passes To.
double fromAfterMove(int layout, double fromStep, Positions moved);

// After the user moved To (the Width for POLY): To never falls below From on layouts 0..6; on POLY
// the From slider is limited to 1 .. M - Width + 1 and From is kept within it.
struct ToMove
{
    Positions positions;
    std::optional<SliderRange> fromRange;
};
ToMove toAfterMove(int layout, Positions moved, int highest);

// ---- Key pairs -----------------------------------------------------------------------------------

// The key names offered for a stop of the section: F#1..C5 for section 0, F#1..F7 otherwise.
const vocabulary::KeyTable& keyNamesForSection(int section);

// The order rule of a key pair (item indices; -1 = nothing shown): a low key chosen above the high
// key becomes the high key, a high key chosen below the low key becomes the low key.
int orderedLowKey(int chosen, int high);
int orderedHighKey(int chosen, int low);

// ---- Linked stops --------------------------------------------------------------------------------

// The stop that follows the stop's windchest, key-range and internal-layout edits, or -1.
int linkedStopOf(const OrganModel& model, int stop);

// ---- Advanced stop controls ----------------------------------------------------------------------

struct AdvancedVisibility
{
    bool airPressure = true;
    bool swellKeys = true;
    bool vpi = true;
    bool ensembleLink = true;
    bool couplerPolicy = true;
};
AdvancedVisibility advancedVisibility(const OrganModel& model, int stop);

// Whether item `index` (0-based) of Reversible, Cancel or Appel is offered: bit `index` of the
// organ's mask (features p20, p21, p22).
bool consoleChoiceOffered(std::uint8_t mask, int index);

// ---- Ensemble link -------------------------------------------------------------------------------

inline constexpr const char* ensembleOriginalText = "ORIGINAL";
inline constexpr const char* ensembleLinkedText = "LINKED";

struct EnsembleLinkItem
{
    int stop = 0;
    std::string text;
    bool enabled = true;
};

struct EnsembleLinkList
{
    std::string heading;                 // the section's name
    std::vector<EnsembleLinkItem> items; // item index = position in the section
    int selectedIndex = -1;              // params[47] of the stop
    bool linkedTarget = false;           // another stop links to this one: the list shows "LINKED"
};

// Position of the stop among the stops of its section (0 = the first), or -1.
int positionInSection(const OrganModel& model, int stop);

EnsembleLinkList ensembleLinkList(const OrganModel& model, int stop);

// True when the stop sounds its own voice for the ensemble: its link shows "ORIGINAL" or "LINKED".
// False when it borrows another stop's (the ENS. RESCALE sliders then read "Off").
bool ensembleKeepsOwnVoice(const OrganModel& model, int stop);

// ---- Voice types ---------------------------------------------------------------------------------

// The voiceType of the stop's current voice, or -1 when it has none.
int currentVoiceType(const OrganModel& model, int stop);

// True when the stop's current voice is a basic voice.
bool hasBasicVoice(const OrganModel& model, int stop);

// Where the advanced page goes when its stop has a basic voice: the nearest stop of the selector
// (`selectorStops`, in item order) without a basic voice, searched upwards when the stop refreshed
// before came from below, else downwards, and the other way when that finds none. -1 when every
// other stop has a basic voice.
int basicVoiceNeighbour(const OrganModel& model, const std::vector<int>& selectorStops, int stop,
                        int previousStop);
} // namespace orvane
