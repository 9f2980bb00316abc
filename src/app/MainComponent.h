#pragma once

#include "app/LinkController.h"
#include "editor/EditorContext.h"
#include "editor/LookAndFeelOrvaneEditor.h"
#include "editor/Page.h"
#include "editor/PageMode.h"
#include "editor/VoicingHeader.h"
#include "link/OrganLink.h"
#include "link/TimerId.h"
#include "model/OrganModel.h"
#include "pages/keyboard/CustomMidiKeyboardComponent.h"
#include "pages/keyboard/KeyboardViewControls.h"
#include "pages/tuning/TuningPage.h"
#include "platform/Alerts.h"
#include "platform/MidiPorts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

namespace orvane
{
// The editor's one content component: owns the organ model, the pages, the timers and the
// alerts, and wires them together. Pages own their controls; this class tells them when to
// build, refresh and clear.
class MainComponent : public juce::Component,
                      public juce::MultiTimer,
                      public EditorHub,
                      private LinkController::Editor
{
public:
    // What the component needs from the machine it runs on. The desktop has real
    // implementations; tests pass doubles.
    struct Environment
    {
        std::function<std::unique_ptr<Alerts>(juce::LookAndFeel&, juce::Component&)> makeAlerts;
        std::shared_ptr<MidiPorts> ports;
        // The documents folder, random source and name prompt of the key-curve tools.
        TuningPage::Environment tuning;
        bool showSplash = false;

        static Environment forDesktop();
    };

    static constexpr int width = 1024;
    static constexpr int height = 698;
    static constexpr int heightWithKeyboard = 768;
    static constexpr int headerHeight = 78;

    explicit MainComponent(Environment environment);
    ~MainComponent() override;

    // LinkController::Editor (also the editor's own steps)
    void reset() override;
    void buildPages() override;
    void refreshAll() override;

    // Loads every page for the stop chosen in the stop selector (also part of refreshAll).
    void currentStopChanged();

    // EditorHub
    int getPageMode() const override { return pageMode; }
    void showPage(int mode) override;
    void setKeyboardShown(bool shouldBeShown) override;
    void repaintEditor() override { repaint(); }

    bool isKeyboardShown() const { return keyboard->isVisible(); }

    void timerCallback(int timerId) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;

    OrganModel& getModel() { return *model; }
    juce::Button& getLinkButton() { return linkButton; }
    juce::Button& getTabButton(int index) { return tabButtons[static_cast<size_t>(index)]; }
    Page& getPage(int mode) { return *pages[static_cast<size_t>(mode)]; }
    VoicingHeader& getHeader() { return header; }
    OrganLink& getLink() { return *link; }
    LinkController& getLinkController() { return *linkController; }

private:
    void createHeaderButtons();
    void createPages(TuningPage::Environment tuningEnvironment);
    void createVoicingPages();
    void tabClicked(int index);
    void linkButtonClicked();
    void switchToNextTab();
    void fadeToPage(int mode);
    void openSplashScreen();
    void selectNeighbourStop(int step);

    // LinkController::Editor
    void showLinkDown() override;
    void setTabsEnabled(bool shouldBeEnabled) override;
    void showStopSwitched(int stop) override;
    void enableInput() override { setEnabled(true); }

    std::unique_ptr<OrganModel> model;
    LookAndFeelOrvaneEditor lookAndFeel;
    std::unique_ptr<Alerts> alerts;
    std::shared_ptr<MidiPorts> ports;
    std::unique_ptr<OrganLink> link;
    VoicingHeader header;
    std::unique_ptr<EditorContext> context;

    juce::ImageButton linkButton;
    std::array<juce::ImageButton, tabCount> tabButtons;
    std::array<std::unique_ptr<Page>, pageCount> pages;
    std::unique_ptr<CustomMidiKeyboardComponent> keyboard;
    std::unique_ptr<KeyboardViewControls> keyboardViewControls;
    std::unique_ptr<LinkController> linkController;

    int pageMode = stopsPage;
    int shownVoicePanel = -1;
    Subscription tuningTabSubscription;
    Subscription voicePanelSubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
} // namespace orvane
