/*
 * Stands in for the link's actions in tests. Each override appends to a public vector or bumps a
 * counter instead of reaching a connection, so a test drives the code under test with it and then
 * compares the recorded fields. The two streaming operators let gtest print Posted and Alert
 * values when an equality check fails.
 */
#pragma once

#include "protocol/ByteView.h"
#include "protocol/InternalMessageType.h"
#include "protocol/LinkActions.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace orvane
{
// A LinkActions that remembers every request, in order, for the tests to look at.
class RecordingLinkActions : public LinkActions
{
public:
    struct Posted
    {
        InternalMessageType type;
        int param = 0;
        bool operator==(const Posted& other) const { return type == other.type && param == other.param; }
    };
    struct Alert
    {
        std::string title;
        std::string message;
        bool operator==(const Alert& other) const { return title == other.title && message == other.message; }
    };

    // Builds a separate Bytes from the view's range, so the recorded message does not depend on
    // the caller's buffer.
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }
    void post(InternalMessageType type, int param) override { posted.push_back({type, param}); }
    void startWatchdogAndKeepAlive() override { ++watchdogStarts; }
    void restartWatchdog() override { ++watchdogRestarts; }
    void stopUploadTimerAndRestartKeepAlive() override { ++uploadTimerStops; }
    void connectionError(const std::string& title, const std::string& message) override
    {
        connectionErrors.push_back({title, message});
    }
    void showWarning(const std::string& title, const std::string& message) override
    {
        warnings.push_back({title, message});
    }

    // Counts the entries of one type whatever their param: two posts of the same type with params
    // 1 and 2 give 2.
    int postedCount(InternalMessageType type) const
    {
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [type](const Posted& p) { return p.type == type; }));
    }
    // True only when none of the seven recording fields has changed since construction or the last
    // clear.
    bool nothingRequested() const
    {
        return sent.empty() && posted.empty() && connectionErrors.empty() && warnings.empty() &&
               watchdogStarts == 0 && watchdogRestarts == 0 && uploadTimerStops == 0;
    }
    // Assigns a fresh default object, so every vector empties and every counter returns to 0 in
    // one step.
    void clear() { *this = RecordingLinkActions(); }

    std::vector<wire::Bytes> sent;
    std::vector<Posted> posted;
    std::vector<Alert> connectionErrors;
    std::vector<Alert> warnings;
    int watchdogStarts = 0;
    int watchdogRestarts = 0;
    int uploadTimerStops = 0;
};

inline std::ostream& operator<<(std::ostream& out, const RecordingLinkActions::Posted& p)
{
    // Prints the type as its number, since the enum itself has no text form here.
    return out << "{type " << static_cast<int>(p.type) << ", param " << p.param << "}";
}
inline std::ostream& operator<<(std::ostream& out, const RecordingLinkActions::Alert& a)
{
    return out << "{\"" << a.title << "\", \"" << a.message << "\"}";
}
} // namespace orvane
