#pragma once

#include "app/ChangeRecovery.h"
#include "app/DownloadProgress.h"
#include "app/EditHistoryController.h"
#include "app/LinkController.h"
#include "app/PageDeck.h"
#include "app/TimerId.h"
#include "app/TransferController.h"
#include "editor/EditorContext.h"
#include "editor/LookAndFeelOrvaneEditor.h"
#include "editor/VoicingHeader.h"
#include "link/OrganLink.h"
#include "model/OrganModel.h"
#include "pages/keyboard/CustomMidiKeyboardComponent.h"
#include "pages/tuning/TuningPage.h"
#include "platform/Alerts.h"
#include "platform/MidiPorts.h"
#include "trafficlog/TrafficLogWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// The editor's one content component and its composition root: owns the organ model, the link
// and its controller, the header, the pages (made from the page table) and the on-screen keyboard,
// and tells the pages when to build, refresh and clear. The pages talk to one another through the
// editor's topics, never through this class.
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
        // The file dialogs and the reverb preset prompt of the TOOLS page (the MIDI devices and the
        // link's services are the component's own).
        ToolsPage::Environment tools;
        bool showSplash = false;
        // The editor's settings folder: its settings file, and the changes kept at a lost link until
        // their organ comes back. Empty: the settings file in its default place, and nothing kept.
        juce::File settingsFolder{};

        static Environment forDesktop();
    };

    static constexpr int width = 1024;
    static constexpr int height = 698;
    static constexpr int heightWithKeyboard = 768;

    explicit MainComponent(Environment environment);
    ~MainComponent() override;

    // LinkController::Editor (also the editor's own steps)
    void reset() override;
    void clearOrganData() override;
    void buildPages() override;
    void refreshAll() override;

    // Loads every page for the stop chosen in the stop selector (also part of refreshAll).
    void currentStopChanged();

    // EditorHub
    int getPageMode() const override { return deck->getShownMode(); }
    void showPage(int mode) override { deck->show(mode); }
    void setKeyboardShown(bool shouldBeShown) override;
    void repaintEditor() override { repaint(); }
    int getUiScale() const override;
    // Applies, remembers and fits the window around the new scale, centred on its screen.
    void setUiScale(int percent) override;

    bool isKeyboardShown() const { return keyboard->isVisible(); }
    // Opens the traffic log's window (made the first time), or brings it to the front.
    void showTrafficLog();
    // The traffic log's window, or nullptr before it was first opened.
    TrafficLogWindow* getTrafficLogWindow() { return trafficLogWindow.get(); }

    void timerCallback(int timerId) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;

    OrganModel& getModel() { return *model; }
    juce::Button& getLinkButton() { return linkButton; }
    juce::Button& getTabButton(int index) { return deck->getTabButton(index); }
    Page& getPage(int mode) { return deck->getPage(mode); }
    VoicingHeader& getHeader() { return header; }
    OrganLink& getLink() { return *link; }
    EditPath& getEdits() { return *edits; }
    TransferController& getTransfers() { return *transfers; }
    DownloadProgress& getDownloadProgress() { return *downloadProgress; }
    LinkController& getLinkController() { return *linkController; }
    EditHistoryController& getHistory() { return *history; }
    ChangeRecovery& getRecovery() { return *recovery; }

private:
    void createLinkButton();
    void linkButtonClicked();
    void openSplashScreen();
    void selectNeighbourStop(int step);

    // LinkController::Editor
    void showLinkDown() override;
    void setTabsEnabled(bool shouldBeEnabled) override { deck->setTabsEnabled(shouldBeEnabled); }
    void showStopSwitched(int stop) override;
    void enableInput() override { setEnabled(true); }
    void disableInput() override { setEnabled(false); }

    std::unique_ptr<juce::PropertiesFile> settings;
    std::unique_ptr<OrganModel> model;
    LookAndFeelOrvaneEditor lookAndFeel;
    std::unique_ptr<Alerts> alerts;
    std::shared_ptr<MidiPorts> ports;
    std::unique_ptr<OrganLink> link;
    std::unique_ptr<EditPath> edits;
    VoicingHeader header;
    std::unique_ptr<EditorContext> context;

    juce::ImageButton linkButton;
    std::unique_ptr<PageDeck> deck;
    std::unique_ptr<CustomMidiKeyboardComponent> keyboard;
    std::unique_ptr<LinkController> linkController;
    std::unique_ptr<TransferController> transfers;
    std::unique_ptr<DownloadProgress> downloadProgress;
    std::unique_ptr<EditHistoryController> history;
    std::unique_ptr<ChangeRecovery> recovery;
    std::shared_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<TrafficLogWindow> trafficLogWindow;
    Subscription trafficLogWanted;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
} // namespace orvane
