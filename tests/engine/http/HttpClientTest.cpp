// The HTTP client's rules on addresses, and its escaping. Transfers are covered against a loopback
// server by the stage-order loader's tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"

namespace {

using Engine::Http::HttpClient;
using Engine::Http::HttpOutcome;

TEST(HttpClientTest, OnlyHttpsOrPlainHttpToThisMachineIsSent) {
    Engine::Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    HttpClient client(log);
    struct Case {
        const char* url;
        bool refused;
    };
    const Case cases[] = {
        {"http://example.org/a.json", true},        {"http://10.0.0.1/a", true},
        {"http://127.0.0.1.evil.org/a", true},      {"http://1270.0.0.1/a", true},
        {"ftp://127.0.0.1/a", true},                {"file:///etc/passwd", true},
        {"not a url", true},                        {"https://example.org/a.json", false},
        {"http://127.0.0.1:9/a", false},            {"http://127.255.3.4:9/a", false},
        {"http://localhost:9/a", false},            {"http://[::1]:9/a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log.ClearLines();
        auto request = client.Get(c.url, 0.5);
        EXPECT_EQ(request->IsDone() && request->Reply().outcome == HttpOutcome::Refused, c.refused);
        EXPECT_EQ(log.Count("refused"), c.refused ? 1 : 0);
    }
    EXPECT_EQ(client.Get("https://example.org/", 0)->Reply().outcome, HttpOutcome::Refused) << "no time-out";
}

TEST(HttpClientTest, LoopbackHostsAndSegmentEscaping) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "[::1]"}) EXPECT_TRUE(HttpClient::IsLoopbackHost(host)) << host;
    for (const char* host : {"127.0.0", "127.0.0.256", "127.0.0.1.", "128.0.0.1", "localhost.org", "", "127.a.0.1"})
        EXPECT_FALSE(HttpClient::IsLoopbackHost(host)) << host;
    EXPECT_EQ(HttpClient::EscapeSegment("order-B_1.json~"), "order-B_1.json~");
    EXPECT_EQ(HttpClient::EscapeSegment("a/b c?%\xe3\x81\x82"), "a%2Fb%20c%3F%25%E3%81%82");
}

}  // namespace
