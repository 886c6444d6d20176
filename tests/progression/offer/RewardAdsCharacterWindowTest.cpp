// The skin offer window as the game scene places it (Prefabs/UI/RewardAdsCharacterWindow) over a
// scripted offer: what it shows for each kind of skin, the no-thanks button's 3 s wait, a watched ad,
// and the way on that stays open when the ad was not watched.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderRegistration.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "frame/RegisterComponents.h"
#include "progression/RegisterComponents.h"
#include "progression/effects/ScalingButtonEffectPresenter.h"
#include "progression/offer/GetRewardAdsCharacterWindowPresenter.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinKind;
using ProgressionTesting::Borrow;
using Phase = VCT::Definition::VellumcrestGamePhase;

// The test moves the game on by setting `phase`; the window gets the change through the
// observable, and the current value through PhaseValue.
class PhasePresenter final : public GPM::IGamePhasePresenter {
public:
    Engine::Rx::ReactiveProperty<int> phase{0};
    Engine::Rx::Observable<int> ObservablePhase() const override { return phase.AsObservable(); }
    int PhaseValue() const override { return phase.Value(); }
};

// An offer whose ad the test ends: paid, or not watched.
class ScriptedOffer final : public VCT::Presenter::IRewardAdsSkin {
public:
    bool special = false;
    SkinKind skin = SkinKind::Rabbit;
    // A list, not a flag, so that a skin reported twice in one showing fails the comparison with a
    // single entry.
    std::vector<SkinKind> presented;
    int goToResult = 0, watches = 0;
    // Callbacks of the latest watch, called by the test to end the ad as paid or as not watched.
    // The next watch replaces both.
    std::function<void()> paid, notWatched;

    bool ShouldShowRewardAdsSkinOffer() const override { return true; }
    void LotterySkin() override {}
    void SetSkinPresented(SkinKind kind) override { presented.push_back(kind); }
    SkinKind RewardSkin() const override { return skin; }
    bool IsSpecialSkin() const override { return special; }
    void GoToResult() override { ++goToResult; }
    // Goes through the longer form, so it counts in watches too and leaves notWatched empty.
    void WatchReward(std::function<void()> onFinish) override { WatchRewardOrElse(std::move(onFinish), {}); }
    // Only stores the callbacks, so the ad stays open for as many frames as the test wants to run.
    void WatchRewardOrElse(std::function<void()> onFinish, std::function<void()> onNotWatched) override {
        ++watches;
        paid = std::move(onFinish);
        notWatched = std::move(onNotWatched);
    }
};

struct OfferWindowTest : ::testing::Test {
    // RunSeconds turns seconds into frames with this, so its times hold only while the runtime
    // steps at sixty frames a second.
    static constexpr int FramesPerSecond = 60;

    OfferWindowTest() {
        rt.GetLog().SetCapture(true);
        // Resources comes first because the loaders and the localization below are given a
        // reference to it.
        auto& resources =
            rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        Engine::RegisterRenderLoaders(resources);
        // The registry must know the component types before Open builds the prefab, which names
        // its components in data.
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterUiComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Frame::RegisterComponents(registry);
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        // A fixed locale keeps the texts, and with them the layout, independent of the machine
        // that runs the test.
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), locale));
        // The runtime owns the input system; this pointer is kept so that Tap can hand it a
        // pointer script.
        input = &rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));
        // Both bindings must be in place before Open, because the window gets its phase and its
        // offer from this container while it is built.
        container.Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
        container.Bind<VCT::Presenter::IRewardAdsSkin>().FromInstance(Borrow(offer));
    }

    void Open() {
        Engine::GameObject& canvas = rt.CreateGameObject("Ui");
        auto& rect = canvas.AddComponent<Engine::RectTransform>();
        // Anchors from 0 to 1 with no extra size stretch the canvas over the whole screen, so the
        // window has a real layout for taps to hit.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Engine::InstantiateOptions options;
        options.container = &container;
        options.parent = &canvas.GetTransform();
        window = Engine::Instantiate(rt, "Prefabs/UI/RewardAdsCharacterWindow", options);
        ASSERT_NE(window, nullptr);
        presenter = window->GetComponent<VCT::Presenter::GetRewardAdsCharacterWindowPresenter>();
        ASSERT_NE(presenter, nullptr);
        // Two frames let the new components start, and any that lacks a dependency has then had
        // the chance to log it for the check below.
        rt.RunFrames(2);
        ASSERT_FALSE(rt.GetLog().Contains("not injected"));
    }
    // Sets the phase and steps a single frame, so a test can look at the window before its fade
    // has ended.
    void Offer() {
        phase.phase.SetValue(static_cast<int>(Phase::RewardAdsCharacter));
        rt.Step();
    }
    // Rounds to the nearest frame, because a product such as 0.6 * 60 may land just under 36 and a
    // plain cast would then lose a frame.
    void RunSeconds(double seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond))); }
    // The path starts at the window's root and must exist in the prefab, since the result of Find
    // is used directly.
    Engine::GameObject& Object(const std::string& path) { return window->GetTransform().Find(path)->GetGameObject(); }
    bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    // The window hides by opacity, so its root's canvas group tells whether it is shown: 0 is
    // hidden, 1 fully shown.
    float WindowAlpha() { return window->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    Engine::Text& NoThanksText() { return *Object("Background/NoThanksButton/Text").GetComponent<Engine::Text>(); }
    // A real tap on the middle of the widget, through the event system.
    void Tap(const std::string& path) {
        // The rectangle is read at the moment of the tap, so the tap follows wherever the layout
        // has put the widget.
        const Engine::Rect r = Object(path).GetComponent<Engine::RectTransform>()->WorldRect();
        auto script = std::make_unique<Engine::ScriptedPointer>();
        script->Tap({r.x + r.width / 2, r.y + r.height / 2});
        input->UseScript(std::move(script));
        // Lets the press and the release pass through the event system. These three frames count
        // as game time too, 0.05 s for each tap.
        rt.RunFrames(3);
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    Engine::Input* input = nullptr;
    PhasePresenter phase;
    ScriptedOffer offer;
    Engine::DI::Container container;
    Engine::GameObject* window = nullptr;
    VCT::Presenter::GetRewardAdsCharacterWindowPresenter* presenter = nullptr;
};

// Both rows use the same window, the normal offer first and the special one second, so titles,
// price tag and colour must be set again at every showing and not only once.
TEST_F(OfferWindowTest, ShowsTheOfferedSkinAsANormalOrASpecialOfferAndLogsItAtOnce) {
    struct Case {
        bool special;
        SkinKind skin;
    };
    Open();
    EXPECT_EQ(WindowAlpha(), 0.0f);
    // Taken before any offer, as the colour that a normal offer must keep and a special one must
    // change.
    const Engine::Color normalColor = Object("Background").GetComponent<Engine::Image>()->GetColor();
    for (const Case& c : {Case{false, static_cast<SkinKind>(12)}, Case{true, SkinKind::Rabbit}}) {
        SCOPED_TRACE(c.special ? "special" : "normal");
        offer.special = c.special;
        offer.skin = c.skin;
        offer.presented.clear();
        Offer();
        // Checked one frame after the phase change, long before the fade is over. Closing the game
        // during the fade therefore cannot lose the entry.
        EXPECT_EQ(offer.presented, std::vector<SkinKind>{c.skin}) << "logged the moment it shows";
        RunSeconds(0.6);
        EXPECT_EQ(WindowAlpha(), 1.0f);
        EXPECT_EQ(Active("Background/SpecialSkinTitle"), c.special);
        EXPECT_EQ(Active("Background/NormalSkinTitle"), !c.special);
        EXPECT_EQ(Active("Background/PriceTag"), c.special);
        EXPECT_TRUE(Active("Background/WatchButton"));
        EXPECT_TRUE(Active("Background/IncitingWords"));
        auto* background = Object("Background").GetComponent<Engine::Image>();
        ASSERT_NE(background->GetSprite(), nullptr);
        // Both sides are booleans: the colour must equal the first one for a normal skin and
        // differ from it for a special one.
        EXPECT_EQ(background->GetColor() == normalColor, !c.special);
        EXPECT_NE(Object("Background/SkinPreviewArea/Icon").GetComponent<Engine::Image>()->GetSprite(), nullptr)
            << "the skin's icon";
        EXPECT_TRUE(Object("Background/WatchButton").GetComponent<VCT::Presenter::ScalingButtonEffectPresenter>()->Playing());
        // The light turns half a degree a frame while shown, and stops when the window goes.
        Engine::Transform& light = Object("Background/SkinPreviewArea/Particle").GetTransform();
        const float before = light.LocalEulerAngles().z;
        rt.RunFrames(10);
        // Ten frames of half a degree make 5. Adding 360 before the remainder covers a turn past
        // zero: from 358 to 3 the difference is -355, which becomes 5.
        EXPECT_NEAR(std::fmod(light.LocalEulerAngles().z - before + 360.0f, 360.0f), 5.0f, 0.01f);
        // Leaving the offer's phase is what closes the window, and it must also stop the light and
        // the button's pulse, which would otherwise run on unseen.
        phase.phase.SetValue(static_cast<int>(Phase::ShowResult));
        RunSeconds(0.6);
        EXPECT_EQ(WindowAlpha(), 0.0f);
        const float stopped = light.LocalEulerAngles().z;
        rt.RunFrames(10);
        EXPECT_FLOAT_EQ(light.LocalEulerAngles().z, stopped);
        EXPECT_FALSE(Object("Background/WatchButton").GetComponent<VCT::Presenter::ScalingButtonEffectPresenter>()->Playing());
    }
}

TEST_F(OfferWindowTest, NoThanksTakesTouchesOnlyAfterThreeSecondsAtHalfOpacity) {
    Open();
    // Taken before the phase changes, so all times in this test count from the moment the offer
    // appears, including the frame that Offer steps.
    const double shownAt = rt.GetTime().TimeSeconds();
    Offer();
    for (double t : {0.6, 2.8}) {
        // Waits only for what is left. The first tap ends at about 0.65 s, so the second wait is
        // about 2.15 s and brings the clock to 2.8.
        RunSeconds(t - (rt.GetTime().TimeSeconds() - shownAt));
        Tap("Background/NoThanksButton");
        EXPECT_EQ(offer.goToResult, 0) << "at " << t << " s";
        // The text stays fully transparent until the reveal, so the player sees no button that
        // does not answer.
        EXPECT_EQ(NoThanksText().GetColor().a, 0.0f);
    }
    // The second tap ended at about 2.85 s, so this reaches about 3.65 s, past the end of the fade
    // at 3.5.
    RunSeconds(0.8);  // past 3 s and the half-second fade
    EXPECT_TRUE(presenter->NoThanksRevealed());
    EXPECT_NEAR(NoThanksText().GetColor().a, 0.5f, 1e-4f);
    Tap("Background/NoThanksButton");
    EXPECT_EQ(offer.goToResult, 1);
    // The taps on no-thanks must not have reached the watch button.
    EXPECT_EQ(offer.watches, 0);
}

TEST_F(OfferWindowTest, AWatchedAdRemovesTheButtonsAndLeadsOnTwoAndAHalfSecondsLater) {
    Open();
    // A special offer shows the price tag, so finding it gone further down proves that the payment
    // removed it.
    offer.special = true;
    Offer();
    RunSeconds(0.6);
    Tap("Background/WatchButton");
    ASSERT_EQ(offer.watches, 1);
    RunSeconds(5);  // the ad plays past the 3 s mark: no reveal behind it
    EXPECT_FALSE(presenter->NoThanksRevealed());
    offer.paid();
    // Checked with no frame in between, so the buttons must go within the paid callback itself. A
    // late tap then finds nothing to press.
    for (const char* gone : {"Background/WatchButton", "Background/NoThanksButton", "Background/IncitingWords",
                             "Background/PriceTag"})
        EXPECT_FALSE(Active(gone)) << gone;
    // Stops at 2.4 s, just short of the 2.5 s delay; the next wait brings the total to 2.6, just
    // past it.
    RunSeconds(2.4);
    EXPECT_EQ(offer.goToResult, 0);
    RunSeconds(0.2);
    EXPECT_EQ(offer.goToResult, 1);
    // The payment cancels the reveal for good, so the player cannot leave a second time through
    // no-thanks.
    EXPECT_FALSE(presenter->NoThanksRevealed());
}

// A press of watch in the first 3 s whose ad was not watched never leaves the player without a way on.
TEST_F(OfferWindowTest, AnAdNotWatchedStillRevealsNoThanksAtItsMarkOrAtOnceWhenItHasPassed) {
    struct Case {
        const char* name;
        double reportedAt;  // seconds after the offer showed; the press is at 1 s
        // The later of the 3 s mark and the report: reports at 1 and 2 s still reveal at 3, one at
        // 9 s reveals at 9.
        double revealedAt;
    };
    const Case cases[] = {
        {"no ad ready (told at once)", 1.0, 3.0},
        {"the ad failed before the mark", 2.0, 3.0},
        {"the ad was closed early after the mark", 9.0, 9.0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the offer's phase and waits for the window to fade out, so that each row begins a
        // new showing with its own 3 s wait.
        phase.phase.SetValue(static_cast<int>(Phase::ShowResult));
        RunSeconds(0.6);
        const double shownAt = rt.GetTime().TimeSeconds();
        Offer();
        // Goes to a time counted from the start of the showing, whatever the taps before it have
        // used up.
        auto at = [&](double seconds) { RunSeconds(seconds - (rt.GetTime().TimeSeconds() - shownAt)); };
        at(1.0);
        // The counter runs on through all the rows, so each row compares with its own starting
        // value.
        const int watches = offer.watches;
        Tap("Background/WatchButton");
        // The second press comes while the first ad is still open and must not start another.
        Tap("Background/WatchButton");
        EXPECT_EQ(offer.watches, watches + 1) << "one ad at a time";
        ASSERT_TRUE(offer.notWatched);
        at(c.reportedAt);
        // In the last row this is 9 s into the showing: the mark has long passed, but an open ad
        // keeps the button hidden.
        EXPECT_FALSE(presenter->NoThanksRevealed());
        offer.notWatched();
        // Only the first two rows have time left before the mark. They look 0.1 s to either side
        // of it, at 2.9 and 3.1 s; the last row must be revealed by the report itself.
        if (c.revealedAt > c.reportedAt) {
            at(c.revealedAt - 0.1);
            EXPECT_FALSE(presenter->NoThanksRevealed());
            at(c.revealedAt + 0.1);
        }
        EXPECT_TRUE(presenter->NoThanksRevealed());
        // Lets the text finish its fade before the button is tapped.
        RunSeconds(0.6);
        const int before = offer.goToResult;
        Tap("Background/NoThanksButton");
        EXPECT_EQ(offer.goToResult, before + 1) << "the way on is open";
        EXPECT_TRUE(Active("Background/WatchButton"));
        Tap("Background/WatchButton");
        // One ad from the double press and one from this tap make two.
        EXPECT_EQ(offer.watches, watches + 2) << "and watch can be tried again";
        // Ends the second ad, so that the next row does not start with one still open.
        offer.notWatched();
    }
}

// Leaves 1 s into the wait and then runs 3 s more. The clock passes the 3 s mark, so a reveal that
// was still pending would have shown itself.
TEST_F(OfferWindowTest, LeavingThePhaseCancelsTheReveal) {
    Open();
    Offer();
    RunSeconds(1);
    phase.phase.SetValue(static_cast<int>(Phase::ShowResult));
    RunSeconds(3);
    EXPECT_FALSE(presenter->NoThanksRevealed());
    EXPECT_EQ(WindowAlpha(), 0.0f);
}

}  // namespace
