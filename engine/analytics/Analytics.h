#pragma once
// Stand-ins for the engine's analytics service and the attribution SDK. Every event becomes one JSON
// line {"name", "parameters", "time"} in analytics.jsonl or attribution.jsonl of the data folder;
// nothing is written while the player has opted out. With recording on, the events sent (written or
// not) are also kept in memory for tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/JsonLinesFile.h"
#include "engine/core/WallClock.h"

namespace Engine {

class Log;

using AnalyticsValue = std::variant<std::string, int, bool>;
// In the order they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEventRecord {
    std::string name;
    nlohmann::ordered_json parameters;
    bool written;  // false when dropped (opted out, or the file failed)
};

// What both stand-ins share: the opt-out switch, the file and the recording.
class EventLog {
public:
    EventLog(std::filesystem::path file, const WallClock& clock, Log& log);

    // The consent step decides; until it does, events are collected.
    void SetOptOut(bool optOut) { _optOut = optOut; }
    bool OptedOut() const { return _optOut; }
    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<AnalyticsEventRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }
    const std::filesystem::path& FilePath() const { return _file.Path(); }

protected:
    void Write(std::string_view name, nlohmann::ordered_json parameters);

private:
    JsonLinesFile _file;
    const WallClock& _clock;
    bool _optOut = false;
    bool _recording = false;
    std::vector<AnalyticsEventRecord> _records;
};

// The engine's analytics service: custom events with named parameters.
class AnalyticsService final : public EventLog {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    AnalyticsService(const std::filesystem::path& dataDirectory, const WallClock& clock, Log& log);

    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters);
};

// The attribution SDK: named events and the conversion value, through the instance of an API key.
class AttributionSdk final : public EventLog {
public:
    static constexpr std::string_view FileName = "attribution.jsonl";
    // The event line that carries a new conversion value.
    static constexpr std::string_view ConversionValueEvent = "conversion_value";

    AttributionSdk(const std::filesystem::path& dataDirectory, const WallClock& clock, Log& log);

    class Instance {
    public:
        void SendEvent(std::string_view eventName);
        void UpdateConversionValues(int value);

    private:
        friend class AttributionSdk;
        Instance(AttributionSdk& sdk, bool hasKey) : _sdk(sdk), _hasKey(hasKey) {}
        AttributionSdk& _sdk;
        bool _hasKey;
    };
    // An instance for an empty key drops its events (logged once; the key itself is never logged).
    Instance GetInstance(std::string_view apiKey);

private:
    Log& _log;
    bool _warnedNoKey = false;
};

}  // namespace Engine
