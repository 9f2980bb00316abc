/*
 * Implements each field read on top of the codecs. A read takes the unread bytes, decodes or
 * copies them, and moves the offset only if that succeeded. Any failure clears good; after that,
 * rest() is empty, so every later read fails as well.
 */
#include "protocol/WireReader.h"

#include "protocol/Codecs.h"

#include <algorithm>

namespace orvane::wire
{
bool WireReader::advance(std::size_t count)
{
    // Comparing against the remaining size cannot overflow the way offset + count could, because
    // offset never passes the input's size.
    good = good && count <= input.size() - offset;
    if (good)
        offset += count;
    return good;
}

template <typename Value> Value WireReader::accept(const std::optional<Value>& value, std::size_t size)
{
    good = good && value.has_value();
    if (!good)
        return Value{};
    offset += size;
    return *value;
}

std::uint8_t WireReader::byte()
{
    const ByteView field = rest();
    // The view is taken before advancing, so field[0] is the byte at the old offset.
    return advance(1) ? field[0] : 0;
}

std::uint8_t WireReader::bytePair()
{
    return accept(decodeBytePair(rest()), bytePairSize);
}

std::int32_t WireReader::offsetNibbleQuad()
{
    return accept(decodeOffsetNibbleQuad(rest()), offsetNibbleQuadSize);
}

std::uint32_t WireReader::septets(std::size_t groups)
{
    // A septet group takes one byte, so groups bytes are consumed.
    return accept(decodeSeptets(rest(), groups), groups);
}

void WireReader::copy(std::uint8_t* out, std::size_t count)
{
    const ByteView field = rest();
    if (advance(count))
        std::copy_n(field.data(), count, out);
}

void WireReader::skip(std::size_t count)
{
    advance(count);
}

void WireReader::packedText(char* field, std::size_t fieldSize)
{
    const auto occupied = decodePackedText(rest(), field, fieldSize);
    // The value_or(0) size is only used on success; a failed decode fails the reader without
    // moving.
    accept(occupied, occupied.value_or(0));
}

void WireReader::packedName(char* field, std::size_t fieldSize)
{
    const auto occupied = decodePackedName(rest(), field, fieldSize);
    accept(occupied, occupied.value_or(0));
}
} // namespace orvane::wire
