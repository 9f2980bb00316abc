// The library of preset curves on the key tuning page: read from the documents folder when the page
// is built, added to and removed from by the user, applied by choosing one.

#include "pages/tuning/TuningPage.h"

namespace orvane
{
void TuningPage::readPresetFile()
{
    presetStore.read(presets);
    fillPresetChoice();
}

// Item id = preset index + 1. The choice cannot hold an empty text, so an unnamed preset is listed
// as a blank item.
void TuningPage::fillPresetChoice()
{
    presetChoice.clear(juce::dontSendNotification);
    const auto& names = presets.names();
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        const juce::String name = juce::String::fromUTF8(names[index].c_str());
        presetChoice.addItem(name.isEmpty() ? juce::String(" ") : name, int(index) + 1);
    }
}

void TuningPage::writePresetFile()
{
    const std::string failure = presetStore.write(presets);
    if (!failure.empty())
        context.alerts.show({"Preset Curve File",
                             juce::String::fromUTF8(failure.c_str()),
                             {},
                             juce::MessageBoxIconType::WarningIcon});
    presetChoice.setSelectedId(0, juce::dontSendNotification);
}

void TuningPage::addPresetPressed()
{
    context.alerts.closeCurrent();
    if (presets.isFull())
    {
        context.alerts.show({juce::String(presetsFullTitle.data(), presetsFullTitle.size()),
                             juce::String(presetsFullMessage.data(), presetsFullMessage.size()),
                             {},
                             juce::MessageBoxIconType::WarningIcon});
        return;
    }
    juce::Component::SafePointer<TuningPage> safeThis(this);
    namePrompt->ask(
        [safeThis](const juce::String& name)
        {
            if (safeThis != nullptr)
                safeThis->addPreset(name);
        });
}

void TuningPage::addPreset(const juce::String& name)
{
    if (!presets.add(name.toStdString(), curves.work))
        return;
    const juce::String stored = juce::String::fromUTF8(presets.names().back().c_str());
    if (stored.isNotEmpty())
        presetChoice.addItem(stored, presets.count());
    writePresetFile();
}

void TuningPage::removePreset()
{
    const int id = presetChoice.getSelectedId();
    if (id == 0 || !presets.remove(id - 1))
        return;
    fillPresetChoice();
    writePresetFile();
}

void TuningPage::applyPreset()
{
    const int id = presetChoice.getSelectedId();
    const auto curve = id > 0 ? presets.curve(id - 1) : std::nullopt;
    if (!curve)
        return;
    StopRecord* stop = context.currentStopRecord();
    auto edit = context.beginEdit();
    curves.work =
        stop != nullptr ? applyPresetCurve(edit, *stop, keyEditMode, *curve) : limitedToKeyRange(*curve);
    context.edits.apply(edit);
    keyView.setValues(curves.work);
    keyMarksChanged();
}
} // namespace orvane
