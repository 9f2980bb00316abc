#pragma once

#include "editor/EditorContext.h"
#include "pages/keyboard/KeyMarks.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

namespace orvane
{
namespace detail
{
// Holds the keyboard state ahead of the framework's keyboard, which needs it at construction.
struct KeyboardStateHolder
{
    juce::MidiKeyboardState keyboardState;
};
} // namespace detail

// The piano strip along the bottom of the main window. The voicer plays the selected stop with the
// mouse or the computer keyboard; the strip shows which keys the stop can sound (keyMarks), which
// keys are muted, and the notes sounding for other reasons (heldNotes: the organ's console, the
// external input). Everything else is the framework's keyboard: key layout, scroll buttons, labels,
// and its periodic check of the keyboard state.
class CustomMidiKeyboardComponent : private detail::KeyboardStateHolder, public juce::MidiKeyboardComponent
{
public:
    // Its place in the main component, below the 698 pixels of the pages.
    static constexpr int top = 698;
    static constexpr int width = 1024;
    static constexpr int height = 70;

    static constexpr int lowestNote = 36;           // C2
    static constexpr int highestNote = 96;          // C7
    static constexpr int extendedLowestNote = 30;   // F#1, the key view's first key
    static constexpr int extendedHighestNote = 101; // F7, the key view's last key
    static constexpr float normalKeyWidth = 28.35f;
    static constexpr float extendedKeyWidth = 24.0f;
    static constexpr float zoomScale = 1.5f;
    static constexpr int noteVelocity = 96;
    static constexpr int fadeMs = 200;

    explicit CustomMidiKeyboardComponent(EditorContext& context);
    ~CustomMidiKeyboardComponent() override;

    juce::MidiKeyboardState& getKeyboardState() { return keyboardState; }

    // ---- What the keys show ---------------------------------------------------------------------

    // Marks the keys for the stop chosen in the stop selector (after a stop change, and whenever a
    // page publishes that the key marks changed).
    void refreshKeyMarks();
    int getKeyMark(int note) const;
    bool isNoteHeld(int note) const;
    void setNoteHeld(int note, bool held);
    // Back to the start: nothing playable, nothing held, no key down (sends nothing).
    void resetKeyDisplay();

    // ---- Notes from elsewhere ---------------------------------------------------------------------

    // A note the organ reports (console playing) or that the external input played: drawn pressed
    // while on, and published as sounding.
    void showNote(int note, bool on);
    // A note from the external MIDI input: Note On on the selected stop's section channel, or Note Off
    // on every section channel, with the input's last velocity; then shown.
    void playInputNote(int note, bool on);

    // While the alternative-voices page is shown, notes played here go to this channel instead of the
    // selected stop's section (the page stores the stop's sectionDevice when it opens); -1 = none.
    void setAlternativeVoicesChannel(int channel) { alternativeVoicesChannel = channel; }

    // ---- Showing and the TOOLS page's view options ------------------------------------------------

    // Fades in, or fades out and silences every section (All Notes Off on each section channel).
    void setShown(bool shouldBeShown);

    // "Zoom": key width 28.35 x 1.5 (on) or 28.35 (off), whatever the range.
    void setZoom(bool on);
    // "Extended Range": notes 30..101 with keys 24 x scale wide (on), or 36..96 with 28.35 x scale.
    void setExtendedRange(bool on);

    // The note a computer key plays: "awsedftgyhujkolp;" from note 60 ("a" is C4) upward; -1 for any
    // other key.
    static int noteForComputerKey(juce::juce_wchar key);

    // ---- Framework hooks ----------------------------------------------------------------------------

    void drawWhiteNote(int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool isOver,
                       juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote(int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool isOver,
                       juce::Colour noteFillColour) override;
    bool mouseDownOnKey(int note, const juce::MouseEvent& e) override;
    bool mouseDraggedToKey(int note, const juce::MouseEvent& e) override;
    void mouseUpOnKey(int note, const juce::MouseEvent& e) override;

private:
    // The framework's keyboard listens to the state privately, so the notes are played by a listener
    // of their own.
    struct NotePlayer : juce::MidiKeyboardState::Listener
    {
        explicit NotePlayer(CustomMidiKeyboardComponent& owner) : keyboard(owner) {}
        void handleNoteOn(juce::MidiKeyboardState*, int, int note, float) override
        {
            keyboard.playNote(note, true);
        }
        void handleNoteOff(juce::MidiKeyboardState*, int, int note, float) override
        {
            keyboard.playNote(note, false);
        }
        CustomMidiKeyboardComponent& keyboard;
    };

    void playNote(int note, bool on);
    // The channel of a note played here: the alternative-voices channel while that page is shown,
    // else the selected stop's section; -1 when there is none.
    int playingChannel() const;
    int selectedSectionChannel() const;
    void sendNoteOffOnEverySection(int note, int velocity);
    void noteSounding(int note, bool on);
    void applyKeyWidth(float widthInPixels);
    void drawMark(juce::Graphics& g, int note, juce::Rectangle<float> area) const;

    EditorContext& context;
    KeyMarks keyMarks{};
    std::array<int, noteCount> heldNotes{};
    float keyboardScale = 1.0f;
    int alternativeVoicesChannel = -1;
    NotePlayer notePlayer{*this};
    Subscription keyMarksSubscription;
    Subscription zoomSubscription;
    Subscription extendedRangeSubscription;
};
} // namespace orvane
