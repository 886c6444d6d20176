#pragma once
// The data of the localisation package: the list of available locales ("Localization/locales") and
// one table of entries per locale (key -> text). Both are JSON resources; see docs/localization.md.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log;

struct Locale {
    std::string code;  // the language tag the tables are named after: "ja-JP"
    std::string name;  // shown to people and matched by the locale rules: "Japanese (Japan) (ja-JP)"
    bool operator==(const Locale&) const = default;
};

struct LocaleList {
    std::vector<Locale> locales;  // in file order
    std::string defaultCode;      // the start-up choice when the system locale matches none

    // `{"default": "en", "locales": [{"code": "en", "name": "English (en)"}, ...]}`. Entries without a
    // code, or repeating one, are left out with a log line naming `source`; null when nothing is left.
    static std::shared_ptr<LocaleList> Parse(std::string_view json, std::string_view source, Log& log);
    // The index of the locale with this code.
    std::optional<std::size_t> Find(std::string_view code) const;
};

class StringTable {
public:
    StringTable() = default;
    explicit StringTable(std::map<std::string, std::string, std::less<>> entries) : _entries(std::move(entries)) {}

    // A flat JSON object of strings. Values that are not strings are left out with a log line naming
    // `source`; null when the text is not a JSON object.
    static std::shared_ptr<StringTable> Parse(std::string_view json, std::string_view source, Log& log);

    const std::string* Find(std::string_view key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    const std::map<std::string, std::string, std::less<>>& Entries() const { return _entries; }

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace Engine
