/*
 * Feeds raw MIDI messages to IncomingDispatcher and checks what happens to the model, the link
 * state and the recorded link actions: sends, posted internal messages, alerts, and watchdog and
 * timer calls. The tests follow the connection's order: heartbeat, identity exchange and firmware
 * check, and the configuration download of organ information, stops, labels and voices. After that
 * come live channel, stop-switch, section-setting and tremulant messages, transfer handshakes and
 * reply codes. Snapshots of the whole model prove where a message must leave every byte untouched.
 */
#include "DispatcherTestSupport.h"

#include "model/Vocabulary.h"

#include <string>

namespace orvane::test
{
namespace
{
using Type = InternalMessageType;
using Posted = RecordingLinkActions::Posted;
using Alert = RecordingLinkActions::Alert;

// These are the expected sends: the universal identity request, the editor's own identity once the
// organ's firmware is accepted, and the request that starts the configuration download.
const Bytes identityRequest{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};
const Bytes editorIdentity{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C,
                           0x00, 0x00, 0x01, 0x01, 0x04, 0x00, 0xF7};
const Bytes requestConfiguration{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7};
// Raised when a label or voice arrives with no stop record to attach to.
const Alert linkError{"Connection Link ERROR!", "Connection Link ERROR.\n\nPlease Retry."};

// ---- Handshake -----------------------------------------------------------------------------------

TEST_F(DispatcherTest, FirstHeartbeatRequestsIdentityAndLaterOnesOnlyFeedTheWatchdog)
{
    // Only the first heartbeat asks for identity, so exactly one request goes out however many
    // heartbeats follow.
    receive({0xF8});
    EXPECT_TRUE(link.heartbeatSeen);
    EXPECT_EQ(actions.watchdogStarts, 1);
    EXPECT_EQ(actions.watchdogRestarts, 0);
    EXPECT_EQ(actions.sent, std::vector<Bytes>{identityRequest});

    receive({0xF8});
    receive({0xF8});
    EXPECT_EQ(actions.watchdogStarts, 1);
    EXPECT_EQ(actions.watchdogRestarts, 2);
    EXPECT_EQ(actions.sent.size(), 1u);
    EXPECT_TRUE(actions.posted.empty());
}

TEST_F(DispatcherTest, IdentityReplyChecksFirmwareAndStartsDownload)
{
    const std::string tooOld =
        "Organ Firmware version is too old, this could cause incompatibility issues.\n\n"
        "Please update Firmware and retry\nO.S. VERSION: 1.5.9.3\nEDITOR VERSION: 1.1.4"
        "\n\nMINIMUM O.S. VERSION: 1.6.0.0";
    const struct
    {
        std::uint8_t ver1, ver2, ver3, ver4;
        bool accepted;
    } cases[] = {
        {1, 5, 9, 3, false},       {1, 6, 0, 0, true}, {1, 6, 0, 99, true},
        {0, 127, 127, 127, false}, {2, 0, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        actions.clear();
        // Each case starts from a download left at slot 12, so an accepted reply visibly resets
        // the cursor to -1 and the count to 0.
        model->download = DownloadState{};
        model->download.stopCursor = 12;
        model->download.stopsReceived = 12;
        receive({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x21, 0x05, c.ver1, c.ver2, c.ver3, c.ver4,
                 0xF7});

        SCOPED_TRACE(::testing::Message() << int(c.ver1) << '.' << int(c.ver2) << '.' << int(c.ver3));
        // The model code and the OS version are stored before the check, so they hold whether or
        // not the version is accepted.
        EXPECT_EQ(model->info.modelCode[0], 0x21);
        EXPECT_EQ(model->info.modelCode[1], 0x05);
        EXPECT_EQ(model->info.osVersion, (std::array<std::uint8_t, 4>{c.ver1, c.ver2, c.ver3, c.ver4}));
        if (c.accepted)
        {
            EXPECT_TRUE(actions.connectionErrors.empty());
            EXPECT_EQ(actions.sent, (std::vector<Bytes>{editorIdentity, requestConfiguration}));
            EXPECT_EQ(model->download.stopCursor, -1);
            EXPECT_EQ(model->download.stopsReceived, 0);
            EXPECT_TRUE(model->download.downloading);
        }
        else
        {
            EXPECT_TRUE(actions.sent.empty());
            EXPECT_FALSE(model->download.downloading);
            ASSERT_EQ(actions.connectionErrors.size(), 1u);
            EXPECT_EQ(actions.connectionErrors[0].title, "Connection Failed!");
        }
    }
    // The first case's text, in full.
    actions.clear();
    // The full alert text is compared once here rather than in each case.
    receive({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0x01, 0x0C, 0x00, 0x00, 1, 5, 9, 3, 0xF7});
    EXPECT_EQ(actions.connectionErrors, (std::vector<Alert>{{"Connection Failed!", tooOld}}));
}

TEST_F(DispatcherTest, IdentityReplyIsRecognisedByBytesOneToThreeOnly)
{
    // Another device byte, a wrong sub-ID 2 and a trailing extra byte: still the identity reply.
    receive({0xF0, 0x7E, 0x55, 0x06, 0x09, 0x00, 0x00, 0x00, 0x11, 0x22, 1, 7, 0, 0, 0x33, 0xF7});
    // Bytes 8 and 9 give the model code and bytes 10 to 13 the version, counted from F0 whatever
    // the device byte and sub-ID 2 hold.
    EXPECT_EQ(model->info.modelCode[0], 0x11);
    EXPECT_EQ(model->info.osVersion[1], 7);
    EXPECT_EQ(actions.sent, (std::vector<Bytes>{editorIdentity, requestConfiguration}));

    // Cut short before its version: nothing past its end is read, and it is refused.
    actions.clear();
    receive({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x31, 0xF7});
    EXPECT_TRUE(actions.sent.empty());
    ASSERT_EQ(actions.connectionErrors.size(), 1u);
    EXPECT_NE(actions.connectionErrors[0].message.find("O.S. VERSION: 0.0.0.0"), std::string::npos);
}

TEST_F(DispatcherTest, OrganAsksForNewDownload)
{
    // The organ's 01 7C restarts the download from any point: the cursor goes back to -1, the
    // count to 0, and the configuration request is sent again.
    model->download.stopCursor = 40;
    model->download.stopsReceived = 41;
    receive(organWide({0x01, 0x7C}));
    EXPECT_EQ(actions.sent, std::vector<Bytes>{requestConfiguration});
    EXPECT_EQ(model->download.stopCursor, -1);
    EXPECT_EQ(model->download.stopsReceived, 0);
    EXPECT_TRUE(model->download.downloading);
}

// ---- Channel messages and the external input ------------------------------------------------------

TEST_F(DispatcherTest, ChannelMessagesFromTheOrgan)
{
    // The status byte's low nibble picks the section: B2 with controller 7 sets section 2's
    // volume. Note-on with velocity 0 and note-off both post OrganNoteOff with the key.
    receive({0xB2, 0x07, 0x55});
    receive({0xB3, 0x0A, 0x66}); // not the volume controller
    receive({0xB9, 0x07, 0x44}); // channel 9: no such section
    receive({0x94, 60, 100});
    receive({0x84, 61, 0});
    receive({0x90, 62, 0}); // velocity 0 releases
    receive({0x90, 63});    // cut short
    EXPECT_EQ(model->settings.sectionSettings[2][sectionSettingByte::volume], 0x55);
    EXPECT_EQ(model->settings.sectionSettings[3][sectionSettingByte::volume], 0);
    EXPECT_EQ(
        actions.posted,
        (std::vector<Posted>{{Type::OrganNoteOn, 60}, {Type::OrganNoteOff, 61}, {Type::OrganNoteOff, 62}}));
    EXPECT_EQ(actions.watchdogRestarts, 0) << "no watchdog runs before the first heartbeat";

    // Once the heartbeat is seen, an organ note and an organ SysEx message each restart the
    // watchdog.
    link.heartbeatSeen = true;
    receive({0x90, 64, 1});
    receive({0xF0, 0x31, 0x2F, 0x2E, 0x10, 0xF7});
    EXPECT_EQ(actions.watchdogRestarts, 2);
}

TEST_F(DispatcherTest, ExternalInputPlaysNotesOnlyWhenChosenAndEnabled)
{
    // External input is ignored until an input index is chosen. After that, notes on any channel
    // post input note events and record their velocity, with velocity 0 meaning note off.
    dispatcher.handleExternalInputMessage(Bytes{0x90, 60, 90});
    EXPECT_TRUE(actions.posted.empty()) << "no external device chosen";

    link.externalInputIndex = 0;
    link.heartbeatSeen = true;
    dispatcher.handleExternalInputMessage(Bytes{0x93, 60, 90});
    EXPECT_EQ(link.lastInputVelocity, 90);
    dispatcher.handleExternalInputMessage(Bytes{0x90, 60, 0});
    EXPECT_EQ(link.lastInputVelocity, 0);
    dispatcher.handleExternalInputMessage(Bytes{0x80, 61, 40});
    EXPECT_EQ(link.lastInputVelocity, 40);
    dispatcher.handleExternalInputMessage(Bytes{0xB0, 0x07, 0x10}); // not a note: dropped
    dispatcher.handleExternalInputMessage(Bytes{0xF8});
    EXPECT_EQ(
        actions.posted,
        (std::vector<Posted>{{Type::InputNoteOn, 60}, {Type::InputNoteOff, 60}, {Type::InputNoteOff, 61}}));
    // Only the three notes restart the watchdog; the controller and F8 do not, and the controller
    // leaves section volumes alone.
    EXPECT_EQ(actions.watchdogRestarts, 3);
    EXPECT_EQ(model->settings.sectionSettings[0][sectionSettingByte::volume], 0);

    // With note input disabled, even a chosen device's notes post nothing.
    link.noteInputEnabled = false;
    dispatcher.handleExternalInputMessage(Bytes{0x90, 60, 90});
    EXPECT_EQ(actions.posted.size(), 3u);
}

// ---- The configuration download -------------------------------------------------------------------

TEST_F(DispatcherTest, StopRecordWithLongestNameReadsEveryFieldFromItsPlace)
{
    // A 31-character name with the 201-byte block pushes the message past 256 bytes. Because the
    // block's place depends on the packed name's length, every field must be found from where the
    // name ends.
    const std::string name = "Principal Diapason Open Wood 16"; // 31 characters
    ASSERT_EQ(name.size(), 31u);
    const StopWireBlock block = patternBlock(5);
    // Number 200 does not fit in one seven-bit byte, so it travels as a byte pair and must come
    // back as 200.
    const Bytes message = stopRecordMessage({3, 6, 0x05, 0x11, 200, 1, 4, 0x22}, name, block);
    ASSERT_GT(message.size(), 256u);

    model->download.downloading = true;
    receive(message);
    const StopRecord& stop = model->stops[0];
    // The first record of a download goes to slot 0 with cursor 0 and count 1, and index and
    // indexByte follow the slot.
    EXPECT_EQ(model->download.stopCursor, 0);
    EXPECT_EQ(model->download.stopsReceived, 1);
    EXPECT_EQ(std::string(textOf(stop.name)), name);
    EXPECT_EQ(stop.section, 3);
    EXPECT_EQ(stop.sectionDevice, 6);
    EXPECT_EQ(stop.code1, 0x05);
    EXPECT_EQ(stop.code2, 0x11);
    EXPECT_EQ(stop.number, 200);
    EXPECT_EQ(stop.isOn, 1);
    EXPECT_EQ(stop.family, 4);
    EXPECT_EQ(stop.extra, 0x22);
    EXPECT_EQ(stop.index, 0);
    EXPECT_EQ(stop.indexByte, 0);
    EXPECT_EQ(stop.keyBlockA[0], block[0]);
    // keyBlockB[71] is block byte 143, so keyBlockB starts at block byte 72, and stopWireBlock
    // rebuilds the exact 201 bytes.
    EXPECT_EQ(stop.keyBlockB[71], block[143]);
    EXPECT_EQ(stopWireBlock(stop), block);

    // The next record goes to the next slot; a short name moves the block with it.
    receive(stopRecordMessage({0, 1, 0x07, 0x02, 3, 0, 0, 0}, "Nasard 2\x97", patternBlock(9)));
    EXPECT_EQ(model->download.stopCursor, 1);
    EXPECT_EQ(model->download.stopsReceived, 2);
    EXPECT_EQ(std::string(textOf(model->stops[1].name)), "Nasard 2 2/3");
    EXPECT_EQ(model->stops[1].index, 1);
    EXPECT_EQ(stopWireBlock(model->stops[1]), patternBlock(9));
    EXPECT_TRUE(actions.connectionErrors.empty());
}

TEST_F(DispatcherTest, LabelAndVoiceFollowTheirStopRecord)
{
    receive(stopRecordMessage({}, "Gedackt 8", patternBlock(0)));
    // The label message has two zero bytes, a colour letter and the voice count: 'R' gives
    // tabColour 1 and 'B' gives 0. It attaches to the stop at the cursor.
    receive(configurationText(0x06, {0x00, 0x00, 'R', 3}, "Ged:8\x90"));
    // The voice message is voice index 2, type, selected and name, then three seven-bit bytes of
    // the voice id, lowest first: 1 + 2 × 128 + 3 × 16384 = 49409.
    receive(configurationText(0x07, {0x00, 0x00, 2, 0x05, 1}, "Stopped\x93", {0x01, 0x02, 0x03}));

    const StopRecord& stop = model->stops[0];
    EXPECT_EQ(stop.tabColour, 1);
    EXPECT_EQ(stop.voiceCount, 3);
    EXPECT_EQ(std::string(textOf(stop.label)), "Ged:8 1/2");
    const VoiceEntry& voice = stop.voices[2];
    EXPECT_EQ(voice.voiceType, 0x05);
    EXPECT_EQ(voice.selected, 1);
    EXPECT_EQ(std::string(textOf(voice.name)), "Stopped 8/13");
    EXPECT_EQ(voiceIdOf(voice), 0x01 + 0x02 * 128 + 0x03 * 16384);

    // A label in another colour; a voice whose name is shorter than the one before leaves no tail.
    receive(configurationText(0x06, {0x00, 0x00, 'B', 1}, "Ged"));
    // The shorter name overwrites the longer one and zeroes its old tail.
    receive(configurationText(0x07, {0x00, 0x00, 2, 0x01, 0}, "Flute", {0, 0, 0}));
    EXPECT_EQ(stop.tabColour, 0);
    EXPECT_EQ(std::string(textOf(stop.voices[2].name)), "Flute");
    EXPECT_TRUE(std::all_of(stop.voices[2].name.begin() + 5, stop.voices[2].name.end(),
                            [](char c) { return c == 0; }));
    EXPECT_TRUE(actions.connectionErrors.empty());
}

TEST_F(DispatcherTest, LabelOrVoiceBeforeAnyStopIsALinkError)
{
    const Bytes label = configurationText(0x06, {0x00, 0x00, 'R', 3}, "Label");
    const Bytes voice = configurationText(0x07, {0x00, 0x00, 0, 1, 1}, "Voice", {1, 2, 3});
    for (const Bytes& message : {label, voice})
    {
        actions.clear();
        // A cursor of -1 means no stop has arrived; both messages must then raise linkError and
        // store nothing, as judged by the byte snapshot.
        model->download.stopCursor = -1;
        const auto before = snapshot();
        receive(message);
        EXPECT_EQ(actions.connectionErrors, std::vector<Alert>{linkError});
        EXPECT_EQ(snapshot(), before) << "nothing is stored";
    }
}

TEST_F(DispatcherTest, RecordBeyondTheStopTableIsRefusedWithItsLabelAndVoices)
{
    // The table is full at maxStops. A further record, and the label and voice that follow it, are
    // dropped without an alert, and the last stop's label keeps its text.
    model->download.stopCursor = maxStops - 1;
    model->download.stopsReceived = maxStops;
    setText(model->stops[maxStops - 1].label, "Last");
    const auto before = snapshot();

    receive(stopRecordMessage({}, "One too many", patternBlock(1)));
    receive(configurationText(0x06, {0x00, 0x00, 'R', 3}, "Label"));
    receive(configurationText(0x07, {0x00, 0x00, 0, 1, 1}, "Voice", {1, 2, 3}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(actions.connectionErrors.empty());
}

TEST_F(DispatcherTest, OrganInformationSectionsAndPipeSets)
{
    // The information message carries p1 to p39 from byte 4 on, each equal to its number, so each
    // expected value names its position: modelCode from p2 and p3, language p4, and
    // restrictedConsole p39.
    Bytes info = wire::beginOrganMessage(0x2F, {0x01, 0x01});
    for (int p = 1; p <= 39; ++p)
        info.push_back(static_cast<std::uint8_t>(p));
    info[4 + 31] = 5; // p31, the model type: sub outputs counted from one
    wire::endSysEx(info);
    receive(info);

    const OrganInfo& organ = model->info;
    EXPECT_EQ(organ.infoByte0, 1);
    EXPECT_EQ(organ.modelCode, (std::array<std::uint8_t, 2>{2, 3}));
    EXPECT_EQ(organ.language, 4);
    EXPECT_EQ(organ.sectionCount, 5);
    EXPECT_EQ(organ.keyboardCount, 6);
    EXPECT_EQ(organ.tremulantCount[0], 7);
    EXPECT_EQ(organ.tremulantCount[7], 14);
    EXPECT_EQ(organ.features[0], 15);
    EXPECT_EQ(organ.feature(Feature::sostenuto), 36);
    EXPECT_EQ(organ.feature(Feature::modelType), 5);
    EXPECT_TRUE(organ.outputEqAvailable);
    EXPECT_EQ(organ.outputEqMode, 38);
    EXPECT_EQ(organ.restrictedConsole, 39);
    EXPECT_EQ(model->settings.subOutputBase, 1);
    receive(info);
    EXPECT_EQ(model->settings.subOutputBase, 2) << "counted per information message";

    // A model type of 5 raises subOutputBase once per information message, 1 then 2; with type 3
    // it stays at 2.
    info[4 + 31] = 3;
    receive(info);
    EXPECT_EQ(model->settings.subOutputBase, 2);

    // Information texts 02, 03, 10 and 11 are stored as sent: bytes above 0x7F and all 60
    // characters come back unchanged.
    receive(configurationText(0x02, {}, "Orvane 350"));
    receive(configurationText(0x03, {}, "v1.7 \xE9t\xE9"));
    receive(configurationText(0x10, {}, std::string(60, 'x')));
    receive(configurationText(0x11, {}, "Fourth\x90")); // info texts keep their markers
    EXPECT_EQ(std::string(textOf(organ.modelName)), "Orvane 350");
    EXPECT_EQ(std::string(textOf(organ.versionText)), "v1.7 \xE9t\xE9");
    EXPECT_EQ(std::string(textOf(organ.infoText3)), std::string(60, 'x'));
    EXPECT_EQ(std::string(textOf(organ.infoText4)), "Fourth\x90");

    // The section message gives the section index and its stop count, then the name.
    receive(configurationText(0x04, {2, 17}, "SWELL"));
    EXPECT_EQ(model->sections[2].index, 2);
    EXPECT_EQ(model->sections[2].stopCount, 17);
    EXPECT_EQ(std::string(textOf(model->sections[2].name)), "SWELL");

    // Pipe set 4 gets index, valid flag and a name with its marker expanded. Set 5 stores its
    // index but stays invalid because no name follows.
    receive(configurationText(0x09, {4, 1}, "Baroque\x91"));
    receive(organWide({0x01, 0x09, 5, 0})); // not valid: no name follows
    EXPECT_EQ(model->pipeSets[4].index, 4);
    EXPECT_EQ(model->pipeSets[4].valid, 1);
    EXPECT_EQ(std::string(textOf(model->pipeSets[4].name)), "Baroque 4/5");
    EXPECT_EQ(model->pipeSets[5].index, 5);
    EXPECT_EQ(model->pipeSets[5].valid, 0);

    // 0x47 selects a pipe set by index: the previous set is cleared and its name copied into
    // currentPipeSetName.
    receive(organWide({0x47, 4}));
    EXPECT_EQ(model->pipeSets[4].selected, 1);
    EXPECT_EQ(std::string(textOf(model->currentPipeSetName)), "Baroque 4/5");
    receive(organWide({0x47, 5}));
    EXPECT_EQ(model->pipeSets[4].selected, 0);
    EXPECT_EQ(model->pipeSets[5].selected, 1);
}

TEST_F(DispatcherTest, EndOfDumpCompletesOnlyARunningDownload)
{
    // End of dump moves the cursor one past the last stop, 70 to 71, and posts DownloadComplete
    // once. A second end with no download running changes nothing.
    model->download.downloading = true;
    model->download.stopCursor = 70;
    receive(organWide({0x01, 0x7F}));
    EXPECT_FALSE(model->download.downloading);
    EXPECT_EQ(model->download.stopCursor, 71);
    EXPECT_EQ(actions.posted, (std::vector<Posted>{{Type::DownloadComplete, 0}}));

    receive(organWide({0x01, 0x7F}));
    EXPECT_EQ(model->download.stopCursor, 71);
    EXPECT_EQ(actions.postedCount(Type::DownloadComplete), 1);
}

TEST_F(DispatcherTest, ModelChangedOnlyOncePagesExist)
{
    // The same six messages are received twice. During the first download none posts ModelChanged;
    // once firstLoad is false, each posts one, including the message from another manufacturer.
    const std::vector<Bytes> download{
        stopRecordMessage({}, "Bourdon", patternBlock(2)),
        configurationText(0x06, {0, 0, 'B', 1}, "Bourdon"),
        organWide({0x2E, 0x30}),
        organWide({0x70, 0x03}),        // a coupler
        organWide({0x3D, 0x01, 2, 3}),  // a sub output
        {0xF0, 0x44, 0x01, 0x02, 0xF7}, // another manufacturer
    };
    model->download.downloading = true;
    for (const Bytes& message : download)
        receive(message);
    EXPECT_EQ(actions.postedCount(Type::ModelChanged), 0) << "first download";

    model->download.firstLoad = false;
    for (const Bytes& message : download)
        receive(message);
    EXPECT_EQ(actions.postedCount(Type::ModelChanged), static_cast<int>(download.size()))
        << "one per message";

    // Coupler and sub-output changes refresh once no download runs, even before the pages are built;
    // still once per message.
    actions.clear();
    // With firstLoad true and no download running, three of these four messages post ModelChanged,
    // one each.
    model->download.firstLoad = true;
    model->download.downloading = false;
    receive(organWide({0x70, 0x03}));
    receive(organWide({0x3F, 0x01, 2, 3}));
    receive(organWide({0x39, 0x03, 0x01, 5}));
    receive(organWide({0x2E, 0x31}));
    EXPECT_EQ(actions.postedCount(Type::ModelChanged), 3);
}

// ---- Division messages ----------------------------------------------------------------------------

TEST_F(DispatcherTest, StopSwitchPostsForEveryStopWithTheCode)
{
    // Stops 3 and 9 share section 2 and code 05 11, stop 4 has the code in section 1, and stop 10
    // differs in code2.
    addStop(3, 2, 0x05, 0x11);
    addStop(4, 1, 0x05, 0x11); // same code, other section
    addStop(9, 2, 0x05, 0x11);
    addStop(10, 2, 0x05, 0x12);

    // The byte after 31 carries the section in its low bits; 0x42 turns stops on in section 2 and
    // 0x01 turns them off in section 1, posting one message for each matching stop.
    receive({0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7});
    EXPECT_EQ(actions.posted, (std::vector<Posted>{{Type::StopOn, 3}, {Type::StopOn, 9}}));
    actions.clear();
    receive({0xF0, 0x31, 0x01, 0x05, 0x11, 0xF7});
    EXPECT_EQ(actions.posted, (std::vector<Posted>{{Type::StopOff, 4}}));
    actions.clear();
    receive({0xF0, 0x31, 0x42, 0x06, 0x11, 0xF7}); // no such stop
    receive({0xF0, 0x31, 0x42, 0x05, 0xF7});       // cut short
    EXPECT_TRUE(actions.posted.empty());
    EXPECT_EQ(model->stops[3].isOn, 0) << "the main component sets isOn when it handles StopOn";
}

TEST_F(DispatcherTest, ShowStopPicksTheFirstMatchAndThePageByFlag)
{
    // Stops 2 and 5 share section 1 and the code, and only the first, 2, is posted. Flag 1 opens
    // the voicing page and flag 0 the stops page.
    addStop(2, 1, 0x07, 0x01);
    addStop(5, 1, 0x07, 0x01);
    receive({0xF0, 0x31, 0x21, 0x2D, 0x07, 0x01, 0x01, 0xF7});
    receive({0xF0, 0x31, 0x21, 0x2D, 0x07, 0x01, 0x00, 0xF7});
    receive({0xF0, 0x31, 0x22, 0x2D, 0x07, 0x01, 0x01, 0xF7}); // other section: no stop
    receive({0xF0, 0x31, 0x21, 0x2D, 0x07, 0x01, 0xF7});       // no flag
    EXPECT_EQ(actions.posted, (std::vector<Posted>{{Type::ShowStopVoicing, 2}, {Type::ShowStopsPage, 2}}));
}

TEST_F(DispatcherTest, SectionSettingsAndTremulants)
{
    // Messages are F0 31 23 69 followed by a sub and its value, with 0x23 picking section 3. Sub 0
    // chooses a pedal byte by its next byte (0 and 2 give encPedal, 1 gives swsPedal), and sub 3
    // writes two bytes: the curve, then the fixed velocity.
    const struct
    {
        Bytes payload; // after F0 31 23 69
        int byte;
        std::uint8_t value;
    } cases[] = {
        {{0, 0, 0x11}, sectionSettingByte::encPedal, 0x11},
        {{0, 1, 0x12}, sectionSettingByte::swsPedal, 0x12},
        {{0, 2, 0x13}, sectionSettingByte::encPedal, 0x13},
        {{1, 0x14}, sectionSettingByte::swellSteps, 0x14},
        {{3, 0x15, 0x16}, sectionSettingByte::velocityCurve, 0x15},
        {{3, 0x15, 0x16}, sectionSettingByte::fixedVelocity, 0x16},
        {{5, 0x17}, sectionSettingByte::shortOctave, 0x17},
        {{6, 0x18}, sectionSettingByte::sostenuto, 0x18},
        {{7, 0x19}, sectionSettingByte::windSensitivity, 0x19},
        {{8, 0x1A}, sectionSettingByte::swellRange, 0x1A},
        {{9, 0x1B}, sectionSettingByte::swellFilter, 0x1B},
    };
    for (const auto& c : cases)
    {
        Bytes message{0xF0, 0x31, 0x23, 0x69};
        message.insert(message.end(), c.payload.begin(), c.payload.end());
        message.push_back(0xF7);
        receive(message);
        EXPECT_EQ(model->settings.sectionSettings[3][static_cast<std::size_t>(c.byte)], c.value)
            << "sub " << int(c.payload[0]);
    }

    auto unused = snapshot();
    // Subs 2, 4 and 10, and a sub 0 with no value, must change nothing.
    receive({0xF0, 0x31, 0x23, 0x69, 2, 0x30, 0xF7});
    receive({0xF0, 0x31, 0x23, 0x69, 4, 0x30, 0xF7});
    receive({0xF0, 0x31, 0x23, 0x69, 10, 0x30, 0xF7});
    receive({0xF0, 0x31, 0x23, 0x69, 0, 1, 0xF7}); // sub 0 without its value
    EXPECT_EQ(snapshot(), unused);

    // After 22 5E 01 come tremulant 3 and a parameter 0 to 3 for depth, speed, amplitude and
    // shape, written at section 2 as the low bits of 0x22 give.
    receive({0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 0, 0x21, 0xF7});
    receive({0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 1, 0x22, 0xF7});
    receive({0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 2, 0x23, 0xF7});
    receive({0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 3, 0x24, 0xF7});
    const auto& settings = model->settings;
    EXPECT_EQ(settings.tremulantDepth[2][3], 0x21);
    EXPECT_EQ(settings.tremulantSpeed[2][3], 0x22);
    EXPECT_EQ(settings.tremulantAmplitude[2][3], 0x23);
    EXPECT_EQ(settings.tremulantShape[2][3], 0x24);
    unused = snapshot();
    receive({0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 4, 0x25, 0xF7});
    EXPECT_EQ(snapshot(), unused) << "params beyond shape are not used";
}

// ---- Universal handshakes and reply codes ---------------------------------------------------------

TEST_F(DispatcherTest, TransferHandshakesFromTheOrgan)
{
    // Sub-IDs 7C, 7E and 7F set uploadReply to 0, 2 and 3 and store the packet byte; none posts
    // anything or stops the upload timer.
    const struct
    {
        std::uint8_t subId;
        int reply;
    } cases[] = {{0x7C, 0}, {0x7E, 2}, {0x7F, 3}};
    for (const auto& c : cases)
    {
        receive({0xF0, 0x7E, 0x00, c.subId, 0x05, 0xF7});
        EXPECT_EQ(link.uploadReply, c.reply);
        EXPECT_EQ(link.uploadReplyPacket, 5);
    }
    EXPECT_TRUE(actions.posted.empty());
    EXPECT_EQ(actions.uploadTimerStops, 0);

    // Cancel: the transfer stops and its packet byte is the organ's reason.
    receive({0xF0, 0x7E, 0x7F, 0x7D, 0x0B, 0xF7});
    // Cancel sets uploadReply to 1, posts TransferCancelled, stops the upload timer and turns its
    // packet byte, here 0x0B, into the warning text.
    EXPECT_EQ(link.uploadReply, 1);
    EXPECT_EQ(link.uploadReplyPacket, 0x0B);
    EXPECT_EQ(actions.posted, (std::vector<Posted>{{Type::TransferCancelled, 0}}));
    EXPECT_EQ(actions.uploadTimerStops, 1);
    EXPECT_EQ(actions.warnings, (std::vector<Alert>{{"Uploading Error!", "The size of file is not valid"}}));

    // A Cancel without its packet byte still cancels, with no reason to show.
    actions.clear();
    receive({0xF0, 0x7E, 0x00, 0x7D, 0xF7});
    EXPECT_EQ(actions.postedCount(Type::TransferCancelled), 1);
    EXPECT_TRUE(actions.warnings.empty());
}

TEST_F(DispatcherTest, ReplyCodeMessagesReachTheHandlerWhateverTheirLength)
{
    // Reply code 0x14 has its own text, the unknown code 5 shows its number, extra bytes are
    // ignored, and a message with no code shows nothing.
    receive(organWide({0x01, 0x7B, 0x14}));
    receive(organWide({0x01, 0x7B, 0x05, 0x01, 0x02, 0x03}));
    receive(organWide({0x01, 0x7B})); // no code
    EXPECT_EQ(actions.warnings, (std::vector<Alert>{{"Error in voices handling", "Voice Stop is not valid!"},
                                                    {"ERROR!!", "Error CODE: 5"}}));

    receive(organWide({0x01, 0x7B, 0x3C, 1, 7, 2, 0, 1, 2, 0}));
    ASSERT_EQ(actions.connectionErrors.size(), 1u);
    EXPECT_EQ(
        actions.connectionErrors[0].message,
        "Editor version is too old, this could cause incompatibility issues.\n\nPlease update Orvane+ The "
        "editor\nO.S. VERSION: 1.7.2.0\nEDITOR VERSION: 1.1.4\n\nMINIMUM EDITOR VERSION: 1.2.0");
}
} // namespace
} // namespace orvane::test
