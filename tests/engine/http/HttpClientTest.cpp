// The HTTP client's rules on addresses, and its escaping. Transfers are covered against a loopback
// server by the stage-order loader's tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"

namespace {

using Engine::Http::HttpClient;
using Engine::Http::HttpOutcome;

// Asks the client for allowed, refused and unservable addresses, and reads the verdict from the
// returned request and from a captured, silenced log. A refusal comes back as a request that is
// already done, not as a null pointer or an exception, so the tests can read its reply straight
// away. The last test checks the host rule and the escaping directly, without a client.
TEST(HttpClientTest, OnlyHttpsOrPlainHttpToThisMachineIsSent) {
    Engine::Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    HttpClient client(log);
    struct Case {
        const char* url;
        bool refused;
    };
    // Two of the refused rows merely begin with 127 and would pass a plain prefix comparison. The
    // ftp row has a loopback host, so the scheme must be checked too.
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
        // The count below is per address, so lines from earlier rows must go first.
        log.ClearLines();
        auto request = client.Get(c.url, 0.5);
        // An accepted request may still be running, so IsDone is asked before the reply is read.
        EXPECT_EQ(request->IsDone() && request->Reply().outcome == HttpOutcome::Refused, c.refused);
        EXPECT_EQ(log.Count("refused"), c.refused ? 1 : 0);
    }
    EXPECT_EQ(client.Get("https://example.org/", 0)->Reply().outcome, HttpOutcome::Refused) << "no time-out";
}

// libcurl is loaded by the first request. Missing, it is one clear line in the log, and each request
// ends at once as a network error naming the library: nothing is left pending, nothing crashes.
TEST(HttpClientTest, WithoutTheHttpLibraryEveryRequestFailsAtOnceWithTheReason) {
    Engine::Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    Engine::Http::HttpOptions options;
    options.library = "libvc-no-such-curl.so.4";
    HttpClient client(log, options);
    client.Poll();
    EXPECT_TRUE(log.Lines().empty()) << "nothing is loaded before a request";
    // The last address is malformed, yet it too must end as a network error: the missing library
    // is reported ahead of any verdict on the address.
    for (const char* url : {"https://example.org/a.json", "http://127.0.0.1:9/a", "not a url"}) {
        SCOPED_TRACE(url);
        auto request = client.Get(url, 0.5);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Reply().outcome, HttpOutcome::NetworkError);
        EXPECT_NE(request->Reply().error.find("cannot load libvc-no-such-curl.so.4"), std::string::npos)
            << request->Reply().error;
        client.Poll();
        EXPECT_EQ(client.PendingCount(), 0u);
    }
    ASSERT_EQ(log.Lines().size(), 1u) << "said once";
    EXPECT_EQ(log.Lines().front().level, Engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("libvc-no-such-curl.so.4"));
}

TEST(HttpClientTest, LoopbackHostsAndSegmentEscaping) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "[::1]"}) EXPECT_TRUE(HttpClient::IsLoopbackHost(host)) << host;
    // Near misses: too few parts, a part above 255, a trailing dot, a letter in a part, and the
    // empty host.
    for (const char* host : {"127.0.0", "127.0.0.256", "127.0.0.1.", "128.0.0.1", "localhost.org", "", "127.a.0.1"})
        EXPECT_FALSE(HttpClient::IsLoopbackHost(host)) << host;
    EXPECT_EQ(HttpClient::EscapeSegment("order-B_1.json~"), "order-B_1.json~");
    // Escaping works on bytes: the one three-byte UTF-8 character becomes three upper-case
    // escapes, and a space becomes %20, not a plus sign.
    EXPECT_EQ(HttpClient::EscapeSegment("a/b c?%\xe3\x81\x82"), "a%2Fb%20c%3F%25%E3%81%82");
}

}  // namespace
