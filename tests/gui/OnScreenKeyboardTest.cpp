/*
 * Tests for the on-screen MIDI keyboard, built on a PageFixture whose model is the demo organ with
 * four sections. Stops are selected through the fixture, then refreshKeyMarks is called, because
 * the key marks are worked out on that call. Keys are played through the keyboard's own
 * MidiKeyboardState or its input methods. The tests read the raw MIDI bytes the fixture's sink
 * received, the model's sounding counts and the noteSounding topic. Each section has one MIDI
 * channel: notes go out on the selected stop's section and releases go to every section.
 */
#include "MouseEvents.h"
#include "PageFixture.h"
#include "editor/PageMode.h"
#include "pages/keyboard/CustomMidiKeyboardComponent.h"
#include "pages/tools/KeyboardViewControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

constexpr int greatStop = 16; // the demo organ's first stop of section 1 (GREAT)
constexpr int pedalStop = 0;  // section 0 (PEDAL)
// One MIDI channel per section, 0 to 3, used to build the expected release messages.
constexpr int demoSections = 4;

struct OnScreenKeyboard : ::testing::Test
{
    testing::PageFixture page;
    CustomMidiKeyboardComponent keyboard{page.context};
    std::vector<std::pair<int, bool>> sounding;
    // Records each noteSounding publish as a (note, on) pair in arrival order.
    Subscription soundingSubscription = page.context.topics.noteSounding.subscribe(
        [this](int note, bool on) { sounding.emplace_back(note, on); });

    StopRecord& stop(int index) { return page.model->stops[static_cast<std::size_t>(index)]; }

    // Marks are worked out only on refreshKeyMarks, so each selection is followed by it.
    void selectStop(int index)
    {
        page.selectStop(index);
        keyboard.refreshKeyMarks();
    }

    // Presses go through the keyboard state on the keyboard's channel. What leaves the sink is the
    // keyboard's own message, so the 1.0 velocity here does not appear on the wire (the GREAT
    // press goes out at 96).
    void pressKey(int note) { keyboard.getKeyboardState().noteOn(keyboard.getMidiChannel(), note, 1.0f); }
    void releaseKey(int note) { keyboard.getKeyboardState().noteOff(keyboard.getMidiChannel(), note, 0.0f); }

    // Note-off status 0x80 ORed with each section channel. For note 60 at velocity 96 this gives
    // {0x80,60,96}, {0x81,60,96}, {0x82,60,96} and {0x83,60,96}.
    static std::vector<Bytes> noteOffOnEverySection(int note, int velocity)
    {
        std::vector<Bytes> messages;
        for (int channel = 0; channel < demoSections; ++channel)
            messages.push_back({static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(note),
                                static_cast<std::uint8_t>(velocity)});
        return messages;
    }
};

// A press of the first pointer at the keyboard's corner.
juce::MouseEvent firstPointerEvent(juce::Component& component)
{
    // Position defaults to the component's origin, and the left button is held so the event counts
    // as a press.
    return testing::mouseEventOn(component, {}, juce::ModifierKeys::leftButtonModifier);
}

TEST_F(OnScreenKeyboard, StartsAlongTheBottomWithNothingPlayable)
{
    // The default layout is a 70-pixel strip under the 698-pixel main area showing notes 36 to 96
    // with 28.35-pixel keys. The scroll buttons take that width truncated to 28.
    EXPECT_EQ(keyboard.getBounds(), juce::Rectangle<int>(0, 698, 1024, 70));
    EXPECT_EQ(keyboard.getRangeStart(), 36);
    EXPECT_EQ(keyboard.getRangeEnd(), 96);
    EXPECT_FLOAT_EQ(keyboard.getKeyWidth(), 28.35f);
    EXPECT_EQ(keyboard.getScrollButtonWidth(), 28);
    for (int note = 0; note < noteCount; ++note)
    {
        EXPECT_EQ(keyboard.getKeyMark(note), unavailableKey) << "note " << note;
        EXPECT_FALSE(keyboard.isNoteHeld(note)) << "note " << note;
    }
    // With no stop selected every key is unavailable, so a mouse press on middle C is refused.
    EXPECT_FALSE(keyboard.mouseDownOnKey(60, firstPointerEvent(keyboard)));
}

TEST_F(OnScreenKeyboard, MarksShowTheStopsKeyRangeAndItsMutedKeys)
{
    auto& great = stop(greatStop);
    // params[0] and params[1] are the lowest and highest playable note. keyBlockA is indexed from
    // firstKeyNote, so note 50 is entry 50 - firstKeyNote.
    great.params[0] = 40;
    great.params[1] = 90;
    great.keyBlockA[50 - firstKeyNote] = mutedKeyValue;
    great.keyBlockA[95 - firstKeyNote] = mutedKeyValue; // muted outside the range: still shown muted

    selectStop(greatStop);

    // Range ends 40 and 90 are both playable, so the range is inclusive. 39 and 91 fall outside,
    // while 95 keeps its mute mark outside the range.
    const std::vector<std::pair<int, int>> expected{
        {29, unavailableKey},  {30, unavailableKey},  {39, unavailableKey}, {40, playableKey},
        {50, mutedKey},        {90, playableKey},     {91, unavailableKey}, {95, mutedKey},
        {101, unavailableKey}, {102, unavailableKey},
    };
    for (const auto& [note, mark] : expected)
        EXPECT_EQ(keyboard.getKeyMark(note), mark) << "note " << note;

    // Back to no stop: nothing is playable again.
    page.header.stopSelector.setSelectedId(0, juce::dontSendNotification);
    keyboard.refreshKeyMarks();
    EXPECT_EQ(keyboard.getKeyMark(60), unavailableKey);
    EXPECT_EQ(keyboard.getKeyMark(50), unavailableKey);
}

TEST_F(OnScreenKeyboard, VoiceTypesFiveToSevenIgnoreRangeAndMutesAndStopSectionZeroAtC5)
{
    struct Case
    {
        int stop;
        int voiceType;
        bool voiceSelected;
        int at40, at50, at72, at73, at95;
    };
    // Each stop: key range 45..90, key 50 muted.
    const std::vector<Case> cases{
        {pedalStop, 5, true, playableKey, playableKey, playableKey, unavailableKey, unavailableKey},
        {pedalStop, 6, true, playableKey, playableKey, playableKey, unavailableKey, unavailableKey},
        {pedalStop, 7, true, playableKey, playableKey, playableKey, unavailableKey, unavailableKey},
        {greatStop, 5, true, playableKey, playableKey, playableKey, playableKey, playableKey},
        {pedalStop, 4, true, unavailableKey, mutedKey, playableKey, playableKey, unavailableKey},
        {pedalStop, 8, true, unavailableKey, mutedKey, playableKey, playableKey, unavailableKey},
        // No current voice: the range and the mutes are shown.
        {pedalStop, 5, false, unavailableKey, mutedKey, playableKey, playableKey, unavailableKey},
    };
    for (const auto& c : cases)
    {
        // Each case writes range 45..90 and a mute at 50 into voice 0 and deselects voice 1, so
        // voice 0 alone decides the type.
        auto& record = stop(c.stop);
        record.params[0] = 45;
        record.params[1] = 90;
        record.keyBlockA[50 - firstKeyNote] = mutedKeyValue;
        record.voices[0].voiceType = static_cast<std::uint8_t>(c.voiceType);
        record.voices[0].selected = c.voiceSelected ? 1 : 0;
        record.voices[1].selected = 0;

        selectStop(c.stop);

        const auto where = ::testing::Message() << "stop " << c.stop << " type " << c.voiceType;
        // On PEDAL (section 0), types 5 to 7 drop the range and the mute (40 and 50 play) but
        // nothing above 72 plays. On GREAT, type 5 plays up to 95. Types 4 and 8, and an
        // unselected voice, keep 45..90 with 50 muted.
        EXPECT_EQ(keyboard.getKeyMark(40), c.at40) << where;
        EXPECT_EQ(keyboard.getKeyMark(50), c.at50) << where;
        EXPECT_EQ(keyboard.getKeyMark(72), c.at72) << where;
        EXPECT_EQ(keyboard.getKeyMark(73), c.at73) << where;
        EXPECT_EQ(keyboard.getKeyMark(95), c.at95) << where;
    }
}

TEST_F(OnScreenKeyboard, ComputerKeysStartAtMiddleC)
{
    // 'a' is middle C (60) and 'w' the semitone above, reaching 76 at ';'. Unmapped characters, 0
    // and a code beyond ASCII give -1.
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey('a'), 60);
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey('w'), 61);
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey(';'), 76);
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey('z'), -1);
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey(0), -1);
    EXPECT_EQ(CustomMidiKeyboardComponent::noteForComputerKey(0x2022), -1);
}

TEST_F(OnScreenKeyboard, PlaysOnTheSelectedStopsSectionAndReleasesOnEverySection)
{
    selectStop(greatStop);
    const int a = CustomMidiKeyboardComponent::noteForComputerKey('a');

    pressKey(a);

    ASSERT_EQ(page.sink.sent.size(), 1u);
    // GREAT is section 1, so the press leaves as note-on 0x91 at velocity 96 and counts once in
    // notesSounding.
    EXPECT_EQ(page.sink.sent[0], (Bytes{0x91, 60, 96}));
    EXPECT_EQ(page.model->notes.notesSounding[60], 1);

    page.sink.sent.clear();
    releaseKey(a);

    // The release is sent as note-off on all four section channels, not only the one the note
    // started on, and publishes (60, false).
    EXPECT_EQ(page.sink.sent, noteOffOnEverySection(60, 96));
    EXPECT_EQ(page.model->notes.notesSounding[60], 0);
    EXPECT_EQ(sounding, (std::vector<std::pair<int, bool>>{{60, true}, {60, false}}));
}

TEST_F(OnScreenKeyboard, PlaysNothingWhileNoteInputIsDisabledOrNoStopIsChosen)
{
    pressKey(60); // no stop chosen
    releaseKey(60);
    // With no stop chosen the press sends nothing, yet the release still sends note-off on every
    // section.
    EXPECT_EQ(page.sink.sent, noteOffOnEverySection(60, 96)); // releasing is always safe

    page.sink.sent.clear();
    sounding.clear();
    selectStop(greatStop);
    // With note input disabled, neither MIDI nor a noteSounding publish comes from press or
    // release.
    page.link.noteInputEnabled = false;
    pressKey(62);
    releaseKey(62);

    EXPECT_TRUE(page.sink.sent.empty());
    EXPECT_TRUE(sounding.empty());
}

TEST_F(OnScreenKeyboard, AlternativeVoicesPageTakesItsOwnChannel)
{
    selectStop(greatStop);
    // Channel 3 applies only while the hub's page mode is the alternative voices page. Note 64
    // goes out on 0x91 and 65 on 0x93; after -1 turns it off, 67 is back on 0x91.
    keyboard.setAlternativeVoicesChannel(3);

    pressKey(64); // another page is shown: the section's channel
    page.hub.pageMode = alternativeVoicesPage;
    pressKey(65);
    keyboard.setAlternativeVoicesChannel(-1);
    pressKey(67);

    EXPECT_EQ(page.sink.sent, (std::vector<Bytes>{{0x91, 64, 96}, {0x93, 65, 96}, {0x91, 67, 96}}));
}

TEST_F(OnScreenKeyboard, MouseLeavesUnavailableKeysAlone)
{
    auto& great = stop(greatStop);
    // The range starts at 48 and 62 is muted. So 47 (below range) and 62 are refused for both
    // press and drag, and 48 is taken.
    great.params[0] = 48;
    great.keyBlockA[62 - firstKeyNote] = mutedKeyValue;
    selectStop(greatStop);
    const auto event = firstPointerEvent(keyboard);

    for (const auto& [note, playable] :
         std::vector<std::pair<int, bool>>{{47, false}, {48, true}, {62, false}})
    {
        EXPECT_EQ(keyboard.mouseDownOnKey(note, event), playable) << "note " << note;
        EXPECT_EQ(keyboard.mouseDraggedToKey(note, event), playable) << "note " << note;
    }
}

TEST_F(OnScreenKeyboard, ReleasingTheMouseOverAKeySwitchesThatKeyOff)
{
    selectStop(greatStop);
    pressKey(60);
    page.sink.sent.clear();

    // Releasing the mouse over a held key turns it off in the keyboard state and sends note-off to
    // every section. Over a key that is not on, it sends nothing.
    keyboard.mouseUpOnKey(60, firstPointerEvent(keyboard));

    EXPECT_FALSE(keyboard.getKeyboardState().isNoteOn(keyboard.getMidiChannel(), 60));
    EXPECT_EQ(page.sink.sent, noteOffOnEverySection(60, 96));

    page.sink.sent.clear();
    keyboard.mouseUpOnKey(61, firstPointerEvent(keyboard)); // not on: nothing to stop
    EXPECT_TRUE(page.sink.sent.empty());
}

TEST_F(OnScreenKeyboard, NotesFromTheOrganAndTheInputAreShownHeld)
{
    selectStop(greatStop);

    // showNote marks a note held and publishes it on noteSounding, but sends no MIDI.
    keyboard.showNote(64, true); // from the organ's console: shown, nothing sent
    EXPECT_TRUE(keyboard.isNoteHeld(64));
    EXPECT_TRUE(page.sink.sent.empty());

    page.link.lastInputVelocity = 70;
    // playInputNote both shows and sends, using the link's last input velocity: 70 for the note-on
    // and 20 for the note-off on every section.
    keyboard.playInputNote(67, true);
    EXPECT_TRUE(keyboard.isNoteHeld(67));
    EXPECT_EQ(page.sink.sent, (std::vector<Bytes>{{0x91, 67, 70}}));

    page.sink.sent.clear();
    page.link.lastInputVelocity = 20;
    keyboard.playInputNote(67, false);
    keyboard.showNote(64, false);
    EXPECT_FALSE(keyboard.isNoteHeld(67));
    EXPECT_FALSE(keyboard.isNoteHeld(64));
    EXPECT_EQ(page.sink.sent, noteOffOnEverySection(67, 20));

    // Notes without a key in the key view are held but not passed on; notes off the wire are ignored.
    keyboard.showNote(20, true);
    // Note 20 is held without a noteSounding publish, and 200 lies past the MIDI range and leaves
    // no trace.
    keyboard.showNote(200, true);
    EXPECT_TRUE(keyboard.isNoteHeld(20));
    EXPECT_EQ(sounding,
              (std::vector<std::pair<int, bool>>{{64, true}, {67, true}, {67, false}, {64, false}}));
}

TEST_F(OnScreenKeyboard, HidingSilencesEverySection)
{
    keyboard.setShown(true);
    EXPECT_TRUE(keyboard.isVisible());
    EXPECT_TRUE(page.sink.sent.empty());

    // Hiding sends controller 0x7B (MIDI All Notes Off) with value 0 on 0xB0 to 0xB3, one per
    // section. Showing sends nothing.
    keyboard.setShown(false);

    EXPECT_FALSE(keyboard.isVisible());
    std::vector<Bytes> expected;
    for (std::uint8_t channel = 0; channel < demoSections; ++channel)
        expected.push_back({static_cast<std::uint8_t>(0xB0 | channel), 0x7B, 0x00});
    EXPECT_EQ(page.sink.sent, expected);
}

TEST_F(OnScreenKeyboard, ResetClearsTheKeyDisplayWithoutSending)
{
    selectStop(greatStop);
    keyboard.showNote(64, true);
    pressKey(60);
    page.sink.sent.clear();

    // resetKeyDisplay drops marks, held notes and the keyboard state even though a stop stays
    // selected, and sends no note-off.
    keyboard.resetKeyDisplay();

    EXPECT_EQ(keyboard.getKeyMark(60), unavailableKey);
    EXPECT_FALSE(keyboard.isNoteHeld(64));
    EXPECT_FALSE(keyboard.getKeyboardState().isNoteOn(keyboard.getMidiChannel(), 60));
    EXPECT_TRUE(page.sink.sent.empty());
}

TEST_F(OnScreenKeyboard, ZoomAndExtendedRangeSetTheWidthAndRange)
{
    // Built on the same context as the keyboard. Toggling these buttons changes the keyboard's key
    // width and range.
    KeyboardViewControls controls{page.context};
    EXPECT_FALSE(controls.zoomButton.getToggleState());
    EXPECT_FALSE(controls.extendedRangeButton.getToggleState());

    struct Step
    {
        juce::Button* button;
        bool on;
        float keyWidth;
        int rangeStart, rangeEnd;
    };
    // Zoom multiplies the key width by 1.5 in either range: 28.35 becomes 42.525 in the 36..96
    // view, and 24 becomes 36 in the extended 30..101 view. The scroll buttons follow as the
    // truncated width.
    const std::vector<Step> steps{
        {&controls.zoomButton, true, 42.525f, 36, 96},
        {&controls.extendedRangeButton, true, 36.0f, 30, 101},
        {&controls.zoomButton, false, 28.35f, 30, 101}, // Zoom decides the width whatever the range
        {&controls.extendedRangeButton, false, 28.35f, 36, 96},
        {&controls.extendedRangeButton, true, 24.0f, 30, 101},
    };
    for (const auto& step : steps)
    {
        step.button->setToggleState(step.on, juce::sendNotificationSync);
        const auto where = ::testing::Message() << step.button->getButtonText() << " " << step.on;
        EXPECT_FLOAT_EQ(keyboard.getKeyWidth(), step.keyWidth) << where;
        EXPECT_EQ(keyboard.getScrollButtonWidth(), static_cast<int>(step.keyWidth)) << where;
        EXPECT_EQ(keyboard.getRangeStart(), step.rangeStart) << where;
        EXPECT_EQ(keyboard.getRangeEnd(), step.rangeEnd) << where;
    }
}

TEST_F(OnScreenKeyboard, PaintsMarksAndHeldNotes)
{
    auto& great = stop(greatStop);
    great.params[0] = 48;
    great.keyBlockA[64 - firstKeyNote] = mutedKeyValue;
    selectStop(greatStop);
    keyboard.showNote(72, true);
    keyboard.setVisible(true);

    const auto image = keyboard.createComponentSnapshot(keyboard.getLocalBounds());
    const auto colourAt = [&](int note)
    {
        // The middle of a C or an E: clear of the black keys, and where a cross's diagonals meet.
        const auto centre = keyboard.getRectangleForKey(note).getCentre().roundToInt();
        return image.getPixelAt(centre.x, centre.y);
    };

    const auto playable = colourAt(60);
    const auto unavailable = colourAt(40);
    const auto muted = colourAt(64);
    const auto held = colourAt(72);

    // A playable key paints 0xffd9d1c9. The unavailable overlay is over 0.3 darker, the muted
    // cross adds red over the overlay, and a held key is red-dominant.
    EXPECT_EQ(playable, juce::Colour(0xffd9d1c9));
    EXPECT_LT(unavailable.getBrightness(), playable.getBrightness() - 0.3f);
    EXPECT_GT(muted.getRed(), unavailable.getRed() + 10); // the red cross over the overlay
    EXPECT_GT(held.getRed(), held.getGreen() + 60);       // drawn pressed
}
} // namespace
} // namespace orvane
