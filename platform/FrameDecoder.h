#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Splits received bytes into frames: a 2-byte id and a 4-byte body length (both little-endian), then
// the body. Knows nothing of sockets, so that the framing can be driven from any byte source.
class FrameDecoder {
public:
    static constexpr size_t kHeaderSize = 6;

    enum class Status {
        Ok,         // every whole frame was handed on; what is left is the start of the next one
        BadLength,  // a length that is negative or larger than the largest body
        Stopped,    // the handler asked to stop
    };

    // One whole frame: its id, the buffer, the body's offset in it and the body's size. Returns false
    // to stop at once.
    using FrameHandler = std::function<bool(uint16_t, const uint8_t*, uint32_t, uint32_t)>;

    // Hands every whole frame at the front of buffer[0, filled) to onFrame, in order. On Ok the bytes of
    // a partial frame are moved to the front and `filled` becomes their count.
    static Status Drain(uint8_t* buffer, size_t& filled, size_t maxBody, const FrameHandler& onFrame);

    // The body length the header at p announces, or -1 when it is negative or above maxBody.
    static int64_t BodyLength(const uint8_t* header, size_t maxBody);
};
