#pragma once

#include "SilentAlerts.h"
#include "app/MainComponent.h"
#include "platform/JuceMidiPorts.h"
#include "sim/OrganDescription.h"

#include <memory>

namespace orvane::bench
{
// A main component holding the largest organ as if it had just been downloaded (pages not built).
inline std::unique_ptr<MainComponent> editorWithMaximalOrgan(const juce::File& documents)
{
    MainComponent::Environment environment;
    environment.makeAlerts = [](juce::LookAndFeel&, juce::Component&)
    { return std::make_unique<SilentAlerts>(); };
    environment.ports = std::make_shared<JuceMidiPorts>();
    environment.tuning.documentsFolder = documents;
    auto editor = std::make_unique<MainComponent>(std::move(environment));
    editor->getModel() = *sim::maximalOrgan().organ;
    auto& download = editor->getModel().download;
    download.stopCursor = download.stopsReceived = sim::organStopCount(editor->getModel());
    editor->getHeader().refillStopSelector(editor->getModel(), 0);
    return editor;
}
} // namespace orvane::bench
