#pragma once
// A tiny HTTP/1.1 server for tests, on 127.0.0.1 and an ephemeral port. It runs on the test's own
// thread: Poll() accepts, reads and answers without blocking, so a test alternates it with the
// client's Poll. Each path has a canned reply; a path marked silent is read and never answered
// (a time-out), and any other path answers 404. A target with a query that has no route of its own
// takes the route of its path. Connections are closed after one reply.
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool silent = false;
        double delaySeconds = 0;  // real time between reading the request and sending the reply
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Listening() const { return _listen >= 0; }
    int Port() const { return _port; }
    // "127.0.0.1:<port>"
    std::string Host() const;
    void Route(std::string path, Reply reply) { _routes[std::move(path)] = std::move(reply); }
    // The request targets received, as sent (still percent-encoded).
    const std::vector<std::string>& Requests() const { return _requests; }

    void Poll();

private:
    struct Connection {
        int fd = -1;
        std::string in;
        std::string out;
        std::size_t sent = 0;
        bool answered = false;
        bool silent = false;
        std::chrono::steady_clock::time_point sendAt{};
    };
    void Answer(Connection& c);

    int _listen = -1;
    int _port = 0;
    std::map<std::string, Reply> _routes;
    std::vector<Connection> _connections;
    std::vector<std::string> _requests;
};

}  // namespace TestSupport
