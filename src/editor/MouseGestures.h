#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orvane
{
// Tells when a mouse gesture starts and ends anywhere on the editor's windows (a press, the drag
// that follows and the release), by listening to every mouse event of the desktop. The framework
// tells the pressed control before the desktop's listeners, so an edit made while a button is held
// and no gesture is known yet starts the gesture itself (editMade). Tests hand the listener the
// events of their own mouse calls, which no desktop sees.
class MouseGestures : public juce::MouseListener
{
public:
    MouseGestures();
    ~MouseGestures() override;

    std::function<void()> onGestureStart;
    std::function<void()> onGestureEnd;

    // Called before each edit is recorded.
    void editMade();

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    // A move without a button held: a release that never came (its component went away) ends the gesture.
    void mouseMove(const juce::MouseEvent& event) override;

private:
    void start();
    void end();

    bool goingOn = false;
    bool pressAwaited = false; // started by an edit, before the desktop heard of the press

    JUCE_DECLARE_NON_COPYABLE(MouseGestures)
};
} // namespace orvane
