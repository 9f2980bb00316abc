#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane::wire
{
// The bytes of a message, as the codecs build them.
using Bytes = std::vector<std::uint8_t>;

// A read-only window on bytes owned elsewhere. Its own operations never look outside the window;
// operator[] is unchecked, so callers test size() before indexing.
class ByteView
{
public:
    constexpr ByteView() = default;
    constexpr ByteView(const std::uint8_t* bytes, std::size_t length)
        : start(length > 0 ? bytes : nullptr), count(bytes != nullptr ? length : 0)
    {
    }
    template <std::size_t N> constexpr ByteView(const std::uint8_t (&bytes)[N]) : start(bytes), count(N) {}
    ByteView(const Bytes& bytes) : ByteView(bytes.data(), bytes.size()) {}

    constexpr const std::uint8_t* data() const { return start; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr std::uint8_t operator[](std::size_t index) const { return start[index]; }
    constexpr const std::uint8_t* begin() const { return start; }
    constexpr const std::uint8_t* end() const { return start + count; }

    // The bytes from offset on; empty when offset lies at or past the end.
    constexpr ByteView from(std::size_t offset) const
    {
        return offset < count ? ByteView(start + offset, count - offset) : ByteView();
    }
    // The first n bytes, or all of them when there are fewer.
    constexpr ByteView first(std::size_t n) const { return ByteView(start, n < count ? n : count); }

private:
    const std::uint8_t* start = nullptr;
    std::size_t count = 0;
};
} // namespace orvane::wire
