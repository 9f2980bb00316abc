#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/stops/CustomTextButtonStop.h"
#include "pages/stops/StopMenu.h"
#include "pages/stops/StopSwap.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane
{
// The STOPS page: one button per section above, and for the section shown its stop tabs laid out
// like a console, followed by its 8' coupler tabs. The paired noise stops of the organ sit as
// half-height tabs in the tracker noise corner. A click draws or retires a stop (or engages a
// coupler), a double click opens the stop menu, and choosing a section selects one of its stops
// in the header's stop selector.
class StopsPage : public Page
{
public:
    // Shows the stop menu and answers the chosen item id (0 when it is dismissed).
    using MenuLauncher = std::function<void(juce::PopupMenu, std::function<void(int)>)>;

    static constexpr int gridColumns = 10;
    // The coupler tabs of sections from this one on are not shown.
    static constexpr int couplerSectionLimit = 7;

    explicit StopsPage(EditorContext& context);
    ~StopsPage() override;

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    void currentStopChanged(int stop) override;
    void stopSwitched(int stop) override;
    void pageShown() override;

    void paint(juce::Graphics& g) override;

    int getSectionCount() const { return static_cast<int>(sectionButtons.size()); }
    // Null when the organ has no such section, stop or coupler tab.
    juce::TextButton* getSectionButton(int section) const;
    juce::Component* getSectionContainer(int section) const;
    CustomTextButtonStop* getStopButton(int stop) const;
    CustomTextButtonStop* getCouplerButton(int slot) const;
    const juce::Label& getTrackerNoiseLabel() const { return trackerNoiseLabel; }

    // Pops the menu up at the mouse unless replaced.
    MenuLauncher launchMenu;

    const StopSwap& getSwap() const { return swap; }
    // The tabs were moved to the sections the model now gives their stops (a swap made here).
    void stopsRearranged();

private:
    juce::Component& addSection(int section, int sectionCount);
    void addStopButton(int stop, int section, juce::Component& container, int& gridPosition,
                       int& pairedNoiseCount);
    void addCouplerButtons(int section, juce::Component& container, int& gridPosition);
    // The label, name and tab colour of a stop on its tab.
    void showStopText(CustomTextButtonStop& button, const StopRecord& record, int section);
    void showStopTexts();

    void sectionClicked(int section);
    void stopClicked(int stop);
    void couplerClicked(int slot);
    void voiceButtonClicked();
    void openStopMenu(int stop);
    void stopMenuChosen(int stop, int result);
    void openStopForEditing(int stop, int mode);
    void toggleLocalOn(int stop);

    void showSection(int section);
    void selectStop(int stop);
    void switchStop(int stop, bool on);
    void setVoiceButton(bool on);
    void updateTrackerNoise();
    int getNumStops() const;
    // The section of a stop that has a tab, else -1.
    int sectionOf(int stop) const;
    bool isStopsPageShown() const;

    EditorContext& context;
    std::vector<std::unique_ptr<juce::Component>> sectionContainers;
    std::vector<std::unique_ptr<juce::TextButton>> sectionButtons;
    std::vector<std::unique_ptr<CustomTextButtonStop>> stopButtons;    // by stop index
    std::vector<std::unique_ptr<CustomTextButtonStop>> couplerButtons; // by coupler slot
    juce::Label trackerNoiseLabel{{}, "SECTION TRACKER NOISE"};
    int menuStop = -1;
    StopSwap swap{context, *this};
    // What the tabs were built for (sections, stops with their sections and families, couplers): a
    // new configuration with another layout builds them again.
    std::vector<int> builtLayout;
    Subscription stopListSubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(StopsPage)
};
} // namespace orvane
