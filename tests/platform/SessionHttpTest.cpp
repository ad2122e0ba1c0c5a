#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/LogCapture.h"
#include "platform/ClientSession.h"
#include "tests/platform/HttpPeer.h"
#include "tests/platform/RawHttpPeer.h"
#include "tests/platform/SessionFixture.h"

namespace {

using platform_test::HttpPeer;
using platform_test::RawHttpPeer;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kReply = 40;

class SessionHttp : public platform_test::SessionFixture {
protected:
    // Waits for the one reply message and returns its body.
    NetStream Reply() {
        std::vector<Bytes> got;
        Listen(kReply, &got);
        EXPECT_TRUE(Pump([&] { return !got.empty(); }));
        NetStream st;
        if (!got.empty()) st.Write(got[0].data(), got[0].size());
        return st;
    }

    static int32_t Int(NetStream& st) {
        int32_t v = -999;
        EXPECT_TRUE(st.ReadInt32(v));
        return v;
    }

    HttpPeer http;
};

TEST_F(SessionHttp, GetTextWithCustomData) {
    const Bytes custom{9, 8, 7};
    ASSERT_TRUE(s->HttpGet(http.Url("/text"), kReply, false, &custom));
    auto st = Reply();
    EXPECT_EQ(Int(st), 3);
    Bytes c;
    ASSERT_TRUE(st.ReadBytes(3, c));
    EXPECT_EQ(c, custom);
    EXPECT_EQ(Int(st), 200);
    std::string text;
    ASSERT_TRUE(st.ReadString(text));
    EXPECT_EQ(text, "h\xc3\xa9llo text");
    EXPECT_EQ(st.Remaining(), 0u);
}

TEST_F(SessionHttp, ReplyShapes) {
    struct Case {
        const char* path;
        bool binary;
        std::vector<int32_t> ints;  // the integers after any custom data
        std::string tail;           // what follows them: raw bytes or, for text, the string
    };
    const std::vector<Case> cases = {
        {"/bin", true, {200}, std::string("\x00\x01\x02\xff", 4)},
        {"/chunked", false, {200}, "chunk-one,chunk-two"},
        {"/chunked", true, {200, 417}, ""},  // binary needs a declared length
        {"/500", false, {404}, ""},
        {"/500", true, {404}, ""},
        {"/drop", true, {200, 417}, ""},
        {"/drop", false, {200, 417}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.binary ? " binary" : " text"));
        ASSERT_TRUE(s->HttpGet(http.Url(c.path), kReply, c.binary, nullptr));
        auto st = Reply();
        for (int32_t expected : c.ints) EXPECT_EQ(Int(st), expected);
        if (c.binary) {
            Bytes rest;
            st.ReadBytes(st.Remaining(), rest);
            EXPECT_EQ(std::string(rest.begin(), rest.end()), c.tail);
        } else if (!c.tail.empty()) {
            std::string text;
            ASSERT_TRUE(st.ReadString(text));
            EXPECT_EQ(text, c.tail);
        }
        EXPECT_EQ(st.Remaining(), 0u);
        for (auto& [id, h] : handlers) s->Unregister(id, h);
        handlers.clear();
    }
}

TEST_F(SessionHttp, RedirectsAreFollowedOnlyToHttpAndNotForEver) {
    struct Case {
        const char* path;
        int32_t status;
    };
    for (const Case c : {Case{"/redirect", 200}, Case{"/loop", 404}, Case{"/to-file", 404}}) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(s->HttpGet(http.Url(c.path), kReply, false, nullptr));
        auto st = Reply();
        EXPECT_EQ(Int(st), c.status);
        if (c.status == 200) {
            std::string text;
            ASSERT_TRUE(st.ReadString(text));
            EXPECT_EQ(text, "h\xc3\xa9llo text");
        }
        EXPECT_EQ(st.Remaining(), 0u);
        for (auto& [id, h] : handlers) s->Unregister(id, h);
        handlers.clear();
    }
}

TEST_F(SessionHttp, ErrorStatusKeepsCustomData) {
    const Bytes custom{1};
    ASSERT_TRUE(s->HttpGet(http.Url("/500"), kReply, false, &custom));
    auto st = Reply();
    EXPECT_EQ(Int(st), 1);
    Bytes c;
    st.ReadBytes(1, c);
    EXPECT_EQ(Int(st), 404);
    EXPECT_EQ(st.Remaining(), 0u);
}

TEST_F(SessionHttp, WatchdogAbortGives404) {
    s->SetHttpTimeout(200);
    ASSERT_TRUE(s->HttpGet(http.Url("/slow"), kReply, false, nullptr));
    auto st = Reply();
    EXPECT_EQ(Int(st), 404);
    EXPECT_EQ(st.Remaining(), 0u);
}

// The watchdog covers the wait for the response; a body that keeps coming may take longer.
TEST_F(SessionHttp, WatchdogCoversTheResponseWaitNotTheBody) {
    s->SetHttpTimeout(200);
    ASSERT_TRUE(s->HttpGet(http.Url("/trickle"), kReply, false, nullptr));
    auto st = Reply();
    EXPECT_EQ(Int(st), 200);
    std::string text;
    ASSERT_TRUE(st.ReadString(text));
    EXPECT_EQ(text, "part;part;part;");
}

TEST_F(SessionHttp, WatchdogRunsOnTheClientsClock) {
    std::atomic<int64_t> now{1000};
    HttpClient::Shared().SetClock([&now] { return now.load(); });
    struct RestoreClock {
        ~RestoreClock() { HttpClient::Shared().SetClock({}); }
    } restore;
    ASSERT_TRUE(s->HttpGet(http.Url("/slow"), kReply, false, nullptr));
    ASSERT_TRUE(platform_test::WaitUntil([&] { return http.SlowHits() == 1; }));
    now += ClientSession::DefaultTimeout - 1;
    std::vector<Bytes> got;
    Listen(kReply, &got);
    for (int i = 0; i < 30; ++i) {
        s->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(got.empty()) << "still within the wait";
    now += 2;
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    NetStream st;
    st.Write(got[0].data(), got[0].size());
    EXPECT_EQ(Int(st), 404);
    http.Release();
}

TEST_F(SessionHttp, OversizedBodyFailsAfterTheStatus) {
    s->SetHttpBodyLimit(3);
    ASSERT_TRUE(s->HttpGet(http.Url("/text"), kReply, false, nullptr));
    auto st = Reply();
    EXPECT_EQ(Int(st), 200);
    EXPECT_EQ(Int(st), 417);
    s->SetHttpBodyLimit(16u << 20);
}

TEST_F(SessionHttp, PostBodiesAndBinaryReply) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\n";
    RawHttpPeer raw(head + std::string("\x01\x00\x02\x03", 4));
    const Bytes body{'a', 0, 'b'};
    ASSERT_TRUE(s->HttpPost(raw.Url("/echo"), body.data(), 3, kReply, true));
    auto st = Reply();
    EXPECT_EQ(Int(st), 200);
    Bytes rest;
    st.ReadBytes(st.Remaining(), rest);
    EXPECT_EQ(rest, (Bytes{1, 0, 2, 3}));
    const std::string req = raw.TakeRequest();
    EXPECT_EQ(req.substr(req.size() - 3), std::string("a\0b", 3));
}

TEST_F(SessionHttp, PostThatCannotReachTheServerGives503Alone) {
    int port = 0;
    {
        platform_test::TcpPeer closed;
        port = closed.Port();
    }
    const Bytes body{1, 2};
    ASSERT_TRUE(
        s->HttpPost("http://127.0.0.1:" + std::to_string(port) + "/x", body.data(), 2, kReply, false));
    auto st = Reply();
    EXPECT_EQ(Int(st), 503);
    EXPECT_EQ(st.Remaining(), 0u);
}

TEST_F(SessionHttp, PostWithoutAnAnswerGives404) {
    RawHttpPeer raw("");
    s->SetHttpTimeout(200);
    const Bytes body{1};
    ASSERT_TRUE(s->HttpPost(raw.Url("/slow"), body.data(), 1, kReply, false));
    auto st = Reply();
    EXPECT_EQ(Int(st), 404);
    EXPECT_EQ(st.Remaining(), 0u);
}

TEST_F(SessionHttp, VoiceUploadFramingEvenWhenEmpty) {
    const std::string framing =
        "------------ThIs_Is_tHe_bouNdaRY_$\r\nContent-Type:audio/amr\r\n\r\n"
        "\r\n------------ThIs_Is_tHe_bouNdaRY_$\r\n\r\n";
    const auto empty = ClientSession::BuildVoiceBody({});
    EXPECT_EQ(std::string(empty.begin(), empty.end()), framing);
    const auto some = ClientSession::BuildVoiceBody({'V', 'X'});
    EXPECT_EQ(std::string(some.begin(), some.end()),
              "------------ThIs_Is_tHe_bouNdaRY_$\r\nContent-Type:audio/amr\r\n\r\nVX"
              "\r\n------------ThIs_Is_tHe_bouNdaRY_$\r\n\r\n");

    RawHttpPeer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    ASSERT_TRUE(s->UploadVoice(raw.Url("/voice"), {}, kReply));
    auto st = Reply();
    EXPECT_EQ(Int(st), 200);
    std::string text;
    ASSERT_TRUE(st.ReadString(text));
    EXPECT_EQ(text, "ok");
    const std::string req = raw.TakeRequest();
    EXPECT_NE(req.find("\r\nContent-Length: " + std::to_string(framing.size()) + "\r\n"), std::string::npos);
    EXPECT_EQ(req.substr(req.size() - framing.size()), framing);
}

TEST_F(SessionHttp, ExactRequestHeaders) {
    {
        RawHttpPeer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        ASSERT_TRUE(s->HttpGet(raw.Url("/get/path?q=1"), kReply, false, nullptr));
        auto st = Reply();
        EXPECT_EQ(Int(st), 200);
        const std::string req = raw.TakeRequest();
        EXPECT_EQ(req.rfind("GET /get/path?q=1 HTTP/1.1\r\n", 0), 0u) << req;
        EXPECT_NE(req.find("\r\nUser-Agent: ve48\r\n"), std::string::npos) << req;
        EXPECT_NE(req.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos)
            << req;
        EXPECT_EQ(req.find("Accept:"), std::string::npos) << req;
        EXPECT_EQ(req.find("Expect:"), std::string::npos) << req;
    }
    for (auto& [id, h] : handlers) s->Unregister(id, h);
    handlers.clear();
    {
        RawHttpPeer raw("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        const Bytes body(2000, 'z');
        ASSERT_TRUE(s->HttpPost(raw.Url("/post"), body.data(), 2000, kReply, false));
        auto st = Reply();
        EXPECT_EQ(Int(st), 200);
        const std::string req = raw.TakeRequest();
        EXPECT_EQ(req.rfind("POST /post HTTP/1.1\r\n", 0), 0u) << req;
        EXPECT_NE(req.find("\r\nAccept: */*\r\n"), std::string::npos) << req;
        EXPECT_NE(req.find("\r\nUser-Agent: ve48\r\n"), std::string::npos) << req;
        EXPECT_NE(
            req.find("\r\nContent-Type: multipart/form-data; boundary=----------ThIs_Is_tHe_bouNdaRY_$\r\n"),
            std::string::npos)
            << req;
        EXPECT_NE(req.find("\r\nContent-Length: 2000\r\n"), std::string::npos) << req;
        EXPECT_EQ(req.find("Expect:"), std::string::npos) << req;
        EXPECT_EQ(req.substr(req.size() - 2000), std::string(2000, 'z'));
    }
}

TEST_F(SessionHttp, StartFailuresReturnFalseWithoutAMessage) {
    engine::LogCapture log;
    EXPECT_FALSE(s->HttpGet("not a url", kReply, false, nullptr));
    EXPECT_FALSE(s->HttpPost("ftp://127.0.0.1/x", nullptr, 0, kReply, false));
    EXPECT_TRUE(log.Contains("HttpGet Exception raised!"));
    EXPECT_TRUE(log.Contains("HttpPost Exception raised!"));
    std::vector<Bytes> got;
    Listen(kReply, &got);
    for (int i = 0; i < 20; ++i) s->Update();
    EXPECT_TRUE(got.empty());
}

}  // namespace
