#pragma once

#include "editor/Topic.h"
#include "model/OrganModel.h"

namespace orvane
{
// The news the pages give one another. A page publishes what happened; the pages (and the main
// component) that follow it subscribe, and their subscriptions end with them.
struct EditorTopics
{
    // A note of the key view's range (30..101) started or stopped sounding on the on-screen keyboard.
    Topic<int, bool> noteSounding; // note, on
    // The current stop's playable or muted keys changed (a key range, a curve stroke, a preset).
    Topic<> keyMarksChanged;
    // The voicing refresh's rule for the TUNING tab: true enables it, false disables it.
    Topic<bool> tuningTabAllowed;
    // The number of the voice parameter panel the voicing page shows (3: orchestral), or -1.
    Topic<int> voicePanelShown;
    // The user chose another ensemble link for the current stop.
    Topic<> ensembleLinkChanged;
    // The ctrl+alt+1 shortcut: larger or normal steps for the curve tools.
    Topic<> coarseStepToggled;
    // The user chose another pipe set and the organ has been asked for it: the editor waits for the
    // organ's new configuration.
    Topic<> pipeSetChangeStarted;
    // Two stops traded places and the organ has been asked to do the same: the editor waits for the
    // organ's new configuration.
    Topic<> swapStarted;
    // The stops' labels, sections or voices changed (a swap, a rename): pages that list stops rebuild their
    // lists.
    Topic<> stopListChanged;
    // The TOOLS page's KEY VIEW toggles for the on-screen keyboard.
    Topic<bool> keyboardZoomChosen;
    Topic<bool> keyboardExtendedRangeChosen;
    // A snapshot file was opened without the organ: its configuration is to be shown in place of the
    // one the editor holds, as a download would (the pages are built for it).
    Topic<const OrganModel&> snapshotOpened;
    // Many fields changed in one edit (the differences to another configuration were restored): every
    // page loads its controls from the model again.
    Topic<> configurationRestored;
    // A configuration download (or the demo organ) has been loaded into the model and the pages.
    Topic<> configurationLoaded;
    // The organ fell silent and the link is down; the editor resets next (the model still holds what
    // the editor showed).
    Topic<> linkLost;
    // The user asked for the traffic log's window.
    Topic<> trafficLogWanted;
};
} // namespace orvane
