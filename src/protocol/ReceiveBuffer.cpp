/*
 * Copies a whole SysEx message into the fixed array; a refused message sets the length to zero and
 * copies no byte.
 */
#include "protocol/ReceiveBuffer.h"

#include "protocol/SysExFrame.h"

#include <algorithm>

namespace orvane::wire
{
bool ReceiveBuffer::store(ByteView message)
{
    const bool fits = !message.empty() && message[0] == sysExStart && message.size() <= capacity;
    length = fits ? message.size() : 0;
    std::copy_n(message.data(), length, bytes.begin());
    return fits;
}
} // namespace orvane::wire
