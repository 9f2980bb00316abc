/*
 * Makes, copies and compares whole OrganModel objects byte for byte, and checks a restore edit
 * against a model that must stay unchanged. The static_assert is what keeps the byte copy valid
 * for the type.
 */
#include "FuzzModels.h"

#include "FuzzChecks.h"
#include "ModelInvariants.h"

#include "model/DemoOrgan.h"

#include <cstring>
#include <type_traits>

namespace orvane::fuzz
{
static_assert(std::is_trivially_copyable_v<OrganModel>, "the model is copied and compared as bytes");

std::unique_ptr<OrganModel> demoConfiguration()
{
    auto model = std::make_unique<OrganModel>();
    buildDemoOrgan(*model);
    return model;
}

std::unique_ptr<OrganModel> byteCopy(const OrganModel& model)
{
    auto copy = std::make_unique<OrganModel>();
    copyBytes(*copy, model);
    return copy;
}

void copyBytes(OrganModel& to, const OrganModel& from)
{
    std::memcpy(static_cast<void*>(&to), &from, sizeof(OrganModel));
}

bool sameBytes(const OrganModel& a, const OrganModel& b)
{
    return std::memcmp(&a, &b, sizeof(OrganModel)) == 0;
}

void requireSoundRestore(const OrganModel& current, const OrganModel& pristine, const Edit& restore)
{
    require(sameBytes(current, pristine), "building the restore changed the configuration");
    for (const wire::Bytes& message : restore.messages)
        require(brokenWireRule(message));
    // A change fits when its last byte lies inside the model: offset 10 with 4 bytes needs
    // sizeof(OrganModel) of at least 14.
    for (const FieldChange& change : restore.changes)
        require(change.offset + change.after.size() <= sizeof(OrganModel),
                "a restored field outside the model");
}
} // namespace orvane::fuzz
