/*
 * Answers typed settings from a JSON object that is taken in once, at construction, and not
 * changed afterwards. Each getter looks the key up through Find, accepts the value only if its
 * JSON type fits, and otherwise uses the caller's default. The final answer then passes through
 * Record, which keeps it while recording is on. Every failure during construction leaves the
 * initial empty object in place, so lookups still work.
 */
#include "engine/remote/RemoteSettingsClient.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

namespace Engine {

namespace {
// A settings file holds a handful of keys; anything this large is not one.
constexpr std::uintmax_t maxFileBytes = 1u << 20;
}  // namespace

RemoteSettingsClient::RemoteSettingsClient(std::filesystem::path file, Log& log) : _log(log) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    const std::string name = file.string();
    const auto size = std::filesystem::file_size(file, ec);
    // The error code is tested first because the size means nothing after a failure. A file of
    // exactly 1048576 bytes is still accepted.
    if (ec || size > maxFileBytes) {
        _log.Error("Remote settings " + name + (ec ? ": cannot read: " + ec.message() : ": file too large") +
                   "; no remote settings");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // If the file cannot be opened, this gives empty text, which fails to parse and ends in the
    // error below.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        _log.Error("Remote settings " + name + ": expected a JSON object of settings; no remote settings");
        return;
    }
    _values = std::move(json);
}

RemoteSettingsClient::RemoteSettingsClient(nlohmann::json values, Log& log) : _log(log) {
    if (!values.is_object()) {
        _log.Error("Remote settings: expected a JSON object of settings; no remote settings");
        return;
    }
    _values = std::move(values);
}

// The pointer refers into _values, so it stays good as long as the client does.
const nlohmann::json* RemoteSettingsClient::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

// True for a value of any type, even null, so a getter may still answer its default. This check is
// not recorded.
bool RemoteSettingsClient::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string RemoteSettingsClient::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* v = Find(key);
    const bool found = v && v->is_string();
    std::string answer = found ? v->get<std::string>() : std::string(defaultValue);
    Record(key, ValueKind::String, answer, found);
    return answer;
}

int RemoteSettingsClient::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* v = Find(key);
    bool found = false;
    int answer = defaultValue;
    // A number written with a fraction, such as 4.0, is not an integer in JSON terms and gives the
    // default; so does 3000000000, which exceeds 2147483647.
    if (v && v->is_number_integer()) {
        // Unsigned and signed JSON integers alike; one beyond 32 bits is not an int setting.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            found = u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            if (found) answer = static_cast<int>(u);
        } else {
            const auto s = v->get<std::int64_t>();
            found = s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max();
            if (found) answer = static_cast<int>(s);
        }
    }
    Record(key, ValueKind::Int, std::to_string(answer), found);
    return answer;
}

bool RemoteSettingsClient::GetBool(std::string_view key, bool defaultValue) const {
    const nlohmann::json* v = Find(key);
    const bool found = v && v->is_boolean();
    const bool answer = found ? v->get<bool>() : defaultValue;
    Record(key, ValueKind::Bool, answer ? "true" : "false", found);
    return answer;
}

// Runs from const getters, which is why _reads is mutable. The list grows with each recorded read
// until ClearReads.
void RemoteSettingsClient::Record(std::string_view key, ValueKind kind, std::string value, bool fromSettings) const {
    if (_recording) _reads.push_back({std::string(key), kind, std::move(value), fromSettings});
}

}  // namespace Engine
