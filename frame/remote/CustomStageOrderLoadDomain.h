#pragma once
// Loads a stage order ({"order": [601, 602, ...]}) from a web server: GET
// https://<host>/<folder>/<file name>, ".json" added when the name has no extension, the name
// escaped into one path segment. Plain http is used only for a loopback host (tests). Nothing in
// the game uses it yet.
//
// RequestOrder answers nothing (after one log line) when the request fails, times out, is refused
// or the reply is too large; a reply that is not such a JSON object makes the task fail.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/tasks/Task.h"

namespace CSOL::Domain {

class CustomStageOrderLoadDomain {
public:
    static constexpr int PollIntervalMilliseconds = 16;

    // The host may carry a port ("example.org:8443"); the folder may hold several segments.
    CustomStageOrderLoadDomain(std::string_view domain, std::string_view directory,
                               std::shared_ptr<Engine::Http::HttpClient> client, std::shared_ptr<Engine::Log> log);

    const std::string& Path() const { return _path; }
    std::string UrlFor(std::string_view fileName) const;
    // Polls the request every 16 ms of real time on the frame loop until it is done.
    Engine::Tasks::Task<std::optional<std::vector<int>>> RequestOrder(std::string fileName, double timeOut);

    // The "order" of a reply body; throws std::runtime_error for anything else.
    static std::vector<int> ParseOrder(std::string_view body);

private:
    std::string _path;
    std::shared_ptr<Engine::Http::HttpClient> _client;
    std::shared_ptr<Engine::Log> _log;
};

}  // namespace CSOL::Domain
