#include "trafficlog/TrafficLogWindow.h"

namespace orvane
{
TrafficLogWindow::TrafficLogWindow(OrganLink& link, FileDialogs& dialogs, juce::File saveFolder,
                                   juce::LookAndFeel& lookAndFeel)
    : juce::DocumentWindow("Traffic Log", juce::Colours::black, juce::DocumentWindow::allButtons, false),
      view(link, dialogs, std::move(saveFolder))
{
    setLookAndFeel(&lookAndFeel);
    setUsingNativeTitleBar(true);
    setContentNonOwned(&view, true);
    setResizable(true, false);
    setResizeLimits(TrafficLogView::width / 2, TrafficLogView::height / 2, 4096, 4096);
}

TrafficLogWindow::~TrafficLogWindow()
{
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void TrafficLogWindow::open()
{
    // Without a screen (a headless run) the window stays off the desktop.
    const bool hasScreen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
    if (hasScreen && !isOnDesktop())
    {
        centreWithSize(getWidth(), getHeight());
        addToDesktop();
    }
    setVisible(true);
    if (hasScreen)
        toFront(true);
    view.refresh();
}
} // namespace orvane
