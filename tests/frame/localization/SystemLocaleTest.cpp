// The device language as the process locale tells it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/localization/SystemLanguage.h"

namespace {

using Engine::SystemLanguage;

// The tests turn process locale names into a language and a tag, first from single names and then
// from sets of environment variables. ParseSystemLocale handles one name;
// SystemLocaleFromEnvironment picks the variable to use through a reader function passed in, so no
// test depends on the machine it runs on. A name that cannot be understood gives Unknown, and in
// the parsing test an empty tag as well.
TEST(SystemLocaleTest, PosixLocaleNamesGiveTheLanguageAndATag) {
    // The encoding after "." and the modifier after "@" are dropped, "_" becomes "-", and letter
    // case is normalised: "zh_hans_cn" gives "zh-Hans-CN". For Chinese, the script or the region
    // decides between Simplified and Traditional; a bare "zh" stays plain Chinese.
    const struct {
        const char* posix;
        SystemLanguage language;
        const char* code;
    } cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese, "ja-JP"},
        {"ja", SystemLanguage::Japanese, "ja"},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified, "zh-CN"},
        {"zh_SG", SystemLanguage::ChineseSimplified, "zh-SG"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-TW"},
        {"zh_HK", SystemLanguage::ChineseTraditional, "zh-HK"},
        {"zh_Hans", SystemLanguage::ChineseSimplified, "zh-Hans"},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional, "zh-Hant-HK"},
        {"zh_hans_cn", SystemLanguage::ChineseSimplified, "zh-Hans-CN"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"ko_KR.UTF-8", SystemLanguage::Korean, "ko-KR"},
        {"EN_us", SystemLanguage::English, "en-US"},
        {"de_DE@euro", SystemLanguage::German, "de-DE"},
        {"es_419", SystemLanguage::Spanish, "es-419"},
        {"sr_RS@latin", SystemLanguage::Other, "sr-RS"},
        {"C", SystemLanguage::Unknown, ""},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
        {"x", SystemLanguage::Unknown, ""},
        {"../ja", SystemLanguage::Unknown, ""},
        {"j4_JP", SystemLanguage::Unknown, ""},
    };
    for (const auto& c : cases) {
        Engine::SystemLocale locale = Engine::ParseSystemLocale(c.posix);
        // Language and tag are checked apart because they can differ in what they know:
        // "sr_RS@latin" has no language of its own here and gives Other, yet keeps the tag
        // "sr-RS".
        EXPECT_EQ(locale.language, c.language) << c.posix << " gave " << Engine::ToString(locale.language);
        EXPECT_EQ(locale.code, c.code) << c.posix;
    }
}

TEST(SystemLocaleTest, LcAllWinsThenLcMessagesThenLangAndEmptyValuesAreSkipped) {
    // An empty LC_ALL counts as not set, so the third row goes on to LANG and finds zh_TW.
    const struct {
        std::map<std::string, std::string> environment;
        SystemLanguage language;
    } cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_CN"}}, SystemLanguage::Japanese},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_CN"}}, SystemLanguage::Korean},
        {{{"LC_ALL", ""}, {"LANG", "zh_TW"}}, SystemLanguage::ChineseTraditional},
        {{{"LC_CTYPE", "ja_JP"}}, SystemLanguage::Unknown},  // not a language setting
        {{}, SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        // Behaves like getenv: null for a variable that is absent, an empty string for one that is
        // set but empty. The returned pointer stays valid because the map outlives the call.
        auto read = [&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Engine::SystemLocaleFromEnvironment(read).language, c.language)
            << c.environment.size() << " variables, expected " << Engine::ToString(c.language);
    }
}

}  // namespace
