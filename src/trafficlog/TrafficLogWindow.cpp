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
    centreWithSize(getWidth(), getHeight());
}

TrafficLogWindow::~TrafficLogWindow()
{
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void TrafficLogWindow::open()
{
    if (!isOnDesktop())
        addToDesktop();
    setVisible(true);
    toFront(true);
    view.refresh();
}
} // namespace orvane
