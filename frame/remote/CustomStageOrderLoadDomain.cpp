/*
 * Fetches a stage order over HTTP and turns the reply into a list of ints. The constructor builds
 * the base URL once; RequestOrder adds the file name through UrlFor, waits on the frame loop and
 * hands a successful body to ParseOrder. An empty _path marks an unusable host: the constructor
 * leaves it so, and RequestOrder then sends nothing.
 */
#include "frame/remote/CustomStageOrderLoadDomain.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/tasks/Awaitables.h"

namespace CSOL::Domain {

namespace {

// A final dot does not count, so "level." still gets ".json", while "v1.2" counts as having an
// extension and is left alone.
bool HasExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot != std::string_view::npos && dot + 1 < fileName.size();
}

}  // namespace

CustomStageOrderLoadDomain::CustomStageOrderLoadDomain(std::string_view domain, std::string_view directory,
                                                       std::shared_ptr<Engine::Http::HttpClient> client,
                                                       std::shared_ptr<Engine::Log> log)
    : _client(std::move(client)), _log(std::move(log)) {
    if (!Engine::Http::HttpClient::IsHostName(domain)) {
        // The parameter log was moved from in the initialiser list, so the body must use _log.
        _log->Error("Stage order loader: \"" + std::string(domain) + "\" is not a host name; nothing will be requested");
        return;
    }
    const std::string_view name = domain.substr(0, domain.find(':'));
    _path = (Engine::Http::HttpClient::IsLoopbackHost(name) ? "http://" : "https://") + std::string(domain);
    std::size_t start = 0;
    // Splitting before escaping keeps the slashes as separators. Empty segments are dropped, so
    // "/orders//v2/" adds "/orders/v2"; after a trailing slash one last empty piece ends the loop.
    while (start <= directory.size()) {
        const std::size_t slash = directory.find('/', start);
        const std::string_view segment = directory.substr(start, slash == std::string_view::npos ? directory.npos : slash - start);
        if (!segment.empty()) _path += "/" + Engine::Http::HttpClient::EscapeSegment(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

std::string CustomStageOrderLoadDomain::UrlFor(std::string_view fileName) const {
    std::string name(fileName);
    if (!HasExtension(name)) name += ".json";
    return _path + "/" + Engine::Http::HttpClient::EscapeSegment(name);
}

std::vector<int> CustomStageOrderLoadDomain::ParseOrder(std::string_view body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("the stage order reply is not valid JSON");
    const auto it = json.is_object() ? json.find("order") : json.end();
    if (it == json.end() || !it->is_array()) throw std::runtime_error("the stage order reply has no \"order\" array");
    std::vector<int> order;
    order.reserve(it->size());
    for (const auto& value : *it) {
        // Compared as long long before narrowing, so 2147483648 is refused instead of wrapping;
        // 601.0 is refused as a float. One bad element rejects the whole reply.
        if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
            value.get<long long>() > std::numeric_limits<int>::max())
            throw std::runtime_error("the stage order reply holds " + value.dump(-1, ' ', true).substr(0, 40) +
                                     ", not a stage number");
        order.push_back(value.get<int>());
    }
    return order;
}

// fileName is taken by value because the coroutine still reads it after suspending; this object
// must likewise outlive the task.
Engine::Tasks::Task<std::optional<std::vector<int>>> CustomStageOrderLoadDomain::RequestOrder(std::string fileName,
                                                                                             double timeOut) {
    if (_path.empty()) co_return std::nullopt;
    auto request = _client->Get(UrlFor(fileName), timeOut);
    while (!request->IsDone()) {
        co_await Engine::Tasks::DelayMs(PollIntervalMilliseconds, Engine::TimeKind::Real);
        _client->Poll();
    }
    const Engine::Http::HttpReply& reply = request->Reply();
    if (!reply.Succeeded()) {
        _log->Warning("Stage order \"" + fileName + "\" not loaded: " + reply.error);
        co_return std::nullopt;
    }
    co_return ParseOrder(reply.body);
}

}  // namespace CSOL::Domain
