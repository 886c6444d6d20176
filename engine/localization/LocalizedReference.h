#pragma once
// Template fields naming one entry of the localisation tables: `{"entry": "offline.message"}`, with
// an optional "table" (strings come from the "Strings" table, sprites from "Sprites").
#include <string>
#include <string_view>

namespace Engine {

struct LocalizedString {
    static constexpr std::string_view DefaultTable = "Strings";
    std::string table{DefaultTable};
    std::string entry;
    template <class F>
    void Fields(F& f) {
        f("table", table);
        f("entry", entry);
    }
    bool operator==(const LocalizedString&) const = default;
};

// An entry whose text in each locale is the resource path of that locale's sprite.
struct LocalizedSprite {
    static constexpr std::string_view DefaultTable = "Sprites";
    std::string table{DefaultTable};
    std::string entry;
    template <class F>
    void Fields(F& f) {
        f("table", table);
        f("entry", entry);
    }
    bool operator==(const LocalizedSprite&) const = default;
};

}  // namespace Engine
