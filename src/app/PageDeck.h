#pragma once

#include "app/PageTable.h"
#include "editor/Page.h"
#include "editor/PageMode.h"
#include "editor/Topic.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace orvane
{
// The editor's pages, made from the page table, and the tab buttons of the six tab pages. One page
// is shown at a time: a switch fades the pages and tells the page that leaves and the one that
// comes. The TUNING tab follows the voicing refresh's rule, and the space bar passes over it while
// an orchestral voice is shown. While a voicing sub-page is shown the tabs are disabled: those pages
// are left by their own buttons.
class PageDeck
{
public:
    static constexpr int tabsLeft = 256; // right of the link button
    static constexpr int tabWidth = 128;
    static constexpr int tabHeight = 78;
    static constexpr int pageTop = tabHeight;
    static constexpr int pageWidth = 1024;
    static constexpr int pageHeight = 620;

    // Makes every page and tab and adds them to the window: the tabs disabled, the STOPS page shown.
    PageDeck(juce::Component& window, PageMaterials materials);

    int getShownMode() const { return shownMode; }
    // Shows a page; for the six tab pages this is the same as clicking the tab.
    void show(int mode);
    // Back to the STOPS page, every other page hidden at once (part of the editor's reset).
    void showStopsPageAlone();
    // The space bar: the next tab page, STOPS after TOOLS; nothing while a sub-page is shown.
    void showNextTabPage();
    void setTabsEnabled(bool shouldBeEnabled);

    Page& getPage(int mode) { return *pages[static_cast<std::size_t>(mode)]; }
    juce::Button& getTabButton(int index) { return tabButtons[static_cast<std::size_t>(index)]; }

    template <typename Action> void forEachPage(Action action)
    {
        for (auto& page : pages)
            action(*page);
    }

private:
    void fadeTo(int mode);
    void applyTabStates();

    juce::Component& window;
    std::array<juce::ImageButton, tabCount> tabButtons;
    std::array<std::unique_ptr<Page>, pageCount> pages;
    int shownMode = stopsPage;
    int shownVoicePanel = -1;
    bool tabsWanted = false;
    bool tuningAllowed = true;
    Subscription tuningTabSubscription;
    Subscription voicePanelSubscription;

    JUCE_DECLARE_NON_COPYABLE(PageDeck)
};
} // namespace orvane
