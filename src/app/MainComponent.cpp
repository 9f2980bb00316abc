/*
 * Builds and runs the editor's main window content. The constructor creates the model, the link,
 * the edit path and the shared context in the order their references need, then the pages, the
 * header, the keyboard and the controllers that use them. The link controller drives the editor
 * through the Editor interface. reset empties the pages and the model, resets the link and
 * disables the component until the enable timer fires. The header's stop selector calls
 * currentStopChanged, which updates the keyboard, the stops page and, when the stop has a current
 * voice, the other pages. Key presses go to the edit history first, then to shortcuts, most of
 * which need the link button to be down.
 */
#include "app/MainComponent.h"

#include "app/ButtonPictures.h"
#include "app/EditorSplashScreen.h"
#include "app/UiScaleSetting.h"
#include "model/CurrentVoice.h"
#include "platform/Artwork.h"
#include "platform/EditorSettings.h"
#include "platform/JuceAlerts.h"
#include "platform/JuceMidiPorts.h"

namespace orvane
{
namespace
{
// The header is as tall as a tab, and the link button is as wide as the space left of the first
// tab, so it sits just before the tab row.
constexpr int headerHeight = PageDeck::tabHeight;
constexpr int linkButtonWidth = PageDeck::tabsLeft;
constexpr int splashDurationMs = 4000;
const juce::Rectangle<int> downloadProgressArea{262, 330, 500, 90};
} // namespace

MainComponent::Environment MainComponent::Environment::forDesktop()
{
    Environment environment;
    // Alerts are made through a factory because they need the look and feel and the owning
    // component, and neither exists until the MainComponent is constructed.
    environment.makeAlerts = [](juce::LookAndFeel& laf, juce::Component& owner)
    { return std::make_unique<JuceAlerts>(laf, owner); };
    environment.ports = std::make_shared<JuceMidiPorts>();
    environment.showSplash = true;
    environment.settingsFolder = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                                     .getChildFile("OrvanePlus Editor");
    return environment;
}

MainComponent::MainComponent(Environment environment)
    : settings(openEditorSettings(environment.settingsFolder)), model(std::make_unique<OrganModel>()),
      ports(std::move(environment.ports))
{
    // Each step here needs the ones before it: the link takes the ports, the model and the alerts;
    // the edit path takes the link's sender; the context takes references to all of them and to
    // the header.
    alerts = environment.makeAlerts(lookAndFeel, *this);
    link = std::make_unique<OrganLink>(*ports, *model, *alerts);
    edits = std::make_unique<EditPath>(*model, link->getSender());
    context.reset(new EditorContext{*model, *edits, *alerts, header, link->getState(), *this});

    transfers = std::make_unique<TransferController>(*link, *alerts, *this);

    createLinkButton();
    auto& tools = environment.tools;
    // If no file dialogs are given, the JUCE dialogs are used. The same shared instance goes to
    // the TOOLS page, the voices page and the traffic log window.
    if (tools.fileDialogs == nullptr)
        tools.fileDialogs = std::make_shared<JuceFileDialogs>();
    fileDialogs = tools.fileDialogs;
    // Any ports in the tools environment are replaced by the component's own, and the tools reach
    // the link and the transfers through these lambdas, which capture this.
    tools.ports = ports;
    tools.chooseExternalInput = [this](int index) { link->chooseExternalInput(index); };
    tools.startUpload = [this](UploadFile file, UploadStart start)
    { transfers->startUpload(std::move(file), start); };
    // The voices environment copies the dialogs and the upload hook here, before tools is moved
    // into the page materials on the next line.
    AlternativeVoicesPage::Environment voices{tools.fileDialogs, tools.startUpload};
    deck =
        std::make_unique<PageDeck>(*this, PageMaterials{*context, lookAndFeel, std::move(environment.tuning),
                                                        std::move(tools), std::move(voices)});
    header.setBounds(0, VoicingHeader::top, width, VoicingHeader::height);
    header.stopSelector.onChange = [this] { currentStopChanged(); };
    header.keyboardButton.onClick = [this] { setKeyboardShown(header.keyboardButton.getToggleState()); };
    addAndMakeVisible(header);

    // The keyboard must exist before the link controller, which keeps a reference to it.
    keyboard = std::make_unique<CustomMidiKeyboardComponent>(*context);
    addChildComponent(*keyboard);
    downloadProgress = std::make_unique<DownloadProgress>(*model);
    downloadProgress->setBounds(downloadProgressArea);
    addChildComponent(*downloadProgress);
    // The cast picks the private Editor base, which is accessible only from inside this class.
    linkController = std::make_unique<LinkController>(*link, *context, *keyboard,
                                                      static_cast<LinkController::Editor&>(*this));
    history = std::make_unique<EditHistoryController>(*context, *this, [this] { refreshAll(); });
    recovery = std::make_unique<ChangeRecovery>(*context, environment.settingsFolder);
    // The subscription is kept in a member, so the traffic log topic reaches showTrafficLog while
    // the member lives.
    trafficLogWanted = context->topics.trafficLogWanted.subscribe([this] { showTrafficLog(); });

    // Keyboard focus lets keyPressed receive the shortcuts.
    setWantsKeyboardFocus(true);
    setSize(width, height);
    if (environment.showSplash)
        openSplashScreen();
}

MainComponent::~MainComponent()
{
    // The traffic log window holds references to the link and the file dialogs, so it is destroyed
    // first.
    trafficLogWindow = nullptr;
    reset();
    // reset starts the enable timer, so the timer is stopped afterwards.
    stopTimer(enableComponentTimer);
}

void MainComponent::createLinkButton()
{
    setButtonPictures(linkButton, "logo");
    // The toggle state is the link the user wants: linkButtonClicked and keyPressed both read it.
    linkButton.setClickingTogglesState(true);
    linkButton.setBounds(0, 0, linkButtonWidth, headerHeight);
    linkButton.setTitle("LINK");
    linkButton.onClick = [this] { linkButtonClicked(); };
    addAndMakeVisible(linkButton);
}

void MainComponent::openSplashScreen()
{
    auto* splash = new EditorSplashScreen(*this, artwork("SplashScreen.png"));
    // The splash is not owned by this component; deleteAfterDelay ends its life after
    // splashDurationMs (4 s).
    splash->deleteAfterDelay(juce::RelativeTime::milliseconds(splashDurationMs), true);
}

void MainComponent::reset()
{
    // Tabs are disabled and the pages emptied before the model returns to its reset state. The
    // remembered stop goes back to 0 and the history is cleared along with the model. The
    // component then stays disabled until enableComponentTimer fires, enableComponentDelayMs
    // later.
    deck->setTabsEnabled(false);
    clearOrganData();
    resetOrganModel(*model);
    context->rememberedStop = 0;
    link->reset();
    keyboard->resetKeyDisplay();
    deck->showStopsPageAlone();
    history->clear();
    setEnabled(false);
    startTimer(enableComponentTimer, enableComponentDelayMs);
}

void MainComponent::clearOrganData()
{
    deck->forEachPage([](Page& page) { page.clearOrganData(); });
    header.clearOrganData();
}

void MainComponent::buildPages()
{
    deck->forEachPage([](Page& page) { page.buildFromModel(); });
}

void MainComponent::refreshAll()
{
    // The header and the current-stop panels are updated first, and then every page reloads from
    // the model.
    currentStopChanged();
    deck->forEachPage([](Page& page) { page.refreshFromModel(); });
}

void MainComponent::currentStopChanged()
{
    // The key marks are refreshed even when the selector holds no valid stop. In that case the
    // function returns without touching the header or the pages.
    keyboard->refreshKeyMarks();
    const int stop = header.currentStop();
    if (!isValidStopSlot(stop))
        return;
    const auto& record = model->stops[static_cast<size_t>(stop)];
    header.voiceButton.setToggleState(record.isOn != 0, juce::dontSendNotification);
    // The stops page hears of the new stop before the voice check, so it follows the selection
    // even for a stop that has no current voice.
    deck->getPage(stopsPage).currentStopChanged(stop);

    const int voice = headerVoiceIndex(record);
    if (voice < 0)
        return; // a stop without a current voice leaves the voice and the panels as they were
    // The voice name is turned into text with textOf, then through std::string into a
    // juce::String.
    header.voiceLabel.setText(
        juce::String(std::string(textOf(record.voices[static_cast<size_t>(voice)].name))),
        juce::dontSendNotification);
    // The stops page is skipped here because it was already told above.
    for (int mode = 0; mode < pageCount; ++mode)
        if (mode != stopsPage)
            deck->getPage(mode).currentStopChanged(stop);
}

void MainComponent::showStopSwitched(int stop)
{
    deck->forEachPage([stop](Page& page) { page.stopSwitched(stop); });
    const int current = header.currentStop();
    if (isValidStopSlot(current))
        header.voiceButton.setToggleState(model->stops[static_cast<size_t>(current)].isOn != 0,
                                          juce::dontSendNotification);
}

void MainComponent::showLinkDown()
{
    // Releasing the button without a notification means linkButtonClicked does not run, so neither
    // connect(false) nor reset is called. Input stays off until the enable timer fires.
    linkButton.setToggleState(false, juce::dontSendNotification);
    startTimer(enableComponentTimer, enableComponentDelayMs);
    setEnabled(false);
}

void MainComponent::linkButtonClicked()
{
    const bool wanted = linkButton.getToggleState();
    // The state read here is the one after the click. Pressing only connects; releasing also
    // disconnects and resets the editor.
    link->connect(wanted);
    if (!wanted)
        reset();
}

void MainComponent::selectNeighbourStop(int step)
{
    auto& selector = header.stopSelector;
    const int next = selector.getSelectedItemIndex() + step;
    // A step past either end is ignored: from index 0, a step of -1 gives -1, and nothing happens.
    // The async notification reaches currentStopChanged later through onChange.
    if (next >= 0 && next < selector.getNumItems())
        selector.setSelectedItemIndex(next, juce::sendNotificationAsync);
}

void MainComponent::setKeyboardShown(bool shouldBeShown)
{
    // The button is set even when the shown state does not change, so it always matches the last
    // request.
    header.keyboardButton.setToggleState(shouldBeShown, juce::dontSendNotification);
    if (shouldBeShown == isKeyboardShown())
        return;
    // Showing the keyboard grows the component from 698 to 768 pixels high.
    setSize(width, shouldBeShown ? heightWithKeyboard : height);
    keyboard->setShown(shouldBeShown);
}

int MainComponent::getUiScale() const
{
    return uiScaleInForce();
}

void MainComponent::setUiScale(int percent)
{
    rememberUiScale(*settings, percent);
    // The window on the screen keeps its pixels when the scale changes, and so shrinks or grows in
    // units with its content: the editor takes its own size back and the window fits around it. The
    // framework's native window would go on painting within its old size, so the window gets a new
    // one, of the size the scale gives it, centred on the screen.
    const auto size = getLocalBounds();
    applyUiScale(percent);
    setSize(size.getWidth(), size.getHeight());
    auto* window = dynamic_cast<juce::TopLevelWindow*>(getTopLevelComponent());
    // Without a top-level window on the desktop, only the component's size is restored.
    if (window == nullptr || !window->isOnDesktop())
        return;
    window->removeFromDesktop();
    window->centreWithSize(window->getWidth(), window->getHeight());
    window->addToDesktop();
}

void MainComponent::showTrafficLog()
{
    if (trafficLogWindow == nullptr)
        trafficLogWindow =
            std::make_unique<TrafficLogWindow>(*link, *fileDialogs, context->lastFolder, lookAndFeel);
    trafficLogWindow->open(getTopLevelComponent()->isOnDesktop());
}

void MainComponent::timerCallback(int timerId)
{
    // Each timer is one-shot: it is stopped at its first callback. Only enableComponentTimer has
    // an action here.
    stopTimer(timerId);
    if (timerId == enableComponentTimer)
        setEnabled(true);
}

bool MainComponent::keyPressed(const juce::KeyPress& key)
{
    // The edit history sees every key first, and Ctrl+L works even when unlinked. Every shortcut
    // after the link-button check needs the link button down. Returning false lets the key go on
    // to other handlers.
    if (history->keyPressed(key))
        return true;
    if (key == juce::KeyPress('l', juce::ModifierKeys::ctrlModifier, 0))
    {
        showTrafficLog();
        return true;
    }
    if (!linkButton.getToggleState())
        return false;

    if (key == juce::KeyPress(juce::KeyPress::spaceKey))
    {
        // Space moves to the next tab page.
        deck->showNextTabPage();
        return true;
    }
    if (key.getTextCharacter() == '+' || key.getTextCharacter() == '-')
    {
        selectNeighbourStop(key.getTextCharacter() == '+' ? 1 : -1);
        return true;
    }
    if (key == juce::KeyPress('1', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier, 0))
    {
        context->topics.coarseStepToggled.publish();
        return true;
    }
    if (key.getTextCharacter() == 'a')
    {
        // The synchronous notification runs the voice button's handlers now, as a click would.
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
    // The background picture starts just below the header.
    drawArtworkAt(g, artwork("BG1.png"), 0, headerHeight);

    g.setColour(juce::Colour(0xff000000));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(headerHeight), 8.0f);
    g.setColour(juce::Colour(0xc0bfac60));
    // The strip under the header is 40 pixels high, in a partly transparent colour.
    g.fillRect(0, headerHeight, width, 40);
    g.setColour(juce::Colours::white);
    // The upper line rises by a pixel from left to right. It is drawn as two level halves: the
    // software renderer takes milliseconds over a long, almost level slanted edge.
    g.fillRect(0.0f, 78.0f, width / 2.0f, 2.0f);
    g.fillRect(width / 2.0f, 77.0f, width / 2.0f, 2.0f);
    // The lower line is a single level rectangle at y 117, across the full width.
    g.fillRect(0.0f, 117.0f, static_cast<float>(width), 2.0f);
}
} // namespace orvane
