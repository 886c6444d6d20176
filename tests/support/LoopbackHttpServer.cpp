/*
 * Serves canned replies over loopback sockets, with all work done inside Poll on the caller's
 * thread. Each connection collects bytes until its headers end, then Answer picks the reply and
 * either queues it or marks the connection silent. Later polls send what is due and drop closed
 * connections, so the caller has to keep polling until the client has its reply.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace TestSupport {

namespace {

// The current flags are read first so that setting O_NONBLOCK keeps the others.
void NonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

// _listen and _port are set once every step has succeeded. After any failure _listen stays -1,
// Listening() is false and Poll returns at once.
LoopbackHttpServer::LoopbackHttpServer() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // the kernel picks a free port
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    NonBlocking(fd);
    _listen = fd;
    _port = ntohs(address.sin_port);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    for (Connection& c : _connections)
        if (c.fd >= 0) ::close(c.fd);
    if (_listen >= 0) ::close(_listen);
}

std::string LoopbackHttpServer::Host() const { return "127.0.0.1:" + std::to_string(_port); }

void LoopbackHttpServer::Answer(Connection& c) {
    c.answered = true;
    // "GET /path HTTP/1.1"
    const std::size_t first = c.in.find(' ');
    const std::size_t second = first == std::string::npos ? first : c.in.find(' ', first + 1);
    // "GET /a?x=1 HTTP/1.1" gives "/a?x=1". A line without two spaces gives an empty target, which
    // is still recorded.
    const std::string target = second == std::string::npos ? "" : c.in.substr(first + 1, second - first - 1);
    _requests.push_back(target);
    auto it = _routes.find(target);
    // Tried after the exact target: "/a?x=1" falls back to "/a".
    if (it == _routes.end()) it = _routes.find(target.substr(0, target.find('?')));
    const Reply reply = it != _routes.end() ? it->second : Reply{404, "not found", false};
    if (reply.silent) {
        // The connection stays open without a reply until the client hangs up or the server is
        // destroyed.
        c.silent = true;
        return;
    }
    c.sendAt = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(reply.delaySeconds));
    c.out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply.body.size()) +
            "\r\nConnection: close\r\n\r\n" + reply.body;
}

void LoopbackHttpServer::Poll() {
    if (_listen < 0) return;
    for (;;) {
        const int fd = ::accept(_listen, nullptr, nullptr);
        if (fd < 0) break;
        NonBlocking(fd);
        Connection connection;
        connection.fd = fd;
        _connections.push_back(std::move(connection));
    }
    for (Connection& c : _connections) {
        if (c.fd < 0) continue;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.in.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            // EAGAIN just means no more data for now; end of stream or another error closes the
            // connection.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {  // the client is gone
                ::close(c.fd);
                c.fd = -1;
            }
            break;
        }
        if (c.fd < 0) continue;
        // The blank line after the headers is enough to answer; a request body is not waited for.
        if (!c.answered && c.in.find("\r\n\r\n") != std::string::npos) Answer(c);
        if (c.answered && std::chrono::steady_clock::now() < c.sendAt) continue;
        while (c.answered && !c.silent && c.sent < c.out.size()) {
            // MSG_NOSIGNAL turns a vanished client into an error result instead of SIGPIPE. After
            // a partial send, c.sent marks where the next Poll resumes.
            const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            c.sent += static_cast<std::size_t>(n);
        }
        if (c.answered && !c.silent && c.sent == c.out.size()) {
            ::close(c.fd);
            c.fd = -1;
        }
    }
    // Closed entries are erased after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(_connections, [](const Connection& c) { return c.fd < 0; });
}

}  // namespace TestSupport
