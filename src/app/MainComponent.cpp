#include "app/MainComponent.h"

#include "app/Artwork.h"
#include "app/JuceAlerts.h"

namespace orvane
{
namespace
{
constexpr int linkButtonWidth = 256;
constexpr int tabButtonWidth = 128;
constexpr int tabRadioGroup = 1001;
constexpr int pageFadeMs = 200;
constexpr int keyboardHeight = MainComponent::heightWithKeyboard - MainComponent::height;
constexpr int splashDurationMs = 4000;

// Picture sets of the six tab buttons, in tab order (STOPS, VOICING, TUNING, SETUP, OUTPUTS, TOOLS).
constexpr const char* tabPictureNames[tabCount] = { "edit", "voices", "tuning", "setup", "output", "settings" };
constexpr const char* tabTitles[tabCount] = { "STOPS", "VOICING", "TUNING", "SETUP", "OUTPUTS", "TOOLS" };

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
    environment.makeAlerts = [](juce::LookAndFeel& laf, juce::Component& owner) {
        return std::make_unique<JuceAlerts>(laf, owner);
    };
    environment.showSplash = true;
    return environment;
}

MainComponent::MainComponent(Environment environment) : model(std::make_unique<OrganModel>())
{
    alerts = environment.makeAlerts(lookAndFeel, *this);

    createHeaderButtons();
    createPages();

    keyboardArea.setBounds(0, height, width, keyboardHeight);
    addChildComponent(keyboardArea);

    setWantsKeyboardFocus(true);
    setSize(width, height);
    setTabsEnabled(false);
    showPage(stopsPage);

    if (environment.showSplash)
        openSplashScreen();
}

MainComponent::~MainComponent()
{
    reset();
    stopTimer(enableComponentTimer);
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

void MainComponent::createPages()
{
    for (auto& page : pages)
    {
        page = std::make_unique<Page>();
        page->setBounds(0, headerHeight, width, height - headerHeight);
        page->setInterceptsMouseClicks(false, true);
        addChildComponent(*page);
    }
}

void MainComponent::openSplashScreen()
{
    auto* splash = new juce::SplashScreen("Orvane+ The Editor", artwork("SplashScreen.png"), true);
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
    resetOrganModel(*model);
    for (int id = 0; id < timerCount; ++id)
        stopTimer(id);
    pageMode = stopsPage;
    for (auto& page : pages)
        page->setVisible(false);
    showPage(stopsPage);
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
    for (auto& page : pages)
        page->refreshFromModel();
}

void MainComponent::showPage(int mode)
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
        showPage(index);
}

void MainComponent::linkButtonClicked()
{
    if (!linkButton.getToggleState())
        reset();
}

void MainComponent::switchToNextTab()
{
    if (pageMode >= tabCount)
        return;
    const int next = (pageMode + 1) % tabCount;
    tabButtons[static_cast<size_t>(next)].setToggleState(true, juce::sendNotificationSync);
}

void MainComponent::setKeyboardShown(bool shouldBeShown)
{
    if (shouldBeShown == isKeyboardShown())
        return;
    keyboardArea.setVisible(shouldBeShown);
    setSize(width, shouldBeShown ? heightWithKeyboard : height);
}

void MainComponent::timerCallback(int timerId)
{
    if (timerId != keepAliveTimer)
        stopTimer(timerId);

    switch (timerId)
    {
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
    return false;
}

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.drawImageAt(artwork("BG1.png"), 0, headerHeight);

    g.setColour(juce::Colour(0xff000000));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(headerHeight), 8.0f);
    g.setColour(juce::Colour(0xc0bfac60));
    g.fillRect(0, headerHeight, width, 40);
    g.setColour(juce::Colours::white);
    g.drawLine(0.0f, 79.0f, static_cast<float>(width), 78.0f, 2.0f);
    g.drawLine(0.0f, 118.0f, static_cast<float>(width), 118.0f, 2.0f);
}
} // namespace orvane
