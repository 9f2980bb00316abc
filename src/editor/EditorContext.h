#pragma once

#include "editor/EditorTopics.h"
#include "editor/VoicingHeader.h"
#include "model/OrganModel.h"
#include "model/RoutingChecks.h"
#include "platform/Alerts.h"
#include "protocol/EditPath.h"
#include "protocol/LinkState.h"

#include <memory>

namespace orvane
{
// What a page may ask of the main component that hosts it.
class EditorHub
{
public:
    virtual ~EditorHub() = default;
    virtual int getPageMode() const = 0;
    // Shows a page; for the six tab pages this is the same as clicking the tab.
    virtual void showPage(int mode) = 0;
    virtual void setKeyboardShown(bool shouldBeShown) = 0;
    // Repaints the main component (its panels and indicators follow the model).
    virtual void repaintEditor() = 0;
    // The scale of every window of the editor in percent (one of uiscale::percents). Setting it
    // applies it at once and remembers it for the next start.
    virtual int getUiScale() const = 0;
    virtual void setUiScale(int percent) = 0;
};

// The small shared context through which every page reads and edits the organ: the model, the
// one edit path to the model and the organ, the alerts, the header that names the current stop,
// the link state (audition, note input) and the hub.
struct EditorContext
{
    OrganModel& model;
    EditPath& edits;
    Alerts& alerts;
    VoicingHeader& header;
    LinkState& link;
    EditorHub& hub;
    // The news the pages give one another (they never call one another).
    EditorTopics topics{};
    // The windchest routing check, shared by the voicing and outputs pages: the windchest each of
    // them shows, and whether its alert is armed.
    RoutingCheckState routing{};
    // Where the file choosers start: the user's home folder until a file to load has been chosen.
    juce::File lastFolder = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    // The configuration as the first download of the link left it (the demo organ counts as
    // downloaded), to compare the current one with; none before the first download.
    std::shared_ptr<const OrganModel> downloadedConfiguration{};
    // The stop the stop selector chooses again when it is rebuilt (after a swap or a rename).
    int rememberedStop = 0;

    // The stop chosen in the stop selector, or -1.
    int currentStop() const { return header.currentStop(); }
    StopRecord* currentStopRecord() const
    {
        const int stop = currentStop();
        return isValidStopSlot(stop) ? &model.stops[static_cast<size_t>(stop)] : nullptr;
    }

    // A new edit, placed on the page shown and the current stop.
    EditBuilder beginEdit() const { return EditBuilder(model, {hub.getPageMode(), currentStop()}); }
};
} // namespace orvane
