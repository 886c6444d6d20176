// The web stage-order loader against a server the test runs on 127.0.0.1: a good reply, a missing
// file, a server that never answers, a reply over the cap and replies that are not a stage order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"
#include "frame/remote/CustomStageOrderLoadDomain.h"
#include "tests/frame/FrameServicesTestSupport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using CSOL::Domain::CustomStageOrderLoadDomain;
using FrameTesting::Borrow;
using Reply = TestSupport::LoopbackHttpServer::Reply;

// Tells three endings apart: an order, no order and no failure text (the loader answered nothing),
// and a failure text (the task threw). While done is false, the other two fields mean nothing.
struct Outcome {
    bool done = false;
    std::optional<std::vector<int>> order;
    std::string failure;
};

// Awaits the loader's task and turns an exception into text, so the frame loop can run it like any
// other task and the test can look at the result afterwards. The flag is set last, on both paths,
// because the waiting loop stops as soon as it sees it.
Engine::Tasks::Task<> Collect(Engine::Tasks::Task<std::optional<std::vector<int>>> task, Outcome& out) {
    try {
        out.order = co_await std::move(task);
    } catch (const std::exception& e) {
        out.failure = e.what();
    }
    out.done = true;
}

struct StageOrderLoadTest : ::testing::Test {
    StageOrderLoadTest() {
        EXPECT_TRUE(server.Listening());
        Engine::Http::HttpOptions options;
        // Small enough for a test to exceed with a body of about 5000 characters.
        options.maxReplyBytes = 4096;
        client = std::make_shared<Engine::Http::HttpClient>(frames.log, options);
    }
    // Runs the frame loop and the server until the request ends (five seconds of real time at most).
    Outcome Request(CustomStageOrderLoadDomain& loader, const std::string& fileName, double timeOut = 2.0) {
        Outcome out;
        frames.scheduler.Run(Collect(loader.RequestOrder(fileName, timeOut), out));
        // Longer than the timeouts the tests pass (2 s at most), so the loader's own timeout ends
        // a silent request first and this limit is reached only when the loader hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Server and client take turns on this one thread: without the poll no reply would be
        // sent, and without the step the waiting task would not go on.
        while (!out.done && std::chrono::steady_clock::now() < deadline) {
            server.Poll();
            frames.Step();
            ::usleep(500);
        }
        EXPECT_TRUE(out.done) << "the request never ended";
        return out;
    }

    // Declared before the client, which is built on its log, and so destroyed after it.
    Engine::Testing::FrameDriver frames;
    TestSupport::LoopbackHttpServer server;
    std::shared_ptr<Engine::Http::HttpClient> client;
};

TEST_F(StageOrderLoadTest, AGoodReplyGivesTheOrder) {
    server.Route("/orders/v2/orderB.json", Reply{200, R"({"order": [601, 4, 17, -3]})"});
    CustomStageOrderLoadDomain loader(server.Host(), "orders/v2", client, Borrow(frames.log));
    // The loopback host gets plain http; the named host in the last test gets https.
    EXPECT_EQ(loader.Path(), "http://" + server.Host() + "/orders/v2");
    const Outcome out = Request(loader, "orderB");
    ASSERT_TRUE(out.order.has_value()) << out.failure;
    EXPECT_EQ(*out.order, (std::vector<int>{601, 4, 17, -3}));
    // A name without an extension gets ".json", and a single request is sent.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/orders/v2/orderB.json"});
}

TEST_F(StageOrderLoadTest, TheFileNameIsOneEscapedSegment) {
    server.Route("/orders/a%20b.txt", Reply{200, R"({"order": [1]})"});
    // The slashes around the folder are dropped, so the path does not come out as "//orders//".
    CustomStageOrderLoadDomain loader(server.Host(), "/orders/", client, Borrow(frames.log));
    EXPECT_EQ(Request(loader, "a b.txt").order, std::vector<int>{1});
    // Slashes, the question mark and the hash are escaped, so the name can neither climb out of
    // the folder nor start a query or a fragment. This name and the next have no route; what
    // counts is the path the server saw.
    Request(loader, "../../secret?x=1#y");
    // Nothing follows the dot, so this does not count as an extension and ".json" is still added,
    // giving two dots.
    Request(loader, "trailing.");
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/orders/a%20b.txt", "/orders/..%2F..%2Fsecret%3Fx%3D1%23y",
                                                           "/orders/trailing..json"}));
}

TEST_F(StageOrderLoadTest, FailuresAnswerNothingWithALogLine) {
    server.Route("/o/slow.json", Reply{200, "", true});
    // 11 + 5000 + 2 = 5013 bytes, over the cap of 4096.
    server.Route("/o/huge.json", Reply{200, R"({"order": [)" + std::string(5000, '1') + "]}"});
    // The body is a valid order, so it is the status alone that makes this request fail.
    server.Route("/o/broken.json", Reply{500, R"({"order": [1]})"});
    CustomStageOrderLoadDomain loader(server.Host(), "o", client, Borrow(frames.log));
    struct Case {
        const char* file;
        double timeOut;
        const char* logged;
    };
    for (const Case& c : {Case{"missing", 2.0, "HTTP status 404"}, Case{"slow", 0.3, "timed out"},
                          Case{"huge", 2.0, "larger than 4096 bytes"}, Case{"broken", 2.0, "HTTP status 500"}}) {
        SCOPED_TRACE(c.file);
        // The count below is taken per case, so lines of the previous case must go first.
        frames.log.ClearLines();
        const auto started = std::chrono::steady_clock::now();
        const Outcome out = Request(loader, c.file, c.timeOut);
        EXPECT_FALSE(out.order.has_value());
        // A failed transfer is an empty answer and not an exception, unlike a malformed body,
        // which the next test covers.
        EXPECT_TRUE(out.failure.empty()) << out.failure;
        EXPECT_EQ(frames.log.Count(c.logged), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    }
    // Requests that timed out or went over the cap must leave the client's pending list too.
    EXPECT_EQ(client->PendingCount(), 0u);
}

// With status 200 the body decides, and a bad one makes the task throw. The bodies are cut off,
// not JSON, an array without the object, a string for the list, a fraction, and a number above the
// int maximum of 2147483647. One bad element rejects the whole list, not just itself.
TEST_F(StageOrderLoadTest, ARepliesThatIsNotAStageOrderFailsTheTask) {
    const char* bodies[] = {"{\"order\": [1, 2", "<html>", "[1,2]", R"({"order": "1,2"})", R"({"order": [1, 2.5]})",
                            R"({"order": [1, 99999999999]})"};
    CustomStageOrderLoadDomain loader(server.Host(), "o", client, Borrow(frames.log));
    int n = 0;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // A fresh name per body, bad0 to bad5, gives each reply its own route.
        const std::string file = "bad" + std::to_string(n++);
        server.Route("/o/" + file + ".json", Reply{200, body});
        const Outcome out = Request(loader, file);
        EXPECT_FALSE(out.order.has_value());
        EXPECT_FALSE(out.failure.empty());
    }
}

TEST_F(StageOrderLoadTest, AnythingButAPlainHostIsRefusedBeforeAnyRequest) {
    // Empty, with a path, with user info before the real host, with a space, with a port that is
    // not a number, and with a port above 65535.
    for (const char* host : {"", "evil.org/x", "evil.org@127.0.0.1", "a b", "host:port", "h:123456"}) {
        SCOPED_TRACE(host);
        frames.log.ClearLines();
        CustomStageOrderLoadDomain loader(host, "o", client, Borrow(frames.log));
        EXPECT_TRUE(loader.Path().empty());
        // The refusal is logged once, by the constructor, which is why the log is cleared before
        // it and counted before the request.
        EXPECT_EQ(frames.log.Lines().size(), 1u);
        // A refused loader can still be asked: the request ends without an order and does not
        // hang.
        EXPECT_FALSE(Request(loader, "x").order.has_value());
    }
    CustomStageOrderLoadDomain remote("stages.example.org", "orders", client, Borrow(frames.log));
    // Only the address is built here; no request goes to this host.
    EXPECT_EQ(remote.UrlFor("default"), "https://stages.example.org/orders/default.json");
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
