/*
 * Checks that IncomingDispatcher stores organ messages in the right OrganModel fields, ignores
 * indexes outside their tables, and stores nothing from a cut-short message. Each test sets up the
 * fixture's model, feeds bytes through receive() or a fresh dispatcher, then reads fields back or
 * compares snapshot() taken before and after. Most tests drive a table of cases in order against
 * one shared model, so each case sees what earlier ones left. The tests also check
 * actions.nothingRequested(), so none of these messages may ask anything of the organ.
 */
#include "DispatcherTestSupport.h"

#include <functional>
#include <string>

namespace orvane::test
{
namespace
{
// Twelve deviations as offset nibble quads: -1024, then 1, 2, ... 11.
Bytes temperamentMessage(std::uint8_t temperament)
{
    // Command 0x30 with the temperament index, followed by one quad per pitch class. Starting at
    // -1024 tests the bottom of the offset range: temperamentMessage(3) must give
    // userTemperaments[3][0] == -1024 and [3][11] == 11.
    Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x30, temperament});
    wire::appendOffsetNibbleQuad(message, -1024);
    for (int i = 1; i < pitchClassCount; ++i)
        wire::appendOffsetNibbleQuad(message, i);
    wire::endSysEx(message);
    return message;
}

Bytes consoleSetupMessage()
{
    // Command 0x76 sub 0x02 carries the whole combination setup as a payload.
    Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x76, 0x02});
    // Payload bytes count up from 1, so byte k should land at combinationSetup[k-1]; the tests
    // check [0] == 1 and [26] == 27.
    for (int i = 1; i <= combinationSetupSize; ++i)
        message.push_back(static_cast<std::uint8_t>(i));
    wire::endSysEx(message);
    return message;
}

TEST_F(DispatcherTest, OrganWideSettingsLandInTheirFields)
{
    // Both are set before any case runs; the expected rows in subRecords below were worked out
    // with this base of 1.
    model->download.downloading = true;
    model->settings.subOutputBase = 1;
    // One message may appear in several rows so that each field it fills is checked separately;
    // the lambda reads the field back after receive().
    const struct
    {
        Bytes message;
        std::function<int(const OrganModel&)> field;
        int expected;
    } cases[] = {
        {organWide({0x2E, 0x21}), [](const OrganModel& m) { return m.settings.windPressure; }, 0x21},
        {organWide({0x2F, 0x22}), [](const OrganModel& m) { return m.settings.baseKey; }, 0x22},
        {organWide({0x31, 0x23}), [](const OrganModel& m) { return m.settings.temperament; }, 0x23},
        {organWide({0x32, 0x24}), [](const OrganModel& m) { return m.settings.ensemble; }, 0x24},
        {organWide({0x3C, 0x25}), [](const OrganModel& m) { return m.settings.extReverb; }, 0x25},
        {organWide({0x3E, 0x26}), [](const OrganModel& m) { return m.settings.subLoudness; }, 0x26},
        {organWide({0x72, 0x27}), [](const OrganModel& m) { return m.settings.orchestraVolume; }, 0x27},
        {organWide({0x7A, 0x02}), [](const OrganModel& m) { return m.settings.speakerControlMode; }, 2},
        {organWide({0x02, 0x01, 0x03}), [](const OrganModel& m) { return m.info.outputEqMode; }, 3},
        {organWide({0x02, 0x02, 31, 30, 1, 0x40, 0x41, 0x42, 0x43}),
         [](const OrganModel& m) { return m.settings.eqOn[31][30]; }, 1},
        {organWide({0x02, 0x02, 31, 30, 1, 0x40, 0x41, 0x42, 0x43}),
         [](const OrganModel& m) { return m.settings.eqGain[31][30]; }, 0x40},
        {organWide({0x02, 0x02, 31, 30, 1, 0x40, 0x41, 0x42, 0x43}),
         [](const OrganModel& m) { return m.settings.eqFreq[31][30]; }, 0x41},
        {organWide({0x02, 0x02, 31, 30, 1, 0x40, 0x41, 0x42, 0x43}),
         [](const OrganModel& m) { return m.settings.eqQ[31][30]; }, 0x42},
        {organWide({0x02, 0x02, 31, 30, 1, 0x40, 0x41, 0x42, 0x43}),
         [](const OrganModel& m) { return m.settings.eqType[31][30]; }, 0x43},
        {organWide({0x39, 0x00, 4, 1}), [](const OrganModel& m) { return m.settings.outputRecords[4][9]; },
         1},
        {organWide({0x39, 0x01, 4, 7}), [](const OrganModel& m) { return m.settings.outputRecords[4][8]; },
         7},
        {organWide({0x39, 0x02, 4, 1, 0x33}),
         [](const OrganModel& m) { return m.settings.outputRecords[4][7]; }, 0x33},
        {organWide({0x39, 0x03, 127, 0x34}), [](const OrganModel& m) { return m.settings.subRecords[0][4]; },
         0x34},
        {organWide({0x39, 0x04, 0x05}), [](const OrganModel& m) { return m.settings.airConfig; }, 5},
        {organWide({0x3A, 0x40, 0x50}), [](const OrganModel& m) { return m.settings.masterVolume; }, 0x50},
        {organWide({0x3A, 0x40, 0x50}), [](const OrganModel& m) { return m.settings.masterVolumeCopy; },
         0x50},
        {organWide({0x3A, 0x7F, 0x51}), [](const OrganModel& m) { return m.settings.subVolume; }, 0x51},
        {organWide({0x3A, 31, 0x52}), [](const OrganModel& m) { return m.settings.outputVolumeCopy[31]; },
         0x52},
        {organWide({0x3A, 31, 0x52}), [](const OrganModel& m) { return m.settings.outputRecords[31][5]; },
         0x52},
        {organWide({0x3B, 2, 3, 0x53}), [](const OrganModel& m) { return m.settings.outputRecords[2][3]; },
         0x53},
        {organWide({0x3D, 1, 0x54, 0x55}), [](const OrganModel& m) { return m.settings.subRecords[2][0]; },
         0x54},
        {organWide({0x3D, 1, 0x54, 0x55}), [](const OrganModel& m) { return m.settings.subRecords[2][1]; },
         0x55},
        {organWide({0x3F, 127, 0x56, 0x57}), [](const OrganModel& m) { return m.settings.subRecords[0][2]; },
         0x56},
        {organWide({0x3F, 127, 0x56, 0x57}), [](const OrganModel& m) { return m.settings.subRecords[0][3]; },
         0x57},
        {organWide({0x41, 1, 0x61}), [](const OrganModel& m) { return m.settings.orchLeft[1]; }, 0x61},
        {organWide({0x42, 0, 0x62}), [](const OrganModel& m) { return m.settings.orchRight[0]; }, 0x62},
        {organWide({0x45, 1, 0x63}), [](const OrganModel& m) { return m.settings.extInputLeft[1]; }, 0x63},
        {organWide({0x46, 0, 0x64}), [](const OrganModel& m) { return m.settings.extInputRight[0]; }, 0x64},
        {organWide({0x67, 0x00, 0x04, 0x00, 0x01}), [](const OrganModel& m) { return m.settings.fineTune; },
         1},
        {organWide({0x67, 0x00, 0x00, 0x00, 0x00}), [](const OrganModel& m) { return m.settings.fineTune; },
         -1024},
        {organWide({0x75, 4, 0x65}), [](const OrganModel& m) { return m.settings.internalEq[4]; }, 0x65},
        {organWide({0x76, 0x01, 0x66}), [](const OrganModel& m) { return m.settings.trackerTouch; }, 0x66},
        {consoleSetupMessage(), [](const OrganModel& m) { return m.settings.combinationSetup[0]; }, 1},
        {consoleSetupMessage(), [](const OrganModel& m) { return m.settings.combinationSetup[26]; }, 27},
        {temperamentMessage(3), [](const OrganModel& m) { return m.settings.userTemperaments[3][0]; }, -1024},
        {temperamentMessage(3), [](const OrganModel& m) { return m.settings.userTemperaments[3][11]; }, 11},
    };
    // Cases share one model and run in table order.
    for (const auto& c : cases)
    {
        receive(c.message);
        // Byte 3 is the command byte, as the raw coupler message F0 31 2F 70 13 shows, so a
        // failure names the command in hex.
        EXPECT_EQ(c.field(*model), c.expected) << "command " << std::hex << int(c.message[3]);
    }
    // Settings messages only update the model and must not trigger any request through actions.
    EXPECT_TRUE(actions.nothingRequested());
}

TEST_F(DispatcherTest, ReverbPresetKeepsItsNameAsSent)
{
    // The name holds 0x90, a byte above seven bits, to show it is stored exactly as sent and not
    // filtered.
    receive(withText(wire::beginOrganMessage(0x2F, {0x68, 12, 1, 1, 0x30, 0x31, 0x32}), "Hall \x90"));
    // Preset index 12 is the first byte after 0x68; the following five bytes fill the fields
    // checked below, in that order.
    const ReverbPreset& preset = model->reverbPresets[12];
    EXPECT_EQ(preset.dryWetMode, 1);
    EXPECT_EQ(preset.selected, 1);
    EXPECT_EQ(preset.amount, 0x30);
    EXPECT_EQ(preset.diffusion, 0x31);
    EXPECT_EQ(preset.earlyReflections, 0x32);
    EXPECT_EQ(std::string(textOf(preset.name)), "Hall \x90");
}

// Routing is capped at 26 outputs only on model types 7 and 8, while outputCount always keeps the
// count as sent.
TEST_F(DispatcherTest, OutputCountsCapRoutingOnModelTypesSevenAndEight)
{
    const struct
    {
        std::uint8_t modelType, outputs;
        int routing;
    } cases[] = {{3, 30, 30}, {7, 30, 26}, {8, 30, 26}, {7, 26, 26}, {8, 12, 12}, {5, 40, 40}};
    for (const auto& c : cases)
    {
        // The cap depends on the model type, so it is set before each message.
        model->info.feature(Feature::modelType) = c.modelType;
        receive(organWide({0x77, c.outputs, 3}));
        EXPECT_EQ(model->settings.outputCount, c.outputs) << "type " << int(c.modelType);
        EXPECT_EQ(model->settings.routingOutputCount, c.routing) << "type " << int(c.modelType);
        // The third byte of 0x77 is the sub-output count, stored unchanged for every model type.
        EXPECT_EQ(model->settings.subOutputCount, 3);
    }
}

TEST_F(DispatcherTest, CouplersOfSixAndEightBytes)
{
    // Sections 0 to 3 get names so the dispatcher can build coupler names such as
    // SWELL:to:GREAT:8'.
    for (const auto& [slot, name] : {std::pair{0, "PEDAL"}, {1, "GREAT"}, {2, "SWELL"}, {3, "CHOIR"}})
        setText(model->sections[static_cast<std::size_t>(slot)].name, name);
    // A short form carries one code byte (six bytes on the wire), a long form three (eight). The
    // expected values show the long layout: in 0x7F 0x12 0x31, the high nibble 1 is the target and
    // the low nibble 2 is the source, then pitch 3 and state 1. Pitch 1 to 4 names 16', 8', 4',
    // 2'.
    const struct
    {
        Bytes message;
        int source, target, pitch, state;
        const char* name;
    } cases[] = {
        {organWide({0x70, 0x13}), 2, 1, 2, 0, "SWELL:to:GREAT:8'"},
        {organWide({0x70, 0x05}), 2, 3, 2, 1, "SWELL:to:CHOIR:8'"},
        {organWide({0x70, 0x00}), 2, 0, 2, 1, "SWELL:to:PEDAL:8'"},
        {organWide({0x70, 0x14}), 3, 1, 2, 0, "CHOIR:to:GREAT:8'"},
        {organWide({0x70, 0x09}), 0, 0, 2, 1, "PEDAL:to:PEDAL:8'"},
        {organWide({0x70, 0x7F, 0x12, 0x31}), 2, 1, 3, 1, "SWELL:to:GREAT:4'"},
        {organWide({0x70, 0x00, 0x30, 0x40}), 0, 3, 4, 0, "PEDAL:to:CHOIR:2'"},
        {organWide({0x70, 0x00, 0x21, 0x12}), 1, 2, 1, 2, "GREAT:to:SWELL:16'"},
    };
    for (const auto& c : cases)
    {
        receive(c.message);
        // Look the record up by pitch, target and source so the check does not depend on the order
        // of the coupler table.
        const CouplerRecord& coupler =
            model->couplers[static_cast<std::size_t>(couplerSlot(c.pitch, c.target, c.source))];
        EXPECT_EQ(coupler.valid, 1) << c.name;
        EXPECT_EQ(coupler.state, c.state) << c.name;
        EXPECT_EQ(coupler.source, c.source) << c.name;
        EXPECT_EQ(coupler.target, c.target) << c.name;
        EXPECT_EQ(coupler.pitch, c.pitch) << c.name;
        // The name is built from the section names set above plus the pitch footage.
        EXPECT_EQ(std::string(textOf(coupler.name)), c.name);
    }

    // Other lengths, and long forms naming no coupler, change nothing.
    const auto before = snapshot();
    // Rejected: a bare 0x70, a long form one byte short or one byte over, source nibble 8 outside
    // the four named sections, pitch nibbles 5 and 0 outside 1 to 4, and a short form without its
    // closing F7.
    for (const Bytes& message :
         {organWide({0x70}), organWide({0x70, 0x7F, 0x12}), organWide({0x70, 0x7F, 0x12, 0x31, 0x00}),
          organWide({0x70, 0x7F, 0x08, 0x21}), organWide({0x70, 0x7F, 0x12, 0x51}),
          organWide({0x70, 0x7F, 0x12, 0x01}), Bytes{0xF0, 0x31, 0x2F, 0x70, 0x13}})
        receive(message);
    // Compares the whole model, so a write to any field fails the test, not just a write to the
    // couplers.
    EXPECT_EQ(snapshot(), before);
}

// Each of these names a slot outside its table (or a destination that carries nothing) and is ignored.
TEST_F(DispatcherTest, OutOfRangeIndexesAreIgnored)
{
    // A received stop at cursor 0 gives stop-relative messages such as the voice entry a place to
    // land, so only the bad index in each message can cause it to be ignored.
    model->download.stopCursor = 0;
    model->download.stopsReceived = 1;
    const std::vector<Bytes> messages{
        organWide({0x02, 0x02, 32, 0, 1, 1, 1, 1, 1}),              // equaliser output
        organWide({0x02, 0x02, 0, 31, 1, 1, 1, 1, 1}),              // equaliser band
        organWide({0x39, 0x00, 32, 1}),                             // output row
        organWide({0x39, 0x01, 100, 1}),                            // output row
        organWide({0x39, 0x02, 0, 4, 1}),                           // reverb send past the record
        organWide({0x3A, 32, 1}),                                   // output volume
        organWide({0x3B, 32, 0, 1}),                                // output row
        organWide({0x3B, 0, 10, 1}),                                // output byte
        organWide({0x41, 2, 1}),                                    // windchest
        organWide({0x46, 5, 1}),                                    // windchest
        organWide({0x47, 10}),                                      // pipe set
        organWide({0x75, 5, 1}),                                    // internal equaliser band
        temperamentMessage(4),                                      // user temperament
        organWide({0x01, 0x04, 8, 3, 0}),                           // section
        organWide({0x01, 0x09, 10, 1, 0}),                          // pipe set
        configurationText(0x07, {0, 0, 127, 1, 1}, "V", {1, 2, 3}), // voice entry
        {0xF0, 0x31, 0x28, 0x5E, 0x01, 0, 0, 1, 0xF7},              // tremulant section
        {0xF0, 0x31, 0x21, 0x5E, 0x01, 4, 0, 1, 0xF7},              // tremulant
        {0xF0, 0x31, 0x28, 0x69, 0x01, 5, 0xF7},                    // section settings
        {0xF0, 0x31, 0x30, 0x05, 0x11, 0xF7},                       // no division destination
        {0xB8, 0x07, 0x01},                                         // section volume
        organWide({0x76, 0x03, 0x01}),                              // console sub
        organWide({0x02, 0x03, 0x01}),                              // equaliser sub
        organWide({0x39, 0x05, 0x01, 0x01}),                        // output sub
    };
    // One snapshot covers the whole list, so every message in it must leave the model untouched.
    const auto before = snapshot();
    for (const Bytes& message : messages)
        receive(message);
    EXPECT_EQ(snapshot(), before);
    // A message that is ignored must not fall back to requesting anything either.
    EXPECT_TRUE(actions.nothingRequested());
}

// Every message cut at every length, with and without its closing F7: nothing is stored from a
// message that lacks a field.
TEST_F(DispatcherTest, TruncatedMessagesChangeNothing)
{
    // Command 0x01 sub 0x01 with 39 payload bytes, built by hand because no helper makes it.
    Bytes info = wire::beginOrganMessage(0x2F, {0x01, 0x01});
    info.insert(info.end(), 39, 0x11);
    wire::endSysEx(info);
    // Covers each message kind with fields to store, with one sample of each at its full length.
    const std::vector<Bytes> messages{
        stopRecordMessage({1, 2, 3, 4, 200, 1, 0, 0}, std::string(31, 'n'), patternBlock(3)),
        configurationText(0x06, {0, 0, 'R', 3}, "Label"),
        configurationText(0x07, {0, 0, 2, 1, 1}, "Voice", {1, 2, 3}),
        configurationText(0x04, {1, 12}, "GREAT"),
        configurationText(0x09, {1, 1}, "Set"),
        configurationText(0x02, {}, "Model"),
        info,
        organWide({0x02, 0x02, 1, 2, 1, 0x40, 0x41, 0x42, 0x43}),
        organWide({0x39, 0x02, 4, 1, 0x33}),
        organWide({0x3B, 2, 3, 0x53}),
        organWide({0x3D, 1, 0x54, 0x55}),
        organWide({0x67, 0x00, 0x04, 0x00, 0x01}),
        withText(wire::beginOrganMessage(0x2F, {0x68, 12, 1, 1, 0x30, 0x31, 0x32}), "Hall"),
        organWide({0x77, 30, 2}),
        temperamentMessage(1),
        consoleSetupMessage(),
        {0xF0, 0x31, 0x22, 0x5E, 0x01, 3, 1, 0x22, 0xF7},
        {0xF0, 0x31, 0x23, 0x69, 0x03, 0x15, 0x16, 0xF7},
    };
    model->download.stopCursor = 0; // labels and voices have a stop to go to
    model->download.stopsReceived = 1;
    // Set so that messages stored only while downloading are exercised too.
    model->download.downloading = true;
    for (const Bytes& message : messages)
    {
        const auto before = snapshot();
        // Lengths run from 1 to size - 2, so the longest cut drops the last data byte together
        // with F7; adding F7 back then gives a well-formed but short message.
        for (std::size_t length = 1; length + 1 < message.size(); ++length)
            for (const bool closed : {false, true})
            {
                Bytes cut(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(length));
                if (closed)
                    cut.push_back(0xF7);
                // A new dispatcher for each attempt keeps leftover parsing state from one cut from
                // affecting the next.
                IncomingDispatcher fresh(*model, link, actions);
                fresh.handleOrganMessage(cut);
                // ASSERT stops at the first failing cut instead of reporting every longer cut of
                // the same message.
                ASSERT_TRUE(unchangedSince(before)) << "command " << std::hex << int(message[3]) << std::dec
                                                    << ", cut to " << length << (closed ? " + F7" : "");
            }
        // The whole message does change the model.
        IncomingDispatcher fresh(*model, link, actions);
        // Sending the full message must change the model, which shows the unchanged checks above
        // were not passing trivially.
        fresh.handleOrganMessage(message);
        EXPECT_FALSE(unchangedSince(before)) << "command " << std::hex << int(message[3]);
    }
    // Neither the cut messages nor the full ones may request anything.
    EXPECT_TRUE(actions.nothingRequested());
}
} // namespace
} // namespace orvane::test
