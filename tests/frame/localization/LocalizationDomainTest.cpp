// The locale rule for Chinese and Japanese devices, and the root component that applies it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "frame/localization/LocalizationDomain.h"
#include "frame/localization/LocalizationInitializer.h"
#include "tests/frame/localization/LocaleAssets.h"

namespace {

using Core::Domain::LocalizationDomain;
using FrameTesting::Borrow;
using FrameTesting::LocalizationRig;
using FrameTesting::TempAssetFolder;
using FrameTesting::WithSystemLocale;

// These tests run LocalizationDomain over the real localisation package, with small locale lists
// written to a temporary folder, and check which locale is selected in the end. The package first
// makes its own choice from the system locale and the list's default; the rule then replaces that
// choice when a listed name matches the device language. The later tests check that texts already
// bound follow the rule's choice, that a failed start of the package ends the rule, and that the
// root component calls the rule once, counted by a fake. GameCodes and GameNames run in parallel:
// a name belongs to the code at the same index.
const std::vector<std::string> GameCodes{"en", "ja-JP", "zh-Hans"};
const std::vector<std::string> GameNames{"English (en)", "Japanese (Japan) (ja-JP)", "Chinese (Simplified) (zh-Hans)"};

// System language x available locales -> the locale selected once the rule has run.
TEST(LocaleRuleTest, TheSystemLanguageAndTheAvailableLocalesDecideTheLocale) {
    // Matching is on the display name. In the "ja-old" row the text "ja-JP" stands in the middle
    // of the second name, so a rule comparing codes, or only the end of the name, would pick the
    // third entry and fail.
    const struct {
        const char* system;
        std::vector<std::string> codes;
        std::vector<std::string> names;
        const char* selected;
    } cases[] = {
        {"zh_TW", GameCodes, GameNames, "zh-Hans"},  // Traditional Chinese gets Simplified
        {"zh_HK.UTF-8", GameCodes, GameNames, "zh-Hans"},
        {"zh_CN", GameCodes, GameNames, "zh-Hans"},
        {"zh", GameCodes, GameNames, "zh-Hans"},
        {"ja_JP.UTF-8", GameCodes, GameNames, "ja-JP"},
        {"ja", GameCodes, GameNames, "ja-JP"},  // the package alone would have kept "en"
        {"ko_KR", GameCodes, GameNames, "en"},  // the package's own choice stays
        {"en_GB", GameCodes, GameNames, "en"},
        {"C", GameCodes, GameNames, "en"},
        // The first match in list order, by name, not by code.
        {"ja_JP", {"en", "ja-old", "ja-JP"}, {"English", "Japanese (ja-JP) old", "Japanese (ja-JP)"}, "ja-old"},
        {"zh_TW", {"en", "zh-CN", "zh-Hans"}, {"English", "Chinese (zh-Hans-CN)", "Chinese (zh-Hans)"}, "zh-CN"},
        // No match: the selection stays as the package chose it.
        {"zh_TW", {"en", "zh-Hant"}, {"English (en)", "Chinese (Traditional) (zh-Hant)"}, "en"},
        {"ja_JP", {"fr", "en"}, {"French (fr)", "English (en)"}, "fr"},
        {"ko_KR", {"en", "ko-KR"}, {"English (en)", "Korean (ko-KR)"}, "ko-KR"},
    };
    for (const auto& c : cases) {
        TempAssetFolder assets;
        // The first code is also the list's default, so a row without a match ends on it: ko_KR
        // over the game's list stays on "en", and ja_JP over {"fr", "en"} stays on "fr".
        assets.WriteLocales(c.codes, c.codes.front(), c.names);
        LocalizationRig rig(assets.Path(), WithSystemLocale(c.system));
        // Declared after the rig, so it is destroyed before the runtime it works on.
        LocalizationDomain domain(Borrow(rig.rt));

        domain.ApplyCurrentLocale();  // before the package is ready: the rule waits for it
        // The first frame initialises the package; the second leaves room for the waiting rule to
        // resume and select.
        rig.rt.RunFrames(2);
        ASSERT_NE(rig.localization.SelectedLocale(), nullptr) << c.system;
        EXPECT_EQ(rig.localization.SelectedLocale()->code, c.selected) << c.system << " with " << c.codes.size() << " locales";
    }
}

TEST(LocaleRuleTest, SelectingTheRulesLocaleRedeliversEveryBoundText) {
    TempAssetFolder assets;
    assets.WriteLocales(GameCodes, "en", GameNames);
    assets.Write("Localization/en.json", R"({"hello": "Hello"})");
    assets.Write("Localization/zh-Hans.json", R"({"hello": "你好"})");
    LocalizationRig rig(assets.Path(), WithSystemLocale("zh_TW"));
    // Initialising by hand makes the English text available at once, so the subscription below
    // receives "Hello" without a frame.
    rig.localization.Initialize();
    std::vector<std::string> seen;
    auto subscription = rig.localization.ObservableString({"Strings", "hello"}).Subscribe([&](const std::string& s) {
        seen.push_back(s);
    });

    LocalizationDomain domain(Borrow(rig.rt));
    domain.ApplyCurrentLocale();  // the package is ready: selected within the call
    // No frame has run, so both texts came from direct calls: "Hello" on subscribing, the Chinese
    // one on the rule's selection.
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello", "你好"}));
}

TEST(LocaleRuleTest, APackageThatCannotInitialiseEndsTheRuleWithAnUnobservedFailure) {
    TempAssetFolder assets;  // no locale list
    LocalizationRig rig(assets.Path(), WithSystemLocale("ja_JP"));
    LocalizationDomain domain(Borrow(rig.rt));
    domain.ApplyCurrentLocale();
    rig.rt.RunFrames(3);
    EXPECT_TRUE(rig.localization.InitializationFailed());
    EXPECT_EQ(rig.localization.SelectedLocale(), nullptr);
    // ApplyCurrentLocale returns nothing to its caller, so the failure can only surface in the
    // log. The exact count also fails if it were reported again on later frames.
    EXPECT_EQ(rig.rt.GetLog().Count("unobserved failure"), 1);
}

// Stands in for the real rule and counts how often it is applied.
class CountingLocalization final : public Core::Domain::ILocalization {
public:
    void ApplyCurrentLocale() override { ++calls; }
    int calls = 0;
};

TEST(LocalizationInitializerTest, SurvivesSceneLoadsAndAppliesTheRuleOnceWhenItStarts) {
    TempAssetFolder assets;
    LocalizationRig rig(assets.Path());
    auto localization = std::make_shared<CountingLocalization>();
    Engine::DI::Container container;
    container.Bind<Core::Domain::ILocalization>().FromInstance(localization);

    Engine::GameObject& object = rig.rt.CreateGameObjectDeferred("LocalizationInitializer");
    object.AddComponent<Core::Presenter::LocalizationInitializer>();
    // The object was created deferred so that its component can be injected before it is activated
    // and needs its ILocalization.
    rig.rt.InjectHierarchy(object, container);
    rig.rt.Activate(object);
    EXPECT_EQ(&object.GetScene(), &rig.rt.Scenes().DontDestroyOnLoadScene());
    // Activation has already moved the object to the persistent scene, but the rule waits for the
    // component's start.
    EXPECT_EQ(localization->calls, 0);
    // Five frames rather than one, so that a call repeated on each frame would push the count
    // above 1.
    rig.rt.RunFrames(5);
    EXPECT_EQ(localization->calls, 1);
}

}  // namespace
