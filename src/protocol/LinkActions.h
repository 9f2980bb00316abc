#pragma once

#include "protocol/ByteView.h"
#include "protocol/InternalMessageType.h"

#include <string>

namespace orvane
{
// What the incoming dispatcher and the reply-code handler ask of the link that owns them.
// The link implements it on top of the ports, the timers and the main component; tests record it.
class LinkActions
{
public:
    virtual ~LinkActions() = default;

    // Sends a complete message to the organ; does nothing while no organ output is open.
    virtual void send(wire::ByteView message) = 0;
    // Hands an InternalMessage to the main component (handled later, in posting order).
    virtual void post(InternalMessageType type, int param = 0) = 0;

    // The first heartbeat of this link: stop the link timeout, start the watchdog and the keep-alive.
    virtual void startWatchdogAndKeepAlive() = 0;
    // Any message from the organ port after the first heartbeat: restart the 8-second watchdog.
    virtual void restartWatchdog() = 0;
    // The organ cancelled a transfer: stop the upload step timer and restart the keep-alive.
    virtual void stopUploadTimerAndRestartKeepAlive() = 0;

    // The common failure path: alert (warning, "OK"), link down, LinkFailed.
    virtual void connectionError(const std::string& title, const std::string& message) = 0;
    // A warning alert with one "OK" button; the link stays as it is.
    virtual void showWarning(const std::string& title, const std::string& message) = 0;
};

// Link actions that do nothing: for reading the organ's messages away from any link (a file, a
// benchmark). Override what is to be noticed.
class SilentLinkActions : public LinkActions
{
public:
    void send(wire::ByteView) override {}
    void post(InternalMessageType, int) override {}
    void startWatchdogAndKeepAlive() override {}
    void restartWatchdog() override {}
    void stopUploadTimerAndRestartKeepAlive() override {}
    void connectionError(const std::string&, const std::string&) override {}
    void showWarning(const std::string&, const std::string&) override {}
};
} // namespace orvane
