/*
 * Turns the model's routing checks into info alerts with one shared title and an OK button. The
 * checks decide whether an alert is due; these functions only show it.
 */
#include "editor/RoutingAlerts.h"

namespace orvane
{
namespace
{
void showOverlapAlert(Alerts& alerts, const char* text)
{
    alerts.show({routingAlertTitle, text, {"OK"}, juce::MessageBoxIconType::InfoIcon});
}
} // namespace

void checkWindchestRouting(const OrganModel& model, RoutingCheckState& state, Alerts& alerts)
{
    if (runWindchestRoutingCheck(model, state))
        showOverlapAlert(alerts, routingAlertText);
}

void checkGeneralOutputOverlap(const OrganModel& model, int outputColumn, Alerts& alerts)
{
    if (windchestReachesGeneralOutput(model, outputColumn))
        showOverlapAlert(alerts, generalOutputAlertText);
}
} // namespace orvane
