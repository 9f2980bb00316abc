// libFuzzer target: any bytes as a voice file chosen for a stop of a virtual organ (ReaderInputs.h tells
// how the input picks the organ and the stop). The editor's checks agree with the organ's own: a file
// the editor accepts is one the organ adds to exactly the stop chosen, found through the tag the upload
// carries; a file the editor refuses is one the organ refuses, its stop left as it was. The tag and
// the upload's header are well-formed messages.

#include "FuzzChecks.h"
#include "FuzzModels.h"
#include "ModelInvariants.h"
#include "ReaderInputs.h"

#include "pages/voices/VoicesRules.h"
#include "protocol/UploadFile.h"
#include "sim/OrganDescription.h"
#include "sim/VoiceFiles.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
using namespace orvane;
using fuzz::require;

constexpr const char* voiceName = "FUZZ VOICE";

// A virtual organ as it starts, and the copy the organ's loader works on (put back after each input).
struct Organ
{
    explicit Organ(const char* name)
        : pristine(std::move(sim::organNamed(name)->organ)), working(fuzz::byteCopy(*pristine))
    {
    }

    std::unique_ptr<const OrganModel> pristine;
    std::unique_ptr<OrganModel> working;
};

bool sameStop(const StopRecord& a, const StopRecord& b)
{
    return std::memcmp(&a, &b, sizeof(StopRecord)) == 0;
}

void requireWellFormedTag(const messages::FileTypeTag& tag, std::size_t size)
{
    for (const std::uint8_t byte : tag)
        require(byte < 0x80, "a voice tag byte is not a data byte");
    if (size <= maxUploadSize)
        require(fuzz::brokenWireRule(messages::fileDumpHeader(tag, std::uint32_t(size), voiceName)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Organ demo("demo");
    static Organ unusual("unusual");
    if (size < fuzz::voiceFileStart)
        return 0;

    Organ& chosen = (data[0] & fuzz::voiceSetup::unusualOrgan) != 0 ? unusual : demo;
    const OrganModel& pristine = *chosen.pristine;
    OrganModel& organ = *chosen.working;
    const auto slot = std::size_t(data[1] % sectionStopTotal(pristine));
    StopRecord& stop = organ.stops[slot];

    std::vector<std::uint8_t> file(data + fuzz::voiceFileStart, data + size);
    if ((data[0] & fuzz::voiceSetup::sealChecksum) != 0)
        fuzz::sealVoiceChecksum(file);
    const VoiceFileCheck check = checkVoiceFile(file, stop.section);
    if (file.size() <= voiceFileSectionByte)
        require(check == VoiceFileCheck::corrupted,
                "a voice file too short for its section byte is accepted");

    const messages::FileTypeTag tag = voiceFileTag(stop.number);
    requireWellFormedTag(tag, file.size());
    if (stop.voiceCount >= maxVoicesPerStop)
        return 0; // the organ refuses any further voice for a full stop

    sim::ReceivedFile received;
    received.typeTag = tag;
    received.name = voiceName;
    received.declaredSize = std::uint32_t(file.size());
    received.data = file;
    received.complete = true;
    const bool loaded = sim::loadVoiceFile(organ, received);
    require(loaded == (check == VoiceFileCheck::accepted),
            "the editor and the organ disagree on a voice file");
    if (!loaded)
    {
        require(sameStop(stop, pristine.stops[slot]), "a refused voice file changed the stop");
        return 0;
    }
    require(stop.voiceCount == pristine.stops[slot].voiceCount + 1,
            "an accepted voice file did not reach the stop chosen");
    std::memcpy(&stop, &pristine.stops[slot], sizeof(StopRecord));
    require(fuzz::sameBytes(organ, pristine), "an accepted voice file changed another stop");
    return 0;
}
