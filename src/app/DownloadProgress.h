#pragma once

#include "model/OrganModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// A panel over the pages while the organ's configuration arrives: the stops received of the stops
// the sections announced, in words and as a bar. It looks at the model a few times a second and
// hides itself when no download runs.
class DownloadProgress : public juce::Component, private juce::Timer
{
public:
    static constexpr int lookIntervalMs = 100;

    explicit DownloadProgress(const OrganModel& model);

    // Shows or hides the panel as the download stands, with its text and bar.
    void timerCallback() override;

    void paint(juce::Graphics& g) override;

    const juce::String& getText() const { return text; }
    double getFraction() const { return fraction; }

private:
    const OrganModel& model;
    juce::String text;
    double fraction = 0.0;
};
} // namespace orvane
