#include <gtest/gtest.h>

#include <google/protobuf/wrappers.pb.h>

#include "engine/core/LogCapture.h"
#include "platform/ClientSession.h"
#include "tests/platform/SessionFixture.h"

namespace {

using engine::LogCapture;
using platform_test::SessionFixture;
using platform_test::TcpPeer;
using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST_F(SessionFixture, KeysRc4BothWaysAndHeartbeat) {
    ConnectAndKey();

    std::vector<Bytes> got;
    Listen(102, &got);
    peer.SendBytes(TcpPeer::Frame(102, Encrypted(B("welcome"))));
    peer.SendBytes(TcpPeer::Frame(102, Encrypted(B("again"))));
    ASSERT_TRUE(Pump([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0], B("welcome"));
    EXPECT_EQ(got[1], B("again")) << "the receive stream runs on across messages";

    EXPECT_TRUE(s->SendFromLua(101, B("hello")));
    google::protobuf::StringValue proto;
    proto.set_value("proto body");
    EXPECT_TRUE(s->SendPacket(103, proto));
    uint16_t id = 0;
    Bytes body;
    ASSERT_TRUE(ReadFrame(id, body));
    EXPECT_EQ(id, 101);
    EXPECT_EQ(body, B("hello"));
    ASSERT_TRUE(ReadFrame(id, body));
    EXPECT_EQ(id, 103);
    google::protobuf::StringValue back;
    ASSERT_TRUE(back.ParseFromArray(body.data(), static_cast<int>(body.size())));
    EXPECT_EQ(back.value(), "proto body");

    // Heartbeat after 30 s of real time, even while the game time stands still.
    real += 31;
    s->Update();
    ASSERT_TRUE(ReadFrame(id, body, true, false));
    EXPECT_EQ(id, 108);
    EXPECT_TRUE(body.empty());

    real += 0.25f;
    peer.SendBytes(TcpPeer::Frame(109, {}));
    ASSERT_TRUE(Pump([&] { return s->LagTime() > 0; }));
    EXPECT_FLOAT_EQ(s->LagTime(), 0.25f);

    // 60 s without an answer ends the session.
    real += 59;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    real += 1.5f;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);
}

TEST_F(SessionFixture, RefusedSendDoesNotAdvanceTheSendCipher) {
    ConnectAndKey();
    const Bytes tooBig(NetTcpClient::sendBufferSize - 5, 0x11);
    EXPECT_FALSE(s->SendPacket(120, tooBig));
    EXPECT_TRUE(s->SendPacket(121, B("abc")));
    ExpectNextFrame(121, B("abc"));
}

TEST_F(SessionFixture, KeysInTheBatchOfTheConnectNoticeAreKept) {
    s->SetClientSessionState(ESessionStatus::ESS_Connecting);
    const Bytes keys(32, 0x5a);
    s->OnConnect(0);
    s->OnDataRecevie(51, keys.data(), 0, 32);
    s->Update();
    EXPECT_TRUE(s->IsConnected);
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    EXPECT_TRUE(s->CryptoState().inited());

    // A later connect notice starts the next connection unencrypted.
    s->OnConnect(0);
    s->Update();
    EXPECT_FALSE(s->CryptoState().inited());
}

TEST_F(SessionFixture, DecryptionByIdAndKeyReplacement) {
    Bytes keys(32);
    for (int i = 0; i < 32; ++i) keys[i] = static_cast<uint8_t>(i + 1);
    s->OnDataRecevie(51, keys.data(), 0, 32);
    s->Update();
    ASSERT_TRUE(s->CryptoState().inited());
    nubo::RC4 server;
    server.set_key(keys.data(), 16);

    std::vector<Bytes> low, high;
    Listen(50, &low);
    Listen(60, &high);
    const Bytes plain = B("plain");
    s->OnDataRecevie(50, plain.data(), 0, 5);
    Bytes enc = B("secret");
    server.process(enc.data(), 6);
    s->OnDataRecevie(60, enc.data(), 0, 6);
    s->Update();
    EXPECT_TRUE(low.empty()) << "ids up to 50 are the client's own and never come off the wire";
    ASSERT_EQ(high.size(), 1u);
    EXPECT_EQ(high[0], B("secret"));

    // New keys under the current stream: decrypted first, then they replace both ciphers.
    Bytes next(32);
    for (int i = 0; i < 32; ++i) next[i] = static_cast<uint8_t>(200 - i);
    Bytes wire = next;
    server.process(wire.data(), 32);
    s->OnDataRecevie(51, wire.data(), 0, 32);
    s->Update();
    nubo::RC4 server2;
    server2.set_key(next.data(), 16);
    Bytes enc2 = B("fresh");
    server2.process(enc2.data(), 5);
    s->OnDataRecevie(60, enc2.data(), 0, 5);
    s->Update();
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[1], B("fresh"));
}

// Connect and disconnect notices come from the transport only; the same ids off the wire are dropped.
TEST_F(SessionFixture, WireFramesWithLocalIdsAreDropped) {
    ConnectAndKey();
    LogCapture log;
    std::vector<Bytes> http;
    Listen(3, &http);
    peer.SendBytes({0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    peer.SendBytes({0x02, 0x00, 0x00, 0x00, 0x00, 0x00});
    peer.SendBytes(TcpPeer::Frame(3, B("forged reply")));
    std::vector<Bytes> marker;
    Listen(102, &marker);
    peer.SendBytes(TcpPeer::Frame(102, Encrypted(B("after"))));
    ASSERT_TRUE(Pump([&] { return marker.size() == 1; }));
    EXPECT_EQ(marker[0], B("after"));
    EXPECT_TRUE(s->CryptoState().inited()) << "a wire connect notice must not clear the keys";
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming) << "a wire disconnect notice must not idle the session";
    EXPECT_TRUE(s->IsConnected);
    EXPECT_TRUE(http.empty()) << "local ids never come off the wire";
    EXPECT_FALSE(log.Contains("Disconnect!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);

    // The next message still goes out encrypted.
    EXPECT_TRUE(s->SendFromLua(101, B("still secret")));
    ExpectNextFrame(101, B("still secret"));
}

TEST_F(SessionFixture, KeyMessageOfAnotherLengthIsIgnored) {
    const Bytes keys(31, 1);
    s->OnDataRecevie(51, keys.data(), 0, 31);
    s->Update();
    EXPECT_FALSE(s->CryptoState().inited());
}

TEST_F(SessionFixture, EveryHandlerReadsTheWholeBodyInOrder) {
    std::vector<std::string> calls;
    auto first = ClientSession::MakeHandler([&](NetStream& st) {
        int32_t v = 0;
        st.ReadInt32(v);
        calls.push_back("first " + std::to_string(v));
    });
    auto second = ClientSession::MakeHandler([&](NetStream& st) {
        int32_t v = 0;
        st.ReadInt32(v);
        calls.push_back("second " + std::to_string(v));
    });
    s->Register(120, first);
    s->Register(120, second);
    handlers.push_back({120, first});
    handlers.push_back({120, second});
    const Bytes body{42, 0, 0, 0};
    s->OnDataRecevie(120, body.data(), 0, 4);
    s->Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 42", "second 42"}));

    s->Unregister(120, first);
    s->OnDataRecevie(120, body.data(), 0, 4);
    s->Update();
    EXPECT_EQ(calls.back(), "second 42");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SessionFixture, RefusedPairedRequestIsSentAgainOnceConnected) {
    s->RegisterMsgPair(101, 102);
    s->Connect("127.0.0.1", peer.Port(), "player-1", "k", "pf", "ch", 1);
    EXPECT_FALSE(s->SendFromLua(101, B("req")));
    EXPECT_TRUE(s->WaitingSend());
    EXPECT_EQ(s->RequestMsgID(), 101);
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Connect);

    s->Update();
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(Pump([&] { return s->Status() == ESessionStatus::ESS_Gaming && !s->WaitingSend(); }));
    uint16_t id = 0;
    Bytes body;
    ASSERT_TRUE(ReadFrame(id, body, false));
    EXPECT_EQ(id, 101);
    EXPECT_EQ(body, B("req"));
    EXPECT_TRUE(s->BHavePairMsg());

    peer.SendBytes(TcpPeer::Frame(102, {}));
    ASSERT_TRUE(Pump([&] { return !s->BHavePairMsg(); }));
    EXPECT_EQ(s->PairMsgReSendTimes, 0);
}

TEST_F(SessionFixture, PairingReplacementAndReplyTimeout) {
    ConnectToPeer();
    s->RegisterMsgPair(101, 102);
    s->RegisterMsgPair(103, 104);
    EXPECT_TRUE(s->SendFromLua(101, B("a")));
    EXPECT_TRUE(s->SendFromLua(103, B("b")));
    EXPECT_EQ(s->RequestMsgID(), 103);

    peer.SendBytes(TcpPeer::Frame(102, {}));
    peer.SendBytes(TcpPeer::Frame(150, {}));
    std::vector<Bytes> marker;
    Listen(150, &marker);
    ASSERT_TRUE(Pump([&] { return !marker.empty(); }));
    EXPECT_TRUE(s->BHavePairMsg()) << "the replaced request's reply clears nothing";

    // No reply within 15 s of game time ends the session; real time alone does not.
    real += 20;
    game += 15;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    game += 0.5f;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);
}

TEST_F(SessionFixture, ReSendPairCountsAndRefusesWithoutRequest) {
    LogCapture log;
    s->ReSendPair();
    EXPECT_TRUE(log.Contains("ReSendPair requestMsgID=0 "));

    ConnectToPeer();
    s->RegisterMsgPair(105, 106);
    EXPECT_TRUE(s->SendFromLua(105, B("x")));
    s->ReSendPair();
    EXPECT_EQ(s->PairMsgReSendTimes, 1);
    uint16_t id = 0;
    Bytes body;
    ASSERT_TRUE(ReadFrame(id, body, false));
    ASSERT_TRUE(ReadFrame(id, body, false));
    EXPECT_EQ(id, 105);
    EXPECT_EQ(body, B("x"));
}

TEST_F(SessionFixture, HeartbeatSilenceCountsOnlyAfterAnAnswer) {
    s->SetClientSessionState(ESessionStatus::ESS_Gaming);
    real += 500;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    s->OnDataRecevie(109, nullptr, 0, 0);
    s->Update();
    real += 60;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    real += 0.5f;
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);
}

TEST_F(SessionFixture, ConnectWithSameServerKeepsTheConnectionAnotherPortReconnects) {
    ConnectToPeer();
    s->Connect("127.0.0.1", peer.Port(), "player-1", "secret-key-123", "pf", "ch", 7);
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Gaming);
    s->Update();
    EXPECT_TRUE(s->IsConnected);

    LogCapture log;
    // A port nobody listens on: one the system just handed out and took back. The port after the
    // peer's may be another test's listener, whose later close would reach this one's reader.
    const int closedPort = [] {
        TcpPeer gone;
        return gone.Port();
    }();
    s->Connect("127.0.0.1", closedPort, "player-1", "secret-key-123", "pf", "ch", 7);
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_Connect);
    EXPECT_NE(peer.WaitClosed(), -1);
    s->Reconnect();
    EXPECT_TRUE(log.Contains("Reconnect error, status = ESS_Connect"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("secret-key-123"), std::string::npos) << line.message;
    }
}

TEST_F(SessionFixture, ConnectWithoutHostAndFailedConnectNotice) {
    LogCapture log;
    s->Connect("", 1, "a", "b", "c", "d", 0);
    EXPECT_TRUE(log.Contains("host is empty"));
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);

    s->SetClientSessionState(ESessionStatus::ESS_Connecting);
    s->OnConnect(1);
    s->Update();
    EXPECT_FALSE(s->IsConnected);
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);

    // A disconnect while in use idles the session.
    s->SetClientSessionState(ESessionStatus::ESS_Gaming);
    s->OnDisconnect();
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);
    EXPECT_TRUE(log.Contains("Disconnect!"));
}

TEST_F(SessionFixture, LoadingEndsPastItsDeadline) {
    // The deadline left by any earlier connect lies in this test's past.
    s->SetClientSessionState(ESessionStatus::ESS_Loading);
    s->Update();
    EXPECT_EQ(s->Status(), ESessionStatus::ESS_None);
}

}  // namespace
