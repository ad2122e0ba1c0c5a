/*
 * Sends blocking requests to a local test peer and checks the returned body together with the log.
 * An empty string is the result of every failure tested here, so the error entry is what tells the
 * cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalFunction.h"
#include "engine/core/LogCapture.h"
#include "tests/platform/HttpPeer.h"

namespace {

using engine::LogLevel;

TEST(HttpRequest, GivesTheBodyOfAnAnsweredGet) {
    platform_test::HttpPeer peer;
    engine::LogCapture log;
    EXPECT_EQ(GlobalFunction::httpRequest(peer.Url("/text"), 2000), "h\xc3\xa9llo text");
    EXPECT_EQ(GlobalFunction::httpRequest(peer.Url("/chunked"), 2000), "chunk-one,chunk-two");
    // The redirect is followed to its target, so the body is the same as that of /text.
    EXPECT_EQ(GlobalFunction::httpRequest(peer.Url("/redirect"), 2000), "h\xc3\xa9llo text");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "httpRequest"));
}

TEST(HttpRequest, EveryFailureIsLoggedAndGivesNothing) {
    platform_test::HttpPeer peer;
    struct Case {
        std::string url;
        int timeOut;
        // Text that the error entry must contain: the status for an answered request, otherwise
        // part of the address. An empty address has none, so only the function name is looked for.
        std::string logged;
    };
    const Case cases[] = {
        {peer.Url("/500"), 2000, "500"},
        {peer.Url("/slow"), 200, "/slow"},        // no answer within the time-out
        {peer.Url("/trickle"), 200, "/trickle"},  // answered, but the reading takes too long
        {peer.Url("/drop"), 2000, "/drop"},
        {peer.Url("/to-file"), 2000, "/to-file"},  // a redirect off the web is refused
        {"file:///etc/hostname", 2000, "file:"},
        {"http://127.0.0.1:1/nothing", 2000, "127.0.0.1:1"},
        {"", 2000, "httpRequest"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier error from satisfying a later check.
        engine::LogCapture log;
        EXPECT_EQ(GlobalFunction::httpRequest(c.url, c.timeOut), "") << c.url;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "GlobalFunction.httpRequest")) << c.url;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.url;
    }
    peer.Release();
}

}  // namespace
