/*
 * Stores, restores and applies the editor's scale in percent. Every value that is read, written or
 * applied passes through uiscale::nearestAllowed, so an edited or out-of-range setting snaps to an
 * allowed percent.
 */
#include "app/UiScaleSetting.h"

#include "model/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace orvane
{
namespace
{
constexpr const char* uiScaleKey = "uiScalePercent";
} // namespace

int rememberedUiScale(const juce::PropertiesFile& settings)
{
    // A missing key reads as the default percent.
    return uiscale::nearestAllowed(settings.getIntValue(uiScaleKey, uiscale::defaultPercent));
}

void rememberUiScale(juce::PropertiesFile& settings, int percent)
{
    settings.setValue(uiScaleKey, uiscale::nearestAllowed(percent));
    settings.saveIfNeeded();
}

void applyUiScale(int percent)
{
    juce::Desktop::getInstance().setGlobalScaleFactor(static_cast<float>(uiscale::nearestAllowed(percent)) /
                                                      100.0f);
}

int uiScaleInForce()
{
    // The float factor is rounded back to percent before snapping; for example, 1.25 becomes 125.
    return uiscale::nearestAllowed(std::lround(juce::Desktop::getInstance().getGlobalScaleFactor() * 100.0f));
}
} // namespace orvane
