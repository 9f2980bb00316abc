/*
 * Ties the framework's keyboard to the organ. Mouse and computer-key presses change keyboardState,
 * and its listener, notePlayer, turns them into a Note On on one channel and a Note Off on every
 * section channel through the context's edits. Notes from the organ or the external input are only
 * drawn as held and published; nothing is sent for them here except by playInputNote. Key marks
 * from computeKeyMarks decide which keys can be pressed and how each key is overlaid when drawn.
 * Zoom and range choices arrive as topic messages and set the key width, and both use the shared
 * keyboardScale.
 */
#include "pages/keyboard/CustomMidiKeyboardComponent.h"

#include "editor/PageMode.h"

#include <algorithm>
#include <string_view>

namespace orvane
{
namespace
{
constexpr int middleCOctave = 4; // note 60 is labelled "C4"
constexpr int computerKeyOctave = 6;
// Computer keys in note order: position 0 ('a') is note 60, so ';' at position 16 is note 76.
constexpr std::string_view computerKeys = "awsedftgyhujkolp;";
constexpr int firstComputerKeyNote = 60;
constexpr int midiChannelCount = 16;
// Last note of the key view; only notes up to here are published as sounding.
constexpr int lastKeyViewNote = firstKeyNote + keyCount - 1;

constexpr juce::uint32 mouseOverColour = 0x80eb4334;
constexpr juce::uint32 keyDownColour = 0xdbeb4334;
constexpr juce::uint32 whiteKeyColour = 0xffd9d1c9;
constexpr juce::uint32 markedKeyColour = 0xa0281600;
constexpr juce::uint32 mutedCrossColour = 0xff8b0000;

// True for channels 0..15; lets playingChannel ignore an alternative-voices channel of -1 or one
// out of range.
bool isMidiChannel(int channel)
{
    return channel >= 0 && channel < midiChannelCount;
}
} // namespace

CustomMidiKeyboardComponent::CustomMidiKeyboardComponent(EditorContext& editorContext)
    : juce::MidiKeyboardComponent(keyboardState, horizontalKeyboard), context(editorContext)
{
    // Every key starts unavailable, so nothing can be pressed until refreshKeyMarks runs for a
    // stop.
    keyMarks.fill(unavailableKey);
    setBounds(0, top, width, height);
    // Starts in the 36..96 range at the normal width, the same as setExtendedRange(false) with
    // zoom off.
    setAvailableRange(lowestNote, highestNote);
    applyKeyWidth(normalKeyWidth);
    setOctaveForMiddleC(middleCOctave);
    // The velocity the state carries is not what the organ receives, since playNote sends
    // noteVelocity; false keeps it independent of where the mouse presses the key.
    setVelocity(1.0f, false);
    setColour(mouseOverKeyOverlayColourId, juce::Colour(mouseOverColour));
    setColour(keyDownOverlayColourId, juce::Colour(keyDownColour));
    setColour(whiteNoteColourId, juce::Colour(whiteKeyColour));

    // Drops the framework's key mappings so that only the keys listed in computerKeys play.
    clearKeyMappings();
    // The framework adds 12 × this base octave to each mapped offset, so the offset is the note
    // minus 72: 'a' maps to 60 - 72 = -12 and plays 72 - 12 = 60.
    setKeyPressBaseOctave(computerKeyOctave);
    for (const char key : computerKeys)
        setKeyPressForNote(juce::KeyPress(key, juce::ModifierKeys(), 0),
                           noteForComputerKey(key) - 12 * computerKeyOctave);

    // Mouse and computer-key notes reach the organ through notePlayer; the destructor removes it
    // before the keyboard goes.
    keyboardState.addListener(&notePlayer);
    keyMarksSubscription = context.topics.keyMarksChanged.subscribe([this] { refreshKeyMarks(); });
    zoomSubscription = context.topics.keyboardZoomChosen.subscribe([this](bool on) { setZoom(on); });
    extendedRangeSubscription =
        context.topics.keyboardExtendedRangeChosen.subscribe([this](bool on) { setExtendedRange(on); });
}

CustomMidiKeyboardComponent::~CustomMidiKeyboardComponent()
{
    keyboardState.removeListener(&notePlayer);
}

int CustomMidiKeyboardComponent::noteForComputerKey(juce::juce_wchar key)
{
    // Rejects zero, negative and non-ASCII characters before narrowing to char, so a wide
    // character can't be cut down to a listed key; 'g' sits at position 6 and gives note 66.
    if (key <= 0 || key > 127)
        return -1;
    const auto position = computerKeys.find(static_cast<char>(key));
    return position == std::string_view::npos ? -1 : firstComputerKeyNote + static_cast<int>(position);
}

// ---- What the keys show -------------------------------------------------------------------------

void CustomMidiKeyboardComponent::refreshKeyMarks()
{
    // Starts from a copy because computeKeyMarks writes only the key view's notes and leaves the
    // others as they are.
    KeyMarks marks = keyMarks;
    computeKeyMarks(context.currentStopRecord(), marks);
    // Repaints only when some mark actually changed.
    if (marks == keyMarks)
        return;
    keyMarks = marks;
    repaint();
}

int CustomMidiKeyboardComponent::getKeyMark(int note) const
{
    // Notes outside the valid range count as unavailable, which also stops the mouse pressing
    // them.
    return isValidNote(note) ? keyMarks[static_cast<std::size_t>(note)] : unavailableKey;
}

bool CustomMidiKeyboardComponent::isNoteHeld(int note) const
{
    return isValidNote(note) && heldNotes[static_cast<std::size_t>(note)] != 0;
}

void CustomMidiKeyboardComponent::setNoteHeld(int note, bool held)
{
    // An invalid note, or a note already in the asked state, changes nothing and repaints nothing.
    if (!isValidNote(note) || isNoteHeld(note) == held)
        return;
    heldNotes[static_cast<std::size_t>(note)] = held ? 1 : 0;
    repaint();
}

void CustomMidiKeyboardComponent::resetKeyDisplay()
{
    keyMarks.fill(unavailableKey);
    heldNotes.fill(0);
    // Also releases the keys held down in the keyboard state itself, not only the marked and held
    // arrays.
    keyboardState.reset();
    repaint();
}

// ---- Playing --------------------------------------------------------------------------------------

void CustomMidiKeyboardComponent::playNote(int note, bool on)
{
    // While note input is off a press neither sends anything nor publishes a sounding note.
    if (!context.link.noteInputEnabled)
        return;
    if (on)
    {
        // With no channel (-1) the Note On is dropped, but the note is still published as sounding
        // below.
        const int channel = playingChannel();
        if (channel >= 0)
            context.edits.noteOn(channel, note, noteVelocity);
    }
    else
    {
        // Note Off goes to every section so it reaches whichever channel took the Note On, even if
        // the stop or the page changed while the key was down.
        sendNoteOffOnEverySection(note, noteVelocity);
    }
    noteSounding(note, on);
}

void CustomMidiKeyboardComponent::showNote(int note, bool on)
{
    if (!isValidNote(note))
        return;
    // A held note is drawn pressed without touching keyboardState, so notePlayer sends nothing
    // back to the organ for it.
    setNoteHeld(note, on);
    noteSounding(note, on);
}

void CustomMidiKeyboardComponent::playInputNote(int note, bool on)
{
    if (!isValidNote(note))
        return;
    // Uses the velocity of the external input's last note instead of the fixed noteVelocity.
    const int velocity = context.link.lastInputVelocity;
    if (on)
    {
        // Uses the section channel even while the alternative-voices page is shown, unlike
        // playNote.
        const int channel = selectedSectionChannel();
        if (channel >= 0)
            context.edits.noteOn(channel, note, velocity);
    }
    else
    {
        sendNoteOffOnEverySection(note, velocity);
    }
    showNote(note, on);
}

int CustomMidiKeyboardComponent::playingChannel() const
{
    // Falls back to the section when that page is shown but no valid channel was set, such as the
    // initial -1.
    if (context.hub.getPageMode() == alternativeVoicesPage && isMidiChannel(alternativeVoicesChannel))
        return alternativeVoicesChannel;
    return selectedSectionChannel();
}

int CustomMidiKeyboardComponent::selectedSectionChannel() const
{
    const StopRecord* stop = context.currentStopRecord();
    // -1 when no stop is selected or its section isn't a valid one.
    return stop != nullptr && isValidSection(stop->section) ? stop->section : -1;
}

void CustomMidiKeyboardComponent::sendNoteOffOnEverySection(int note, int velocity)
{
    // Caps the organ's reported section count at maxSections; a count of zero sends nothing.
    const int sections = std::min<int>(context.model.info.sectionCount, maxSections);
    for (int channel = 0; channel < sections; ++channel)
        context.edits.noteOff(channel, note, velocity);
}

void CustomMidiKeyboardComponent::noteSounding(int note, bool on)
{
    // Only notes in the key view (firstKeyNote .. lastKeyViewNote) are published.
    if (note >= firstKeyNote && note <= lastKeyViewNote)
        context.topics.noteSounding.publish(note, on);
}

// ---- Showing and view options ---------------------------------------------------------------------

void CustomMidiKeyboardComponent::setShown(bool shouldBeShown)
{
    auto& animator = juce::Desktop::getInstance().getAnimator();
    if (shouldBeShown)
    {
        // Showing sends nothing; only hiding silences the sections.
        animator.fadeIn(this, fadeMs);
        return;
    }
    animator.fadeOut(this, fadeMs);
    // All Notes Off once the fade starts, so any key still sounding when the strip hides is
    // stopped.
    context.edits.allNotesOff();
}

void CustomMidiKeyboardComponent::setZoom(bool on)
{
    // keyboardScale is kept for setExtendedRange, which multiplies its own width by it; zoom on
    // gives 28.35 × 1.5 = 42.525 pixels.
    keyboardScale = on ? zoomScale : 1.0f;
    applyKeyWidth(normalKeyWidth * keyboardScale);
}

void CustomMidiKeyboardComponent::setExtendedRange(bool on)
{
    if (on)
        setAvailableRange(extendedLowestNote, extendedHighestNote);
    else
        setAvailableRange(lowestNote, highestNote);
    // With zoom on, the extended range gives 24 × 1.5 = 36 pixel keys; with it off, 24.
    applyKeyWidth((on ? extendedKeyWidth : normalKeyWidth) * keyboardScale);
}

void CustomMidiKeyboardComponent::applyKeyWidth(float widthInPixels)
{
    setKeyWidth(widthInPixels);
    // Scroll buttons are one key wide, truncated to whole pixels: 42.525 gives 42.
    setScrollButtonWidth(static_cast<int>(widthInPixels));
}

// ---- Framework hooks -------------------------------------------------------------------------------

void CustomMidiKeyboardComponent::drawWhiteNote(int note, juce::Graphics& g, juce::Rectangle<float> area,
                                                bool isDown, bool isOver, juce::Colour lineColour,
                                                juce::Colour textColour)
{
    // A held note is drawn down as if pressed, then the key's mark is painted over it.
    juce::MidiKeyboardComponent::drawWhiteNote(note, g, area, isDown || isNoteHeld(note), isOver, lineColour,
                                               textColour);
    drawMark(g, note, area);
}

void CustomMidiKeyboardComponent::drawBlackNote(int note, juce::Graphics& g, juce::Rectangle<float> area,
                                                bool isDown, bool isOver, juce::Colour noteFillColour)
{
    juce::MidiKeyboardComponent::drawBlackNote(note, g, area, isDown || isNoteHeld(note), isOver,
                                               noteFillColour);
    drawMark(g, note, area);
}

void CustomMidiKeyboardComponent::drawMark(juce::Graphics& g, int note, juce::Rectangle<float> area) const
{
    const int mark = getKeyMark(note);
    // Playable keys get no overlay, unavailable keys get the markedKeyColour fill, and muted keys
    // get that fill plus a cross from corner to corner.
    if (mark == playableKey)
        return;
    g.setColour(juce::Colour(markedKeyColour));
    g.fillRect(area);
    if (mark != mutedKey)
        return;
    g.setColour(juce::Colour(mutedCrossColour));
    g.drawLine({area.getTopLeft(), area.getBottomRight()});
    g.drawLine({area.getTopRight(), area.getBottomLeft()});
}

bool CustomMidiKeyboardComponent::mouseDownOnKey(int note, const juce::MouseEvent&)
{
    // Returning false keeps the framework from starting a note on a key that isn't playable.
    return getKeyMark(note) == playableKey;
}

bool CustomMidiKeyboardComponent::mouseDraggedToKey(int note, const juce::MouseEvent&)
{
    // The same check during a drag, so dragging across unavailable or muted keys sounds nothing on
    // them.
    return getKeyMark(note) == playableKey;
}

void CustomMidiKeyboardComponent::mouseUpOnKey(int note, const juce::MouseEvent& e)
{
    // The framework has already stopped the pointer's own note, so no note is left sounding after a
    // release off the keys or over an unavailable key. The key under the first pointer is released too.
    if (e.source.getIndex() == 0 && keyboardState.isNoteOn(getMidiChannel(), note))
        keyboardState.noteOff(getMidiChannel(), note, 0.0f);
}
} // namespace orvane
