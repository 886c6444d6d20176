#pragma once
// The device's language, as the process locale tells it (LC_ALL, then LC_MESSAGES, then LANG, the
// first one set and not empty): "ja_JP.UTF-8" is Japanese, "zh_CN" Chinese Simplified, "zh_TW"
// Chinese Traditional, "zh" alone Chinese. "C", "POSIX" and unset mean Unknown.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Unknown,
    English,
    Japanese,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Other,  // a language this list does not name; its code is still in SystemLocale::code
};

std::string_view ToString(SystemLanguage language);

inline bool IsChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

struct SystemLocale {
    SystemLanguage language = SystemLanguage::Unknown;
    // The locale as a language tag: "ja-JP", "zh-Hans", "en" (empty when Unknown).
    std::string code;
    bool operator==(const SystemLocale&) const = default;
};

// One POSIX locale name ("ja_JP.UTF-8", "zh_Hant_TW", "sr_RS@latin", "en-US").
SystemLocale ParseSystemLocale(std::string_view posixLocale);

using EnvironmentReader = std::function<const char*(const char*)>;
// From the process environment (std::getenv unless another reader is given).
SystemLocale SystemLocaleFromEnvironment(const EnvironmentReader& read = {});

}  // namespace Engine
