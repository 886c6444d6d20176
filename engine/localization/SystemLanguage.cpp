/*
 * Works out the device's language from POSIX-style locale names. SystemLocaleFromEnvironment picks
 * the variable to use, and ParseSystemLocale splits its value into language, script and region and
 * puts each in its usual letter case. The parts are then joined with hyphens into a code, and
 * LanguageOf and ChineseVariant map them to a SystemLanguage. The letter case matters, because
 * those two functions and the locale list compare exactly.
 */
#include "engine/localization/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because a negative char value is undefined behaviour for the <cctype>
    // functions; the helpers below do the same.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool AllLetters(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    // An empty part does not count as letters, so callers need no separate check.
    return !s.empty();
}

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !s.empty();
}

std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the end closes the final part: "ja_JP" yields
    // "ja" at index 2 and "JP" at index 5. Empty input yields one empty part. The parts are views
    // into the argument and must not outlive its characters.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '_' || s[i] == '-') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Expects a lower-case code. A language outside the table becomes Other, not Unknown.
SystemLanguage LanguageOf(std::string_view language) {
    constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> table{{
        {"en", SystemLanguage::English},
        {"ja", SystemLanguage::Japanese},
        {"zh", SystemLanguage::Chinese},
        {"ko", SystemLanguage::Korean},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
    }};
    for (const auto& [code, value] : table)
        if (code == language) return value;
    return SystemLanguage::Other;
}

// Which Chinese a script or region names; Chinese when neither says.
SystemLanguage ChineseVariant(std::string_view script, std::string_view region) {
    // The script is checked before the region because it is the more direct statement:
    // "zh-Hans-HK" is simplified although HK alone means traditional.
    if (script == "Hans") return SystemLanguage::ChineseSimplified;
    if (script == "Hant") return SystemLanguage::ChineseTraditional;
    if (region == "CN" || region == "SG" || region == "MY") return SystemLanguage::ChineseSimplified;
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Other: return "Other";
    }
    return "";
}

SystemLocale ParseSystemLocale(std::string_view posixLocale) {
    // Drop the code set and the modifier: "ja_JP.UTF-8@x" -> "ja_JP".
    std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    std::vector<std::string_view> parts = Split(name);
    // Only two or three letters pass as a language, so "C" and "POSIX" both end here with a
    // default SystemLocale.
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllLetters(parts[0])) return {};
    const std::string language = Lower(parts[0]);
    if (language == "c") return {};

    std::string script, region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        // A script is accepted only ahead of the region, and each at most once. "hant" becomes
        // "Hant", the spelling ChineseVariant compares with.
        if (part.size() == 4 && AllLetters(part) && script.empty() && region.empty()) {
            script = Upper(part.substr(0, 1)) + Lower(part.substr(1));
        } else if (((part.size() == 2 && AllLetters(part)) || (part.size() == 3 && AllDigits(part))) && region.empty()) {
            // A region is two letters or three digits; Upper leaves digits as they are, so
            // "es_419" keeps "419".
            region = Upper(part);
        } else {
            break;  // variants and anything after them say nothing about the language
        }
    }

    SystemLocale locale;
    locale.language = LanguageOf(language);
    if (locale.language == SystemLanguage::Chinese) locale.language = ChineseVariant(script, region);
    // Traced through: "zh_hant_tw.UTF-8" gives language "zh", script "Hant" and region "TW", so
    // the code is "zh-Hant-TW" and the language ChineseTraditional.
    locale.code = language;
    if (!script.empty()) locale.code += "-" + script;
    if (!region.empty()) locale.code += "-" + region;
    return locale;
}

SystemLocale SystemLocaleFromEnvironment(const EnvironmentReader& read) {
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = read ? read(variable) : std::getenv(variable);
        // An unset or empty variable passes the question on, but the first non-empty one decides
        // even when it names no language: LC_ALL=C with LANG=ja_JP.UTF-8 gives a default
        // SystemLocale, not Japanese.
        if (value && *value) return ParseSystemLocale(value);
    }
    return {};
}

}  // namespace Engine
