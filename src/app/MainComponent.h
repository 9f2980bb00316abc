#pragma once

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

namespace orvane
{
class VoiceParametersPage;
class WindchestPanel;
} // namespace orvane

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
                      public juce::MessageListener,
                      public EditorHub,
                      private OrganLink::Owner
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

    // The common step back to the unlinked state.
    void reset();
    // Builds every page from the model (once after the first completed download).
    void buildPages();
    // Loads every page from the model.
    void refreshAll();

    // Loads every page for the stop chosen in the stop selector (also part of refreshAll).
    void currentStopChanged();

    // EditorHub
    int getPageMode() const override { return pageMode; }
    void showPage(int mode) override;
    void setKeyboardShown(bool shouldBeShown) override;
    void repaintEditor() override { repaint(); }

    bool isKeyboardShown() const { return keyboard->isVisible(); }

    // The last step of every configuration download (and of loading the demo organ).
    void finishDownload();

    void handleMessage(const juce::Message& message) override;
    void timerCallback(int timerId) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;

    OrganModel& getModel() { return *model; }
    juce::Button& getLinkButton() { return linkButton; }
    juce::Button& getTabButton(int index) { return tabButtons[static_cast<size_t>(index)]; }
    Page& getPage(int mode) { return *pages[static_cast<size_t>(mode)]; }
    VoicingHeader& getHeader() { return header; }
    OrganLink& getLink() { return *link; }

private:
    void createHeaderButtons();
    void createPages(TuningPage::Environment tuningEnvironment);
    void createVoicingPages();
    void setTabsEnabled(bool shouldBeEnabled);
    void tabClicked(int index);
    void linkButtonClicked();
    void switchToNextTab();
    void fadeToPage(int mode);
    void openSplashScreen();
    void selectNeighbourStop(int step);
    void stopSwitchedOnConsole(int stop, bool on);
    void cancelTransfer();

    // OrganLink::Owner
    void postInternalMessage(InternalMessageType type, int param) override;
    void startLinkTimer(int timerId, int milliseconds) override;
    void stopLinkTimer(int timerId) override;
    void resetEditor() override;
    void loadDemoOrgan() override;
    void setVoiceButtonEnabled(bool shouldBeEnabled) override;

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
    std::unique_ptr<VoiceParametersPage> voiceParametersPage;
    std::unique_ptr<WindchestPanel> windchestPanel;
    TuningPage* tuning = nullptr;

    int pageMode = stopsPage;
    int rememberedStop = 0;
    bool modelChangedPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
} // namespace orvane
