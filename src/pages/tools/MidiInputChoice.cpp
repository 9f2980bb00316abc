/*
 * Keeps the combo box in step with the platform's input list and the link's external input index.
 * Item ids are list positions plus one. chosenName remembers the user's device by name, and
 * devicesChanged uses it to follow the device to its new position.
 */
#include "pages/tools/MidiInputChoice.h"

#include "link/OrganLink.h"

namespace orvane
{
MidiInputChoice::MidiInputChoice(EditorContext& editorContext, MidiPorts& midiPorts, ChooseInput choose)
    : context(editorContext), ports(midiPorts), chooseInput(std::move(choose))
{
    box.onChange = [this] { chosen(); };
}

void MidiInputChoice::fill()
{
    const juce::StringArray names = ports.inputNames();
    box.clear(juce::dontSendNotification);
    for (int i = 0; i < names.size(); ++i)
    {
        box.addItem(names[i], i + 1);
        box.setItemEnabled(i + 1, !OrganLink::isOrganPortName(names[i]));
    }
    const int index = context.link.externalInputIndex;
    // An index outside the list leaves nothing selected and drops the remembered name, so a later
    // device change does not choose that device again.
    if (juce::isPositiveAndBelow(index, names.size()))
        box.setSelectedId(index + 1, juce::dontSendNotification);
    else
        chosenName.clear();
}

void MidiInputChoice::forget()
{
    chosenName.clear();
    box.setSelectedId(0, juce::dontSendNotification);
}

void MidiInputChoice::watchDevices(bool shouldWatch)
{
    if (!shouldWatch)
    {
        watch = nullptr;
        return;
    }
    devicesChanged(); // what changed while nobody watched
    watch = ports.watchDeviceList([this] { devicesChanged(); });
}

void MidiInputChoice::chosen()
{
    const int index = box.getSelectedId() - 1;
    if (index < 0)
        return;
    chosenName = box.getItemText(index);
    chooseInput(index);
    fill(); // a device that did not open is not shown as chosen
}

void MidiInputChoice::devicesChanged()
{
    if (chosenName.isNotEmpty())
    {
        const int now = ports.inputNames().indexOf(chosenName);
        // indexOf gives -1 for an unplugged device, which chooses no input.
        if (now != context.link.externalInputIndex)
            chooseInput(now);
    }
    fill();
}
} // namespace orvane
