#pragma once

// Typed commands that play the virtual organ's console and switch its faults on and off, for the
// standalone program: "draw 3", "play 1 60", "refuse 0x3D", "help" ...

#include "sim/VirtualOrgan.h"

#include <string>
#include <string_view>

namespace orvane::sim
{
struct CommandResult
{
    bool quit = false;  // the user asked to stop the organ
    std::string answer; // what to show: a confirmation, the help, or what was wrong with the line
};

CommandResult runConsoleCommand(VirtualOrgan& organ, std::string_view line);

// One line per command.
std::string consoleHelp();
} // namespace orvane::sim
