/*
 * Holds the tab buttons and the pages made from the page table, and switches between pages with a
 * fade. The tabs form one radio group. Turning a tab on fades to its page, and show and
 * showNextTabPage both work by turning a tab on. Whether the tabs are enabled depends on three
 * things: what the caller wants, whether a voicing sub-page is shown, and the tuning-allowed
 * topic. applyTabStates recomputes this, while the voice-panel topic steers showNextTabPage.
 */
#include "app/PageDeck.h"

#include "app/ButtonPictures.h"

namespace orvane
{
namespace
{
// Every tab shares this radio group, so turning one on turns the others off.
constexpr int tabRadioGroup = 1001;
constexpr int pageFadeMs = 200;
constexpr float disabledTabAlpha = 0.55f;
constexpr int orchestralPanelNumber = 3;
} // namespace

PageDeck::PageDeck(juce::Component& windowToUse, PageMaterials materials) : window(windowToUse)
{
    for (int i = 0; i < tabCount; ++i)
    {
        const auto& entry = pageTable[static_cast<std::size_t>(i)];
        auto& tab = tabButtons[static_cast<std::size_t>(i)];
        setButtonPictures(tab, entry.tabPicture);
        tab.setTitle(entry.tabTitle);
        tab.setClickingTogglesState(true);
        tab.setRadioGroupId(tabRadioGroup);
        tab.setBounds(tabsLeft + tabWidth * i, 0, tabWidth, tabHeight);
        tab.onClick = [this, i, &tab]
        {
            // A click that leaves the tab off does nothing.
            if (tab.getToggleState())
                fadeTo(i);
        };
        window.addAndMakeVisible(tab);
    }
    // The stops tab starts on without a notification. The fadeTo at the end of the constructor
    // shows its page.
    tabButtons[stopsPage].setToggleState(true, juce::dontSendNotification);

    for (const auto& entry : pageTable)
    {
        // Pages are stored by their entry's mode, not by their place in the table. Each page
        // passes clicks on itself through but lets its children take them, and starts hidden.
        auto& page = *(pages[static_cast<std::size_t>(entry.mode)] = entry.make(materials));
        page.setBounds(0, pageTop, pageWidth, pageHeight);
        page.setInterceptsMouseClicks(false, true);
        window.addChildComponent(page);
    }

    auto& topics = materials.context.topics;
    tuningTabSubscription = topics.tuningTabAllowed.subscribe(
        [this](bool allowed)
        {
            tuningAllowed = allowed;
            // A change in whether tuning is allowed reaches the tuning tab at once only while the
            // tabs are enabled, judged by the stops tab. Otherwise it is only stored, for
            // applyTabStates.
            if (tabButtons[stopsPage].isEnabled())
                tabButtons[tuningPage].setEnabled(allowed);
        });
    voicePanelSubscription =
        topics.voicePanelShown.subscribe([this](int number) { shownVoicePanel = number; });

    setTabsEnabled(false);
    fadeTo(stopsPage);
}

void PageDeck::show(int mode)
{
    // Voicing sub-pages, at modes from tabCount up, have no tab and are reached only through
    // fadeTo. For a tab mode, the synchronous toggle has already faded, so the second fadeTo finds
    // the page visible and does not fade it in again.
    if (mode >= 0 && mode < tabCount)
        tabButtons[static_cast<std::size_t>(mode)].setToggleState(true, juce::sendNotificationSync);
    fadeTo(mode);
}

void PageDeck::showStopsPageAlone()
{
    // Every visible page is hidden at once, without a fade. The stops tab is then set without a
    // notification, so it does not start a second fade.
    for (auto& page : pages)
        if (page->isVisible())
        {
            page->setVisible(false);
            page->pageHidden();
        }
    fadeTo(stopsPage);
    tabButtons[stopsPage].setToggleState(true, juce::dontSendNotification);
}

void PageDeck::showNextTabPage()
{
    // While a voicing sub-page is shown, space does nothing.
    if (shownMode >= tabCount)
        return;
    // From the last tab, the modulo wraps back to tab 0. When the next tab would be tuning while
    // voice panel 3 is shown, it goes to the setup page instead.
    int next = (shownMode + 1) % tabCount;
    if (next == tuningPage && shownVoicePanel == orchestralPanelNumber)
        next = setupPage; // orchestral voices have no key curves to tune
    tabButtons[static_cast<std::size_t>(next)].setToggleState(true, juce::sendNotificationSync);
}

void PageDeck::setTabsEnabled(bool shouldBeEnabled)
{
    tabsWanted = shouldBeEnabled;
    applyTabStates();
}

void PageDeck::applyTabStates()
{
    // While a sub-page is shown, every tab is disabled even if tabs are wanted, and the tuning tab
    // stays off whenever tuning is not allowed.
    const bool enabled = tabsWanted && !isVoicingSubPage(shownMode);
    for (auto& tab : tabButtons)
    {
        tab.setEnabled(enabled);
        tab.setAlpha(enabled ? 1.0f : disabledTabAlpha);
    }
    if (enabled && !tuningAllowed)
        tabButtons[tuningPage].setEnabled(false);
}

void PageDeck::fadeTo(int mode)
{
    // A mode outside the page range is ignored.
    if (mode < 0 || mode >= pageCount)
        return;

    auto& animator = juce::Desktop::getInstance().getAnimator();
    for (int i = 0; i < pageCount; ++i)
    {
        auto& page = getPage(i);
        if (i != mode && page.isVisible())
        {
            animator.fadeOut(&page, pageFadeMs);
            page.pageHidden();
        }
    }
    auto& shown = getPage(mode);
    if (!shown.isVisible())
    {
        animator.fadeIn(&shown, pageFadeMs);
        shown.pageShown();
    }
    // Only a move between a tab page and a sub-page can change the tab states. shownMode must be
    // updated before applyTabStates, which reads it.
    const bool subPageChanged = isVoicingSubPage(mode) != isVoicingSubPage(shownMode);
    shownMode = mode;
    if (subPageChanged)
        applyTabStates();
    window.repaint();
}
} // namespace orvane
