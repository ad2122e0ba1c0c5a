#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FrameDecoder.h"

namespace {

std::vector<uint8_t> Frame(uint16_t id, const std::string& body) {
    std::vector<uint8_t> out = {static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8)};
    const auto n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The frame without its last byte.
std::vector<uint8_t> Cut(std::vector<uint8_t> frame) {
    frame.pop_back();
    return frame;
}

struct Fed {
    std::vector<std::string> frames;  // "id:body"
    FrameDecoder::Status status = FrameDecoder::Status::Ok;
    size_t kept = 0;
};

// Feeds the stream in reads of `chunk` bytes into a buffer of `capacity`.
Fed Feed(const std::vector<uint8_t>& stream, size_t chunk, size_t capacity = 64, int stopAfter = -1) {
    Fed fed;
    std::vector<uint8_t> buffer(capacity);
    size_t filled = 0;
    for (size_t pos = 0; pos < stream.size() && fed.status == FrameDecoder::Status::Ok;) {
        const size_t n = std::min({chunk, capacity - filled, stream.size() - pos});
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(pos), n,
                    buffer.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
        pos += n;
        fed.status = FrameDecoder::Drain(
            buffer.data(), filled, capacity - FrameDecoder::kHeaderSize,
            [&](uint16_t id, const uint8_t* buf, uint32_t off, uint32_t size) {
                fed.frames.push_back(std::to_string(id) + ":" + std::string(buf + off, buf + off + size));
                return stopAfter < 0 || static_cast<int>(fed.frames.size()) < stopAfter;
            });
    }
    fed.kept = filled;
    return fed;
}

TEST(FrameDecoderTest, SplitsTheStreamIntoFramesHoweverItIsCut) {
    const auto stream =
        Join({Frame(102, "hello"), Frame(109, ""), Frame(51, std::string(58, 'k')), Frame(7, "x")});
    const std::vector<std::string> want = {"102:hello", "109:", "51:" + std::string(58, 'k'), "7:x"};
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{5}, size_t{6}, size_t{7}, size_t{64}}) {
        SCOPED_TRACE(chunk);
        const Fed fed = Feed(stream, chunk);
        EXPECT_EQ(fed.status, FrameDecoder::Status::Ok);
        EXPECT_EQ(fed.frames, want);
        EXPECT_EQ(fed.kept, 0u);
    }
}

TEST(FrameDecoderTest, KeepsAPartialFrameAndRefusesBadLengths) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        std::vector<std::string> frames;
        FrameDecoder::Status status;
        size_t kept;
    };
    const std::vector<Case> cases = {
        {"header cut", Join({Frame(1, "ab"), {9, 0, 3}}), {"1:ab"}, FrameDecoder::Status::Ok, 3},
        {"body cut", Join({Frame(1, "ab"), Cut(Frame(2, "cdef"))}), {"1:ab"}, FrameDecoder::Status::Ok, 9},
        {"largest body",
         Frame(3, std::string(58, 'z')),
         {"3:" + std::string(58, 'z')},
         FrameDecoder::Status::Ok,
         0},
        {"body too large",
         Join({Frame(1, "a"), {4, 0, 59, 0, 0, 0}}),
         {"1:a"},
         FrameDecoder::Status::BadLength,
         13},
        {"negative length",
         Join({Frame(1, "a"), {4, 0, 0xff, 0xff, 0xff, 0xff}}),
         {"1:a"},
         FrameDecoder::Status::BadLength,
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Fed fed = Feed(c.stream, c.stream.size());
        EXPECT_EQ(fed.frames, c.frames);
        EXPECT_EQ(fed.status, c.status);
        EXPECT_EQ(fed.kept, c.kept);
    }
}

TEST(FrameDecoderTest, AStopEndsTheDispatchAtOnce) {
    const auto stream = Join({Frame(1, "a"), Frame(2, "b"), Frame(3, "c")});
    const Fed fed = Feed(stream, stream.size(), 64, 2);
    EXPECT_EQ(fed.status, FrameDecoder::Status::Stopped);
    EXPECT_EQ(fed.frames, (std::vector<std::string>{"1:a", "2:b"}));
}

}  // namespace
