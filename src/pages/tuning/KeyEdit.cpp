/*
 * Keeps the editor's 72 float key values with their mute and break point flags, and turns mouse
 * input into changes of them. Mouse positions are limited to the editor. Each position then either
 * strokes on from the last position or reshapes around a break point from a snapshot taken at the
 * press. Each change reports the hovered key through showKey and the changed range through
 * commitKeys to the owning KeyView, and repaints only the touched columns.
 */
#include "pages/tuning/KeyEdit.h"

#include <algorithm>

namespace orvane
{
namespace
{
bool isKey(int key)
{
    return key >= 0 && key < keyCount;
}

float labelHeightForZoom(int zoom)
{
    return zoom == 4 ? 16.0f : zoom == 2 ? 12.0f : 10.0f;
}
} // namespace

KeyView::KeyEdit::KeyEdit(KeyView& view) : owner(view)
{
    values.fill(neutralKeyValue);
    setLookAndFeel(&lookAndFeel);
    setSize(keycurve::baseEditorWidth, keycurve::editorHeight);
}

KeyView::KeyEdit::~KeyEdit()
{
    // Detaches the look and feel before the member it points at is destroyed.
    setLookAndFeel(nullptr);
}

// ---- Mouse ---------------------------------------------------------------------------------------

keycurve::MousePoint KeyView::KeyEdit::positionOf(const juce::MouseEvent& event) const
{
    return keycurve::limitToEditor({event.x, event.y}, getWidth());
}

int KeyView::KeyEdit::keyAt(int x) const
{
    return keycurve::keyAt(x, keyWidth);
}

void KeyView::KeyEdit::mouseMove(const juce::MouseEvent& event)
{
    const int key = keyAt(positionOf(event).x);
    showKey(key, keycurve::wholeValue(values[std::size_t(key)]));
}

void KeyView::KeyEdit::mouseDown(const juce::MouseEvent& event)
{
    if (!event.mods.isLeftButtonDown())
        return;
    const keycurve::MousePoint position = positionOf(event);
    // A press on a break point starts a drag; any other press starts a stroke.
    if (breakPoints[std::size_t(keyAt(position.x))])
        startBreakPointDrag(position);
    // With lastPosition at the press, the mouseDrag call below works from the press to itself, so
    // a click alone sets the key under it or applies the drag at its start.
    lastPosition = position;
    mouseDrag(event);
}

void KeyView::KeyEdit::mouseDrag(const juce::MouseEvent& event)
{
    if (!event.mods.isLeftButtonDown())
        return;
    if (draggingBreakPoint)
        dragBreakPointTo(positionOf(event));
    else
        strokeTo(positionOf(event));
}

void KeyView::KeyEdit::mouseUp(const juce::MouseEvent&)
{
    // The release limits every key to 4 .. 124 and ends any break point drag.
    for (float& value : values)
        value = keycurve::limitValue(value);
    draggingBreakPoint = false;
    draggedBreakPoint = noKey;
}

void KeyView::KeyEdit::mouseDoubleClick(const juce::MouseEvent& event)
{
    prepareMenu(event.getPosition());
    // The menu answers later, so the callback first checks that the editor still exists; a
    // dismissed menu passes 0, which falls to the default case.
    juce::Component::SafePointer<KeyEdit> safeThis(this);
    menu.showMenuAsync(juce::PopupMenu::Options().withMousePosition(),
                       [safeThis](int itemId)
                       {
                           if (safeThis != nullptr)
                               safeThis->menuItemChosen(itemId);
                       });
}

void KeyView::KeyEdit::modifierKeysChanged(const juce::ModifierKeys& modifiers)
{
    // While Shift is held, strokes and drags keep the height of the previous event.
    shiftHeld = modifiers.isShiftDown();
}

void KeyView::KeyEdit::startBreakPointDrag(keycurve::MousePoint position)
{
    const int key = keyAt(position.x);
    draggingBreakPoint = true;
    draggedBreakPoint = key;
    pressPosition = position;
    breakPointDrag.press = position;
    // Each later drag event reshapes from this snapshot, not from what the previous event left, so
    // the result depends only on the press and the current position.
    breakPointDrag.snapshot = values;
    breakPointDrag.previous = keycurve::previousBreakPoint(breakPoints, key);
    breakPointDrag.next = keycurve::nextBreakPoint(breakPoints, key);
}

void KeyView::KeyEdit::strokeTo(keycurve::MousePoint position)
{
    if (shiftHeld)
        position.y = lastPosition.y;
    const keycurve::KeyRange range = keycurve::strokeSegment(
        values, lastPosition, position, keyWidth, [this](int key, int value) { showKey(key, value); });
    commitKeys(range);
    repaintKeys(range);
    // The next event continues from here, which is what joins the segments of a fast stroke into
    // lines.
    lastPosition = position;
}

void KeyView::KeyEdit::dragBreakPointTo(keycurve::MousePoint position)
{
    const int key = keycurve::breakPointKeyAt(breakPointDrag, position.x, keyWidth);
    if (key != draggedBreakPoint)
    {
        breakPoints[std::size_t(draggedBreakPoint)] = false;
        breakPoints[std::size_t(key)] = true;
        draggedBreakPoint = key;
    }
    if (shiftHeld)
        position.y = lastPosition.y;

    const keycurve::KeyRange range =
        keycurve::dragBreakPoint(values, breakPointDrag, key, position.y, keyWidth);
    showKey(key, keycurve::valueAtHeight(position.y));
    commitKeys(range);
    repaintKeys(range);
    lastPosition = position;
}

void KeyView::KeyEdit::showKey(int key, int value)
{
    const int shown = std::clamp(value, lowestKeyValue, highestKeyValue);
    if (key == lastShownKey && shown == lastShownValue)
        return;
    lastShownKey = key;
    lastShownValue = shown;
    owner.notifyKeyValueChanged(key, shown);
}

void KeyView::KeyEdit::commitKeys(keycurve::KeyRange range)
{
    const int value = keycurve::wholeValue(values[std::size_t(range.first)]);
    // Only a single-key range repeating the last committed key and value is dropped, such as a
    // mouse held still on one key; multi-key ranges always notify.
    if (range.first == range.last && range.first == lastCommittedKey && value == lastCommittedValue)
        return;
    lastCommittedKey = range.first;
    lastCommittedValue = value;
    owner.notifyKeyRangeChanged(range.first, range.last);
}

void KeyView::KeyEdit::forgetCommittedKey()
{
    // noKey (255) matches neither a key nor a value, so the next commit always goes out.
    lastCommittedKey = lastCommittedValue = noKey;
}

void KeyView::KeyEdit::repaintKeys(keycurve::KeyRange range)
{
    // Example: keys 2 .. 4 at width 13 repaint x 26, width 39, over the full height.
    repaint(range.first * keyWidth, 0, (range.last - range.first + 1) * keyWidth, keycurve::editorHeight);
}

// ---- Menu ----------------------------------------------------------------------------------------

const juce::PopupMenu& KeyView::KeyEdit::prepareMenu(juce::Point<int> position)
{
    // Stored so that menuItemChosen acts on the same key the menu was built for.
    pressPosition = keycurve::limitToEditor({position.x, position.y}, getWidth());
    const auto key = std::size_t(keyAt(pressPosition.x));
    menu.clear();
    menu.setLookAndFeel(&lookAndFeel);
    menu.addItem(breakPointItem, breakPoints[key] ? "Remove this break point" : "Add a break point");
    menu.addItem(clearBreakPointsItem, "Clear all break points");
    menu.addSeparator();
    menu.addItem(muteItem, muted[key] ? "Unmute Selected Note" : "Mute Selected Note", muteItemEnabled);
    return menu;
}

void KeyView::KeyEdit::menuItemChosen(int itemId)
{
    const int key = keyAt(pressPosition.x);
    const auto slot = std::size_t(key);
    switch (itemId)
    {
    case breakPointItem:
        breakPoints[slot] = !breakPoints[slot];
        repaintKeys({key, key});
        break;
    case clearBreakPointsItem:
        breakPoints.fill(false);
        repaint();
        break;
    case muteItem:
        if (!muteItemEnabled)
            return;
        setMuted(key, !muted[slot]);
        showKey(key, keycurve::wholeValue(values[slot]));
        repaintKeys({key, key});
        // setMuted has just reset the commit filter, so this always reports the key.
        commitKeys({key, key});
        break;
    default:
        break;
    }
}

// ---- Operations of the view ----------------------------------------------------------------------

KeyBlock KeyView::KeyEdit::getCurve() const
{
    return curveFromValues(values, muted);
}

void KeyView::KeyEdit::setCurve(const KeyBlock& curve)
{
    // The incoming curve is limited first; resetting the filter makes the next stroke report even
    // an unchanged key.
    loadCurve(limitedToKeyRange(curve), values, muted);
    forgetCommittedKey();
    repaint();
}

void KeyView::KeyEdit::setMuted(int key, bool shouldBeMuted)
{
    if (!isKey(key))
        return;
    const auto slot = std::size_t(key);
    // The value changes only with the state: muting an already muted key, or unmuting an unmuted
    // one, leaves its value.
    if (shouldBeMuted && !muted[slot])
        values[slot] = mutedKeyValue;
    else if (!shouldBeMuted && muted[slot])
        values[slot] = neutralKeyValue;
    muted[slot] = shouldBeMuted;
    forgetCommittedKey();
}

void KeyView::KeyEdit::clearMarks()
{
    breakPoints.fill(false);
    muted.fill(false);
    repaint();
}

void KeyView::KeyEdit::setBarColour(juce::Colour colour)
{
    barColour = colour;
    repaint();
}

void KeyView::KeyEdit::setSounding(int key, bool isSounding)
{
    if (!isKey(key))
        return;
    sounding[std::size_t(key)] = isSounding;
    repaintKeys({key, key});
}

void KeyView::KeyEdit::addToAll(float delta)
{
    orvane::addToAll(values, delta);
    forgetCommittedKey();
    repaint();
}

void KeyView::KeyEdit::scaleAll(float factor)
{
    orvane::scaleAll(values, factor);
    forgetCommittedKey();
    repaint();
}

void KeyView::KeyEdit::setZoom(int newZoom)
{
    // Any zoom other than 2 or 4 becomes 1; at zoom 4 the editor is 3748 pixels wide.
    zoom = newZoom == 2 || newZoom == 4 ? newZoom : 1;
    keyWidth = keycurve::keyWidthForZoom(zoom);
    labelFont = juce::Font(labelHeightForZoom(zoom), juce::Font::bold);
    setSize(keycurve::baseEditorWidth * zoom, keycurve::editorHeight);
    repaint();
}
} // namespace orvane
