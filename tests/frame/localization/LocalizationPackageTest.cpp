// The localisation package: its files, its start-up choice, and how bound entries are delivered.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/localization/StringTable.h"
#include "tests/frame/localization/LocaleAssets.h"

namespace {

using Engine::LocalizedString;
using FrameTesting::LocalizationRig;
using FrameTesting::TempAssetFolder;
using FrameTesting::WithSystemLocale;

// These tests cover the localisation package from its files to the delivery of texts. Two of them
// read the game's own tables and compare the languages with each other; the others write small
// tables to a temporary folder to control the start-up choice, broken locale lists and missing
// entries. The package must be initialised, by the first frame or by a direct Initialize call,
// before it has a selected locale or delivers a text. After that, SelectLocale drives new
// deliveries to the live subscriptions. This helper names an entry of the default table by its
// key.
LocalizedString Entry(std::string key) { return LocalizedString{std::string(LocalizedString::DefaultTable), std::move(key)}; }

// The game's own tables.
TEST(GameStringTablesTest, EveryLocaleHasTheSameKeysAndNoEmptyText) {
    // The default asset root points at the game's real assets, so a translation added to one
    // language and forgotten in another fails here.
    LocalizationRig rig(Engine::Resources::DefaultAssetRoot(), WithSystemLocale("en_US.UTF-8"));
    rig.localization.Initialize();
    ASSERT_FALSE(rig.localization.InitializationFailed());

    std::vector<std::string> codes;
    for (const auto& locale : rig.localization.AvailableLocales()) codes.push_back(locale.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ja-JP", "zh-Hans"}));
    // "en-US" is not listed, so the choice comes from its parent "en".
    EXPECT_EQ(rig.localization.SelectedLocale()->code, "en");

    std::set<std::string> reference;
    for (const auto& code : codes) {
        auto table = rig.resources.Load<Engine::StringTable>("Localization/" + code);
        ASSERT_NE(table, nullptr) << code;
        std::set<std::string> keys;
        for (const auto& [key, text] : table->Entries()) {
            keys.insert(key);
            EXPECT_FALSE(text.empty()) << code << " " << key;
        }
        // The first locale, "en", fills the reference; the languages after it are compared with
        // that set. Comparing whole sets catches a missing key as well as an extra one.
        if (reference.empty()) reference = keys;
        EXPECT_EQ(keys, reference) << code << " differs from en";
    }
    // A lower bound, so that tables which agree only because they are nearly empty do not pass.
    EXPECT_GE(reference.size(), 20u);
    EXPECT_FALSE(rig.rt.GetLog().Contains("Localization/"));  // no table reported broken or missing
}

TEST(GameStringTablesTest, TheNotificationTextIsTheGamesOwnInEachLanguage) {
    LocalizationRig rig(Engine::Resources::DefaultAssetRoot(), WithSystemLocale("C"));
    rig.localization.Initialize();
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"en", "Draw a line to help!"}, {"ja-JP", "線を描いて助けよう！"}};
    for (const auto& c : cases) {
        // An assertion, because after a refused selection the text read next would still be that
        // of the previous locale.
        ASSERT_TRUE(rig.localization.SelectLocale(c.code));
        EXPECT_EQ(rig.localization.GetString(Entry("notification.message")), c.text) << c.code;
    }
}

TEST(LocalizationStartupTest, ThePackageChoosesTheSystemLocaleOrItsParentElseTheDefault) {
    TempAssetFolder assets;
    // The default is "fr" and not the first code, so a row that falls back to the default cannot
    // be mistaken for one that takes the head of the list or finds "en" as a parent.
    assets.WriteLocales({"en", "fr", "ja-JP", "zh-Hans"}, "fr");
    // The order of choice is the start-up option, the exact tag, its parent, then the default. For
    // example "en_GB" becomes "en-GB", which is not listed, and is then shortened to "en", which
    // is.
    const struct {
        const char* system;
        const char* startupOption;
        const char* chosen;
    } cases[] = {
        {"ja_JP.UTF-8", "", "ja-JP"},  // exact
        {"en_GB", "", "en"},           // parent
        {"ja", "", "fr"},              // "ja" is no parent of "ja-JP": the default
        {"zh_CN", "", "fr"},           // "zh-CN" and "zh" are not listed
        {"C", "", "fr"},
        {"ja_JP", "en", "en"},         // the option wins
        {"ja_JP", "ko", "ja-JP"},      // an unknown option is ignored
    };
    for (const auto& c : cases) {
        auto options = WithSystemLocale(c.system);
        options.startupLocale = c.startupOption;
        // A new runtime for each row, since the choice is made once, at initialisation.
        LocalizationRig rig(assets.Path(), options);
        EXPECT_EQ(rig.localization.SelectedLocale(), nullptr);
        rig.rt.Step();  // the first frame initialises
        ASSERT_TRUE(rig.localization.IsInitialized());
        EXPECT_EQ(rig.localization.SelectedLocale()->code, c.chosen) << c.system << " / " << c.startupOption;
    }
}

TEST(LocalizationStartupTest, BrokenLocaleListsAreReportedAndWhatIsUsableIsKept) {
    // In the first row the nameless entry has no code and is dropped, and the second "en" is
    // dropped as a duplicate, which leaves "en" and "ja" in list order. In the second row the
    // default "xx" is unknown, so the first usable locale is taken.
    const struct {
        const char* json;
        std::vector<std::string> codes;  // empty: initialisation fails
        const char* selected;
        const char* logged;
    } cases[] = {
        {R"({"default": "ja", "locales": [{"code": "en"}, {"name": "nameless"}, {"code": "ja"}, {"code": "en"}]})",
         {"en", "ja"}, "ja", "listed twice"},
        {R"({"default": "xx", "locales": [{"code": "en"}]})", {"en"}, "en", "is not listed"},
        {R"({"locales": []})", {}, nullptr, "no usable locale"},
        {R"([1, 2])", {}, nullptr, "\"locales\" array"},
        {R"({"locales": [)", {}, nullptr, "not valid JSON"},
    };
    for (const auto& c : cases) {
        TempAssetFolder assets;
        // Written as raw text because the rows need lists that are malformed or incomplete.
        assets.Write("Localization/locales.json", c.json);
        LocalizationRig rig(assets.Path(), WithSystemLocale("C"));
        rig.localization.Initialize();
        std::vector<std::string> codes;
        for (const auto& locale : rig.localization.AvailableLocales()) codes.push_back(locale.code);
        EXPECT_EQ(codes, c.codes) << c.json;
        // Initialisation fails exactly when no usable locale is left; a bad entry beside a good
        // one is only reported.
        EXPECT_EQ(rig.localization.InitializationFailed(), c.codes.empty()) << c.json;
        // The failing rows have no selected locale, so there is nothing to dereference.
        if (c.selected) {
            EXPECT_EQ(rig.localization.SelectedLocale()->code, c.selected) << c.json;
        }
        EXPECT_TRUE(rig.rt.GetLog().Contains(c.logged)) << c.json;
    }
}

// Two languages with deliberate gaps: Japanese lacks "onlyEnglish", "bad" holds a number instead
// of a text, and the Menu table exists in English only. Files of the default table lie directly in
// Localization, those of another table in a folder with its name.
struct BoundEntryTest : ::testing::Test {
    BoundEntryTest() {
        assets.WriteLocales({"en", "ja-JP"}, "en");
        assets.Write("Localization/en.json", R"({"greeting": "Hello", "onlyEnglish": "Only here", "bad": 3})");
        assets.Write("Localization/ja-JP.json", R"({"greeting": "こんにちは"})");
        assets.Write("Localization/Menu/en.json", R"({"greeting": "Menu hello"})");
    }
    TempAssetFolder assets;
};

TEST_F(BoundEntryTest, AnEntryIsDeliveredOnceReadyAndAgainOnEveryChangeOfLocale) {
    LocalizationRig rig(assets.Path(), WithSystemLocale("en_US"));
    std::vector<std::string> seen;
    // Subscribing before the package is initialised is allowed; the first value is held back until
    // it is ready.
    auto subscription = rig.localization.ObservableString(Entry("greeting")).Subscribe([&](const std::string& s) {
        seen.push_back(s);
    });
    EXPECT_TRUE(seen.empty());  // not initialised yet
    rig.rt.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello"}));

    EXPECT_TRUE(rig.localization.SelectLocale("ja-JP"));
    EXPECT_TRUE(rig.localization.SelectLocale("ja-JP"));  // the same again: nothing new
    // An unlisted code is refused with false, and the current selection stays.
    EXPECT_FALSE(rig.localization.SelectLocale("ko-KR"));
    EXPECT_EQ(rig.localization.SelectedLocale()->code, "ja-JP");
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello", "こんにちは"}));

    // A later subscriber gets the current value at once.
    std::string late;
    // The handle is kept in a variable so that this subscription is still live for the change of
    // locale below.
    auto second = rig.localization.ObservableString(Entry("greeting")).Subscribe([&](const std::string& s) { late = s; });
    EXPECT_EQ(late, "こんにちは");

    subscription.Dispose();
    rig.localization.SelectLocale("en");
    // The disposed subscription stays at its two values while the other one, on the same entry,
    // still follows the change.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(late, "Hello");
}

TEST_F(BoundEntryTest, AMissingEntryIsNotDeliveredAndOtherTablesHaveTheirOwnFiles) {
    LocalizationRig rig(assets.Path(), WithSystemLocale("en_US"));
    rig.localization.Initialize();
    std::vector<std::string> seen;
    auto subscription = rig.localization.ObservableString(Entry("onlyEnglish")).Subscribe([&](const std::string& s) {
        seen.push_back(s);
    });
    rig.localization.SelectLocale("ja-JP");
    rig.localization.SelectLocale("en");
    // Subscribing gives the first value, Japanese has none to give, and the return to English
    // gives the same text again. Equal texts are therefore not merged across a change of locale.
    EXPECT_EQ(seen, (std::vector<std::string>{"Only here", "Only here"}));

    EXPECT_EQ(rig.localization.GetString(Entry("nothing")), std::nullopt);
    // A value that is not a text counts as missing, while the other entries of its table stay
    // usable.
    EXPECT_EQ(rig.localization.GetString(Entry("bad")), std::nullopt);
    EXPECT_TRUE(rig.rt.GetLog().Contains("/bad: expected a text"));
    EXPECT_EQ(rig.localization.GetString(LocalizedString{"Menu", "greeting"}), "Menu hello");
    // The menu table has no Japanese file: logged once, however often it is asked.
    rig.localization.SelectLocale("ja-JP");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.localization.GetString(LocalizedString{"Menu", "greeting"}), std::nullopt);
    EXPECT_EQ(rig.rt.GetLog().Count("Localization/Menu/ja-JP"), 1);
}

TEST_F(BoundEntryTest, AHandlerMaySubscribeOrDisposeWhileBeingTold) {
    LocalizationRig rig(assets.Path(), WithSystemLocale("en_US"));
    rig.localization.Initialize();
    // Both handles are declared before the handlers that capture them by reference.
    Engine::Rx::Disposable first, inner;
    int innerCalls = 0;
    first = rig.localization.ObservableString(Entry("greeting")).Subscribe([&](const std::string&) {
        // Only the first call creates the inner subscription; without this check a later call
        // would replace it and disturb the count.
        if (inner.IsDisposed())
            inner = rig.localization.ObservableString(Entry("greeting")).Subscribe([&](const std::string&) { ++innerCalls; });
        // On the first delivery Subscribe has not returned yet, so "first" is still an empty
        // handle and this does nothing. It takes effect during the change to Japanese, when the
        // handler removes its own subscription in the middle of a delivery.
        first.Dispose();
    });
    EXPECT_EQ(innerCalls, 1);  // delivered at once on subscription
    rig.localization.SelectLocale("ja-JP");
    // The inner handler is still reached although the outer one left during the same round: one
    // call on subscribing plus one for the change.
    EXPECT_EQ(innerCalls, 2);
}

}  // namespace
