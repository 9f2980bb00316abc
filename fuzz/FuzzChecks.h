#pragma once

// What the fuzz targets share: a broken rule tells itself and aborts, so that libFuzzer keeps the input
// that broke it; and a link that checks every message the editor would send.

#include "protocol/LinkActions.h"

#include <string>

namespace orvane::fuzz
{
[[noreturn]] void fail(const char* rule);

// Fails with `broken` unless it is nullptr (the checks of ModelInvariants.h answer so).
inline void require(const char* broken)
{
    if (broken != nullptr)
        fail(broken);
}

inline void require(bool holds, const char* rule)
{
    if (!holds)
        fail(rule);
}

// The link's side of a reader: sends nothing, checks every message against brokenWireRule and keeps
// the last one; counts the warnings the user would see.
class CheckingLinkActions : public SilentLinkActions
{
public:
    void send(wire::ByteView message) override;
    void showWarning(const std::string& title, const std::string& message) override;
    void connectionError(const std::string& title, const std::string& message) override;

    wire::Bytes lastSent;
    int sentCount = 0;
    int warningCount = 0;
};
} // namespace orvane::fuzz
