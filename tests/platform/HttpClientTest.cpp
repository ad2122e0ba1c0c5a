#include <gtest/gtest.h>

#include "platform/HttpClient.h"

namespace {

// What reaches the log of a URL: no user information, query or fragment.
TEST(HttpClientTest, LogSafeUrlDropsCredentialsQueriesAndFragments) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"http://user:secret@host/x?token=1", "http://host/x"},
        {"https://host/path#frag", "https://host/path"},
        {"//user:secret@host/x", "//host/x"},
        {"//host/x", "//host/x"},
        {"user:secret@host/x", "host/x"},
        {"http://host/a@b", "http://host/a@b"},
        {"/local/path", "/local/path"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::LogSafeUrl(c.url), c.logged) << c.url;
    EXPECT_EQ(HttpClient::LogSafeText("see //u:p@host/x and http://a:b@c/d"), "see //host/x and http://c/d");
}

}  // namespace
