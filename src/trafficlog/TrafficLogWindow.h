#pragma once

#include "trafficlog/TrafficLogView.h"

namespace orvane
{
// The "Traffic Log" window: a top-level window of its own beside the editor, never modal. Closing it
// only hides it; the log records on.
class TrafficLogWindow : public juce::DocumentWindow
{
public:
    TrafficLogWindow(OrganLink& link, FileDialogs& dialogs, juce::File saveFolder,
                     juce::LookAndFeel& lookAndFeel);
    ~TrafficLogWindow() override;

    // Shows the window in front, where it was, or in the middle of the screen the first time. An
    // editor that is not on the screen itself (as in a headless run) keeps the window off it too.
    void open(bool onScreen);
    void closeButtonPressed() override { setVisible(false); }

    TrafficLogView& getView() { return view; }

private:
    TrafficLogView view;
};
} // namespace orvane
