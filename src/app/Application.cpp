#include "app/Application.h"

#include "app/MainComponent.h"
#include "model/ProductIdentity.h"
#include "platform/Artwork.h"

namespace orvane
{
const juce::String NewProjectApplication::getApplicationName()
{
    return editorName;
}

const juce::String NewProjectApplication::getApplicationVersion()
{
    return editorVersionText;
}

bool NewProjectApplication::moreThanOneInstanceAllowed()
{
    return true;
}

void NewProjectApplication::initialise(const juce::String&)
{
    mainWindow = std::make_unique<MainWindow>(getApplicationName());
    heartbeat = Heartbeat::fromEnvironment();
}

void NewProjectApplication::shutdown()
{
    heartbeat = nullptr;
    mainWindow = nullptr;
}

void NewProjectApplication::anotherInstanceStarted(const juce::String&) {}

void NewProjectApplication::systemRequestedQuit()
{
    quit();
}

NewProjectApplication::MainWindow::MainWindow(const juce::String& name)
    : DocumentWindow(name,
                     juce::Desktop::getInstance().getDefaultLookAndFeel().findColour(
                         juce::ResizableWindow::backgroundColourId),
                     DocumentWindow::minimiseButton | DocumentWindow::closeButton)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new MainComponent(MainComponent::Environment::forDesktop()), true);
    setResizable(false, false);
    centreWithSize(getWidth(), getHeight());
    const juce::String title = juce::String(editorName) + " v" + editorVersionText;
    if (getName() != title)
        setName(title);
    setIcon(artwork("icon_256.png"));
    setVisible(true);
}

void NewProjectApplication::MainWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}
} // namespace orvane
