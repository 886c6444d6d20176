// The widgets bound to localised entries: texts hidden until their first value, sprites shown at
// their native size, and components that go away before the next change of locale.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/localization/LocalizedSpritePresenter.h"
#include "frame/localization/LocalizedTextPresenter.h"
#include "tests/frame/localization/LocaleAssets.h"

namespace {

using Core::Presenter::LocalizedSpritePresenter;
using Core::Presenter::LocalizedTextPresenter;
using FrameTesting::LocalizationRig;
using FrameTesting::TempAssetFolder;
using FrameTesting::WithSystemLocale;

// The tests build objects with a text or an image, bind them to entries of small English and
// Japanese tables, and check what the widgets show as the locale changes. A text entry delivers
// its string directly; a sprite entry delivers an asset path, which is loaded through the sprite
// loader registered here, and the image takes the size of the result. Widgets are created
// deferred, given their entry and then activated, so the binding is in place when they wake. Tests
// that call Initialize first get values during activation, while the others wait for the first
// frame.
struct LocalizedWidgetTest : ::testing::Test {
    LocalizedWidgetTest() {
        assets.WriteLocales({"en", "ja-JP"}, "en");
        assets.Write("Localization/en.json", R"({"start": "Tap to start", "englishOnly": "Only in English"})");
        assets.Write("Localization/ja-JP.json", R"({"start": "タップしてスタート"})");
        assets.Write("Localization/Sprites/en.json", R"({"logo": "Art/logo_en", "banner": "Art/banner_en"})");
        assets.Write("Localization/Sprites/ja-JP.json", R"({"logo": "Art/logo_ja", "banner": "Art/banner_ja"})");
        // Sprites of these tests are plain files holding their pixel size.
        assets.Write("Art/logo_en.sprite", "200 50");
        assets.Write("Art/logo_ja.sprite", "120 80");
        assets.Write("Art/banner_en.sprite", "10 10");
        assets.Write("Art/banner_ja.sprite", "20 20");
        // This replaces real image decoding: a file containing "200 50" becomes a white sprite 200
        // wide and 50 high, which lets the size checks tell the languages apart.
        rig.resources.RegisterLoader<Engine::Sprite>({".sprite"}, [](const Engine::ResourceRequest& r) {
            std::ifstream in(r.file);
            int width = 0, height = 0;
            in >> width >> height;
            return Engine::Sprite::CreateSolid(width, height, Engine::Color::White());
        });
    }

    // Builds an active object with a text and its presenter. The placeholder is set first, so a
    // test can tell a text that was never replaced from one that was.
    LocalizedTextPresenter& MakeText(const char* entry, const char* placeholder = "placeholder") {
        Engine::GameObject& object = rig.rt.CreateGameObjectDeferred(entry);
        object.AddComponent<Engine::Text>().SetText(placeholder);
        auto& presenter = object.AddComponent<LocalizedTextPresenter>();
        // Set before Activate, so that the presenter already knows its entry when it wakes.
        presenter.SetLocalizedString({"Strings", entry});
        rig.rt.Activate(object);
        return presenter;
    }

    // The image counterpart of MakeText, bound to the Sprites table: in English "logo" leads to
    // "Art/logo_en" and so to the file logo_en.sprite.
    LocalizedSpritePresenter& MakeImage(const char* entry) {
        Engine::GameObject& object = rig.rt.CreateGameObjectDeferred(entry);
        object.AddComponent<Engine::Image>();
        auto& presenter = object.AddComponent<LocalizedSpritePresenter>();
        presenter.SetLocalizedSprite({"Sprites", entry});
        rig.rt.Activate(object);
        return presenter;
    }

    // These two dereference without a check, so they are meant for presenters whose object does
    // have the widget, as those from MakeText and MakeImage do.
    static Engine::Text& TextOf(Engine::Component& c) { return *c.GetGameObject().GetComponent<Engine::Text>(); }
    static Engine::Image& ImageOf(Engine::Component& c) { return *c.GetGameObject().GetComponent<Engine::Image>(); }

    // The folder must come before the rig, whose initialiser takes its path. The tables are
    // written later, in the constructor body, which works because the package does not read them
    // until it is initialised.
    TempAssetFolder assets;
    LocalizationRig rig{assets.Path(), WithSystemLocale("en_US")};
};

TEST_F(LocalizedWidgetTest, ATextStaysHiddenUntilItsFirstValueThenFollowsTheLocale) {
    auto& start = MakeText("start");
    EXPECT_FALSE(TextOf(start).Enabled());  // the package is not ready before the first frame

    rig.rt.Step();
    EXPECT_TRUE(TextOf(start).Enabled());
    EXPECT_EQ(TextOf(start).GetText(), "Tap to start");

    rig.localization.SelectLocale("ja-JP");
    EXPECT_EQ(TextOf(start).GetText(), "タップしてスタート");
    // A widget created once the package is ready shows its text at once.
    auto& late = MakeText("start");
    EXPECT_TRUE(TextOf(late).Enabled());
    EXPECT_EQ(TextOf(late).GetText(), "タップしてスタート");
}

TEST_F(LocalizedWidgetTest, ATextWithoutAnEntryInTheSelectedLocaleShowsNothing) {
    rig.localization.Initialize();
    // Selected before the widgets exist, so "englishOnly" has never had a value when its text is
    // created.
    rig.localization.SelectLocale("ja-JP");
    auto& missing = MakeText("englishOnly");
    auto& unknown = MakeText("noSuchEntry");
    // The extra frames show that the texts stay hidden for lack of a value and not because
    // delivery is late.
    rig.rt.RunFrames(2);
    EXPECT_FALSE(TextOf(missing).Enabled());
    EXPECT_FALSE(TextOf(unknown).Enabled());
    // The placeholder is hidden rather than cleared.
    EXPECT_EQ(TextOf(unknown).GetText(), "placeholder");

    rig.localization.SelectLocale("en");
    // The first value may come from a later change of locale, and it reveals the text just the
    // same.
    EXPECT_TRUE(TextOf(missing).Enabled());
    EXPECT_FALSE(TextOf(unknown).Enabled());
}

TEST_F(LocalizedWidgetTest, AnImageTakesEachSpritesNativeSize) {
    rig.localization.Initialize();
    auto& logo = MakeImage("logo");
    Engine::Image& image = ImageOf(logo);
    EXPECT_TRUE(image.Enabled());
    // The size comes from the sprite itself; nothing in the test sets it on the transform.
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Engine::Vector2{200, 50}));

    rig.localization.SelectLocale("ja-JP");
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Engine::Vector2{120, 80}));
    EXPECT_EQ(image.GetSprite()->GetRect().width, 120);

    auto& missing = MakeImage("noSuchSprite");
    // With no sprite to show, the image stays hidden like a text without a value.
    EXPECT_FALSE(ImageOf(missing).Enabled());
}

TEST_F(LocalizedWidgetTest, ADisabledSpritePresenterKeepsThePictureItShows) {
    rig.localization.Initialize();
    auto& banner = MakeImage("banner");
    // Keeps a handle to the English sprite so that the check below compares the very same object.
    auto shown = ImageOf(banner).GetSprite();
    banner.Disable();
    rig.localization.SelectLocale("ja-JP");
    EXPECT_EQ(ImageOf(banner).GetSprite(), shown);
    // The English banner is 10 by 10 and the Japanese one 20 by 20, so an unchanged size shows
    // that the new sprite was not applied.
    EXPECT_EQ(ImageOf(banner).GetRectTransform().SizeDelta(), (Engine::Vector2{10, 10}));
}

TEST_F(LocalizedWidgetTest, ChangesAfterAWidgetIsDestroyedReachNothing) {
    rig.localization.Initialize();
    auto& start = MakeText("start");
    auto& logo = MakeImage("logo");
    rig.rt.Destroy(start.GetGameObject());
    rig.rt.Destroy(logo.GetGameObject());
    // Lets a frame pass after the Destroy calls, so that the widgets are gone before the locale
    // changes.
    rig.rt.Step();
    // Under the sanitizers a handler reaching a freed widget would fail here.
    rig.localization.SelectLocale("ja-JP");
    rig.localization.SelectLocale("en");
    // Getting this far without a crash is the result; no widget is left to inspect.
    SUCCEED();
}

TEST_F(LocalizedWidgetTest, APresenterWithoutATextIgnoresItsValues) {
    // A presenter without a text on its object has nothing to show; the change handler is safe.
    Engine::GameObject& object = rig.rt.CreateGameObject("bare");
    auto& presenter = object.AddComponent<LocalizedTextPresenter>();
    // Called directly, since this presenter has no entry that could deliver a value.
    presenter.ChangeText("ignored");
    rig.rt.Step();
    EXPECT_EQ(object.GetComponent<Engine::Text>(), nullptr);
}

TEST_F(LocalizedWidgetTest, ThePackagesLocalizedTextReplacesItsTextOnEveryChange) {
    rig.localization.Initialize();
    Engine::GameObject& object = rig.rt.CreateGameObjectDeferred("label");
    auto& text = object.AddComponent<Engine::Text>();
    // This is the package's own component, not the game's presenter. It writes to the text beside
    // it and, unlike the presenter, leaves the old text visible when an entry has no value.
    object.AddComponent<Engine::LocalizedText>().SetString({"Strings", "start"});
    rig.rt.Activate(object);
    EXPECT_EQ(text.GetText(), "Tap to start");
    EXPECT_TRUE(text.Enabled());
    rig.localization.SelectLocale("ja-JP");
    EXPECT_EQ(text.GetText(), "タップしてスタート");
    // Rebinding a live component takes effect without activating it again.
    object.GetComponent<Engine::LocalizedText>()->SetString({"Strings", "englishOnly"});
    EXPECT_EQ(text.GetText(), "タップしてスタート");  // nothing in Japanese: unchanged
    rig.localization.SelectLocale("en");
    // The label now follows the new entry; the earlier one would have given "Tap to start".
    EXPECT_EQ(text.GetText(), "Only in English");
}

}  // namespace
