#include "app/MainComponent.h"

#include "app/EditorSplashScreen.h"
#include "link/InternalMessage.h"
#include "model/DemoOrgan.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/stops/StopsPage.h"
#include "pages/voicing/AdvancedStopPage.h"
#include "pages/voicing/VoiceParametersPage.h"
#include "pages/voicing/WindchestPanel.h"
#include "platform/Artwork.h"
#include "platform/JuceAlerts.h"
#include "platform/JuceMidiPorts.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
constexpr int linkButtonWidth = 256;
constexpr int tabButtonWidth = 128;
constexpr int tabRadioGroup = 1001;
constexpr int pageFadeMs = 200;
constexpr int splashDurationMs = 4000;
constexpr int orchestralPanelNumber = 3;

// Picture sets of the six tab buttons, in tab order (STOPS, VOICING, TUNING, SETUP, OUTPUTS, TOOLS).
constexpr const char* tabPictureNames[tabCount] = {"edit", "voices", "tuning", "setup", "output", "settings"};
constexpr const char* tabTitles[tabCount] = {"STOPS", "VOICING", "TUNING", "SETUP", "OUTPUTS", "TOOLS"};

void setButtonPictures(juce::ImageButton& button, const juce::String& baseName)
{
    button.setImages(false, true, true, artwork((baseName + "_off.png").toRawUTF8()), 1.0f, {},
                     artwork((baseName + "_over.png").toRawUTF8()), 1.0f, {},
                     artwork((baseName + "_on.png").toRawUTF8()), 1.0f, {});
}
} // namespace

MainComponent::Environment MainComponent::Environment::forDesktop()
{
    Environment environment;
    environment.makeAlerts = [](juce::LookAndFeel& laf, juce::Component& owner)
    { return std::make_unique<JuceAlerts>(laf, owner); };
    environment.ports = std::make_shared<JuceMidiPorts>();
    environment.showSplash = true;
    return environment;
}

MainComponent::MainComponent(Environment environment)
    : model(std::make_unique<OrganModel>()), ports(std::move(environment.ports))
{
    alerts = environment.makeAlerts(lookAndFeel, *this);
    link = std::make_unique<OrganLink>(*ports, *model, *alerts, static_cast<OrganLink::Owner&>(*this));
    edits = std::make_unique<EditPath>(*model, link->getSender());
    context = std::make_unique<EditorContext>(
        EditorContext{*model, *edits, *alerts, header, link->getState(), *this});

    createHeaderButtons();
    createPages(std::move(environment.tuning));
    header.setBounds(0, VoicingHeader::top, width, VoicingHeader::height);
    header.stopSelector.onChange = [this] { currentStopChanged(); };
    header.keyboardButton.onClick = [this] { setKeyboardShown(header.keyboardButton.getToggleState()); };
    addAndMakeVisible(header);

    keyboard = std::make_unique<CustomMidiKeyboardComponent>(*context);
    addChildComponent(*keyboard);
    keyboard->onNoteSounding = [this](int note, bool on)
    { tuning->keyView.setSounding(note - firstKeyNote, on); };
    tuning->onKeyMarksChanged = [this] { keyboard->refreshKeyMarks(); };
    keyboardViewControls = std::make_unique<KeyboardViewControls>(*keyboard);
    pages[toolsPage]->addAndMakeVisible(*keyboardViewControls);

    setWantsKeyboardFocus(true);
    setSize(width, height);
    setTabsEnabled(false);
    fadeToPage(stopsPage);

    if (environment.showSplash)
        openSplashScreen();
}

MainComponent::~MainComponent()
{
    reset();
    stopTimer(enableComponentTimer);
    keyboardViewControls = nullptr;
    keyboard = nullptr;
    tuning = nullptr;
    for (auto& page : pages)
        page = nullptr;
    windchestPanel = nullptr;
    voiceParametersPage = nullptr;
    edits = nullptr;
    link = nullptr;
    alerts = nullptr;
}

void MainComponent::createHeaderButtons()
{
    setButtonPictures(linkButton, "logo");
    linkButton.setClickingTogglesState(true);
    linkButton.setBounds(0, 0, linkButtonWidth, headerHeight);
    linkButton.setTitle("LINK");
    linkButton.onClick = [this] { linkButtonClicked(); };
    addAndMakeVisible(linkButton);

    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = tabButtons[static_cast<size_t>(i)];
        setButtonPictures(tab, tabPictureNames[i]);
        tab.setTitle(tabTitles[i]);
        tab.setClickingTogglesState(true);
        tab.setRadioGroupId(tabRadioGroup);
        tab.setBounds(linkButtonWidth + tabButtonWidth * i, 0, tabButtonWidth, headerHeight);
        tab.onClick = [this, i] { tabClicked(i); };
        addAndMakeVisible(tab);
    }
    tabButtons[stopsPage].setToggleState(true, juce::dontSendNotification);
}

void MainComponent::createPages(TuningPage::Environment tuningEnvironment)
{
    pages[stopsPage] = std::make_unique<StopsPage>(*context);
    createVoicingPages();
    auto tuningPageOwned = std::make_unique<TuningPage>(*context, std::move(tuningEnvironment));
    tuning = tuningPageOwned.get();
    pages[tuningPage] = std::move(tuningPageOwned);
    pages[outputsPage] = std::make_unique<OutputsPage>(*context, windchestPanel->routingState());
    for (auto& page : pages)
    {
        if (page == nullptr)
            page = std::make_unique<Page>();
        page->setBounds(0, headerHeight, width, height - headerHeight);
        page->setInterceptsMouseClicks(false, true);
        addChildComponent(*page);
    }
}

void MainComponent::createVoicingPages()
{
    // The voicing page: the parameter panels above, the windchest below. The panels' refresh
    // pairs a basic voice's stop with its neighbour before the windchest mirrors onto it.
    voiceParametersPage = std::make_unique<VoiceParametersPage>(*context, lookAndFeel);
    voiceParametersPage->setBounds(0, 0, width, VoiceParametersPage::height);
    voiceParametersPage->onTuningTabEnabled = [this](bool enabled)
    {
        if (tabButtons[stopsPage].isEnabled())
            tabButtons[tuningPage].setEnabled(enabled);
    };
    windchestPanel = std::make_unique<WindchestPanel>(*context);
    windchestPanel->setBounds(0, 0, width, height - headerHeight);
    windchestPanel->onKeyRangeChanged = [this] { keyboard->refreshKeyMarks(); };

    auto voicing = std::make_unique<CompositePage>();
    voicing->addPart(*voiceParametersPage);
    voicing->addPart(*windchestPanel);
    pages[voicingPage] = std::move(voicing);

    auto advanced = std::make_unique<AdvancedStopPage>(*context);
    advanced->onEnsembleLinkChanged = [this] { voiceParametersPage->applyEnsembleRescaleRule(); };
    pages[advancedStopPage] = std::move(advanced);
}

void MainComponent::openSplashScreen()
{
    auto* splash = new EditorSplashScreen(*this, artwork("SplashScreen.png"));
    splash->deleteAfterDelay(juce::RelativeTime::milliseconds(splashDurationMs), true);
}

void MainComponent::setTabsEnabled(bool shouldBeEnabled)
{
    for (auto& tab : tabButtons)
    {
        tab.setEnabled(shouldBeEnabled);
        tab.setAlpha(shouldBeEnabled ? 1.0f : 0.55f);
    }
}

void MainComponent::reset()
{
    setTabsEnabled(false);
    for (auto& page : pages)
        page->clearOrganData();
    header.clearOrganData();
    resetOrganModel(*model);
    modelChangedPending = false;
    for (int id = 0; id < timerCount; ++id)
        stopTimer(id);
    link->forgetPorts();
    link->getState().externalInputIndex = -1;
    pageMode = stopsPage;
    keyboard->resetKeyDisplay();
    for (auto& page : pages)
        page->setVisible(false);
    fadeToPage(stopsPage);
    tabButtons[stopsPage].setToggleState(true, juce::dontSendNotification);
    setEnabled(false);
    startTimer(enableComponentTimer, enableComponentDelayMs);
}

void MainComponent::buildPages()
{
    for (auto& page : pages)
        page->buildFromModel();
}

void MainComponent::refreshAll()
{
    currentStopChanged();
    for (auto& page : pages)
        page->refreshFromModel();
}

void MainComponent::currentStopChanged()
{
    keyboard->refreshKeyMarks();
    const int stop = header.currentStop();
    if (!isValidStopSlot(stop))
        return;
    const auto& record = model->stops[static_cast<size_t>(stop)];
    header.voiceButton.setToggleState(record.isOn != 0, juce::dontSendNotification);
    pages[stopsPage]->currentStopChanged(stop);

    const int voice = currentVoiceIndex(record);
    if (voice < 0)
        return; // a stop without a current voice leaves the voice and the panels as they were
    header.voiceLabel.setText(
        juce::String(std::string(textOf(record.voices[static_cast<size_t>(voice)].name))),
        juce::dontSendNotification);
    for (int mode = 0; mode < pageCount; ++mode)
        if (mode != stopsPage)
            pages[static_cast<size_t>(mode)]->currentStopChanged(stop);
}

void MainComponent::showPage(int mode)
{
    if (mode >= 0 && mode < tabCount)
        tabButtons[static_cast<size_t>(mode)].setToggleState(true, juce::sendNotificationSync);
    fadeToPage(mode);
}

void MainComponent::fadeToPage(int mode)
{
    if (mode < 0 || mode >= pageCount)
        return;

    auto& animator = juce::Desktop::getInstance().getAnimator();
    for (int i = 0; i < pageCount; ++i)
    {
        auto& page = *pages[static_cast<size_t>(i)];
        if (i != mode && page.isVisible())
            animator.fadeOut(&page, pageFadeMs);
    }
    auto& shown = *pages[static_cast<size_t>(mode)];
    if (!shown.isVisible())
        animator.fadeIn(&shown, pageFadeMs);
    pageMode = mode;
    repaint();
}

void MainComponent::tabClicked(int index)
{
    if (tabButtons[static_cast<size_t>(index)].getToggleState())
        fadeToPage(index);
}

void MainComponent::linkButtonClicked()
{
    const bool wanted = linkButton.getToggleState();
    link->connect(wanted);
    if (!wanted)
        reset();
}

void MainComponent::finishDownload()
{
    auto& download = model->download;
    if (sectionStopTotal(*model) != download.stopCursor && download.downloadRetries > 0)
    {
        --download.downloadRetries;
        link->getSender().requestConfiguration();
        return;
    }
    if (model->info.outputEqAvailable)
        model->settings.outputCount = outputRecordRows;

    header.refillStopSelector(*model, rememberedStop);
    if (download.firstLoad)
    {
        if (header.currentStop() >= 0)
        {
            buildPages();
            setTabsEnabled(true);
        }
        download.firstLoad = false;
    }
    if (header.currentStop() < 0)
    {
        link->connectionError("Connection Link ERROR!", "Connection Link ERROR.\n\nPlease Retry.");
        return;
    }
    refreshAll();
}

void MainComponent::postInternalMessage(InternalMessageType type, int param)
{
    if (type == InternalMessageType::ModelChanged)
    {
        if (modelChangedPending)
            return; // one refresh covers every change made before it runs
        modelChangedPending = true;
    }
    postMessage(new InternalMessage(type, param));
}

void MainComponent::handleMessage(const juce::Message& message)
{
    const auto* internal = dynamic_cast<const InternalMessage*>(&message);
    if (internal == nullptr)
        return;

    const int param = internal->param;
    switch (internal->type)
    {
    case InternalMessageType::LinkFailed:
        linkButton.setToggleState(false, juce::dontSendNotification);
        startTimer(enableComponentTimer, enableComponentDelayMs);
        setEnabled(false);
        break;
    case InternalMessageType::DownloadComplete:
        finishDownload();
        setEnabled(true);
        link->getState().noteInputEnabled = true;
        break;
    case InternalMessageType::ModelChanged:
        modelChangedPending = false;
        // A download in progress ends with a full refresh of its own: refreshing for each of its
        // thousands of messages would only keep the message thread busy while they trickle in.
        if (!model->download.downloading)
            refreshAll();
        break;
    case InternalMessageType::ShowStopVoicing:
        if (pageMode < tabCount)
        {
            header.stopSelector.setSelectedId(param + 1, juce::sendNotificationSync);
            tabButtons[voicingPage].setToggleState(true, juce::sendNotificationSync);
        }
        break;
    case InternalMessageType::ShowStopsPage:
        if (pageMode < tabCount)
            tabButtons[stopsPage].setToggleState(true, juce::sendNotificationSync);
        break;
    case InternalMessageType::StopOn:
    case InternalMessageType::StopOff:
        stopSwitchedOnConsole(param, internal->type == InternalMessageType::StopOn);
        break;
    case InternalMessageType::InputNoteOn:
    case InternalMessageType::InputNoteOff:
        keyboard->playInputNote(param, internal->type == InternalMessageType::InputNoteOn);
        break;
    case InternalMessageType::TransferCancelled:
        cancelTransfer();
        break;
    case InternalMessageType::OrganNoteOn:
    case InternalMessageType::OrganNoteOff:
        keyboard->showNote(param, internal->type == InternalMessageType::OrganNoteOn);
        break;
    }
}

void MainComponent::stopSwitchedOnConsole(int stop, bool on)
{
    if (!isValidStopSlot(stop))
        return;
    model->stops[static_cast<size_t>(stop)].isOn = on ? 1 : 0;
    for (auto& page : pages)
        page->stopSwitched(stop);
    const int current = header.currentStop();
    if (isValidStopSlot(current))
        header.voiceButton.setToggleState(model->stops[static_cast<size_t>(current)].isOn != 0,
                                          juce::dontSendNotification);
}

void MainComponent::cancelTransfer()
{
    link->getState().uploadState = 0;
    stopTimer(uploadStepTimer);
    link->getSender().send(messages::handshake(messages::HandshakeCode::cancel, 0));
    setEnabled(true);
}

void MainComponent::startLinkTimer(int timerId, int milliseconds)
{
    startTimer(timerId, milliseconds);
}

void MainComponent::stopLinkTimer(int timerId)
{
    stopTimer(timerId);
}

void MainComponent::resetEditor()
{
    reset();
}

void MainComponent::loadDemoOrgan()
{
    buildDemoOrgan(*model);
    finishDownload();
}

void MainComponent::setVoiceButtonEnabled(bool shouldBeEnabled)
{
    header.voiceButton.setEnabled(shouldBeEnabled);
}

void MainComponent::selectNeighbourStop(int step)
{
    auto& selector = header.stopSelector;
    const int next = selector.getSelectedItemIndex() + step;
    if (next >= 0 && next < selector.getNumItems())
        selector.setSelectedItemIndex(next, juce::sendNotificationAsync);
}

void MainComponent::switchToNextTab()
{
    if (pageMode >= tabCount)
        return;
    int next = (pageMode + 1) % tabCount;
    if (next == tuningPage && voiceParametersPage->panelNumber() == orchestralPanelNumber)
        next = setupPage; // orchestral voices have no key curves to tune
    tabButtons[static_cast<size_t>(next)].setToggleState(true, juce::sendNotificationSync);
}

void MainComponent::setKeyboardShown(bool shouldBeShown)
{
    header.keyboardButton.setToggleState(shouldBeShown, juce::dontSendNotification);
    if (shouldBeShown == isKeyboardShown())
        return;
    setSize(width, shouldBeShown ? heightWithKeyboard : height);
    keyboard->setShown(shouldBeShown);
}

void MainComponent::timerCallback(int timerId)
{
    if (timerId != keepAliveTimer)
        stopTimer(timerId);

    switch (timerId)
    {
    case linkTimeoutTimer:
        link->linkTimeoutExpired();
        break;
    case linkWatchdogTimer:
        link->watchdogExpired();
        break;
    case keepAliveTimer:
        link->keepAliveDue();
        break;
    case enableComponentTimer:
        setEnabled(true);
        break;
    default:
        break;
    }
}

bool MainComponent::keyPressed(const juce::KeyPress& key)
{
    if (!linkButton.getToggleState())
        return false;

    if (key == juce::KeyPress(juce::KeyPress::spaceKey))
    {
        switchToNextTab();
        return true;
    }
    if (key.getTextCharacter() == '+' || key.getTextCharacter() == '-')
    {
        selectNeighbourStop(key.getTextCharacter() == '+' ? 1 : -1);
        return true;
    }
    if (key == juce::KeyPress('1', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier, 0))
    {
        tuning->toggleCoarseStep();
        return true;
    }
    if (key.getTextCharacter() == 'a')
    {
        header.voiceButton.setToggleState(!header.voiceButton.getToggleState(), juce::sendNotificationSync);
        return true;
    }
    return false;
}

void MainComponent::paint(juce::Graphics& g)
{
    // "Voice OFF" works while the editor is linked, to an organ or to the demo organ.
    header.voiceButton.setEnabled(linkButton.getToggleState());

    g.fillAll(juce::Colours::black);
    g.drawImageAt(artwork("BG1.png"), 0, headerHeight);

    g.setColour(juce::Colour(0xff000000));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(headerHeight), 8.0f);
    g.setColour(juce::Colour(0xc0bfac60));
    g.fillRect(0, headerHeight, width, 40);
    g.setColour(juce::Colours::white);
    // The upper line rises by a pixel from left to right. It is drawn as two level halves: the
    // software renderer takes milliseconds over a long, almost level slanted edge.
    g.fillRect(0.0f, 78.0f, width / 2.0f, 2.0f);
    g.fillRect(width / 2.0f, 77.0f, width / 2.0f, 2.0f);
    g.fillRect(0.0f, 117.0f, static_cast<float>(width), 2.0f);
}
} // namespace orvane
