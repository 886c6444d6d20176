/*
 * Loads one JSON object in the constructor and answers lookups from memory. The paths that fail to
 * load return before the assignment, so _values stays the empty object it starts as and lookups
 * give an empty string, false or the caller's default.
 */
#include "engine/settings/AppSettings.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// 65536 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t maxFileBytes = 1u << 16;
}  // namespace

AppSettings::AppSettings(const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > maxFileBytes) {
        log.Error("App settings " + file.string() + (ec ? ": cannot read" : ": file too large") +
                  "; SDK keys and ad units are unset");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, broken text comes back as a discarded value, tested below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // The parser's message may quote the file's text, which holds secrets: it is not passed on.
        log.Error("App settings " + file.string() + ": not a JSON object; SDK keys and ad units are unset");
        return;
    }
    _values = std::move(json);
}

AppSettings::AppSettings(nlohmann::json values) {
    if (values.is_object()) _values = std::move(values);
}

std::string AppSettings::String(std::string_view key) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool AppSettings::Has(std::string_view key) const {
    auto it = _values.find(key);
    // get_ref looks at the stored string without copying it; a key holding an empty string counts
    // as absent.
    return it != _values.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

double AppSettings::Number(std::string_view section, std::string_view key, double defaultValue) const {
    auto s = _values.find(section);
    if (s == _values.end() || !s->is_object()) return defaultValue;
    auto it = s->find(key);
    return it != s->end() && it->is_number() ? it->get<double>() : defaultValue;
}

}  // namespace Engine
