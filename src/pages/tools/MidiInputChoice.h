#pragma once

#include "editor/EditorContext.h"
#include "platform/MidiPorts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// The MIDI INPUT DEVICE box: the platform's MIDI inputs in its order, the organ's own ports listed
// but not to be chosen; choosing one makes it the external input whose notes play on the organ.
// While it is watched (the TOOLS page is shown) the list follows devices plugged in or out; a chosen
// device that moves in the list stays chosen, one that is unplugged is given up.
class MidiInputChoice
{
public:
    // Makes the input at this position of the current list the external input (-1: none).
    using ChooseInput = std::function<void(int index)>;

    MidiInputChoice(EditorContext& context, MidiPorts& ports, ChooseInput chooseInput);

    // Lists the devices and shows the external input, without choosing anything.
    void fill();
    // The link went down, and gave the external input up with it.
    void forget();
    void watchDevices(bool shouldWatch);

    juce::ComboBox box;

private:
    void chosen();
    void devicesChanged();

    EditorContext& context;
    MidiPorts& ports;
    ChooseInput chooseInput;
    juce::String chosenName;
    std::unique_ptr<MidiPorts::DeviceListWatch> watch;
};
} // namespace orvane
