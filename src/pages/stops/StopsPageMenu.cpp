#include "pages/stops/StopsPage.h"

#include "editor/PageMode.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
// The stop menu of a stop tab, and what its items do.

void StopsPage::openStopMenu(int stop)
{
    juce::Component::SafePointer<StopsPage> page(this);
    launchMenu(createStopMenu(context.model.stops[static_cast<std::size_t>(stop)]),
               [page, stop](int result)
               {
                   if (page != nullptr)
                       page->stopMenuChosen(stop, result);
               });
}

void StopsPage::stopMenuChosen(int stop, int result)
{
    auto* button = getStopButton(stop);
    if (button == nullptr)
        return; // the organ's tabs were removed while the menu was open
    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    const auto item = isStopMenuItemEnabled(stopMenuRules(record), result) ? static_cast<StopMenuItem>(result)
                                                                           : StopMenuItem::dismissed;
    switch (item)
    {
    case StopMenuItem::voicing:
        openStopForEditing(stop, voicingPage);
        break;
    case StopMenuItem::tuning:
        openStopForEditing(stop, tuningPage);
        break;
    case StopMenuItem::swapStop:
        // The source tab stays dimmed until the swap completes.
        if (!swap.isSourceChosen())
            swap.start(stop);
        else
            button->clearDim();
        break;
    case StopMenuItem::editAlternativeVoices:
        openStopForEditing(stop, alternativeVoicesPage);
        break;
    case StopMenuItem::editVoiceAttributes:
        openStopForEditing(stop, voiceAttributesPage);
        break;
    case StopMenuItem::localOn:
        toggleLocalOn(stop);
        break;
    case StopMenuItem::dismissed:
        button->clearDim();
        break;
    }
    if (auto* still = getStopButton(stop))
        still->setState(juce::Button::buttonNormal);
}

void StopsPage::openStopForEditing(int stop, int mode)
{
    context.hub.showPage(mode);
    auto* button = getStopButton(stop);
    button->clearDim();
    button->setToggleState(true, juce::dontSendNotification);
    // Drawing the stop is the Voice ON/OFF button's job: when it was off, its click handler
    // draws the current stop, which is this one.
    auto& voiceButton = context.header.voiceButton;
    voiceButton.setToggleState(true, juce::sendNotificationSync);
    voiceButton.setButtonText("Voice ON");
}

void StopsPage::toggleLocalOn(int stop)
{
    auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    auto edit = context.beginEdit();
    edit.set(record.localOn, static_cast<std::uint8_t>(record.localOn == 1 ? 0 : 1));
    edit.message([&record] { return messages::stopParam(wire::division::localOn, record, record.localOn); });
    context.edits.apply(edit);
    auto* button = getStopButton(stop);
    button->setOutlineDark(record.localOn);
    button->clearDim();
}
} // namespace orvane
