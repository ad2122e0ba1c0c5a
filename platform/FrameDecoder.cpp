/*
 * Cuts complete frames out of a receive buffer, passes each to the handler by offset, and moves
 * the unfinished rest to the front for the next read.
 */
#include "platform/FrameDecoder.h"

#include <cstring>

int64_t FrameDecoder::BodyLength(const uint8_t* header, size_t maxBody) {
    const uint32_t raw = static_cast<uint32_t>(header[2]) | (static_cast<uint32_t>(header[3]) << 8) |
                         (static_cast<uint32_t>(header[4]) << 16) | (static_cast<uint32_t>(header[5]) << 24);
    // Bytes 2 to 5, lowest first: 10 01 00 00 means 272. A set top bit makes the value negative
    // and is rejected.
    const auto len = static_cast<int32_t>(raw);
    if (len < 0 || static_cast<uint64_t>(len) > maxBody) return -1;
    return len;
}

FrameDecoder::Status FrameDecoder::Drain(uint8_t* buffer, size_t& filled, size_t maxBody,
                                         const FrameHandler& onFrame) {
    size_t start = 0;
    while (filled - start >= kHeaderSize) {
        const int64_t len = BodyLength(buffer + start, maxBody);
        if (len < 0) return Status::BadLength;
        // The body is still incomplete, so the frame waits for more bytes.
        if (filled - start - kHeaderSize < static_cast<size_t>(len)) break;
        const auto id = static_cast<uint16_t>(buffer[start] | (buffer[start + 1] << 8));
        if (!onFrame(id, buffer, static_cast<uint32_t>(start + kHeaderSize), static_cast<uint32_t>(len))) {
            // filled stays unchanged here, as with BadLength.
            return Status::Stopped;
        }
        start += kHeaderSize + static_cast<size_t>(len);
    }
    if (start > 0 && start < filled) std::memmove(buffer, buffer + start, filled - start);
    filled -= start;
    return Status::Ok;
}
