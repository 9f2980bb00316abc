#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/ConfigurationDiff.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The user's changes kept when the link to the organ is lost: the configuration as it stood, and
// which of its fields the user had changed since the download. The file is a run of SysEx messages:
// a header (F0 7D, a magic word, the format version, the organ's firmware version from its identity
// reply, the changed fields and a checksum over everything after the magic word) and then the
// configuration written as a snapshot.
namespace orvane
{
struct KeptChanges
{
    std::unique_ptr<OrganModel> configuration; // with the firmware version of the organ it came from
    std::vector<FieldLocation> changed;        // the fields the user had changed
};

// What tells one organ from another: the firmware version of its identity reply and its organ
// information (model, version texts, sections, keyboards, tremulants, features), without what its
// console or the editor may change (the language, the equaliser mode, the console restriction).
wire::Bytes organIdentity(const OrganModel& model);
bool isSameOrgan(const OrganModel& a, const OrganModel& b);
// A name for the organ's kept file, made from its identity (16 hex digits).
std::string keptChangesName(const OrganModel& model);

wire::Bytes encodeKeptChanges(const OrganModel& configuration, const std::vector<FieldLocation>& changed);

// On refusal `kept.configuration` is empty and `error` says why: an empty file, another kind of file,
// another format version, or a file damaged or cut short anywhere.
struct KeptChangesReadResult
{
    KeptChanges kept;
    std::string error; // empty on success
};
KeptChangesReadResult readKeptChanges(wire::ByteView fileBytes);

// The differences between the current configuration and the kept one in the fields the user had
// changed and a message can set (the organ's own changes to other fields are left alone). A stop's
// field counts only where its slot holds the same stop of the organ in both.
std::vector<Difference> differencesInChangedFields(const OrganModel& current, const KeptChanges& kept);

// The fields of `current` that differ from the configuration as downloaded, that a message can set
// and whose bytes an edit touched; `touched` holds a flag for each byte of the model.
std::vector<FieldLocation> changedFields(const OrganModel& current, const OrganModel& downloaded,
                                         const std::vector<bool>& touched);
} // namespace orvane
