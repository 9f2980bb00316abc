/*
 * Parses one line typed at the virtual organ's console into a call on VirtualOrgan and a text
 * reply. runConsoleCommand splits the line into words and handles quit, exit and help itself. It
 * then tries faultSwitch, which sets behaviour and fault switches and passes upload settings on to
 * uploadFault, and falls back to consoleAction for things done on the organ's console. Only quit
 * and exit set the reply's first flag; an empty line gives a default result.
 */
#include "sim/ConsoleCommands.h"

#include <optional>
#include <sstream>
#include <vector>

namespace orvane::sim
{
namespace
{
// A whole number in decimal or with a 0x prefix.
std::optional<int> numberOf(const std::string& word)
{
    // std::stoi throws for a word with no digits or one beyond int, and both cases become nullopt;
    // base 0 also reads a leading 0 as octal, so "010" is 8.
    try
    {
        std::size_t used = 0;
        const int value = std::stoi(word, &used, 0);
        // Trailing characters refuse the word: "12ab" gives nullopt rather than 12.
        return used == word.size() ? std::optional<int>(value) : std::nullopt;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::optional<bool> switchOf(const std::string& word)
{
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    return std::nullopt;
}

// "1.6.2.0" (missing components are 0).
std::optional<FirmwareVersion> versionOf(const std::string& word)
{
    FirmwareVersion version{};
    std::istringstream parts(word);
    std::string part;
    std::size_t count = 0;
    while (std::getline(parts, part, '.'))
    {
        const auto value = numberOf(part);
        // More parts than the version holds, a part that is not a number (an empty one, as in
        // "1..2", included) or one outside 0..127 refuses the whole word.
        if (count == version.size() || !value || *value < 0 || *value > 127)
            return std::nullopt;
        version[count++] = static_cast<std::uint8_t>(*value);
    }
    // An empty word has no parts and is refused.
    return count > 0 ? std::optional<FirmwareVersion>(version) : std::nullopt;
}

// Out-of-range indices give an empty word or nullopt, so commands test later arguments without
// checking the word count.
struct Words
{
    std::vector<std::string> list;

    std::size_t size() const { return list.size(); }
    std::optional<int> number(std::size_t i) const
    {
        return i < list.size() ? numberOf(list[i]) : std::nullopt;
    }
    std::string word(std::size_t i) const { return i < list.size() ? list[i] : std::string(); }
};

CommandResult answer(bool done, const std::string& success)
{
    // Every refused console action gets the same failure text.
    return {false, done ? success : "not done: no such stop, section or note"};
}

CommandResult consoleAction(VirtualOrgan& organ, const std::string& command, const Words& w)
{
    // The first two numbers are read once for all commands; a command lacking one falls through to
    // the unknown-command reply.
    const auto a = w.number(1);
    const auto b = w.number(2);
    if ((command == "draw" || command == "retire") && a)
        return answer(organ.drawStop(*a, command == "draw"), command + " stop " + w.word(1));
    // The velocity defaults to 100 when the fourth word is absent or not a number.
    if (command == "play" && a && b)
        return answer(organ.playNote(*a, *b, w.number(3).value_or(100)), "note on");
    if (command == "release" && a && b)
        return answer(organ.releaseNote(*a, *b), "note off");
    if (command == "volume" && a && b)
        return answer(organ.setSectionVolume(*a, *b), "section volume sent");
    // Any second word other than "stops", including none, passes true.
    if (command == "show" && a)
        return answer(organ.showStop(*a, w.word(2) != "stops"), "show stop sent");
    if (command == "download")
    {
        organ.askForDownload();
        return {false, "asked the editor for a new download"};
    }
    if (command == "dump")
    {
        organ.sendConfiguration();
        return {false, "configuration sent"};
    }
    if (command == "reply" && a)
    {
        wire::Bytes data;
        for (std::size_t i = 2; i < w.size(); ++i)
        {
            const auto byte = w.number(i);
            if (!byte)
                return {false, "reply: data bytes must be numbers"};
            // Each data byte is masked to seven bits, so 0x90 is sent as 0x10; the reply code is
            // masked the same way.
            data.push_back(static_cast<std::uint8_t>(*byte & 0x7F));
        }
        organ.sendReplyCode(static_cast<std::uint8_t>(*a & 0x7F), data);
        return {false, "reply code sent"};
    }
    return {false, "unknown command or missing numbers; type help"};
}

// "upload ...": how the organ takes the editor's file uploads; std::nullopt for a malformed one.
std::optional<CommandResult> uploadFault(VirtualOrgan& organ, const Words& w)
{
    // Starting from the current faults means each upload command changes one setting and keeps the
    // others; only "ok" resets them all.
    UploadFaults faults = organ.uploadFaults();
    const std::string kind = w.word(1);
    const auto n = w.number(2);
    if (kind == "ok")
        faults = UploadFaults();
    else if (kind == "nak" && n)
        faults.nakProbability = *n / 100.0;
    else if (kind == "wait" && n && w.number(3))
    {
        faults.waitBurstEvery = *n;
        faults.waitBurstLength = *w.number(3);
    }
    else if (kind == "cancel" && n)
    {
        faults.cancelAfterPackets = *n;
        // Without a fourth word the previous cancel code is kept.
        faults.cancelCode = static_cast<std::uint8_t>(w.number(3).value_or(faults.cancelCode) & 0x7F);
    }
    else if (kind == "silent" && n)
        faults.silentAfterPackets = *n;
    else if (kind == "wrongack" && n)
        faults.wrongAckAtPacket = *n;
    else if (kind == "refuse" && n)
        faults.refusal = static_cast<std::uint8_t>(*n & 0x7F);
    else
        return std::nullopt;
    // Reached only for a well-formed command, so a malformed one leaves the faults as they were.
    organ.setUploadFaults(faults);
    return CommandResult{false, "ok: upload " + kind};
}

// The switches of the organ's behaviour and faults; std::nullopt for any other command.
std::optional<CommandResult> faultSwitch(VirtualOrgan& organ, const std::string& command, const Words& w)
{
    // Only the words "on" and "off" give a toggle; anything else makes the switch commands fall
    // through.
    const auto toggle = switchOf(w.word(1));
    if (command == "silent" && toggle)
        organ.setSilent(*toggle);
    else if (command == "heartbeat" && toggle)
        organ.setHeartbeat(*toggle);
    else if (command == "echo" && toggle)
        organ.setEchoStopSwitches(*toggle);
    else if (command == "wrongcounts" && w.number(1))
        organ.giveWrongStopCounts(*w.number(1));
    else if (command == "refuse" && w.word(1) == "off")
        organ.refuseDownloads(std::nullopt);
    else if (command == "refuse" && w.number(1))
        organ.refuseDownloads(static_cast<std::uint8_t>(*w.number(1) & 0x7F));
    else if (command == "firmware" && versionOf(w.word(1)))
        organ.setFirmwareVersion(*versionOf(w.word(1)));
    else if (command == "upload")
        return uploadFault(organ, w);
    else if (command == "damage" && (w.word(1) == "truncate" || w.word(1) == "garble") && w.number(2))
        organ.damageMessages(w.word(1) == "truncate" ? Damage::truncate : Damage::garble, *w.number(2),
                             w.number(3).value_or(0));
    else
        return std::nullopt;
    // The reply echoes only the command and its first argument.
    return CommandResult{false, "ok: " + command + " " + w.word(1)};
}
} // namespace

std::string consoleHelp()
{
    return "draw SLOT | retire SLOT          move a stop tab (stop slots from 0)\n"
           "play SECTION NOTE [VELOCITY]      Note On on the section's channel\n"
           "release SECTION NOTE              Note Off\n"
           "volume SECTION VALUE              section volume (controller 7)\n"
           "show SLOT [voicing|stops]         ask the editor to show a stop\n"
           "download                          ask the editor for a new download\n"
           "dump                              send the configuration unasked\n"
           "reply CODE [DATA...]              send a reply code (numbers: 61 or 0x3D)\n"
           "silent on|off                     send nothing at all\n"
           "heartbeat on|off                  the Timing Clock heartbeat\n"
           "echo on|off                       report the editor's stop switches back\n"
           "wrongcounts N                     wrong section stop counts in the next N downloads\n"
           "refuse CODE|off                   answer downloads with 0x3C, 0x3D or 0x3E\n"
           "firmware A.B.C.D                  firmware version of the identity reply\n"
           "damage truncate|garble N [SKIP]   spoil N SysEx messages after SKIP more\n"
           "upload ok                         take file uploads without faults\n"
           "upload nak PERCENT                answer that share of good packets with NAK\n"
           "upload wait EVERY LENGTH          a burst of WAITs before every EVERY-th ACK\n"
           "upload cancel N [CODE]            cancel at the N-th packet (the reason: CODE)\n"
           "upload silent N                   answer nothing from the N-th packet on\n"
           "upload wrongack N                 acknowledge the N-th packet with the next number\n"
           "upload refuse CODE                refuse every upload with a reply code\n"
           "help | quit\n";
}

CommandResult runConsoleCommand(VirtualOrgan& organ, std::string_view line)
{
    Words words;
    std::istringstream stream{std::string(line)};
    // Words are split on any whitespace, so extra spaces between them are ignored.
    for (std::string word; stream >> word;)
        words.list.push_back(word);
    if (words.size() == 0)
        return {};
    const std::string command = words.word(0);
    if (command == "quit" || command == "exit")
        return {true, "bye"};
    if (command == "help")
        return {false, consoleHelp()};
    // Switches are tried before actions; a command that neither recognises gets consoleAction's
    // unknown-command reply.
    if (auto result = faultSwitch(organ, command, words))
        return *result;
    return consoleAction(organ, command, words);
}
} // namespace orvane::sim
