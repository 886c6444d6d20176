/*
 * Turns analytics and attribution calls into JSON lines. Both services funnel through
 * EventLog::Write, which honours the opt-out, stamps the time and appends to the service's own
 * file. Attribution events first pass through an Instance, which drops them ahead of Write when
 * its key was empty, so they are not recorded either.
 */
#include "engine/analytics/Analytics.h"

#include "engine/core/Log.h"

namespace Engine {

EventLog::EventLog(std::filesystem::path file, const WallClock& clock, Log& log)
    : _file(std::move(file), log), _clock(clock) {}

void EventLog::Write(std::string_view name, nlohmann::ordered_json parameters) {
    bool written = false;
    if (!_optOut) {
        nlohmann::ordered_json line;
        line["name"] = name;
        // Copied, not moved: the record below still needs the parameters.
        line["parameters"] = parameters;
        line["time"] = IsoUtcTime(_clock.Now());
        written = _file.Append(line);
    }
    // Comes after the append so that the record carries its outcome; an opted-out event is kept
    // with written false.
    if (_recording) _records.push_back({std::string(name), std::move(parameters), written});
}

AnalyticsService::AnalyticsService(const std::filesystem::path& dataDirectory, const WallClock& clock, Log& log)
    : EventLog(dataDirectory / FileName, clock, log) {}

void AnalyticsService::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& entry : parameters)
        std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
    Write(name, std::move(object));
}

AttributionSdk::AttributionSdk(const std::filesystem::path& dataDirectory, const WallClock& clock, Log& log)
    : EventLog(dataDirectory / FileName, clock, log), _log(log) {}

AttributionSdk::Instance AttributionSdk::GetInstance(std::string_view apiKey) {
    if (apiKey.empty() && !_warnedNoKey) {
        _warnedNoKey = true;
        _log.Warning("Attribution: no API key in the app settings; attribution events are dropped");
    }
    // The instance refers back to this SDK, so it must not outlive it.
    return Instance(*this, !apiKey.empty());
}

void AttributionSdk::Instance::SendEvent(std::string_view eventName) {
    // An explicit object makes the line carry {} for its parameters instead of null.
    if (_hasKey) _sdk.Write(eventName, nlohmann::ordered_json::object());
}

void AttributionSdk::Instance::UpdateConversionValues(int value) {
    if (!_hasKey) return;
    nlohmann::ordered_json parameters;
    parameters["value"] = value;
    _sdk.Write(ConversionValueEvent, std::move(parameters));
}

}  // namespace Engine
