// TCP framing: the bytes after the first one arrive in reads whose sizes the first byte seeds. However
// the stream is cut, the same frames come out, in order, and they are exactly the stream's whole
// frames; a bad length stops the stream at the same frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/FuzzCheck.h"
#include "platform/FrameDecoder.h"

namespace {

struct Frame {
    uint16_t id;
    std::vector<uint8_t> body;
    bool operator==(const Frame&) const = default;
};

// A small buffer, so that frames which do not fit are exercised too.
constexpr size_t kBuffer = 256;
constexpr size_t kMaxBody = kBuffer - FrameDecoder::kHeaderSize;

struct Outcome {
    std::vector<Frame> frames;
    bool bad = false;
};

Outcome Feed(const uint8_t* data, size_t size, uint8_t seed) {
    Outcome out;
    std::vector<uint8_t> buffer(kBuffer);
    size_t filled = 0;
    size_t pos = 0;
    uint32_t state = seed | 1u;
    while (pos < size) {
        state = state * 1103515245u + 12345u;
        size_t chunk = seed == 0 ? kBuffer - filled : 1 + (state >> 16) % 40;
        chunk = std::min({chunk, kBuffer - filled, size - pos});
        FUZZ_CHECK(chunk > 0, "a partial frame always leaves room to read");
        std::memcpy(buffer.data() + filled, data + pos, chunk);
        filled += chunk;
        pos += chunk;
        const auto status = FrameDecoder::Drain(
            buffer.data(), filled, kMaxBody,
            [&](uint16_t id, const uint8_t* buf, uint32_t off, uint32_t len) {
                FUZZ_CHECK(off + len <= filled, "a frame lies inside the bytes read");
                out.frames.push_back({id, std::vector<uint8_t>(buf + off, buf + off + len)});
                return true;
            });
        FUZZ_CHECK(status != FrameDecoder::Status::Stopped, "only the handler stops the decoder");
        if (status == FrameDecoder::Status::BadLength) {
            out.bad = true;
            return out;
        }
        FUZZ_CHECK(filled < FrameDecoder::kHeaderSize ||
                       FrameDecoder::BodyLength(buffer.data(), kMaxBody) + FrameDecoder::kHeaderSize > filled,
                   "what is kept is less than one whole frame");
    }
    return out;
}

// The stream's frames read straight from the whole buffer.
Outcome Reference(const uint8_t* data, size_t size) {
    Outcome out;
    size_t pos = 0;
    while (size - pos >= FrameDecoder::kHeaderSize) {
        const uint32_t len = data[pos + 2] | (data[pos + 3] << 8) | (data[pos + 4] << 16) |
                             (static_cast<uint32_t>(data[pos + 5]) << 24);
        if (len > kMaxBody) {
            out.bad = true;
            break;
        }
        if (size - pos - FrameDecoder::kHeaderSize < len) break;
        const uint8_t* body = data + pos + FrameDecoder::kHeaderSize;
        out.frames.push_back({static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8)),
                              std::vector<uint8_t>(body, body + len)});
        pos += FrameDecoder::kHeaderSize + len;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Outcome expected = Reference(data + 1, size - 1);
    const Outcome whole = Feed(data + 1, size - 1, 0);
    const Outcome cut = Feed(data + 1, size - 1, data[0]);
    FUZZ_CHECK(whole.frames == expected.frames && whole.bad == expected.bad,
               "whole reads give the stream's frames");
    FUZZ_CHECK(cut.frames == expected.frames && cut.bad == expected.bad,
               "cut reads give the stream's frames");

    // The handler stopping after the first frame hands on nothing more.
    std::vector<uint8_t> buffer(data + 1, data + size);
    size_t filled = buffer.size();
    int calls = 0;
    const auto status = FrameDecoder::Drain(buffer.data(), filled, SIZE_MAX >> 1,
                                            [&](uint16_t, const uint8_t*, uint32_t, uint32_t) {
                                                ++calls;
                                                return false;
                                            });
    FUZZ_CHECK(calls <= 1, "a stop is obeyed at once");
    FUZZ_CHECK((status == FrameDecoder::Status::Stopped) == (calls == 1), "a stop is reported");
    return 0;
}
