/*
 * Carries out a stop swap in two clicks. start records the source stop and restrictTabs narrows
 * the page: section buttons the source may not reach and the stop selector are disabled, stops
 * whose voices forbid swapping and all couplers are hidden. complete, given the next stop clicked,
 * writes both stops' sections and the swap message as one edit, moves the two tabs into each
 * other's place and container, then releaseTabs restores the page. source is -1 while no swap
 * waits.
 */
#include "pages/stops/StopSwap.h"

#include "editor/PageMode.h"
#include "pages/stops/StopMenu.h"
#include "pages/stops/StopsPage.h"
#include "protocol/MessageCatalogue.h"

#include <utility>

namespace orvane
{
namespace
{
// A pedal stop trades only within the pedal (every section button is disabled), a manual stop only
// among the manuals (the pedal's button is disabled).
constexpr int pedalSection = 0;
// Section 0 is the pedal. From a pedal source no section is reachable; from a manual source every
// section but 0 is. Example: source in section 2, section 0 gives false, section 3 gives true.
constexpr bool isSectionReachable(int sourceSection, int section)
{
    return sourceSection != pedalSection && section != pedalSection;
}
} // namespace

StopSwap::StopSwap(EditorContext& editorContext, StopsPage& stopsPage)
    : context(editorContext), page(stopsPage)
{
}

void StopSwap::start(int stop)
{
    // A second start while a source waits is ignored, as is a stop that has no tab.
    if (isSourceChosen() || page.getStopButton(stop) == nullptr)
        return;
    source = stop;
    restrictTabs();
}

void StopSwap::forget()
{
    // Only the stop selector is re-enabled here, and only when a source was actually chosen.
    if (std::exchange(source, -1) >= 0)
        context.header.stopSelector.setEnabled(true);
}

void StopSwap::restrictTabs()
{
    const int sourceSection = context.model.stops[static_cast<std::size_t>(source)].section;
    for (int section = 0; section < page.getSectionCount(); ++section)
        page.getSectionButton(section)->setEnabled(isSectionReachable(sourceSection, section));
    context.header.stopSelector.setEnabled(false);
    // Hidden stops cannot be clicked, so none of them can become the target.
    for (int stop = 0; stop < maxStops; ++stop)
        if (auto* button = page.getStopButton(stop))
            if (!stopMenuRules(context.model.stops[static_cast<std::size_t>(stop)]).swapAndAttributes)
                button->setVisible(false);
    for (int slot = 0; slot < maxCouplers; ++slot)
        if (auto* button = page.getCouplerButton(slot))
            button->setVisible(false);
}

void StopSwap::releaseTabs()
{
    for (int section = 0; section < page.getSectionCount(); ++section)
        page.getSectionButton(section)->setEnabled(true);
    context.header.stopSelector.setEnabled(true);
    for (int stop = 0; stop < maxStops; ++stop)
        if (auto* button = page.getStopButton(stop))
            button->setVisible(true);
    // Only the couplers that were built have tabs: those are the valid ones.
    for (int slot = 0; slot < maxCouplers; ++slot)
        if (auto* button = page.getCouplerButton(slot))
            button->setVisible(true);
}

bool StopSwap::complete(int target)
{
    auto* sourceButton = page.getStopButton(source);
    auto* targetButton = page.getStopButton(target);
    if (sourceButton == nullptr || targetButton == nullptr)
        return false;
    // The source is cleared before anything else, so the swap counts as finished even when the
    // source itself was clicked again.
    const int sourceStop = std::exchange(source, -1);
    // Clicking the source again makes no edit: only the dims are cleared and the tabs released.
    const bool swapped = target != sourceStop;
    if (swapped)
    {
        auto& from = context.model.stops[static_cast<std::size_t>(sourceStop)];
        auto& to = context.model.stops[static_cast<std::size_t>(target)];
        // Both section fields and the swap message go into one edit, applied once.
        auto edit = context.beginEdit();
        edit.set(from.section, to.section);
        edit.set(to.section, from.section);
        edit.message([&from, &to] { return messages::swapStops(from.number, to.number); });
        context.edits.apply(edit);
        // Both tabs come out of the swap retired; the source is retired on the organ too, so that
        // no stop sounds behind a tab shown off (the target is retired by its click).
        if (from.isOn != 0)
            context.edits.switchStop(sourceStop, false, {stopsPage, sourceStop});
        // exchangePlaces ends with stopsRearranged, which records the new layout so that a later
        // refresh does not rebuild the whole page.
        exchangePlaces(sourceStop, target);
        if (context.edits.isOutputOpen())
            context.topics.swapStarted.publish();
        context.rememberedStop = context.currentStop();
        // No notification, so the tabs' click handlers do not run again.
        sourceButton->setToggleState(false, juce::dontSendNotification);
        targetButton->setToggleState(false, juce::dontSendNotification);
    }
    // Dims are cleared in both outcomes, so later single clicks on these tabs work again.
    sourceButton->clearDim();
    targetButton->clearDim();
    releaseTabs();
    return swapped;
}

void StopSwap::exchangePlaces(int a, int b)
{
    auto* buttonA = page.getStopButton(a);
    auto* buttonB = page.getStopButton(b);
    auto* containerA = buttonA->getParentComponent();
    auto* containerB = buttonB->getParentComponent();
    // Bounds are swapped: tab A takes B's rectangle and B takes A's saved one. Both are hidden
    // first, then added to the other tab's container, which takes each out of its old parent, and
    // faded in.
    const auto boundsA = buttonA->getBounds();
    buttonA->setVisible(false);
    buttonB->setVisible(false);
    buttonA->setBounds(buttonB->getBounds());
    buttonB->setBounds(boundsA);
    containerB->addChildComponent(buttonA);
    containerA->addChildComponent(buttonB);
    auto& animator = juce::Desktop::getInstance().getAnimator();
    animator.fadeIn(buttonA, fadeMs);
    animator.fadeIn(buttonB, fadeMs);
    page.stopsRearranged();
}
} // namespace orvane
