/*
 * Drives HttpService and HttpHelpMono through whole requests against a loopback HttpPeer, with the
 * engine's frames stepped by hand. A test issues a request, steps until the callback has written
 * into the test's own locals, then checks those locals together with what the peer saw, such as
 * hit counts and the last body. Time-outs are reached with one-second frames, while real replies
 * are awaited with very short ones. Many callbacks capture locals by reference, so a test waits
 * for them to run before it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "platform/HttpHelpMono.h"
#include "platform/HttpService.h"
#include "tests/platform/HttpPeer.h"
#include "tests/platform/TestWait.h"

namespace {

using Assets::Scripts::Framework::Network::HttpService;
using platform_test::HttpPeer;
using platform_test::WaitUntil;

// A fresh engine with the root object; frames are short so that loopback replies arrive long before
// any simulated time-out.
class HttpComponents : public ::testing::Test {
protected:
    // A power of two is exact in a double, so adding up frames brings no rounding. Even 1000 such
    // frames stay below one simulated second.
    static constexpr double kShort = 1.0 / 1024;

    void SetUp() override {
        driver.Boot();
        // The name matters to the error test, which expects "AppMain" at the head of the logged
        // warning.
        root = engine::GameObject::Create("AppMain");
    }
    // Each poll runs one frame before it asks pred, so pred sees what that frame's routines and
    // callbacks did.
    bool StepUntil(const std::function<bool()>& pred) {
        return WaitUntil([&] {
            driver.Step(1, kShort);
            return pred();
        });
    }

    // Members are destroyed in reverse order, so the driver goes before the peer that its requests
    // talk to.
    HttpPeer http;
    engine::TestDriver driver;
    engine::GameObject* root = nullptr;
};

struct Call {
    bool hadResponse;
    std::string error;
    std::string body;
    std::string param;
};

// Copies error and text out during the callback, so a record does not depend on the request object
// afterwards. A null request becomes hadResponse false with empty strings. The pointer form of
// any_cast gives null for another type, so param then stays empty and nothing is thrown.
HttpService::Callback Recorder(std::vector<Call>* calls) {
    return [calls](const WebRequest* r, const std::any& p) {
        Call c{r != nullptr, r ? r->error() : "", r ? r->text() : "", ""};
        if (const auto* s = std::any_cast<std::string>(&p)) c.param = *s;
        calls->push_back(c);
    };
}

TEST_F(HttpComponents, ServiceSharesOneRequestPerUrlAndKeepsCallersApart) {
    HttpService* svc = HttpService::Singleton();
    ASSERT_NE(svc, nullptr);
    EXPECT_EQ(HttpService::Singleton(), svc);
    std::vector<Call> calls;
    const std::string url = http.Url("/slow");
    svc->Load(url, Recorder(&calls), std::any(std::string("first")), 5);
    EXPECT_TRUE(svc->DownloadList().empty()) << "registration waits one frame";
    driver.Step(1, kShort);
    ASSERT_EQ(svc->DownloadList().size(), 1u);
    // The second call for the same URL brings a form and a longer time-out, yet the entry keeps
    // its time-out of 5 and just gains a callback.
    WebForm form;
    form.AddField("ignored", "x");
    svc->Load(url, Recorder(&calls), &form, std::any(std::string("second")), 1000);
    driver.Step(1, kShort);
    ASSERT_EQ(svc->DownloadList().size(), 1u);
    EXPECT_EQ(svc->DownloadList()[0].callbacks.size(), 2u);
    EXPECT_EQ(svc->DownloadList()[0].Timeout, 5);

    // The request has to reach the peer before Release. By then both callers are attached, so one
    // reply must serve them in the order they registered.
    ASSERT_TRUE(WaitUntil([&] { return http.SlowHits() == 1; }));
    http.Release();
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(http.SlowHits(), 1);
    EXPECT_EQ(calls[0].param, "first");
    EXPECT_EQ(calls[1].param, "second");
    EXPECT_EQ(calls[0].body, "late");
    EXPECT_TRUE(svc->DownloadList().empty());
}

TEST_F(HttpComponents, ServiceTimeOutGivesNoResponseAndTheUrl) {
    struct Case {
        int timeout;
        int seconds;
    };
    // Zero and negative time-outs both run for 30 simulated seconds; a positive one is used as
    // given.
    for (const Case c : {Case{0, 30}, Case{-4, 30}, Case{3, 3}}) {
        SCOPED_TRACE(c.timeout);
        HttpService* svc = HttpService::Singleton();
        std::vector<Call> calls;
        int progress = 0;
        // The query gives each case a URL of its own and is also the text that must not turn up in
        // the log.
        const std::string url = http.Url("/slow") + "?t=" + std::to_string(c.timeout);
        engine::LogCapture log;
        svc->Load(
            url, Recorder(&calls), [&](const WebRequest*) { ++progress; }, std::any(std::string("mine")),
            nullptr, c.timeout);
        driver.Step(1, 1.0);  // registered at the end of this frame's routines
        // With a time-out of 3, these three frames bring the elapsed time to 3, which is not yet
        // more than 3, and report progress three times. The fourth frame below makes it 4 and ends
        // the request.
        driver.Step(c.seconds, 1.0);
        EXPECT_TRUE(calls.empty()) << "exactly the time-out is not yet over it";
        EXPECT_EQ(progress, c.seconds);
        driver.Step(1, 1.0);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(calls[0].hadResponse);
        // On a time-out the callback gets the URL as its parameter in place of the caller's
        // "mine".
        EXPECT_EQ(calls[0].param, url);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, ", TIMEOUT"));
        EXPECT_FALSE(log.Contains("?t=")) << "the query part is not logged";
        EXPECT_TRUE(svc->DownloadList().empty());
    }
}

TEST_F(HttpComponents, ServiceProgressOnlyForTheFirstCaller) {
    HttpService* svc = HttpService::Singleton();
    int first = 0, second = 0;
    std::vector<Call> calls;
    const std::string url = http.Url("/slow");
    svc->Load(
        url, Recorder(&calls), [&](const WebRequest*) { ++first; }, std::any(), 0);
    svc->Load(
        url, Recorder(&calls), [&](const WebRequest*) { ++second; }, std::any(), 0);
    driver.Step(1, kShort);
    // The frame before this one registers the request and reports no progress, so five further
    // frames give exactly five reports.
    driver.Step(5, kShort);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 0);
    // Lets the request finish while the counters and calls, captured by reference, still exist.
    http.Release();
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
}

TEST_F(HttpComponents, ServiceErrorsEmptyUrlsAndReloadFromACallback) {
    HttpService* svc = HttpService::Singleton();
    engine::LogCapture log;
    std::vector<Call> calls;
    svc->Load("", Recorder(&calls), 3);
    // The error is logged within Load itself, before a frame runs; the two frames after it show
    // that nothing was queued.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Http Service] URL is NULL"));
    driver.Step(2, kShort);
    EXPECT_TRUE(svc->DownloadList().empty());

    svc->Load(http.Url("/500"), Recorder(&calls), 3);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));
    // An HTTP error status still hands the request to the callback, unlike a time-out, which
    // passes null.
    EXPECT_TRUE(calls[0].hadResponse);
    EXPECT_EQ(calls[0].error, "HTTP error 500");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AppMain : HTTP error 500 , " + http.Url("/500")));

    // A completion that loads its own URL again makes a new request.
    std::vector<Call> again;
    const std::string url = http.Url("/count");
    // The inner Load must not join the entry that is just completing, or the peer would count one
    // hit and not two.
    svc->Load(
        url, [&](const WebRequest*, const std::any&) { svc->Load(url, Recorder(&again), std::any(), 3); },
        std::any(), 3);
    ASSERT_TRUE(StepUntil([&] { return again.size() == 1; }));
    EXPECT_EQ(http.CountHits(), 2);
}

TEST_F(HttpComponents, HelpMonoGetPostAndErrors) {
    HttpHelpMono* help = HttpHelpMono::GetInstance();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(HttpHelpMono::GetInstance(), help);
    engine::LogCapture log;

    std::string body, error;
    help->HttpRequest(
        http.Url("/text"), [&](const std::string& b) { body = b; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !body.empty(); }));
    // The bytes c3 a9 are the UTF-8 form of é, so the body has to come through with its encoding
    // intact.
    EXPECT_EQ(body, "h\xc3\xa9llo text");

    // Success without a callback ends quietly.
    help->HttpRequest(http.Url("/text"), nullptr, nullptr);
    driver.Step(50, kShort);

    help->HttpRequest(http.Url("/500"), nullptr, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "HTTP error 500");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error is :HTTP error 500 url==" + http.Url("/500")));

    // Failing without an error callback still logs.
    const size_t before = log.Count(engine::LogLevel::Error);
    help->HttpRequest(http.Url("/500") + "?token=abc", nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return log.Count(engine::LogLevel::Error) > before; }));
    EXPECT_FALSE(log.Contains("token=abc"));

    // An empty URL does nothing at all.
    bool any = false;
    help->HttpRequest(
        "", [&](const std::string&) { any = true; }, [&](const std::string&) { any = true; });
    driver.Step(5, kShort);
    EXPECT_FALSE(any);

    help->SendPostMsg(http.Url("/echo"), "k&1", "hello world");
    ASSERT_TRUE(StepUntil([&] { return !http.LastBody().empty(); }));
    // The & inside the key is sent as %26, since a bare one would split the field in two, and the
    // space is sent as %20, not as a plus sign.
    EXPECT_EQ(http.LastBody(), "key=k%261&msg=hello%20world");
    EXPECT_EQ(http.LastContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(HttpComponents, HelpMonoFindsAComponentPlacedBeforehand) {
    auto* placed = root->AddComponent<HttpHelpMono>();
    // GetInstance has to find the component already on the root object; adding its own would make
    // the count below 2.
    EXPECT_EQ(HttpHelpMono::GetInstance(), placed);
    EXPECT_EQ(HttpHelpMono::GetInstance(), placed);
    EXPECT_EQ(root->GetComponents<HttpHelpMono>().size(), 1u);
}

}  // namespace
