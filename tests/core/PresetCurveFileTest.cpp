/*
 * Tests the preset curve file. PresetCurves holds up to 256 named per-key curves in fixed slots.
 * encodePresetFile and decodePresetFile turn these into a 34820-byte image and back.
 * applyPresetCurve puts one curve on a stop as an edit that EditPath sends. PresetCurveStore reads
 * and writes the image in a folder under a documents path. The image holds a little-endian count
 * in its first four bytes, then 64-byte name slots at presetNamesOffset and keyCount-byte curve
 * slots at presetCurvesOffset. Each store test gets its own temporary folder, which is removed
 * when the fixture is destroyed.
 */
#include "pages/tuning/PresetCurveFile.h"

#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
namespace fs = std::filesystem;

// A curve that differs from key to key and from seed to seed.
KeyBlock curveFrom(int seed)
{
    // Values run from 4 to 124, as (seed * 7 + key) mod 121 plus 4, which keeps them inside the
    // range volume mode clamps to; seed 1 at key 0 gives 11.
    KeyBlock curve{};
    for (std::size_t key = 0; key < curve.size(); ++key)
        curve[key] = static_cast<std::uint8_t>(4 + (seed * 7 + int(key)) % 121);
    return curve;
}

PresetCurves presetsNamed(const std::vector<std::string>& names)
{
    PresetCurves presets;
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_TRUE(presets.add(names[index], curveFrom(int(index) + 1)));
    return presets;
}

// The raw name slot, padding included, read straight from the image.
std::string nameSlot(const wire::Bytes& image, int index)
{
    const auto slot =
        image.begin() + std::ptrdiff_t(presetNamesOffset + std::size_t(index) * presetNameSlotSize);
    return std::string(slot, slot + std::ptrdiff_t(presetNameSlotSize));
}

// Copies one curve slot out of the image's curve area, whether or not a preset uses it.
KeyBlock curveSlot(const wire::Bytes& image, int index)
{
    KeyBlock curve{};
    const auto slot = image.begin() + std::ptrdiff_t(presetCurvesOffset + std::size_t(index) * keyCount);
    std::copy(slot, slot + keyCount, curve.begin());
    return curve;
}

// Compares the names and every curve slot, so unused slots must match as well.
void expectSamePresets(const PresetCurves& actual, const PresetCurves& expected)
{
    EXPECT_EQ(actual.names(), expected.names());
    EXPECT_EQ(actual.curveSlots(), expected.curveSlots());
}

// Sink that is always open and keeps each message sent, for comparison.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return true; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    std::vector<wire::Bytes> sent;
};
} // namespace

// ---- The image -----------------------------------------------------------------------------------

TEST(PresetCurveFile, ImageHoldsCountNamesAndAllCurveSlotsAndReadsBackTheSame)
{
    // The middle name is empty but still counts as a preset. The third name is 10 bytes with
    // multi-byte characters, which leaves 54 padding bytes in its slot.
    const PresetCurves presets = presetsNamed({"Flat", "",
                                               "Gr\xc3\xb6\xc3\x9f"
                                               "e 8'"});
    const wire::Bytes image = encodePresetFile(presets);

    // Three presets give the count bytes 3, 0, 0, 0.
    ASSERT_EQ(image.size(), 34820u);
    EXPECT_EQ(wire::Bytes(image.begin(), image.begin() + 4), (wire::Bytes{3, 0, 0, 0}));
    EXPECT_EQ(nameSlot(image, 0), std::string("Flat") + std::string(60, '\0'));
    EXPECT_EQ(nameSlot(image, 1), std::string(64, '\0'));
    EXPECT_EQ(nameSlot(image, 2), std::string("Gr\xc3\xb6\xc3\x9f"
                                              "e 8'") +
                                      std::string(54, '\0'));
    EXPECT_EQ(nameSlot(image, 3), std::string(64, '\0'));
    EXPECT_EQ(curveSlot(image, 0), curveFrom(1));
    EXPECT_EQ(curveSlot(image, 2), curveFrom(3));
    // Slots beyond the three presets are encoded as zeros.
    EXPECT_EQ(curveSlot(image, 255), KeyBlock{});

    expectSamePresets(decodePresetFile(image), presets);
}

TEST(PresetCurveFile, NoPresetsGiveAnAllZeroImageEvenWithCurvesLeftInTheSlots)
{
    // Curves left in slots beyond the count are not written, so an empty set encodes as
    // presetFileSize zero bytes.
    PresetCurves::CurveSlots leftOver{};
    leftOver[0] = curveFrom(5);
    EXPECT_EQ(encodePresetFile(PresetCurves({}, leftOver)), wire::Bytes(presetFileSize, 0));
}

TEST(PresetCurveFile, NamesAreCutTo63BytesWithoutSplittingACharacter)
{
    const std::string e = "\xc3\xa9"; // two bytes
    // Names are cut to 63 bytes, which leaves at least one zero byte in the 64-byte slot. A
    // two-byte character that would take bytes 63 and 64 is dropped whole; one that takes bytes 62
    // and 63 is kept.
    const struct
    {
        const char* label;
        std::string name;
        std::string stored;
    } cases[] = {
        {"70 characters", std::string(70, 'x'), std::string(63, 'x')},
        {"63 bytes", std::string(63, 'y'), std::string(63, 'y')},
        {"character across the cut", std::string(62, 'a') + e + "b", std::string(62, 'a')},
        {"character ending at the cut", std::string(61, 'a') + e + "b", std::string(61, 'a') + e},
    };
    for (const auto& c : cases)
    {
        PresetCurves presets;
        ASSERT_TRUE(presets.add(c.name, curveFrom(1)));
        EXPECT_EQ(presets.names()[0], c.stored) << c.label;
        const wire::Bytes image = encodePresetFile(presets);
        // The stored name is what goes in the slot, padded with zeros to 64 bytes.
        EXPECT_EQ(nameSlot(image, 0), c.stored + std::string(64 - c.stored.size(), '\0')) << c.label;
    }
}

TEST(PresetCurveFile, ShortFilesReadAsPaddedWithZerosAndLongFilesAsTheirFirst34820Bytes)
{
    const PresetCurves presets = presetsNamed({"One", "Two"});
    const wire::Bytes image = encodePresetFile(presets);

    // Six bytes give a count of 1 and a name cut short; everything missing reads as zeros, so the
    // result is one name "Ab" and empty curves.
    const wire::Bytes countAndShortName{1, 0, 0, 0, 'A', 'b'};
    const PresetCurves fromShort = decodePresetFile(countAndShortName);
    EXPECT_EQ(fromShort.names(), std::vector<std::string>{"Ab"});
    EXPECT_EQ(fromShort.curveSlots(), PresetCurves::CurveSlots{});

    // The cut falls 36 bytes into the first curve slot: keys 0 to 35 of curve 0 survive, and the
    // rest read as 0.
    const wire::Bytes cutInFirstCurve(image.begin(), image.begin() + std::ptrdiff_t(presetCurvesOffset + 36));
    const PresetCurves fromCut = decodePresetFile(cutInFirstCurve);
    EXPECT_EQ(fromCut.names(), presets.names());
    KeyBlock halfCurve = curveFrom(1);
    std::fill(halfCurve.begin() + 36, halfCurve.end(), 0);
    EXPECT_EQ(*fromCut.curve(0), halfCurve);
    EXPECT_EQ(*fromCut.curve(1), KeyBlock{});

    // Bytes past the image size are ignored.
    wire::Bytes long_ = image;
    long_.insert(long_.end(), 1000, 0xFF);
    expectSamePresets(decodePresetFile(long_), presets);

    // An empty input gives no presets.
    EXPECT_EQ(decodePresetFile(wire::ByteView()).count(), 0);
}

TEST(PresetCurveFile, CountsOutsideZeroTo256AreClampedIntoIt)
{
    wire::Bytes image = encodePresetFile(presetsNamed({"First"}));
    // Writes "Last" into name slot 255, so a count clamped to 256 can be seen to read it.
    const std::string last = "Last";
    std::copy(last.begin(), last.end(),
              image.begin() + std::ptrdiff_t(presetNamesOffset + 255 * presetNameSlotSize));

    // The count is read as a signed 32-bit little-endian number: negatives become 0, and anything
    // above 256 becomes 256.
    const struct
    {
        wire::Bytes count;
        int presets;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0},   // -1
        {{0x00, 0x00, 0x00, 0x80}, 0},   // the most negative count
        {{0x2C, 0x01, 0x00, 0x00}, 256}, // 300
        {{0x00, 0x01, 0x00, 0x00}, 256}, {{0xFF, 0x00, 0x00, 0x00}, 255},
    };
    for (const auto& c : cases)
    {
        std::copy(c.count.begin(), c.count.end(), image.begin());
        const PresetCurves presets = decodePresetFile(image);
        ASSERT_EQ(presets.count(), c.presets) << int(c.count[0]) << " " << int(c.count[3]);
        EXPECT_EQ(presets.curveSlots()[0], curveFrom(1)) << "curves are read whatever the count";
        if (c.presets == 256)
        {
            EXPECT_EQ(presets.names()[255], "Last");
        }
    }
}

// ---- Adding and removing -------------------------------------------------------------------------

TEST(PresetCurveFile, RemovingTheFirstOfThreeMovesTheOthersDown)
{
    PresetCurves presets = presetsNamed({"A", "B", "C"});
    // Indexes outside 0 to count - 1 are refused, and the later checks show all three presets are
    // still there.
    EXPECT_FALSE(presets.remove(3));
    EXPECT_FALSE(presets.remove(-1));
    ASSERT_TRUE(presets.remove(0));

    EXPECT_EQ(presets.names(), (std::vector<std::string>{"B", "C"}));
    // Curves move down with their names, and the freed slot 2 is cleared to zeros rather than
    // keeping C's curve.
    EXPECT_EQ(presets.curve(0), curveFrom(2));
    EXPECT_EQ(presets.curve(1), curveFrom(3));
    EXPECT_FALSE(presets.curve(2).has_value());
    EXPECT_EQ(presets.curveSlots()[2], KeyBlock{});
    EXPECT_EQ(presets.curveSlots()[255], KeyBlock{});
}

TEST(PresetCurveFile, AddingTheTwoHundredAndFiftySeventhPresetIsRefused)
{
    PresetCurves presets;
    // maxPresetCurves adds fill the set; the count check below shows this is 256.
    for (int index = 0; index < maxPresetCurves; ++index)
        ASSERT_TRUE(presets.add("Preset " + std::to_string(index), curveFrom(index)));
    EXPECT_TRUE(presets.isFull());

    // A full set refuses the add and keeps its last preset in place.
    EXPECT_FALSE(presets.add("One too many", curveFrom(999)));
    EXPECT_EQ(presets.count(), 256);
    EXPECT_EQ(presets.names().back(), "Preset 255");
    EXPECT_EQ(presets.curve(255), curveFrom(255));
}

// ---- Applying a preset ---------------------------------------------------------------------------

class ApplyPresetTest : public ::testing::Test
{
protected:
    // Stop 0 sits on section device 2 with both key blocks at 64, so each key the tests change
    // stands out.
    void SetUp() override
    {
        stop.sectionDevice = 2;
        stop.code1 = 0x11;
        stop.code2 = 0x05;
        stop.keyBlockA.fill(64);
        stop.keyBlockB.fill(64);
    }

    // SetKeyBlockAPart for one key holding value.
    wire::Bytes oneVolumeKey(int key, int value) const
    {
        // Built from a copy so the fixture's stop is untouched; the message covers only the one
        // key, holding value.
        StopRecord sent = stop;
        sent.keyBlockA[std::size_t(key)] = static_cast<std::uint8_t>(value);
        return messages::setKeyBlockAPart(sent, sent, key, 1);
    }

    // Applies the preset to the stop as one edit; answers the curve now shown.
    KeyBlock apply(KeyEditMode mode, const KeyBlock& preset)
    {
        // The edit is built against the model, and applying it through EditPath is what sends the
        // messages the tests check.
        EditBuilder edit(*model);
        const KeyBlock shown = applyPresetCurve(edit, stop, mode, preset);
        edits.apply(edit);
        return shown;
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    StopRecord& stop = model->stops[0];
};

TEST_F(ApplyPresetTest, VolumeModeStoresAndSendsTheWholeCurveKeptInRange)
{
    KeyBlock preset = curveFrom(1);
    preset[3] = 3;
    preset[4] = 200;
    preset[5] = 0;
    // Volume values are clamped to 4 to 124, so 200 becomes 124 and 0 becomes 4, while 3 is kept
    // as it is.
    KeyBlock expected = preset;
    expected[4] = 124;
    expected[5] = 4;
    // Volume mode must leave the pitch block as it was.
    const KeyBlock pitchBefore = stop.keyBlockB;

    EXPECT_EQ(apply(KeyEditMode::volume, preset), expected);
    EXPECT_EQ(stop.keyBlockA, expected);
    EXPECT_EQ(stop.keyBlockB, pitchBefore);
    // The whole of block A goes out as a single setKeyBlockA message.
    EXPECT_EQ(sink.sent, std::vector<wire::Bytes>{messages::setKeyBlockA(stop, stop)});
}

TEST_F(ApplyPresetTest, PitchModeReplacesTheStopsMutesWithThePresets)
{
    stop.keyBlockA[5] = 3; // muted before and in the preset
    stop.keyBlockA[7] = 3; // muted before only
    KeyBlock preset = curveFrom(2);
    preset[5] = 3;
    preset[9] = 3; // muted in the preset only
    // The volume block takes the preset's mutes: key 7, muted only on the stop, goes back to 64;
    // key 9 becomes 3; key 5 stays 3.
    KeyBlock volumeExpected = stop.keyBlockA;
    volumeExpected[7] = 64;
    volumeExpected[9] = 3;

    EXPECT_EQ(apply(KeyEditMode::pitch, preset), preset);
    EXPECT_EQ(stop.keyBlockB, preset);
    EXPECT_EQ(stop.keyBlockA, volumeExpected);
    // Block B goes first as one message, then one single-key block A message each for keys 5, 7
    // and 9 in key order; key 5 is sent even though its value does not change.
    const std::vector<wire::Bytes> expected{messages::setKeyBlockB(stop, stop), oneVolumeKey(5, 3),
                                            oneVolumeKey(7, 64), oneVolumeKey(9, 3)};
    EXPECT_EQ(sink.sent, expected);
}

// ---- The file ------------------------------------------------------------------------------------

class PresetCurveStoreTest : public ::testing::Test
{
protected:
    // Removes the test's folder and everything in it; passing an error code keeps a failed removal
    // from throwing inside the destructor.
    ~PresetCurveStoreTest() override
    {
        std::error_code ignored;
        fs::remove_all(documents, ignored);
    }

    // A new, empty folder of its own for each test.
    static fs::path uniqueFolder()
    {
        // Keeps drawing a new random suffix until create_directory makes a folder that did not
        // already exist, so no test sees another test's files.
        std::random_device entropy;
        fs::path folder;
        do
            folder = fs::temp_directory_path() / ("orvane-presets-" + std::to_string(entropy()));
        while (!fs::create_directory(folder));
        return folder;
    }

    // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
    static wire::Bytes contentsOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return wire::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void writeFile(const fs::path& file, const wire::Bytes& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // documents must come before store, which is built from it.
    const fs::path documents = uniqueFolder();
    const PresetCurveStore store{documents};
};

TEST_F(PresetCurveStoreTest, FirstAddOnANewInstallationCreatesTheFolderAndAFullSizeFile)
{
    // The store keeps its file in a fixed subfolder of the documents path it is given.
    EXPECT_EQ(store.folder(), documents / "Moraleth Orvane+");
    EXPECT_EQ(store.file(), documents / "Moraleth Orvane+" / "PresetCurveFile");

    PresetCurves presets = presetsNamed({"Kept"});
    // read returns false for a missing file and leaves the presets passed in unchanged.
    EXPECT_FALSE(store.read(presets));
    EXPECT_EQ(presets.names(), std::vector<std::string>{"Kept"}) << "a missing file changes nothing";
    EXPECT_FALSE(fs::exists(store.folder())) << "reading creates nothing";

    const PresetCurves added = presetsNamed({"Please enter your curve preset name here"});
    EXPECT_EQ(store.write(added), "");
    EXPECT_EQ(fs::file_size(store.file()), 34820u);
    EXPECT_EQ(contentsOf(store.file()), encodePresetFile(added));
    // A successful write leaves no .tmp file beside the target.
    EXPECT_FALSE(fs::exists(fs::path(store.file()) += ".tmp"));

    PresetCurves read;
    ASSERT_TRUE(store.read(read));
    expectSamePresets(read, added);
}

TEST_F(PresetCurveStoreTest, RemovalReachesTheFile)
{
    ASSERT_EQ(store.write(presetsNamed({"A", "B", "C"})), "");
    PresetCurves presets;
    ASSERT_TRUE(store.read(presets));
    ASSERT_TRUE(presets.remove(0));
    ASSERT_EQ(store.write(presets), "");

    PresetCurves read;
    ASSERT_TRUE(store.read(read));
    EXPECT_EQ(read.names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(read.curve(0), curveFrom(2));
}

TEST_F(PresetCurveStoreTest, AFailedWriteLeavesThePreviousFileAsItWas)
{
    const PresetCurves before = presetsNamed({"Before"});
    ASSERT_EQ(store.write(before), "");
    // Something in the way of the temporary file makes the write fail before the file is replaced.
    fs::create_directory(fs::path(store.file()) += ".tmp");

    // The directory at the .tmp path makes writing the temporary file fail; the error names the
    // failure, and the old contents stay in place.
    const std::string error = store.write(presetsNamed({"After", "Lost"}));
    EXPECT_NE(error.find("could not be saved"), std::string::npos) << error;
    EXPECT_EQ(contentsOf(store.file()), encodePresetFile(before));
}

TEST_F(PresetCurveStoreTest, ADocumentsFolderThatIsAFileGivesAnErrorAndNoException)
{
    // A plain file sits where the documents folder should be, so the store's subfolder cannot be
    // created beneath it.
    const fs::path notAFolder = documents / "plain file";
    writeFile(notAFolder, {1, 2, 3});
    const PresetCurveStore blocked(notAFolder);

    PresetCurves presets;
    EXPECT_FALSE(blocked.read(presets));
    EXPECT_NE(blocked.write(presetsNamed({"X"})), "");
    // The blocking file keeps its bytes.
    EXPECT_EQ(contentsOf(notAFolder), (wire::Bytes{1, 2, 3}));
}

TEST_F(PresetCurveStoreTest, ReadingADamagedFileNeverRewritesIt)
{
    fs::create_directory(store.folder());
    // A count of -1 with one stray byte: read still succeeds, and it replaces the presets passed
    // in with none.
    const wire::Bytes damaged{0xFF, 0xFF, 0xFF, 0xFF, 'Z'};
    writeFile(store.file(), damaged);

    PresetCurves presets = presetsNamed({"Old"});
    ASSERT_TRUE(store.read(presets));
    EXPECT_EQ(presets.count(), 0);
    // Reading never writes back, even when the count was out of range.
    EXPECT_EQ(contentsOf(store.file()), damaged);
}
} // namespace orvane
