#pragma once
// The application's account settings (SDK keys, ad unit ids, the attribution key) and the simulated
// ad network's behaviour, read once from assets/Settings/AppSettings.json. The values are secrets of
// the account: nothing here ever writes one to the log; messages name the key only.
//
// The file is a JSON object: top-level strings are the account settings, and the object "AdNetwork"
// holds the simulation's numbers. A missing or broken file means no settings (logged once).
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Log;

class AppSettings {
public:
    // Where the file lives under the resource folder.
    static constexpr std::string_view ResourcePath = "Settings/AppSettings.json";

    AppSettings() = default;
    AppSettings(const std::filesystem::path& file, Log& log);
    // Values given directly (tests); must be a JSON object.
    explicit AppSettings(nlohmann::json values);

    // An account setting; empty when absent or not a string.
    std::string String(std::string_view key) const;
    bool Has(std::string_view key) const;
    // A number of a section ("AdNetwork"), or the default when absent or not a number.
    double Number(std::string_view section, std::string_view key, double defaultValue) const;

private:
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace Engine
