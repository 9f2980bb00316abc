/*
 * Starts and stops the editor as a JUCE application. initialise reads the window scale for this
 * run, builds the single main window and, when asked for, a heartbeat. shutdown releases them
 * again in reverse order. Closing the window goes through systemRequestedQuit, which quits without
 * asking.
 */
#include "app/Application.h"

#include "app/UiScaleSetting.h"
#include "model/ProductIdentity.h"
#include "model/UiScale.h"
#include "platform/Artwork.h"
#include "platform/EditorSettings.h"

#include <iostream>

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

void NewProjectApplication::initialise(const juce::String& commandLine)
{
    // The environment's settings folder is read here for the remembered scale before the window
    // exists, then handed on to the window.
    auto environment = MainComponent::Environment::forDesktop();
    // The scale from the command line holds for this run only; the remembered one is what the user
    // last chose on the TOOLS page.
    const auto start = uiscale::startScale(
        commandLine.toStdString(), rememberedUiScale(*openEditorSettings(environment.settingsFolder)));
    if (!start.message.empty())
        std::cerr << start.message << std::endl;
    // The scale is applied before the window is constructed, so the window and its content are
    // created under it.
    applyUiScale(start.percent);
    mainWindow = std::make_unique<MainWindow>(getApplicationName(), std::move(environment));
    heartbeat = Heartbeat::fromEnvironment();
}

void NewProjectApplication::shutdown()
{
    // The heartbeat is released first, so the file stops changing before the window is torn down.
    heartbeat = nullptr;
    mainWindow = nullptr;
}

void NewProjectApplication::anotherInstanceStarted(const juce::String&) {}

void NewProjectApplication::systemRequestedQuit()
{
    quit();
}

NewProjectApplication::MainWindow::MainWindow(const juce::String& name,
                                              MainComponent::Environment environment)
    : DocumentWindow(name,
                     juce::Desktop::getInstance().getDefaultLookAndFeel().findColour(
                         juce::ResizableWindow::backgroundColourId),
                     DocumentWindow::minimiseButton | DocumentWindow::closeButton)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new MainComponent(std::move(environment)), true);
    setResizable(false, false);
    centreWithSize(getWidth(), getHeight());
    // The title becomes the name, " v" and the version text; setName is skipped when the title
    // already reads so.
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
