#pragma once

#include "pages/tuning/KeyCurveEditing.h"
#include "pages/tuning/KeyView.h"
#include "pages/tuning/PMLookAndFeel.h"

namespace orvane
{
// The key editor: one vertical bar per key, drawn up or down from the centre line, with the keys
// outside the manual compass tinted, the C keys named, muted keys as red dots and break points as
// rings. Strokes set the keys under the mouse; a break point drags the curve between its neighbours
// along; a double-click opens the menu of break points and mutes.
class KeyView::KeyEdit : public juce::Component
{
public:
    using PMLookAndFeel = orvane::PMLookAndFeel;

    enum MenuItem
    {
        breakPointItem = 1,
        clearBreakPointsItem = 2,
        muteItem = 3,
    };

    explicit KeyEdit(KeyView& owner);
    ~KeyEdit() override;

    void mouseMove(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    void paint(juce::Graphics&) override;
    void modifierKeysChanged(const juce::ModifierKeys&) override;

    // The menu for the key at `position` (which the menu's answer then acts on), as a double-click
    // there shows it.
    const juce::PopupMenu& prepareMenu(juce::Point<int> position);
    // Acts on the menu's answer (0 = dismissed).
    void menuItemChosen(int itemId);

    KeyBlock getCurve() const;
    void setCurve(const KeyBlock& curve);
    const KeyValues& getKeyValues() const { return values; }
    const KeyFlags& getMuted() const { return muted; }
    void setMuted(int key, bool shouldBeMuted);
    const KeyFlags& getBreakPoints() const { return breakPoints; }
    void clearMarks();
    bool isMuteItemEnabled() const { return muteItemEnabled; }
    void setMuteItemEnabled(bool shouldBeEnabled) { muteItemEnabled = shouldBeEnabled; }
    void setBarColour(juce::Colour colour);
    void setSounding(int key, bool isSounding);
    void addToAll(float delta);
    void scaleAll(float factor);
    int getZoom() const { return zoom; }
    int getKeyWidth() const { return keyWidth; }
    void setZoom(int newZoom);

    static constexpr int noKey = 255;

private:
    keycurve::MousePoint positionOf(const juce::MouseEvent&) const;
    int keyAt(int x) const;
    void startBreakPointDrag(keycurve::MousePoint position);
    void strokeTo(keycurve::MousePoint position);
    void dragBreakPointTo(keycurve::MousePoint position);
    void showKey(int key, int value);
    void commitKeys(keycurve::KeyRange range);
    // Values changed from outside: the next stroke on the last committed key is sent again.
    void forgetCommittedKey();
    void repaintKeys(keycurve::KeyRange range);

    void paintKey(juce::Graphics&, int key) const;
    void paintKeyName(juce::Graphics&, int key, int x, int barWidth) const;

    KeyView& owner;
    PMLookAndFeel lookAndFeel;
    keycurve::MousePoint lastPosition;
    keycurve::MousePoint pressPosition;
    juce::PopupMenu menu;
    KeyValues values{};
    int keyWidth = keycurve::keyWidthForZoom(1);
    int lastShownKey = noKey;
    int lastShownValue = noKey;
    int lastCommittedKey = noKey;
    int lastCommittedValue = noKey;
    KeyFlags breakPoints{};
    KeyFlags muted{};
    bool draggingBreakPoint = false;
    KeyFlags sounding{};
    bool shiftHeld = false;
    int draggedBreakPoint = noKey;
    keycurve::BreakPointDrag breakPointDrag;
    int zoom = 1;
    juce::Font labelFont{10.0f, juce::Font::bold};
    bool muteItemEnabled = true;
    juce::Colour barColour{KeyView::volumeBarColour};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyEdit)
};
} // namespace orvane
