/*
 * Builds the windchest controls once in a hidden container and fills them from the current stop's
 * params, for the voicing windchest held in the shared routing state. Loading sets the sliders
 * without notification, so the chosen and moved handlers run for user actions and for the
 * positions scheduled asynchronously after a layout change. Each handler checks the current stop
 * and corrects the sliders by the rules in WindchestRules. It then writes the bytes for the stop
 * and its linked stop as one edit. lastLayout remembers, per windchest, the layout last loaded or
 * stored, which changeLayout needs to choose follow-up positions. The routing warning is
 * recomputed on each paint and after each position edit.
 */
#include "pages/voicing/WindchestPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/PageMode.h"
#include "editor/Panels.h"
#include "editor/RoutingAlerts.h"
#include "model/CurrentVoice.h"
#include "pages/voicing/BasicVoicePairing.h"
#include "platform/Artwork.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
constexpr int pageWidth = 1024;
constexpr int pageHeight = 620;
constexpr int containerHeight = 258;
constexpr int fadeMs = 200;
constexpr int keyRow = 60;
constexpr int boxHeight = 40;
constexpr int sliderWidth = 120;

// Expects a valid stop slot; the index is not checked here.
std::array<std::uint8_t, stopParamCount>& paramsOf(OrganModel& model, int stop)
{
    return model.stops[static_cast<size_t>(stop)].params;
}

// A slider range that the framework can show: a fixed range keeps one step of room and the slider
// is disabled, since only its minimum is possible.
void applyRange(juce::Slider& slider, const std::optional<SliderRange>& range)
{
    // An absent range leaves the slider's range and enabled state as they were. This is the case
    // for both sliders under a layout that is neither quarter-step, poly nor mono.
    if (!range)
        return;
    slider.setEnabled(!range->isFixed());
    // Example: a fixed range with minimum 2 and step 2 becomes 2 to 4, shown disabled at 2.
    slider.setRange(range->minimum, range->isFixed() ? range->minimum + range->step : range->maximum,
                    range->step);
}
} // namespace

WindchestPanel::WindchestPanel(EditorContext& editorContext)
    : keyRange(editorContext, windchestByte::lowKey, windchestByte::highKey, messages::setKeyRange, true),
      context(editorContext), routing(editorContext.routing)
{
    // The page covers the whole voicing page but lets clicks through to what lies beneath; only
    // its children take clicks.
    setInterceptsMouseClicks(false, true);
    container.setInterceptsMouseClicks(false, true);
    setBounds(0, 0, pageWidth, pageHeight);
    container.setBounds(0, containerY, pageWidth, containerHeight);
    // Added hidden; currentStopChanged fades it in for organ voices.
    addChildComponent(container);

    advancedButton.setBounds(880, 440, 120, 40);
    advancedButton.onClick = [this] { context.hub.showPage(advancedStopPage); };
    addAndMakeVisible(advancedButton);

    for (auto* box : {&internalLayout, &externalLayout, &windchestSelector})
        setUpChoiceBox(*box);
    fillChoiceBox(internalLayout, vocabulary::WindchestLayoutNames);
    fillChoiceBox(externalLayout, vocabulary::WindchestLayoutNamesExt);
    internalLayout.setBounds(240, 0, 180, boxHeight);
    externalLayout.setBounds(820, 0, 180, boxHeight);
    windchestSelector.setBounds(480, keyRow, 140, boxHeight);
    attachCaption(internalCaption, internalLayout, "INTERNAL WINDCHEST", true);
    attachCaption(externalCaption, externalLayout, "EXTERNAL WINDCHEST", true);
    // Filled at construction and again by buildFromModel and refreshFromModel, after the output
    // count may have changed.
    fillWindchestSelector();

    routingWarning.setImage(artwork("warning.png"), juce::RectanglePlacement::centred);
    routingWarning.setBounds(530, 10, 30, 30);
    routingWarning.setInterceptsMouseClicks(false, false);
    // A child of the container, so it hides along with the windchest controls.
    container.addChildComponent(routingWarning);

    for (auto* slider : {&from, &to})
        setUpStepSlider(*slider);
    from.setBounds(702, keyRow, sliderWidth, boxHeight);
    to.setBounds(880, keyRow, sliderWidth, boxHeight);
    attachCaption(fromCaption, from, "From", false);
    attachCaption(toCaption, to, "To", false);
    // Gives the sliders captions and ranges before any stop is loaded, taking the C to C# layout.
    applySliders(positionSlidersFor(externalLayout::cToCSharp, highestPosition(context.model.settings),
                                    context.model.settings.outputCount));

    for (auto* child : std::initializer_list<juce::Component*>{
             &internalLayout, &internalCaption, &externalLayout, &externalCaption, &windchestSelector, &from,
             &fromCaption, &to, &toCaption})
        container.addAndMakeVisible(child);
    keyRange.addTo(container, 95, 300, keyRow);

    internalLayout.onChange = [this] { internalLayoutChosen(); };
    externalLayout.onChange = [this] { externalLayoutChosen(); };
    windchestSelector.onChange = [this] { windchestChosen(); };
    from.onValueChange = [this] { fromMoved(); };
    to.onValueChange = [this] { toMoved(); };
    // A key range edit only republishes the keyboard marks; KeyRangeSelectors stores it.
    keyRange.onChanged = [this] { context.topics.keyMarksChanged.publish(); };
}

void WindchestPanel::buildFromModel()
{
    fillWindchestSelector();
}

void WindchestPanel::paint(juce::Graphics& g)
{
    // Runs even while the container is hidden, so the warning's visibility is settled before the
    // early return.
    updateRoutingWarning(); // the outputs page's edits can change it too
    if (!container.isVisible())
        return;
    constexpr int panelHeight = 118;
    const int top = containerY - 8;
    // Example: the internal box ends at x 420, so the first panel spans x 10 to 440 and the second
    // spans 460 to 1014, both from y 492 and 118 high.
    const int a = internalLayout.getRight(); // the right edge of the internal windchest group
    const auto place = panels::useWindowCoordinates(g, *this);
    panels::drawPanel(g, juce::Rectangle<int>(10, top, a + 10, panelHeight) + place);
    panels::drawPanel(g, juce::Rectangle<int>(a + 40, top, 974 - a, panelHeight) + place);
}

void WindchestPanel::refreshFromModel()
{
    fillWindchestSelector();
    const int stop = context.currentStop();
    // Reloads only when the current stop has a header voice; a negative voice type leaves the
    // controls as they are.
    if (headerVoiceType(context.model, stop) >= 0)
        currentStopChanged(stop);
}

void WindchestPanel::clearOrganData()
{
    // Clears the boxes with id 0 but does not hide the container.
    keyRange.clear();
    internalLayout.setSelectedId(0, juce::dontSendNotification);
    externalLayout.setSelectedId(0, juce::dontSendNotification);
    routingWarning.setVisible(false);
}

void WindchestPanel::currentStopChanged(int stop)
{
    if (!isValidStopSlot(stop))
        return;
    // The key range loads for any valid stop, before the voice type check.
    keyRange.load(stop);
    context.topics.keyMarksChanged.publish(); // the keyboard marks the loaded key range

    const int voiceType = headerVoiceType(context.model, stop);
    advancedButton.setVisible(!isBasicVoice(voiceType));
    if (!isOrganVoice(voiceType))
    {
        container.setVisible(false);
        return;
    }
    selectChoiceIndex(internalLayout, paramsOf(context.model, stop)[windchestByte::internalLayout]);
    showWindchest(stop);
    // The fade starts only when the container is hidden, so a refresh while it is visible does not
    // replay it.
    if (!container.isVisible())
        juce::Desktop::getInstance().getAnimator().fadeIn(&container, fadeMs);
}

void WindchestPanel::updateRoutingWarning()
{
    routingWarning.setVisible(voicingRoutingWarning(context.model, context.currentStop(), windchest()));
}

void WindchestPanel::fillWindchestSelector()
{
    // The qualified name calls the free function from ChoiceBoxes, not this member.
    orvane::fillWindchestSelector(windchestSelector, context.model.settings.outputCount,
                                  routing.voicingWindchest);
}

void WindchestPanel::showWindchest(int stop)
{
    const auto& params = paramsOf(context.model, stop);
    const int w = windchest();
    const int layout = params[static_cast<size_t>(windchestByte::externalLayout(w))];
    selectChoiceIndex(externalLayout, layout);
    // Recorded so that a later layout change knows which layout this windchest comes from.
    lastLayout[static_cast<size_t>(w)] = layout;
    // Ranges are applied before the values because juce::Slider clamps a value into its current
    // range.
    applySliders(positionSlidersFor(layout, highestPosition(context.model.settings),
                                    context.model.settings.outputCount));
    setPositions({positionOfByte(params[static_cast<size_t>(windchestByte::from(w))]),
                  positionOfByte(params[static_cast<size_t>(windchestByte::to(w))])});
    updateRoutingWarning();
}

void WindchestPanel::applySliders(const PositionSliders& sliders)
{
    fromCaption.setText(sliders.fromCaption, juce::dontSendNotification);
    toCaption.setText(sliders.toCaption, juce::dontSendNotification);
    from.setVisible(sliders.fromShown);
    to.setVisible(sliders.toShown);
    applyRange(from, sliders.fromRange);
    applyRange(to, sliders.toRange);
}

void WindchestPanel::setPositions(Positions positions)
{
    // No notification, so loading never reaches fromMoved or toMoved and stores nothing.
    from.setValue(positions.from, juce::dontSendNotification);
    to.setValue(positions.to, juce::dontSendNotification);
}

Positions WindchestPanel::positions() const
{
    return {from.getValue(), to.getValue()};
}

void WindchestPanel::internalLayoutChosen()
{
    const int stop = context.currentStop();
    const int layout = selectedChoiceIndex(internalLayout);
    // Nothing chosen (index -1) or no valid stop stores nothing.
    if (!isValidStopSlot(stop) || layout < 0)
        return;
    auto edit = context.beginEdit();
    // linkedStopOf gives -1 when there is no link, and that target is skipped. Both stops' bytes
    // and messages go into one edit.
    for (const int target : {stop, linkedStopOf(context.model, stop)})
    {
        if (target < 0)
            continue;
        auto& record = context.model.stops[static_cast<size_t>(target)];
        auto& byte = record.params[windchestByte::internalLayout];
        edit.set(byte, static_cast<std::uint8_t>(layout));
        edit.message([&record, &byte]
                     { return messages::stopParam(wire::division::internalLayout, record, byte); });
    }
    context.edits.apply(edit);
}

void WindchestPanel::externalLayoutChosen()
{
    const int stop = context.currentStop();
    const int layout = selectedChoiceIndex(externalLayout);
    if (!isValidStopSlot(stop) || layout < 0)
        return;

    const auto& settings = context.model.settings;
    const int highest = highestPosition(settings);
    // Works from the layout last recorded for this windchest, not from the box's previous
    // selection.
    const auto change = changeLayout(lastLayout[static_cast<size_t>(windchest())], layout, positions(),
                                     highest, settings.outputCount);
    applySliders(positionSlidersFor(layout, highest, settings.outputCount));
    // The constrained positions are set silently; the layout and both position bytes are stored
    // together below.
    setPositions(change.now);

    const int w = windchest();
    storeWindchest(stop, {{windchestByte::externalLayout(w), static_cast<std::uint8_t>(layout)},
                          positionByte(windchestByte::from(w), from),
                          positionByte(windchestByte::to(w), to)});
    // Updated after storing, so the next layout change compares against this one.
    lastLayout[static_cast<size_t>(w)] = layout;

    if (change.later)
    {
        from.setValue(change.later->from, juce::sendNotificationAsync);
        to.setValue(change.later->to, juce::sendNotificationAsync);
    }
    updateRoutingWarning();
}

void WindchestPanel::windchestChosen()
{
    // Selector ids start at 1; id 0, meaning nothing selected, gives -1 and is rejected.
    const int chosen = windchestSelector.getSelectedId() - 1;
    if (!isValidWindchest(chosen))
        return;
    // Written to the shared routing state, which windchest() and the routing checks read.
    routing.voicingWindchest = chosen;
    const int stop = context.currentStop();
    // Switching windchest reloads its layout and positions for the current stop, without storing
    // anything.
    if (headerVoiceType(context.model, stop) >= 0)
        showWindchest(stop);
    context.hub.repaintEditor();
}

void WindchestPanel::fromMoved()
{
    const int stop = context.currentStop();
    if (!isValidStopSlot(stop))
        return;
    const int layout = selectedChoiceIndex(externalLayout);
    // fromAfterMove may pull From back onto To. In that case it is set silently and the corrected
    // position is what gets stored.
    const double limited = fromAfterMove(layout, from.getInterval(), positions());
    if (limited != from.getValue())
        from.setValue(limited, juce::dontSendNotification);

    storeWindchest(stop, {positionByte(windchestByte::from(windchest()), from)});
    // Routing is checked after the store, so the check sees the new bytes.
    checkWindchestRouting(context.model, routing, context.alerts);
    updateRoutingWarning();
}

void WindchestPanel::toMoved()
{
    const int stop = context.currentStop();
    if (!isValidStopSlot(stop))
        return;
    const int layout = selectedChoiceIndex(externalLayout);
    const auto moved = toAfterMove(layout, positions(), highestPosition(context.model.settings));
    // Under poly, the From range shrinks as Width grows. A From moved into that range is sent
    // asynchronously, so fromMoved later runs its own check on it, while To is corrected silently.
    applyRange(from, moved.fromRange);
    if (moved.positions.from != from.getValue())
        from.setValue(moved.positions.from, juce::sendNotificationAsync);
    if (moved.positions.to != to.getValue())
        to.setValue(moved.positions.to, juce::dontSendNotification);

    // Stores both positions, since toAfterMove may have changed From as well as To.
    storeWindchest(stop, {positionByte(windchestByte::to(windchest()), to),
                          positionByte(windchestByte::from(windchest()), from)});
    checkWindchestRouting(context.model, routing, context.alerts);
    updateRoutingWarning();
}

WindchestPanel::WindchestByte WindchestPanel::positionByte(int byte, const juce::Slider& slider)
{
    // byteOfPosition converts the slider value to the stored byte, narrowed to uint8_t.
    return {byte, static_cast<std::uint8_t>(byteOfPosition(slider.getValue()))};
}

void WindchestPanel::storeWindchest(int stop, std::initializer_list<WindchestByte> changes)
{
    // The linked stop takes the same bytes; each stop's message carries the current stop's layout.
    const int w = windchest();
    // layout is a reference into the current stop's params, so each message lambda reads the
    // layout byte as it stands when the lambda runs.
    const auto& layout = paramsOf(context.model, stop)[static_cast<size_t>(windchestByte::externalLayout(w))];
    auto edit = context.beginEdit();
    for (const int target : {stop, linkedStopOf(context.model, stop)})
    {
        if (target < 0)
            continue;
        auto& record = context.model.stops[static_cast<size_t>(target)];
        for (const auto& change : changes)
            edit.set(record.params[static_cast<size_t>(change.byte)], change.value);
        edit.message(
            [&record, &layout, w]
            {
                // From and To are read from each record when the lambda runs, so they carry the
                // values just set.
                return messages::setExternalWindchest(
                    record, w, layout, record.params[static_cast<size_t>(windchestByte::from(w))],
                    record.params[static_cast<size_t>(windchestByte::to(w))]);
            });
    }
    context.edits.apply(edit);
}
} // namespace orvane
