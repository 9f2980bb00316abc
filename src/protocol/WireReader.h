#pragma once

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvane::wire
{
// Reads the fields of a received message one after another with the codecs of Codecs.h.
// A read that would pass the end of the input fails the reader for good: that read and every later
// one return 0 and write nothing, and ok() turns false. A parser reads all fields of a message into
// locals, then checks ok() once before it stores any of them.
class WireReader
{
public:
    explicit WireReader(ByteView bytes) : input(bytes) {}

    std::uint8_t byte();
    std::uint8_t bytePair();
    std::int32_t offsetNibbleQuad();
    std::uint32_t septets(std::size_t groups);
    // Copies count bytes as they are.
    void copy(std::uint8_t* out, std::size_t count);
    void skip(std::size_t count);
    // A packed text into field, cut at its end and terminated; packedName also expands fraction
    // markers. The reader moves past the whole text, cut or not.
    void packedText(char* field, std::size_t fieldSize);
    void packedName(char* field, std::size_t fieldSize);

    bool ok() const { return good; }
    std::size_t position() const { return offset; }
    std::size_t remaining() const { return good ? input.size() - offset : 0; }

private:
    // The unread bytes; none once the reader has failed.
    ByteView rest() const { return good ? input.from(offset) : ByteView(); }
    // Moves on by count when that stays inside the input; otherwise fails the reader.
    bool advance(std::size_t count);
    // Moves on by size past a decoded value, or fails the reader when there is none.
    template <typename Value> Value accept(const std::optional<Value>& value, std::size_t size);

    ByteView input;
    std::size_t offset = 0;
    bool good = true;
};
} // namespace orvane::wire
