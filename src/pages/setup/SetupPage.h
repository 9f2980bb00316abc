#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/setup/CombinationSetupPanel.h"
#include "pages/setup/MainSettingsPanel.h"
#include "pages/setup/SectionParamsPanel.h"
#include "pages/setup/TemperamentPanel.h"
#include "pages/setup/TremulantPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orvane
{
// The SETUP page: five sub-tabs (MAIN, TEMPERAMENT, TREMULANT, CONTROLS, SECTION PARAMS) over the
// panel of the one that is on. MAIN is on after every build.
class SetupPage : public Page
{
public:
    enum SubTab
    {
        mainTab = 0,
        temperamentTab,
        tremulantTab,
        controlsTab,
        sectionParamsTab,
        subTabCount,
    };
    // Below the voicing header that lies over the top of every page.
    static constexpr int subTabTop = 42;
    static constexpr int subTabHeight = 40;

    explicit SetupPage(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;

    void showSubTab(int tab);
    int shownSubTab() const;

    juce::TextButton& subTabButton(int tab) { return subTabs[static_cast<std::size_t>(tab)]; }

    MainSettingsPanel main;
    TemperamentPanel temperament;
    TremulantPanel tremulant;
    CombinationSetupPanel controls;
    SectionParamsPanel sectionParams;

private:
    template <typename Action> void forEachPanel(Action action)
    {
        for (auto* panel : panelList)
            action(*panel);
    }

    std::array<juce::TextButton, subTabCount> subTabs;
    std::array<Page*, subTabCount> panelList;
};
} // namespace orvane
