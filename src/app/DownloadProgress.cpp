/*
 * Shows the download's progress as a panel that polls the model every lookIntervalMs. It keeps its
 * text and bar fraction, and it shows, hides and repaints only when one of them or the download
 * state changed.
 */
#include "app/DownloadProgress.h"

#include "editor/Panels.h"
#include "protocol/TransferProgress.h"

namespace orvane
{
namespace
{
constexpr int margin = 16;
constexpr int barHeight = 14;
constexpr float textHeight = 18.0f;
} // namespace

DownloadProgress::DownloadProgress(const OrganModel& organModel) : model(organModel)
{
    setInterceptsMouseClicks(false, false);
    startTimer(lookIntervalMs);
}

void DownloadProgress::timerCallback()
{
    const bool downloading = model.download.downloading;
    const int announced = sectionStopTotal(model);
    const int received = model.download.stopsReceived;
    const juce::String newText = downloadProgressText(received, announced);
    // Clamped to 0..1, and 0 while no total is announced: 30 of 120 stops give 0.25, and 130 of
    // 120 give 1.
    const double newFraction = announced > 0 ? juce::jlimit(0.0, 1.0, received / double(announced)) : 0.0;
    if (downloading != isVisible() || newText != text || newFraction != fraction)
    {
        text = newText;
        fraction = newFraction;
        setVisible(downloading);
        repaint();
    }
}

void DownloadProgress::paint(juce::Graphics& g)
{
    panels::drawPanel(g, getLocalBounds().reduced(1));
    auto area = getLocalBounds().reduced(margin);
    g.setColour(juce::Colours::black);
    g.setFont(juce::Font(textHeight, juce::Font::bold));
    // The text takes the area above the bar less half a margin of gap; the bar takes the bottom
    // barHeight pixels.
    g.drawText(text, area.removeFromTop(area.getHeight() - barHeight - margin / 2),
               juce::Justification::centred);

    const auto bar = area.removeFromBottom(barHeight).toFloat();
    g.setColour(juce::Colour(0xff303030));
    g.fillRoundedRectangle(bar, 4.0f);
    g.setColour(juce::Colour(0xffdfb003));
    // The gold part is the track scaled by the fraction, drawn over the full dark track.
    g.fillRoundedRectangle(bar.withWidth(bar.getWidth() * static_cast<float>(fraction)), 4.0f);
}
} // namespace orvane
