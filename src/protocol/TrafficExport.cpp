/*
 * Turns a list of logged traffic entries into two exports: a text table with fixed columns, and
 * the SysEx messages laid end to end. trafficText builds each row through line, which pads the
 * time and length on the left and the direction and name on the right, with two blanks after every
 * column. sysExFile copies an entry only when it is whole and framed as SysEx, and counts every
 * other entry as left out.
 */
#include "protocol/TrafficExport.h"

#include "protocol/HexText.h"
#include "protocol/MessageNames.h"
#include "protocol/SysExFrame.h"

namespace orvane
{
namespace
{
constexpr std::size_t timeWidth = 10;
constexpr std::size_t directionWidth = 3;
constexpr std::size_t nameWidth = 36;
constexpr std::size_t lengthWidth = 6;
constexpr const char* columnGap = "  ";

// Text longer than the width is not cut: it pushes the later columns to the right, so a long
// message name breaks the alignment of its own row only.
void appendLeft(std::string& line, const std::string& text, std::size_t width)
{
    line += text;
    if (text.size() < width)
        line.append(width - text.size(), ' ');
    line += columnGap;
}

void appendRight(std::string& line, const std::string& text, std::size_t width)
{
    if (text.size() < width)
        line.append(width - text.size(), ' ');
    line += text;
    line += columnGap;
}

std::string directionText(TrafficDirection direction)
{
    return direction == TrafficDirection::in ? "in" : "out";
}

std::string line(const std::string& time, const std::string& direction, const std::string& name,
                 const std::string& length, const std::string& bytes)
{
    std::string text;
    appendRight(text, time, timeWidth);
    appendLeft(text, direction, directionWidth);
    appendLeft(text, name, nameWidth);
    appendRight(text, length, lengthWidth);
    text += bytes;
    text += '\n';
    return text;
}
} // namespace

std::string trafficText(const std::vector<TrafficEntry>& entries)
{
    // The heading goes through the same padding as the rows, so "time (ms)", which has 9
    // characters, sits right-aligned in the 10-wide time column.
    std::string text = line("time (ms)", "dir", "message", "length", "bytes");
    for (const TrafficEntry& entry : entries)
    {
        std::string bytes = wire::hexText(entry.bytes);
        if (entry.isCut())
            bytes += " ...";
        text += line(std::to_string(entry.millisecondsSinceLink), directionText(entry.direction),
                     describeMessage(entry.bytes, entry.direction).name, std::to_string(entry.length), bytes);
    }
    return text;
}

SysExFile sysExFile(const std::vector<TrafficEntry>& entries)
{
    SysExFile file;
    for (const TrafficEntry& entry : entries)
    {
        if (!entry.isCut() && wire::isSysExFrame(entry.bytes))
            file.bytes.insert(file.bytes.end(), entry.bytes.begin(), entry.bytes.end());
        else
            ++file.leftOut;
    }
    return file;
}
} // namespace orvane
