#pragma once

namespace orvane
{
// The pages of the editor. The first six have a tab button; the last three are sub-pages
// opened from inside the voicing pages.
enum PageMode : int
{
    stopsPage = 0,
    voicingPage = 1,
    tuningPage = 2,
    setupPage = 3,
    outputsPage = 4,
    toolsPage = 5,
    voiceAttributesPage = 6,
    alternativeVoicesPage = 7,
    advancedStopPage = 8,
};

inline constexpr int pageCount = 9;
inline constexpr int tabCount = 6;

// Voice attributes, alternative voices and advanced stop settings: opened from the voicing pages.
constexpr bool isVoicingSubPage(int mode)
{
    return mode >= voiceAttributesPage && mode <= advancedStopPage;
}
} // namespace orvane
