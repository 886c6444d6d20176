#pragma once
// The remote-settings client: typed values by key, each with the caller's default. Nothing is ever
// fetched; the values come from a JSON settings file (an object of keys to strings, integers and
// booleans, e.g. {"GameOrder": "orderB", "InterstitialInterval": 4, "IsReview": true}) so that a
// tester can set them. A missing file means no values; an unreadable or broken one is logged once
// and also means no values. A key whose value has another type answers the default.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

class RemoteSettingsClient {
public:
    enum class ValueKind { String, Int, Bool };
    // One read as the caller saw it, for tests.
    struct Read {
        std::string key;
        ValueKind kind;
        std::string value;  // the answer, as text ("true", "42", "orderB")
        bool fromSettings;  // false when the default was answered
    };

    // Reads the file at once.
    RemoteSettingsClient(std::filesystem::path file, Log& log);
    // Values given directly (tests, and tools that build settings in memory); must be a JSON object.
    RemoteSettingsClient(nlohmann::json values, Log& log);

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool HasKey(std::string_view key) const;

    // Recording keeps every read from now on.
    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<Read>& Reads() const { return _reads; }
    void ClearReads() { _reads.clear(); }

private:
    const nlohmann::json* Find(std::string_view key) const;
    void Record(std::string_view key, ValueKind kind, std::string value, bool fromSettings) const;

    Log& _log;
    nlohmann::json _values = nlohmann::json::object();
    bool _recording = false;
    mutable std::vector<Read> _reads;
};

}  // namespace Engine
