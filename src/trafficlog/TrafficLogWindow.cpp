/*
 * Hosts the traffic log view, a member the window shows without owning, in a top-level window that
 * borrows the editor's look and feel. open adds the window to the desktop only when asked, and
 * refreshes the view at once.
 */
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
    // The view is a member, not owned content, so it must be detached before the members are
    // destroyed.
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void TrafficLogWindow::open(bool onScreen)
{
    if (onScreen && !isOnDesktop())
    {
        centreWithSize(getWidth(), getHeight());
        addToDesktop();
    }
    setVisible(true);
    if (onScreen)
        toFront(true);
    view.refresh();
}
} // namespace orvane
