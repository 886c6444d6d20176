/*
 * Turns JSON text into locale lists and string tables. Both Parse functions go through ParseJson
 * and share one policy: a wrong overall shape is logged and gives null, while a single bad entry
 * is logged and skipped. A list that is returned has at least one locale and a default code that
 * names one of them, which the start-up choice in Localization depends on.
 */
#include "engine/localization/StringTable.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source, Log& log) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of throwing.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        log.Error(std::string(source) + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::shared_ptr<LocaleList> LocaleList::Parse(std::string_view text, std::string_view source, Log& log) {
    auto json = ParseJson(text, source, log);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("locales") || !(*json)["locales"].is_array()) {
        log.Error(std::string(source) + ": expected an object with a \"locales\" array");
        return nullptr;
    }
    auto list = std::make_shared<LocaleList>();
    std::set<std::string, std::less<>> seen;
    const auto& entries = (*json)["locales"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Points the log at the entry by its zero-based index: the third one in
        // "Localization/locales" reads "Localization/locales: /locales/2".
        const std::string where = std::string(source) + ": /locales/" + std::to_string(i);
        if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string() ||
            entry["code"].get<std::string>().empty()) {
            log.Error(where + ": a locale needs a non-empty \"code\"");
            continue;
        }
        Locale locale;
        locale.code = entry["code"].get<std::string>();
        locale.name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : locale.code;
        // The first entry with a code wins. The set keeps its own copy of the code, so the locale
        // can be moved into the list below.
        if (!seen.insert(locale.code).second) {
            log.Error(where + ": locale \"" + locale.code + "\" is listed twice");
            continue;
        }
        list->locales.push_back(std::move(locale));
    }
    if (list->locales.empty()) {
        log.Error(std::string(source) + ": no usable locale");
        return nullptr;
    }
    if (json->contains("default") && (*json)["default"].is_string()) list->defaultCode = (*json)["default"].get<std::string>();
    // A missing or non-string default is still empty here and matches nothing, since empty codes
    // were skipped above. It becomes the first locale silently; a named but unlisted default also
    // gets a warning.
    if (!list->Find(list->defaultCode)) {
        if (!list->defaultCode.empty())
            log.Warning(std::string(source) + ": default locale \"" + list->defaultCode + "\" is not listed; using \"" +
                        list->locales.front().code + "\"");
        list->defaultCode = list->locales.front().code;
    }
    return list;
}

// The comparison is exact, including case: "en-us" does not find "en-US".
std::optional<std::size_t> LocaleList::Find(std::string_view code) const {
    for (std::size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == code) return i;
    return std::nullopt;
}

std::shared_ptr<StringTable> StringTable::Parse(std::string_view text, std::string_view source, Log& log) {
    auto json = ParseJson(text, source, log);
    if (!json) return nullptr;
    if (!json->is_object()) {
        log.Error(std::string(source) + ": expected an object of key to text");
        return nullptr;
    }
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            log.Error(std::string(source) + ": /" + key + ": expected a text");
            continue;
        }
        entries.emplace(key, value.get<std::string>());
    }
    // An empty object, or one whose values were all skipped, still gives a table, just one without
    // entries.
    return std::make_shared<StringTable>(std::move(entries));
}

}  // namespace Engine
