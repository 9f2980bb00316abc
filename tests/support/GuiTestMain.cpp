#include <cstdlib>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// JUCE's GUI may be started only once per process, so all GUI and e2e tests share this main.
// The tests run headless even where a display exists (as under Xvfb for the window tests): the
// components are built, clicked and painted off-screen, and no window reaches the X server.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    unsetenv("DISPLAY");
    juce::ScopedJuceInitialiser_GUI gui;
    const int result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}

#include "TestEnvironment.h"

namespace orvane::testing
{
bool runMessageLoopUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    }
    return true;
}
} // namespace orvane::testing
