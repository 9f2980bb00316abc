/*
 * Tests the voice attributes page against the demo organ. open() selects a stop, shows the page in
 * its own page mode and clears the sink and the recorder, so a test sees only what its own edits
 * cause. Tests type into the label and voice-name editors and pick a tab colour, then press
 * Discard or Save. The buttons' work arrives through posted messages, so deliverPostedMessages
 * must run before the stop record, the recorded edits, the sent bytes, the shown page and the
 * stop-list publications are checked.
 */
#include "pages/attributes/VoiceAttributesPage.h"
#include "PageFixture.h"
#include "TestEnvironment.h"
#include "editor/PageMode.h"
#include "pages/attributes/FieldText.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using Bytes = std::vector<std::uint8_t>;

constexpr int greatGamba = 20;    // demo organ: two voices, black tab
constexpr int greatTrompete = 29; // a reed: red tab

// juce::String::toStdString yields UTF-8, the same encoding as the stored field text.
std::string utf8Of(const juce::String& text)
{
    return text.toStdString();
}

// The page over the demo organ, shown for a stop, with what it publishes counted.
class VoiceAttributesPageTest : public ::testing::Test
{
protected:
    // The hub must be in the attributes page mode before the page is shown.
    void open(int stop)
    {
        fixture.selectStop(stop);
        fixture.hub.pageMode = voiceAttributesPage;
        page.currentStopChanged(stop);
        page.pageShown();
        fixture.sink.sent.clear();
        fixture.recorder.applied.clear();
    }

    // Typing (or pasting) at the end of an editor, as the user does it.
    static void type(juce::TextEditor& editor, const juce::String& text)
    {
        editor.moveCaretToEnd();
        editor.insertTextAtCaret(text);
    }
    static void retype(juce::TextEditor& editor, const juce::String& text)
    {
        // Replaces the whole text; type, above, appends to it instead.
        editor.selectAll();
        editor.insertTextAtCaret(text);
    }

    StopRecord& stop(int index) { return fixture.model->stops[static_cast<std::size_t>(index)]; }

    testing::PageFixture fixture;
    VoiceAttributesPage page{fixture.context};
    int stopListChanges = 0;
    // Declared after fixture, so fixture.context already exists when the subscription is made;
    // counts every stop list publication for the test's lifetime.
    Subscription stopListSubscription =
        fixture.context.topics.stopListChanged.subscribe([this] { ++stopListChanges; });
};

TEST_F(VoiceAttributesPageTest, ShowsTheStopsLabelColourAndOneRowPerVoice)
{
    open(greatTrompete);
    EXPECT_EQ(page.getLabelEditor().getText(), "Trompete:8'");
    EXPECT_EQ(page.getTabColourBox().getText(), "Red");
    EXPECT_EQ(page.getNameEditor(0).getText(), "Trompete 8' A");
    EXPECT_EQ(page.getNameEditor(1).getText(), "Trompete 8' B");
    EXPECT_EQ(page.getVoiceIdLabel(1).getText(), juce::String(voiceIdOf(stop(greatTrompete).voices[1])));
    EXPECT_TRUE(page.getNameEditor(1).isVisible());
    EXPECT_FALSE(page.getNameEditor(2).isVisible());
    EXPECT_FALSE(page.getVoiceIdLabel(2).isVisible());
    // One row of 50 per voice plus 50 more: two voices give 150.
    EXPECT_EQ(page.getVoiceList().getViewedComponent()->getHeight(), 50 * 2 + 50);

    // Raising voiceCount alone makes five name rows visible once the stop is opened again.
    stop(greatGamba).voiceCount = 5;
    open(greatGamba);
    EXPECT_EQ(page.getTabColourBox().getText(), "Black");
    EXPECT_TRUE(page.getNameEditor(4).isVisible());
    EXPECT_EQ(page.getVoiceList().getViewedComponent()->getHeight(), 50 * 5 + 50);

    // A colour the organ does not name leaves the box on its prompt.
    stop(greatGamba).tabColour = 7;
    open(greatGamba);
    EXPECT_EQ(page.getTabColourBox().getSelectedId(), 0);
    EXPECT_EQ(page.getTabColourBox().getTextWhenNothingSelected(), "Tab Colour");
}

TEST_F(VoiceAttributesPageTest, DiscardStoresAndSendsNothingEvenAfterEditing)
{
    open(greatGamba);
    const auto before = stop(greatGamba);
    retype(page.getLabelEditor(), "Viola:8'");
    page.getTabColourBox().setSelectedId(2, juce::sendNotificationSync);
    retype(page.getNameEditor(0), "Viola A");

    page.getDiscardButton().triggerClick();
    // The discard is handled only once the posted messages have been delivered.
    ASSERT_TRUE(deliverPostedMessages());

    EXPECT_EQ(fixture.hub.shownPages.back(), stopsPage);
    EXPECT_EQ(textOf(stop(greatGamba).label), textOf(before.label));
    EXPECT_EQ(stop(greatGamba).tabColour, before.tabColour);
    EXPECT_EQ(textOf(stop(greatGamba).voices[0].name), textOf(before.voices[0].name));
    EXPECT_TRUE(fixture.recorder.applied.empty());
    EXPECT_TRUE(fixture.sink.sent.empty());
    EXPECT_EQ(stopListChanges, 0);

    // Showing the page again reloads the editors from the model, so the discarded texts are gone.
    page.pageShown(); // opened again: the model's texts, not the discarded ones
    EXPECT_EQ(page.getLabelEditor().getText(), "Gamba:8'");
    EXPECT_EQ(page.getNameEditor(0).getText(), "Gamba 8' A");
}

TEST_F(VoiceAttributesPageTest, SaveIsOneEditThatSendsEveryVoiceEntryThenTheClosingMessage)
{
    open(greatGamba);
    // Sets the stop number so it appears in the voice message as byte 5.
    stop(greatGamba).number = 20;
    retype(page.getLabelEditor(), "Viola:8'");
    // Item id 2 stores tabColour 1.
    page.getTabColourBox().setSelectedId(2, juce::sendNotificationSync);
    retype(page.getNameEditor(1), "Vi");

    page.getSaveButton().triggerClick();
    ASSERT_TRUE(deliverPostedMessages());

    EXPECT_EQ(textOf(stop(greatGamba).label), "Viola:8'");
    EXPECT_EQ(stop(greatGamba).tabColour, 1);
    EXPECT_EQ(textOf(stop(greatGamba).voices[0].name), "Gamba 8' A");
    EXPECT_EQ(textOf(stop(greatGamba).voices[1].name), "Vi");
    ASSERT_EQ(fixture.recorder.applied.size(), 1u);
    const auto idB = stop(greatGamba).voices[1].voiceId;
    // Voice 1: number 20, index 1, type 0, not selected, "Vi", the label, red, the id.
    const Bytes voiceB{0xF0, 0x31, 0x2F, 0x01, 0x07, 20,  0, 1,      0,      0,      2,   'V', 0,
                       'i',  0,    8,    'V',  0,    'i', 0, 'o',    0,      'l',    0,   'a', 0,
                       ':',  0,    '8',  0,    '\'', 0,   1, idB[0], idB[1], idB[2], 0xF7};
    // Three messages: voice 0, voice 1, then the closing message; a single applied edit covers all
    // of them.
    ASSERT_EQ(fixture.sink.sent.size(), 3u);
    EXPECT_EQ(fixture.sink.sent[1], voiceB);
    EXPECT_EQ(fixture.sink.sent[2], (Bytes{0xF0, 0x31, 0x2F, 0x00, 0x50, 0xF7}));

    EXPECT_EQ(fixture.hub.shownPages.back(), stopsPage);
    EXPECT_EQ(fixture.context.rememberedStop, greatGamba);
    EXPECT_EQ(fixture.header.currentStop(), greatGamba);
    // The header shows the new label with the colon replaced by a space.
    EXPECT_EQ(fixture.header.stopSelector.getText(), "Viola 8'");
    EXPECT_EQ(stopListChanges, 1);

    // With the organ's output closed (the demo organ) the model changes all the same.
    fixture.sink.open = false;
    open(greatGamba);
    retype(page.getLabelEditor(), "Gamba:8'");
    page.getSaveButton().triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    EXPECT_EQ(textOf(stop(greatGamba).label), "Gamba:8'");
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(VoiceAttributesPageTest, EditorsHoldOnlyWhatTheFieldKeepsAndSaveStoresWhatIsShown)
{
    const juce::String e = juce::String::fromUTF8("\xC3\xA9");
    const juce::String euro = juce::String::fromUTF8("\xE2\x82\xAC");
    struct Case
    {
        const char* what;
        juce::String typed;
        juce::String shown;
    };
    // Traced limits: 40 x's are cut to 31; 20 two-byte characters to 15 (30 bytes); 29 a's plus a
    // three-byte character would make 32 bytes, so that character is dropped whole; 28 a's plus it
    // make exactly 31 and are kept.
    const Case cases[] = {
        {"plain text past the field", juce::String::repeatedString("x", 40),
         juce::String::repeatedString("x", 31)},
        {"two-byte characters", juce::String::repeatedString(e, 20), juce::String::repeatedString(e, 15)},
        {"a three-byte character that would be cut", juce::String::repeatedString("a", 29) + euro,
         juce::String::repeatedString("a", 29)},
        {"fits exactly", juce::String::repeatedString("a", 28) + euro,
         juce::String::repeatedString("a", 28) + euro},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        open(greatGamba);
        retype(page.getLabelEditor(), c.typed);
        retype(page.getNameEditor(0), "Gamba");
        // Appending after "Gamba" checks that the limit counts the text already present.
        type(page.getNameEditor(0), c.typed);
        EXPECT_EQ(page.getLabelEditor().getText(), c.shown);

        page.getSaveButton().triggerClick();
        ASSERT_TRUE(deliverPostedMessages());
        // Save stores exactly what the editor shows, byte for byte in UTF-8.
        EXPECT_EQ(std::string(textOf(stop(greatGamba).label)), utf8Of(page.getLabelEditor().getText()));
        EXPECT_EQ(std::string(textOf(stop(greatGamba).voices[0].name)),
                  utf8Of(page.getNameEditor(0).getText()));
        EXPECT_LE(page.getNameEditor(0).getText().getNumBytesAsUTF8(), fieldTextBytes);
    }
}
} // namespace
} // namespace orvane
