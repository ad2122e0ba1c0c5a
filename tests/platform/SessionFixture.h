#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/ClientSession.h"
#include "platform/RC4.h"
#include "tests/platform/TcpPeer.h"
#include "tests/platform/TestWait.h"

namespace platform_test {

// The one session with injected clocks, reset between tests. Game and real time start well past
// the times any earlier test left behind.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        s = &ClientSession::Instance();
        s->Awake();
        static float base = 0;
        base += 10000;
        game = base;
        real = base;
        s->SetClocks([this] { return game; }, [this] { return real; });
        s->SetHttpTimeout(ClientSession::DefaultTimeout);
        Reset();
    }

    void TearDown() override {
        for (auto& [id, h] : handlers) s->Unregister(id, h);
        handlers.clear();
        Reset();
        s->SetClocks({}, {});
    }

    // Closes any connection, waits for its disconnect notice and drains the queue.
    void Reset() {
        int disconnects = 0;
        auto h = ClientSession::MakeHandler([&](NetStream&) { ++disconnects; });
        s->Register(2, h);
        const bool wasUp = s->TransportConnected();
        s->Close();
        s->SetClientSessionState(ESessionStatus::ESS_None);
        if (wasUp)
            WaitUntil([&] {
                s->Update();
                return disconnects > 0;
            });
        s->Update();
        s->Update();
        s->Unregister(2, h);
        s->SetClientSessionState(ESessionStatus::ESS_None);
        s->CryptoState().clear_key();
        s->IsConnected = false;
        s->ClearPairMessage();
    }

    bool Pump(const std::function<bool()>& pred) {
        return WaitUntil([&] {
            s->Update();
            return pred();
        });
    }

    void Listen(uint16_t id, std::vector<std::vector<uint8_t>>* into) {
        auto h = ClientSession::MakeHandler([into](NetStream& st) {
            std::vector<uint8_t> b;
            st.ReadBytes(st.Remaining(), b);
            into->push_back(b);
        });
        s->Register(id, h);
        handlers.push_back({id, h});
    }

    void ConnectToPeer() {
        s->Connect("127.0.0.1", peer.Port(), "player-1", "secret-key-123", "pf", "ch", 7);
        ASSERT_EQ(s->Status(), ESessionStatus::ESS_Connect);
        s->Update();
        ASSERT_EQ(s->Status(), ESessionStatus::ESS_Connecting);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(Pump([&] { return s->Status() == ESessionStatus::ESS_Gaming; }));
        ASSERT_TRUE(s->IsConnected);
    }

    // Connects and sends the keys; toClient and fromClient are the peer's ciphers.
    void ConnectAndKey() {
        ConnectToPeer();
        keys.resize(32);
        for (int i = 0; i < 32; ++i) keys[i] = static_cast<uint8_t>(0x40 + i * 5);
        toClient.set_key(keys.data(), 16);
        fromClient.set_key(keys.data() + 16, 16);
        peer.SendBytes(TcpPeer::Frame(51, keys));
        ASSERT_TRUE(Pump([&] { return s->CryptoState().inited(); }));
    }

    std::vector<uint8_t> Encrypted(std::vector<uint8_t> body) {
        toClient.process(body.data(), static_cast<int>(body.size()));
        return body;
    }

    // Reads one frame from the client and decrypts its body with the peer's receive cipher.
    // Heartbeats (empty, so they leave the cipher alone) are skipped unless asked for.
    bool ReadFrame(uint16_t& id, std::vector<uint8_t>& body, bool decrypt = true,
                   bool skipHeartbeats = true) {
        for (;;) {
            if (!ReadOneFrame(id, body, decrypt)) return false;
            if (!(skipHeartbeats && id == 108 && body.empty())) return true;
        }
    }

    // Reads the client's next frame (heartbeats skipped) and checks its id and decrypted body.
    void ExpectNextFrame(uint16_t wantId, const std::vector<uint8_t>& wantBody) {
        uint16_t id = 0;
        std::vector<uint8_t> body;
        ASSERT_TRUE(ReadFrame(id, body));
        EXPECT_EQ(id, wantId);
        EXPECT_EQ(body, wantBody);
    }

    bool ReadOneFrame(uint16_t& id, std::vector<uint8_t>& body, bool decrypt) {
        const auto head = peer.Read(6);
        if (head.size() != 6) return false;
        id = static_cast<uint16_t>(head[0] | (head[1] << 8));
        const uint32_t len =
            head[2] | (head[3] << 8) | (head[4] << 16) | (static_cast<uint32_t>(head[5]) << 24);
        body = peer.Read(len);
        if (body.size() != len) return false;
        if (decrypt) fromClient.process(body.data(), static_cast<int>(body.size()));
        return true;
    }

    ClientSession* s = nullptr;
    float game = 0;
    float real = 0;
    TcpPeer peer;
    std::vector<uint8_t> keys;
    nubo::RC4 toClient;
    nubo::RC4 fromClient;
    std::vector<std::pair<uint16_t, ClientSession::MsgHandler>> handlers;
};

}  // namespace platform_test
