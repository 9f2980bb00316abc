/*
 * A JUCE component that turns the static rows of one panel kind into labels, sliders and combo
 * boxes, then binds them to a stop's params. The constructor builds every control once. showFor
 * switches visibility and captions for a voice type, load copies the stop's bytes into the
 * controls without notification, and user edits call onChange with the control id. The find
 * helpers look controls up by VoiceControl so callers can read or set single values, and paint
 * draws row backgrounds behind whatever is visible.
 */
#include "pages/voicing/VoiceParameterPanel.h"

#include "editor/Panels.h"

#include <map>

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"

namespace orvane
{
namespace
{
// Long titles ("RANKS BALANCE") are narrowed rather than cut to fit their 120 pixels.
constexpr float longTitleScale = 0.5f;

juce::String toJuce(std::string_view text)
{
    // The explicit length is needed because a string_view need not end in a null character.
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

void fillChoices(juce::ComboBox& box, const std::vector<std::string_view>& items)
{
    box.clear(juce::dontSendNotification);
    // Ids start at 1 because JUCE reserves id 0 for "nothing selected".
    int id = 1;
    for (const auto item : items)
        box.addItem(toJuce(item), id++);
}
} // namespace

VoiceParameterPanel::VoiceParameterPanel(VoicePanel panelKind, juce::LookAndFeel& lookAndFeel)
    : kind(panelKind), sliderLookAndFeel(lookAndFeel)
{
    // The panel lets clicks through to the components beneath it while its own children still
    // receive theirs.
    setInterceptsMouseClicks(false, true);
    for (const auto& row : panelRows(kind))
        addRow(row);
    // Start with no tremulants and section 0 split keys until the caller supplies the real values.
    setTremulantItems(0);
    setSplitKeyItems(0);
}

VoiceParameterPanel::~VoiceParameterPanel()
{
    // The sliders use a look-and-feel the panel does not own; detaching it before they are
    // destroyed leaves no slider referring to it.
    for (auto& placed : controls)
        if (placed.slider != nullptr)
            placed.slider->setLookAndFeel(nullptr);
}

void VoiceParameterPanel::addRow(const PanelRow& row)
{
    if (!row.title.empty())
    {
        auto title = std::make_unique<juce::Label>();
        setUpRowTitle(*title, toJuce(row.title), row.y);
        title->setMinimumHorizontalScale(longTitleScale);
        addAndMakeVisible(*title);
        // Each title keeps its y for findRowTitle and its rule for showFor.
        titles.push_back({std::move(title), row.y, row.shown});
    }
    for (const auto& place : row.controls)
        addControl(place, row.y);
}

void VoiceParameterPanel::addControl(const ControlPlace& place, int y)
{
    // The caption is made at the end, once the control component exists to attach it to.
    PlacedControl placed{place, nullptr, nullptr, nullptr, y};
    const auto& definition = voiceControlDefinition(place.control);
    const auto control = place.control;
    if (definition.isChoice)
    {
        placed.choice = std::make_unique<juce::ComboBox>();
        setUpChoiceBox(*placed.choice);
        // Only the control id is reported; the handler reads the value back through valueOf.
        placed.choice->onChange = [this, control]
        {
            if (onChange)
                onChange(control);
        };
        // Celeste and sustain lists are fixed here. Tremulant-type and split-key items come from
        // setTremulantItems and setSplitKeyItems.
        if (control == VoiceControl::celesteType)
            fillChoiceBox(*placed.choice, vocabulary::CelesteModeNames);
        else if (control == VoiceControl::sustain1 || control == VoiceControl::sustain2)
            fillChoiceBox(*placed.choice, SustainNames);
    }
    else
    {
        placed.slider = std::make_unique<VoiceParameterSlider>();
        // The slider range depends on the panel kind as well as the control.
        const auto range = voiceSliderRange(kind, control);
        placed.slider->setRange(range.minimum, range.maximum, range.step);
        placed.slider->setLookAndFeel(&sliderLookAndFeel);
        placed.slider->setShowsPanSide(control == VoiceControl::pan1 || control == VoiceControl::pan2);
        placed.slider->onValueChange = [this, control]
        {
            if (onChange)
                onChange(control);
        };
    }

    auto& component = componentOf(placed);
    component.setBounds(place.x, y, controlWidth, controlHeight);
    addAndMakeVisible(component);

    placed.caption = std::make_unique<juce::Label>();
    attachCaption(*placed.caption, component, toJuce(place.caption), place.boldCaption);
    // The components sit behind unique_ptrs, so their addresses stay stable as the vector grows.
    controls.push_back(std::move(placed));
}

juce::Component& VoiceParameterPanel::componentOf(const PlacedControl& placed) const
{
    // Each placed control holds either a slider or a choice, never both.
    if (placed.slider != nullptr)
        return *placed.slider;
    return *placed.choice;
}

const VoiceParameterPanel::PlacedControl* VoiceParameterPanel::find(VoiceControl control) const
{
    for (const auto& placed : controls)
        if (placed.place.control == control)
            return &placed;
    return nullptr;
}

void VoiceParameterPanel::showFor(int voiceType)
{
    for (auto& title : titles)
        title.label->setVisible(isShownFor(title.shown, voiceType));
    for (auto& placed : controls)
    {
        const bool shown = isShownFor(placed.place.shown, voiceType);
        componentOf(placed).setVisible(shown);
        placed.caption->setText(toJuce(controlCaption(placed.place, voiceType)), juce::dontSendNotification);
        // Hidden celeste controls are reset to 0 without notification, so no onChange fires. ENS.
        // RESCALE is always shown, so it is untouched.
        if (!shown && placed.place.shown == ShownWhen::celesteVoice)
        {
            if (placed.slider != nullptr)
                placed.slider->setValue(0.0, juce::dontSendNotification);
            else
                selectChoiceIndex(*placed.choice, 0);
        }
    }
}

void VoiceParameterPanel::setTremulantItems(int tremulantCount)
{
    // find returns null on panels without this control, which makes the call do nothing there.
    if (const auto* placed = find(VoiceControl::tremulantType))
        fillChoices(*placed->choice, tremulantTypeItems(tremulantCount));
}

void VoiceParameterPanel::setSplitKeyItems(int section)
{
    if (const auto* placed = find(VoiceControl::splitKey))
        fillChoiceBox(*placed->choice, splitKeyNames(section));
}

void VoiceParameterPanel::load(const StopRecord& stop)
{
    for (auto& placed : controls)
    {
        const auto& definition = voiceControlDefinition(placed.place.control);
        // Controls without a valid param index keep their current value.
        if (!isValidStopParam(definition.paramIndex))
            continue;
        const double value =
            valueFromByte(definition.encoding, stop.params[static_cast<std::size_t>(definition.paramIndex)]);
        // Choice controls take the decoded value as their item index.
        if (placed.choice != nullptr)
            selectChoiceIndex(*placed.choice, static_cast<int>(value));
        else
            placed.slider->setValue(value, juce::dontSendNotification);
    }
}

void VoiceParameterPanel::setEnsembleRescaleEditable(bool editable, int storedByte)
{
    auto* slider = findSlider(VoiceControl::ensRescale);
    if (slider == nullptr)
        return;
    slider->setEnabled(editable);
    // A non-editable slider is disabled and shows "Off", keeping its old value underneath.
    if (!editable)
    {
        slider->setShowsOff(true);
        return;
    }
    // A reload from storedByte happens only when leaving the "Off" display. A slider already
    // showing a value keeps it.
    if (slider->showsOff())
    {
        slider->setShowsOff(false);
        slider->setValue(valueFromByte(ByteEncoding::offset64, storedByte), juce::dontSendNotification);
    }
}

double VoiceParameterPanel::valueOf(VoiceControl control) const
{
    const auto* placed = find(control);
    if (placed == nullptr)
        return 0.0;
    if (placed->choice != nullptr)
        return selectedChoiceIndex(*placed->choice);
    return placed->slider->getValue();
}

void VoiceParameterPanel::setSliderValue(VoiceControl control, double value,
                                         juce::NotificationType notification)
{
    if (auto* slider = findSlider(control))
    {
        // Setting a value always re-enables the slider, even one disabled by
        // setEnsembleRescaleEditable.
        slider->setEnabled(true);
        slider->setValue(value, notification);
    }
}

VoiceParameterSlider* VoiceParameterPanel::findSlider(VoiceControl control) const
{
    const auto* placed = find(control);
    return placed != nullptr ? placed->slider.get() : nullptr;
}

juce::ComboBox* VoiceParameterPanel::findChoice(VoiceControl control) const
{
    const auto* placed = find(control);
    return placed != nullptr ? placed->choice.get() : nullptr;
}

juce::Label* VoiceParameterPanel::findCaption(VoiceControl control) const
{
    const auto* placed = find(control);
    return placed != nullptr ? placed->caption.get() : nullptr;
}

juce::Label* VoiceParameterPanel::findRowTitle(int y) const
{
    // Returns the first title at that y.
    for (const auto& title : titles)
        if (title.y == y)
            return title.label.get();
    return nullptr;
}
} // namespace orvane

namespace orvane
{
void VoiceParameterPanel::paint(juce::Graphics& g)
{
    constexpr int panelX = 10;
    constexpr int lightX = 480;
    constexpr int rowInset = 8;
    constexpr int rowHeight = 55;
    // Rows of three values: 4 on the standard panel, 3 on the reed and ranks panels, 2 on the basic one.
    constexpr int lightRows[voicePanelCount] = {4, 3, 3, 0, 2};

    // A std::map iterates in ascending y, so the rows below are counted from the top down.
    std::map<int, int> rightEdges; // row y -> right edge of its shown controls
    for (const auto& placed : controls)
        if (componentOf(placed).isVisible())
            rightEdges[placed.y] = std::max(rightEdges[placed.y], componentOf(placed).getRight());

    // The returned offset shifts each rectangle into window coordinates.
    const auto place = panels::useWindowCoordinates(g, *this);
    int row = 0;
    for (const auto& [y, right] : rightEdges)
    {
        // The dark band runs from panelX to past the row's rightmost shown control, plus the
        // insets.
        const juce::Rectangle<int> dark(panelX, y - rowInset, right + rowInset + panelX, rowHeight);
        panels::drawPanel(g, dark + place);
        // The first lightRows[kind] rows get a lighter band from lightX rightwards, only if their
        // controls reach past lightX. On the standard panel those are the four rows from y 80 to
        // 260, whose right edge at 1000 passes 480.
        if (row++ < lightRows[static_cast<std::size_t>(kind)] && right > lightX)
            panels::drawPanel(g, dark.withLeft(lightX) + place, panels::lightFill());
    }
}
} // namespace orvane
