/*
 * Link actions for fuzzing: each sent message is checked by brokenWireRule through require and a
 * copy of it kept, while warnings and connection errors are only counted.
 */
#include "FuzzChecks.h"

#include "ModelInvariants.h"

#include <cstdio>
#include <cstdlib>

namespace orvane::fuzz
{
void fail(const char* rule)
{
    // Prints the broken rule before abort ends the process.
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

void CheckingLinkActions::send(wire::ByteView message)
{
    require(brokenWireRule(message));
    lastSent.assign(message.begin(), message.end());
    ++sentCount;
}

void CheckingLinkActions::showWarning(const std::string&, const std::string&)
{
    ++warningCount;
}

void CheckingLinkActions::connectionError(const std::string&, const std::string&)
{
    ++warningCount;
}
} // namespace orvane::fuzz
