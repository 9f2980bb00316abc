// Writes the seed corpora of the fuzz targets into the folder named on the command line, one subfolder
// per target (named as the target without "fuzz_"). Those of the file readers are ReaderSeeds.h's;
// fuzz_incoming's are each virtual organ's configuration dump, cut into seeds of about 16 KB that start
// after a heartbeat and the organ's download request. A run of a stop's label and voices is never cut
// from its stop record.

#include "FuzzInput.h"
#include "ReaderSeeds.h"

#include "sim/ConfigurationDump.h"
#include "sim/OrganDescription.h"
#include "sim/OrganMessages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace orvane;
namespace msg = sim::organMessage;

constexpr std::size_t seedBytes = 16 * 1024;
constexpr std::size_t maxSeedsPerOrgan = 8;

using Messages = std::vector<wire::Bytes>;

bool belongsToPreviousStop(const wire::Bytes& message)
{
    return message.size() > 4 && message[3] == msg::configCommand &&
           (message[4] == msg::configSub::stopLabel || message[4] == msg::configSub::voiceEntry);
}

// The dump in runs of about seedBytes.
std::vector<Messages> chunks(const Messages& dump)
{
    std::vector<Messages> result(1);
    std::size_t bytes = 0;
    for (const auto& message : dump)
    {
        if (bytes >= seedBytes && !belongsToPreviousStop(message))
        {
            result.emplace_back();
            bytes = 0;
        }
        result.back().push_back(message);
        bytes += message.size();
    }
    return result;
}

// At most maxSeedsPerOrgan of the runs, spread evenly, the first and the last among them.
std::vector<Messages> spread(const std::vector<Messages>& runs)
{
    if (runs.size() <= maxSeedsPerOrgan)
        return runs;
    std::vector<Messages> chosen;
    for (std::size_t i = 0; i < maxSeedsPerOrgan; ++i)
        chosen.push_back(runs[i * (runs.size() - 1) / (maxSeedsPerOrgan - 1)]);
    return chosen;
}

std::vector<std::uint8_t> seed(std::uint8_t setup, const Messages& messages)
{
    Messages all{msg::timingClock(), msg::config(msg::configSub::askForDownload)};
    all.insert(all.end(), messages.begin(), messages.end());
    std::vector<std::uint8_t> bytes{setup};
    for (const auto& message : all)
    {
        if ((setup & fuzz::setup::lengthFraming) != 0)
        {
            const std::size_t length = std::min<std::size_t>(message.size(), 0xFFFF);
            bytes.push_back(fuzz::longLengthMarker);
            bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(length >> 8));
        }
        bytes.insert(bytes.end(), message.begin(), message.end());
    }
    return bytes;
}

bool writeIncomingSeeds(const std::filesystem::path& folder)
{
    using fuzz::writeSeed;
    for (const auto name : sim::organNames())
    {
        Messages dump;
        sim::writeConfigurationDump(*sim::organNamed(name)->organ, {},
                                    [&dump](const wire::Bytes& message) { dump.push_back(message); });
        const auto seeds = spread(chunks(dump));
        for (std::size_t i = 0; i < seeds.size(); ++i)
        {
            const std::string stem = std::string(name) + "-" + std::to_string(i);
            bool ok = writeSeed(folder / stem, seed(0, seeds[i]));
            if (i == 0) // the same start after the first download, and in length framing
                ok = ok &&
                     writeSeed(folder / (stem + "-reload"), seed(fuzz::setup::afterFirstLoad, seeds[i])) &&
                     writeSeed(folder / (stem + "-framed"), seed(fuzz::setup::lengthFraming, seeds[i]));
            if (!ok)
                return false;
        }
    }
    return true;
}

using SeedWriter = bool (*)(const std::filesystem::path&);
struct TargetSeeds
{
    const char* folder;
    SeedWriter write;
};
constexpr TargetSeeds targetSeeds[] = {
    {"incoming", writeIncomingSeeds},
    {"snapshot", fuzz::writeSnapshotSeeds},
    {"file_dump", fuzz::writeFileDumpSeeds},
    {"voice_file", fuzz::writeVoiceFileSeeds},
    {"preset_curves", fuzz::writePresetCurveSeeds},
    {"kept_changes", fuzz::writeKeptChangesSeeds},
    {"typed_message", fuzz::writeTypedMessageSeeds},
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    for (const TargetSeeds& target : targetSeeds)
    {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / target.folder;
        std::filesystem::create_directories(folder);
        if (!target.write(folder))
        {
            std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
