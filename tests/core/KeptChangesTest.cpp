/*
 * Checks the kept-changes file, which is a header of changed field locations ending at its first
 * 0xF7 byte, followed by an encoded snapshot of the configuration. The fixture round-trips a demo
 * organ through encodeSnapshot and readSnapshot, records three changed locations and encodes them
 * with that model. The tests then read that file back, damage it, or compare it. Other tests check
 * which organ information makes two configurations the same organ and gives the same file name.
 * The last test checks how changedFields and differencesInChangedFields separate the user's own
 * edits from what a later download holds.
 */
#include "protocol/KeptChanges.h"
#include "protocol/ConfigurationFields.h"
#include "protocol/SnapshotFile.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

// A small organ's configuration as a download leaves it.
struct KeptChangesFile : ::testing::Test
{
    KeptChangesFile()
    {
        // The version is set before encoding, so the round trip must carry it: as the third test
        // shows, a change in the firmware alone makes isSameOrgan false.
        model->info.osVersion = {1, 4, 2, 0};
        // The last location uses the final index of configurationFields(), so the encoding is
        // tried at the top of the field index range.
        changed = {{3, 0, 0}, {40, 17, 2}, {static_cast<int>(configurationFields().size()) - 1, 300, 5}};
        file = encodeKeptChanges(*model, changed);
    }

    // Returns a reference, so callers edit the model's stop parameters in place.
    std::array<std::uint8_t, stopParamCount>& params(int stop)
    {
        return model->stops[static_cast<size_t>(stop)].params;
    }

    // The demo organ passes through encodeSnapshot and readSnapshot first, so the fixture starts
    // from a model that a snapshot read produced.
    std::unique_ptr<OrganModel> model = readSnapshot(encodeSnapshot(*sim::demoLikeOrgan().organ)).model;
    std::vector<FieldLocation> changed;
    Bytes file;
};

TEST_F(KeptChangesFile, ReadsBackTheConfigurationTheFirmwareAndTheChangedFields)
{
    const auto read = readKeptChanges(file);
    ASSERT_EQ(read.error, "");
    ASSERT_NE(read.kept.configuration, nullptr);
    // compareConfigurations returns a list of differences, so an empty list means the
    // configuration came back unchanged.
    EXPECT_TRUE(compareConfigurations(*read.kept.configuration, *model).empty());
    EXPECT_TRUE(isSameOrgan(*read.kept.configuration, *model));
    // The changed locations come back in the order they were encoded.
    EXPECT_EQ(read.kept.changed, changed);
}

TEST_F(KeptChangesFile, RefusesFilesThatAreEmptyCutShortForeignOfAnotherVersionOrDamaged)
{
    // The count runs up to and including the first 0xF7, so headerSize is the header's full
    // length; every cut and changed byte below is placed relative to it.
    const auto headerSize =
        static_cast<std::size_t>(std::find(file.begin(), file.end(), 0xF7) - file.begin()) + 1;
    // Keeps only the first size bytes of the good file.
    const auto cut = [this](std::size_t size)
    { return Bytes(file.begin(), file.begin() + static_cast<long>(size)); };
    // Changes one byte in a copy, leaving the fixture's file intact for the other cases.
    const auto with = [this](std::size_t at, std::uint8_t value)
    {
        Bytes changedFile = file;
        changedFile[at] = value;
        return changedFile;
    };
    const auto snapshot = encodeSnapshot(*model);
    Bytes withoutConfiguration = cut(headerSize);
    // A byte of the configuration whose change still leaves a good snapshot: only the checksum sees it.
    std::size_t changedValue = snapshot.size() / 2;
    // Starting in the middle, each snapshot byte in turn has its lowest bit flipped until
    // readSnapshot still returns a model; that offset is then changed inside the kept-changes
    // file.
    for (Bytes changedSnapshot = snapshot;; ++changedValue, changedSnapshot = snapshot)
    {
        changedSnapshot[changedValue] ^= 1;
        if (readSnapshot(changedSnapshot).model != nullptr)
            break;
    }
    // A header followed by a whole file, so where a snapshot should start a second header begins
    // instead.
    Bytes twoHeaders = cut(headerSize);
    twoHeaders.insert(twoHeaders.end(), file.begin(), file.end());

    // The cases expect four messages: empty, damaged or incomplete, foreign, or another version. A
    // bare snapshot or a changed magic-word byte counts as foreign, and a different byte 9 counts
    // as another version. A top-bit byte such as 0x90 inside the header counts as damage.
    const struct
    {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "The kept changes file is empty."},
        {"one byte", cut(1), "The kept changes are damaged or incomplete."},
        {"cut in the magic word", cut(5), "The kept changes are damaged or incomplete."},
        {"cut after the magic word", cut(9), "The kept changes are damaged or incomplete."},
        {"cut in the changed fields", cut(headerSize - 8), "The kept changes are damaged or incomplete."},
        {"header without its end", cut(headerSize - 1), "The kept changes are damaged or incomplete."},
        {"header alone", withoutConfiguration, "The kept changes are damaged or incomplete."},
        {"cut in the configuration", cut(headerSize + snapshot.size() / 2),
         "The kept changes are damaged or incomplete."},
        {"last byte missing", cut(file.size() - 1), "The kept changes are damaged or incomplete."},
        {"a snapshot", snapshot, "The file does not hold kept changes of this editor."},
        {"another magic word", with(3, 'X'), "The file does not hold kept changes of this editor."},
        {"another version", with(9, 2), "The kept changes were written by another version of the editor."},
        {"a changed field garbled", with(headerSize - 10, 0x11),
         "The kept changes are damaged or incomplete."},
        {"a status byte in the header", with(12, 0x90), "The kept changes are damaged or incomplete."},
        {"a value of the configuration changed",
         with(headerSize + changedValue, file[headerSize + changedValue] ^ 1),
         "The kept changes are damaged or incomplete."},
        {"two headers", twoHeaders, "The kept changes are damaged or incomplete."},
    };
    // Each refused file must leave both results empty, so a caller never gets a partial
    // configuration or a partial list.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto read = readKeptChanges(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.kept.configuration, nullptr);
        EXPECT_TRUE(read.kept.changed.empty());
    }
}

TEST_F(KeptChangesFile, AnOrganIsTheSameWhateverItsConsoleLanguageOrEqualiserModeButNotWithOtherInformation)
{
    const struct
    {
        const char* name;
        std::function<void(OrganModel&)> change;
        bool same;
    } cases[] = {
        {"language", [](OrganModel& m) { m.info.language = 3; }, true},
        {"equaliser mode", [](OrganModel& m) { m.info.outputEqMode ^= 1; }, true},
        {"a setting", [](OrganModel& m) { m.settings.fineTune += 10; }, true},
        {"firmware", [](OrganModel& m) { m.info.osVersion[2] = 3; }, false},
        {"model name", [](OrganModel& m) { m.info.modelName[0] = 'X'; }, false},
        {"model code", [](OrganModel& m) { m.info.modelCode[1] ^= 1; }, false},
        {"sections", [](OrganModel& m) { m.info.sectionCount += 1; }, false},
        {"a feature", [](OrganModel& m) { m.info.features[4] ^= 1; }, false},
        {"info text", [](OrganModel& m) { m.info.infoText4[0] = 'Z'; }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto other = std::make_unique<OrganModel>(*model);
        c.change(*other);
        // In each case keptChangesName agrees exactly when isSameOrgan does, so language,
        // equaliser mode and settings leave the name unchanged while every other change gives a
        // new one.
        EXPECT_EQ(isSameOrgan(*other, *model), c.same);
        EXPECT_EQ(keptChangesName(*other) == keptChangesName(*model), c.same);
    }
    EXPECT_EQ(keptChangesName(*model).size(), 16u);
}

TEST_F(KeptChangesFile, OnlyFieldsThatAnEditTouchedAndThatDifferAreTheUsersChanges)
{
    const auto downloaded = std::make_unique<OrganModel>(*model);
    // One flag per byte of OrganModel; a field counts as touched when the flags over its bytes are
    // set.
    std::vector<bool> touched(sizeof(OrganModel), false);
    const auto touch = [&](const void* field, std::size_t size)
    {
        // The field's address minus the model's start gives its byte offset, so the flags line up
        // with positions inside the object.
        const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(field) -
                                                     reinterpret_cast<const std::uint8_t*>(model.get()));
        for (std::size_t i = 0; i < size; ++i)
            touched[offset + i] = true;
    };
    model->settings.fineTune += 40; // edited
    touch(&model->settings.fineTune, sizeof(model->settings.fineTune));
    params(2)[9] ^= 4; // edited
    touch(&params(2)[9], 1);
    // Stop 3's parameter differs but was never touched, and stop 4's was touched but still holds
    // its old value, so neither counts. Only fineTune and stop 2's parameter remain.
    params(3)[9] ^= 4;       // changed at the console: no edit touched it
    touch(&params(4)[9], 1); // edited and edited back

    const auto changed = changedFields(*model, *downloaded, touched);
    ASSERT_EQ(changed.size(), 2u);
    // KeptChanges holds its own copy of the edited model together with the two locations.
    KeptChanges kept{std::make_unique<OrganModel>(*model), changed};

    // The organ came back with what it held before the edits, and with a change of its own.
    auto organ = std::make_unique<OrganModel>(*downloaded);
    // The organ's own change in stop 6 is not among kept.changed, so it is not reported: only the
    // two kept fields differ.
    organ->stops[6].params[9] ^= 8;
    const auto differences = differencesInChangedFields(*organ, kept);
    ASSERT_EQ(differences.size(), 2u);
    // Differences come in the order of kept.changed.
    EXPECT_EQ(differences[0].location, changed[0]);
    EXPECT_EQ(differences[1].location, changed[1]);

    // The organ already holds one of the changes.
    organ->settings.fineTune = model->settings.fineTune;
    EXPECT_EQ(differencesInChangedFields(*organ, kept).size(), 1u);

    // Another stop in the edited stop's slot (the organ changed its pipe set meanwhile).
    organ->stops[2].number = static_cast<std::uint8_t>(organ->stops[2].number + 1);
    // With fineTune already matching, only stop 2's parameter was left. The stop number in slot 2
    // no longer matches, so that field is dropped as well.
    EXPECT_TRUE(differencesInChangedFields(*organ, kept).empty());
}
} // namespace
} // namespace orvane
