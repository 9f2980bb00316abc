#pragma once

namespace orvane
{
// What the link tells the main component, in posting order, on the message thread.
enum class InternalMessageType : int
{
    LinkFailed = 0,
    DownloadComplete = 1,
    ModelChanged = 2,
    ShowStopVoicing = 3, // param: stop index
    ShowStopsPage = 4,   // param: stop index
    StopOn = 5,          // param: stop index
    StopOff = 6,         // param: stop index
    OrganNoteOn = 7,     // param: note
    OrganNoteOff = 8,    // param: note
    InputNoteOn = 9,     // param: note
    InputNoteOff = 10,   // param: note
    TransferCancelled = 11,
};
} // namespace orvane
