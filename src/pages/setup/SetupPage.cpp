/*
 * Lays out five toggle buttons, all in one radio group, across the page width, with the five
 * panels below them, and shows one panel at a time. showSubTab turns a button on and makes only
 * its panel visible; shownSubTab reads the choice back from panel visibility. Build, refresh and
 * clear go to every panel in tab order, and a build always returns to MAIN.
 */
#include "pages/setup/SetupPage.h"

namespace orvane
{
namespace
{
constexpr int subTabRadioGroup = 3001;
constexpr int pageWidth = 1024;
constexpr int pageHeight = 620;
constexpr const char* subTabTitles[SetupPage::subTabCount] = {"MAIN", "TEMPERAMENT", "TREMULANT", "CONTROLS",
                                                              "SECTION PARAMS"};
} // namespace

SetupPage::SetupPage(EditorContext& context)
    : main(context), temperament(context), tremulant(context), controls(context),
      sectionParams(context), panelList{&main, &temperament, &tremulant, &controls, &sectionParams}
{
    setInterceptsMouseClicks(false, true);
    // Panels start at 82 and are 538 high.
    const int panelTop = subTabTop + subTabHeight;
    // 1024 / 5 gives 204-pixel tabs, so the last one ends at 1020.
    const int tabWidth = pageWidth / subTabCount;
    for (int tab = 0; tab < subTabCount; ++tab)
    {
        auto& button = subTabs[static_cast<std::size_t>(tab)];
        button.setButtonText(subTabTitles[tab]);
        button.setClickingTogglesState(true);
        // Being in one radio group, turning a button on turns the others off.
        button.setRadioGroupId(subTabRadioGroup);
        button.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xffdfb003));
        button.setColour(juce::TextButton::textColourOnId, juce::Colours::black);
        button.setBounds(tabWidth * tab, subTabTop, tabWidth, subTabHeight);
        button.onClick = [this, tab]
        {
            // Only a click that leaves this button on changes the panel.
            if (subTabs[static_cast<std::size_t>(tab)].getToggleState())
                showSubTab(tab);
        };
        addAndMakeVisible(button);

        auto& panel = *panelList[static_cast<std::size_t>(tab)];
        panel.setBounds(0, panelTop, pageWidth, pageHeight - panelTop);
        // Panels are added hidden; showSubTab decides which one is visible.
        addChildComponent(panel);
    }
    showSubTab(mainTab);
}

void SetupPage::showSubTab(int tab)
{
    // Out-of-range tabs are ignored and nothing changes.
    if (tab < 0 || tab >= subTabCount)
        return;
    // No notification, so onClick does not run again; the radio group still turns the other
    // buttons off.
    subTabs[static_cast<std::size_t>(tab)].setToggleState(true, juce::dontSendNotification);
    for (int each = 0; each < subTabCount; ++each)
        panelList[static_cast<std::size_t>(each)]->setVisible(each == tab);
}

int SetupPage::shownSubTab() const
{
    for (int tab = 0; tab < subTabCount; ++tab)
        if (panelList[static_cast<std::size_t>(tab)]->isVisible())
            return tab;
    // -1 when no panel is visible.
    return -1;
}

void SetupPage::buildFromModel()
{
    forEachPanel([](Page& panel) { panel.buildFromModel(); });
    // After every rebuild the MAIN tab is shown.
    showSubTab(mainTab);
}

void SetupPage::refreshFromModel()
{
    forEachPanel([](Page& panel) { panel.refreshFromModel(); });
}

void SetupPage::clearOrganData()
{
    forEachPanel([](Page& panel) { panel.clearOrganData(); });
}
} // namespace orvane
