#pragma once
// HTTP GET over libcurl's multi interface, driven from the frame loop: Get starts a transfer and
// returns at once, Poll moves every transfer on without blocking and completes the finished ones.
// No threads.
//
// Safe by default: https only, with the peer's certificate and name verified; plain http is
// accepted only for loopback hosts (127.0.0.0/8, localhost, [::1]), which tests use. No redirects
// are followed. Every transfer has a time-out, and a reply longer than the cap is cut off and
// reported as too large, never handed over in part.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine::Http {

enum class HttpOutcome {
    Pending,
    Success,       // a 2xx reply, whole
    HttpError,     // the server answered with another status
    NetworkError,  // no reply: refused connection, TLS failure, broken transfer
    TimedOut,
    TooLarge,      // the reply passed the cap
    Refused,       // the address was not allowed; nothing was sent
};

struct HttpReply {
    HttpOutcome outcome = HttpOutcome::Pending;
    long status = 0;  // the HTTP status, 0 when there was none
    std::string body;
    std::string error;  // empty on success
    bool Succeeded() const { return outcome == HttpOutcome::Success; }
};

class HttpRequest {
public:
    bool IsDone() const { return _reply.outcome != HttpOutcome::Pending; }
    const HttpReply& Reply() const { return _reply; }

private:
    friend class HttpClient;
    HttpReply _reply;
};

struct HttpOptions {
    std::size_t maxReplyBytes = std::size_t{1} << 20;
    // libcurl is loaded when the first request is made, not at start. Should it be missing, the
    // client logs one error and every request ends at once as a network error saying why.
    std::string library = "libcurl.so.4";
};

class HttpClient {
public:
    explicit HttpClient(Log& log, HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A request that is done at once (Refused, one log line) when the address is not allowed.
    std::shared_ptr<const HttpRequest> Get(std::string_view url, double timeoutSeconds);
    // Never blocks.
    void Poll();
    std::size_t PendingCount() const;

    static bool IsLoopbackHost(std::string_view host);
    // Letters, digits, dots and hyphens, with an optional ":port": nothing that could change what a
    // URL built around it means.
    static bool IsHostName(std::string_view hostAndPort);
    // Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~): a name made safe as
    // one path segment, slashes included.
    static std::string EscapeSegment(std::string_view text);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine::Http
