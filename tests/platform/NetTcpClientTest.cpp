/*
 * Runs NetTcpClient over real loopback sockets against a TcpPeer that the test drives by hand. A
 * frame on the wire is a two-byte id and a four-byte body length, both little-endian, followed by
 * the body. The client reports connects, frames and disconnects through handlers, which store them
 * under a mutex or in atomics, and the test thread polls that state before it checks it. Covered
 * are cutting the stream into frames, refused sends, bad lengths, and closing from either side.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/NetTcpClient.h"
#include "tests/platform/TcpPeer.h"
#include "tests/platform/TestWait.h"

namespace {

using platform_test::TcpPeer;
using platform_test::WaitUntil;

struct Frame {
    uint16_t id;
    std::vector<uint8_t> body;
};

// Records the transport's events as they arrive on its I/O thread.
class TransportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The handlers are in place before a test calls Connect, so no event can come before there
        // is something to record it.
        client.OnConnectEvent = [this](int r) {
            std::lock_guard<std::mutex> g(lock);
            connects.push_back(r);
        };
        client.OnDataRecevieEvent = [this](uint16_t id, const uint8_t* buf, uint32_t off, uint32_t size) {
            std::lock_guard<std::mutex> g(lock);
            // Copies the body while the handler runs, so a stored frame does not depend on later
            // use of the receive buffer.
            frames.push_back({id, std::vector<uint8_t>(buf + off, buf + off + size)});
        };
        client.OnDisconnectEvent = [this] { ++disconnects; };
    }

    // A true result from Connect means only that the attempt has begun. The outcome comes later
    // through OnConnectEvent, where 0 stands for success, so the helper waits for that event
    // before it asks IsConnected.
    void ConnectToPeer() {
        ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(WaitUntil([&] { return ConnectCount() == 1; }));
        ASSERT_EQ(connects[0], 0);
        ASSERT_TRUE(client.IsConnected());
    }

    size_t ConnectCount() {
        std::lock_guard<std::mutex> g(lock);
        return connects.size();
    }
    size_t FrameCount() {
        std::lock_guard<std::mutex> g(lock);
        return frames.size();
    }
    // Returns a copy taken under the lock, so a test can examine the frames while the I/O thread
    // goes on.
    std::vector<Frame> Frames() {
        std::lock_guard<std::mutex> g(lock);
        return frames;
    }

    TcpPeer peer;
    NetTcpClient client;
    std::mutex lock;
    std::vector<int> connects;
    std::vector<Frame> frames;
    std::atomic<int> disconnects{0};
};

// The factor 31 is odd, so the bytes run through 256 different values before they repeat. They
// begin 7, 38, 69, and a shifted or lost stretch shows up in a comparison.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
    return v;
}

TEST_F(TransportFixture, FrameSplitByteByByteIsDispatchedOnceWhole) {
    ConnectToPeer();
    const auto wire = TcpPeer::Frame(0x1234, {'h', 'e', 'l', 'l', 'o'});
    for (uint8_t b : wire) {
        // The pause lets the 11 bytes tend to arrive in separate reads, so that even the six-byte
        // header comes in pieces and has to be gathered first.
        peer.SendBytes({b});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 1; }));
    // A trailing frame proves nothing else was dispatched in between.
    peer.SendBytes(TcpPeer::Frame(9, {}));
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 2; }));
    const auto f = Frames();
    EXPECT_EQ(f[0].id, 0x1234);
    EXPECT_EQ(f[0].body, (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(f[1].id, 9);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(TransportFixture, JoinedFramesEmptyBodyAndLargestBodyInOrder) {
    ConnectToPeer();
    const auto big = Pattern(NetTcpClient::maxRecvBody);
    std::vector<uint8_t> wire = TcpPeer::Frame(1, {0xaa});
    const auto empty = TcpPeer::Frame(2, {});
    EXPECT_EQ(empty.size(), 6u);
    wire.insert(wire.end(), empty.begin(), empty.end());
    const auto third = TcpPeer::Frame(3, {1, 2, 3});
    wire.insert(wire.end(), third.begin(), third.end());
    // Three frames of 7, 6 and 9 bytes go out in one write, so the client may find all 22 bytes in
    // a single read and must cut them apart itself.
    peer.SendBytes(wire);
    peer.SendBytes(TcpPeer::Frame(4, big));
    // A frame that starts right after the largest one shows the tail handling.
    peer.SendBytes(TcpPeer::Frame(5, {9}));
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 5; }));
    const auto f = Frames();
    EXPECT_EQ(f[0].id, 1);
    EXPECT_EQ(f[0].body, std::vector<uint8_t>{0xaa});
    EXPECT_EQ(f[1].id, 2);
    EXPECT_TRUE(f[1].body.empty());
    EXPECT_EQ(f[2].body, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(f[3].id, 4);
    EXPECT_EQ(f[3].body, big);
    EXPECT_EQ(f[4].body, std::vector<uint8_t>{9});
    EXPECT_EQ(disconnects, 0);
}

TEST(TransportBadLength, ShutsTheConnectionOnceAndDispatchesNothing) {
    struct Case {
        const char* name;
        uint32_t length;
    };
    // Read as signed 32-bit numbers, the first two lengths are -1 and the lowest possible value.
    // The third is the smallest positive length above the limit.
    const std::vector<Case> cases = {
        {"negative", 0xffffffffu},
        {"most negative", 0x80000000u},
        {"one over the buffer", static_cast<uint32_t>(NetTcpClient::maxRecvBody) + 1},
    };
    for (const auto& c : cases) {
        // Each case shuts its connection, so each gets a new peer, client and set of counters.
        TcpPeer peer;
        NetTcpClient client;
        std::atomic<int> connected{0}, data{0}, disconnects{0};
        client.OnConnectEvent = [&](int r) {
            if (r == 0) ++connected;
        };
        client.OnDataRecevieEvent = [&](uint16_t, const uint8_t*, uint32_t, uint32_t) { ++data; };
        client.OnDisconnectEvent = [&] { ++disconnects; };
        ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(WaitUntil([&] { return connected == 1; }));
        // A good frame first, then the bad header in the same write.
        auto wire = TcpPeer::Frame(1, {1});
        // Only a header is sent, with no body after it, so the length alone has to trigger the
        // shutdown.
        const auto bad = TcpPeer::Header(2, c.length);
        wire.insert(wire.end(), bad.begin(), bad.end());
        peer.SendBytes(wire);
        EXPECT_NE(peer.WaitClosed(), -1) << c.name;
        ASSERT_TRUE(WaitUntil([&] { return disconnects >= 1; })) << c.name;
        // The good frame ahead of the bad header is still delivered; the bad one adds nothing to
        // the count.
        EXPECT_EQ(data, 1) << c.name;
        EXPECT_FALSE(client.IsConnected()) << c.name;
        // Nothing more follows.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The wait above accepts one or more disconnects, so a second event during the pause would
        // show here.
        EXPECT_EQ(disconnects, 1) << c.name;
    }
}

TEST_F(TransportFixture, SentFramesAreLittleEndianAndInOrder) {
    ConnectToPeer();
    // The id 0x0201 travels as 01 02, low byte first, and the length 3 as 03 00 00 00.
    ASSERT_TRUE(client.Send(0x0201, reinterpret_cast<const uint8_t*>("abc"), 3));
    ASSERT_TRUE(client.Send(7, nullptr, 0));
    std::vector<uint8_t> many;
    for (uint16_t id = 100; id < 140; ++id) {
        const uint8_t b = static_cast<uint8_t>(id);
        // The byte b lives for one pass of the loop, so Send must be done with the caller's memory
        // when it returns.
        ASSERT_TRUE(client.Send(id, &b, 1));
        const auto f = TcpPeer::Frame(id, {b});
        many.insert(many.end(), f.begin(), f.end());
    }
    // The first frame takes 9 bytes, the empty one 6, and the forty one-byte frames 7 each, which
    // makes 295 in all.
    const auto got = peer.Read(9 + 6 + many.size());
    const std::vector<uint8_t> first{0x01, 0x02, 3, 0, 0, 0, 'a', 'b', 'c', 7, 0, 0, 0, 0, 0};
    ASSERT_EQ(got.size(), first.size() + many.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), got.begin()));
    EXPECT_TRUE(
        std::equal(many.begin(), many.end(), got.begin() + static_cast<std::ptrdiff_t>(first.size())));
}

TEST_F(TransportFixture, SendRefusals) {
    const uint8_t b = 1;
    EXPECT_FALSE(client.Send(1, &b, 1)) << "no connection";
    ConnectToPeer();
    const auto big = Pattern(NetTcpClient::sendBufferSize);
    EXPECT_FALSE(client.Send(1, big.data(), NetTcpClient::sendBufferSize)) << "frame needs 524294 bytes";
    // The six-byte header counts towards the buffer: this body makes the frame one byte too long,
    // while one byte less fills it exactly.
    EXPECT_FALSE(client.Send(1, big.data(), NetTcpClient::sendBufferSize - 5));
    EXPECT_TRUE(client.Send(2, big.data(), NetTcpClient::sendBufferSize - 6)) << "fills one buffer exactly";
    const auto got = peer.Read(NetTcpClient::sendBufferSize);
    ASSERT_EQ(got.size(), static_cast<size_t>(NetTcpClient::sendBufferSize));
    // The first byte read is the low byte of id 2, so the refused frames with id 1 left nothing on
    // the wire.
    EXPECT_EQ(got[0], 2);
    EXPECT_TRUE(std::equal(big.begin(), big.begin() + NetTcpClient::sendBufferSize - 6, got.begin() + 6));
}

TEST_F(TransportFixture, EncoderRunsOnlyForAcceptedFrames) {
    ConnectToPeer();
    int calls = 0;
    auto encode = [&](uint8_t* data, uint32_t n) {
        ++calls;
        for (uint32_t i = 0; i < n; ++i) data[i] ^= 0xff;
    };
    const auto big = Pattern(NetTcpClient::sendBufferSize - 5);
    // The size check has to come before the encoder, which must not run for a frame that is then
    // refused.
    EXPECT_FALSE(client.Send(1, big.data(), static_cast<uint32_t>(big.size()), encode));
    EXPECT_EQ(calls, 0);
    const uint8_t body[2] = {0x0f, 0xf0};
    EXPECT_TRUE(client.Send(2, body, 2, encode));
    EXPECT_EQ(calls, 1);
    // The header stays unencoded: id 2, length 2, then the flipped bytes, 0x0f as 0xf0 and 0xf0 as
    // 0x0f.
    EXPECT_EQ(peer.Read(8), (std::vector<uint8_t>{2, 0, 2, 0, 0, 0, 0xf0, 0x0f}));
}

TEST_F(TransportFixture, ConnectWhileConnectedIsRefusedAndHarmless) {
    ConnectToPeer();
    EXPECT_FALSE(client.Connect("127.0.0.1", peer.Port()));
    EXPECT_TRUE(client.IsConnected());
    const uint8_t b = 5;
    // The refused Connect must leave the old connection usable, so this frame of 6 + 1 bytes still
    // arrives.
    EXPECT_TRUE(client.Send(3, &b, 1));
    EXPECT_EQ(peer.Read(7).size(), 7u);
}

TEST_F(TransportFixture, CloseResetsTheConnectionAndDisconnectsOnce) {
    ConnectToPeer();
    client.Close();
    EXPECT_EQ(peer.WaitClosed(), ECONNRESET) << "linger 0 sends a reset";
    ASSERT_TRUE(WaitUntil([&] { return disconnects == 1; }));
    EXPECT_FALSE(client.IsConnected());
    const uint8_t b = 1;
    EXPECT_FALSE(client.Send(1, &b, 1));

    // The transport connects anew afterwards.
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(WaitUntil([&] { return ConnectCount() == 2; }));
    // The recorded results carry on from the first connection, so the new one is at index 1, and
    // reconnecting adds no disconnect.
    EXPECT_EQ(connects[1], 0);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(TransportFixture, PeerCloseDisconnectsOnce) {
    ConnectToPeer();
    peer.CloseConn();
    ASSERT_TRUE(WaitUntil([&] { return disconnects == 1; }));
    // Leaves time for a wrongly repeated disconnect event to arrive before the count is checked
    // again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(TransportFixture, RefusedConnectReportsFailure) {
    int port = 0;
    {
        // The peer is destroyed at the end of this block, which leaves a port number with no
        // listener behind it.
        TcpPeer closed;
        port = closed.Port();
    }
    // Connect still returns true, because the refusal becomes known only later and is reported as
    // result 1. As no connection ever stood, no disconnect event follows.
    ASSERT_TRUE(client.Connect("127.0.0.1", port));
    ASSERT_TRUE(WaitUntil([&] { return ConnectCount() == 1; }));
    EXPECT_EQ(connects[0], 1);
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(TransportFixture, UnresolvableHostIsRefusedAtOnce) {
    // The top-level name "invalid" is reserved and does not resolve. Connect itself returns false
    // here, unlike for a refused port, where the failure comes through the event.
    EXPECT_FALSE(client.Connect("no-such-host.invalid", 1));
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace
