// The coin counter built from its template: which phases show it, and how it rolls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "frame/phase/GamePhaseDomain.h"
#include "progression/RegisterComponents.h"
#include "progression/wallet/CoinAmountTextPresenter.h"
#include "progression/wallet/WalletDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Phase = VCT::Definition::VellumcrestGamePhase;
using ProgressionTesting::Borrow;

// Builds the CoinCounter prefab with a real wallet and phase domain, then reads its visibility and
// text as a player would see them. Phase changes switch the counter on or off within the call,
// while balance changes reach the text frame by frame as the runtime steps. The fixture registers
// the loaders and bindings, Create instantiates the prefab, and FramesToReach measures how long a
// roll takes. The skin offer is a stub whose answers are fixed apart from whether the skin is
// special.
class OfferedSkin final : public VCT::Presenter::IRewardAdsSkin {
public:
    // Set before the phase change it should influence; of the phases in the table, the tests vary
    // it only for RewardAdsCharacter.
    bool special = false;
    bool ShouldShowRewardAdsSkinOffer() const override { return true; }
    void LotterySkin() override {}
    void SetSkinPresented(Core::Domain::SkinKind) override {}
    Core::Domain::SkinKind RewardSkin() const override { return Core::Domain::SkinKind::Rabbit; }
    bool IsSpecialSkin() const override { return special; }
    void GoToResult() override {}
    void WatchReward(std::function<void()>) override {}
};

struct CoinCounterTest : ::testing::Test {
    // The template loader, both component registrations and the three bindings are set up here
    // because Create loads a prefab and resolves its components through them.
    CoinCounterTest() {
        rt.GetLog().SetCapture(true);
        auto& resources =
            rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterUiComponents(registry);
        Progression::RegisterComponents(registry);
        wallet = std::make_shared<Core::Domain::WalletDomain>(Borrow(prefs), Borrow(rt.GetLog()));
        container.Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
        container.Bind<Core::Domain::IWallet>().FromInstance(wallet);
        container.Bind<VCT::Presenter::IRewardAdsSkin>().FromInstance(Borrow(offer));
    }

    // Anything a test wants in place at the counter's first frame, such as a balance or a hidden
    // phase, has to be set before this call. It returns void because ASSERT_NE needs that.
    void Create() {
        Engine::InstantiateOptions options;
        options.container = &container;
        counter = Engine::Instantiate(rt, "Prefabs/UI/CoinCounter", options);
        ASSERT_NE(counter, nullptr);
        text = counter->GetTransform().Find("Amount")->GetGameObject().GetComponent<Engine::Text>();
        ASSERT_NE(text, nullptr);
        // One frame is enough for the first text: a test with 40 coins reads "40" straight after
        // Create.
        rt.Step();
    }
    bool Visible() const { return counter->ActiveSelf(); }
    // Frames until the counter shows `target`; -1 if it does not within the budget.
    int FramesToReach(int target, int budget = 200) {
        for (int frames = 0; frames < budget; ++frames) {
            // The text is compared before stepping, so 0 means the target was already showing and
            // n means it took n steps.
            if (text->GetText() == std::to_string(target)) return frames;
            rt.Step();
        }
        return -1;
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    Engine::MemoryPlayerPrefs prefs;
    GPM::GamePhaseDomain phase;
    OfferedSkin offer;
    std::shared_ptr<Core::Domain::WalletDomain> wallet;
    Engine::DI::Container container;
    Engine::GameObject* counter = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(CoinCounterTest, ShownExactlyInThePhasesWhereCoinsMatter) {
    Create();
    struct Case {
        Phase phase;
        bool special;
        bool visible;
    };
    // RewardAdsCharacter is listed twice because there the result depends on the offer: hidden for
    // an ordinary skin, shown for a special one.
    const Case cases[] = {
        {Phase::WaitStart, false, true},          {Phase::Playing, false, false},
        {Phase::GameClear, false, false},         {Phase::GameOver, false, false},
        {Phase::Settings, false, false},          {Phase::Retry, false, false},
        {Phase::SkinList, false, true},           {Phase::ConfirmBuyCharacter, false, true},
        {Phase::RewardAdsCharacter, false, false}, {Phase::RewardAdsCharacter, true, true},
        {Phase::ShowResult, false, true},         {Phase::BonusGift, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        // Going through Playing and then WaitStart hides and shows the counter, so each case
        // starts from the same visible state whatever the case before it left.
        phase.SetPhase(Phase::Playing);
        phase.SetPhase(Phase::WaitStart);
        offer.special = c.special;
        phase.SetPhase(c.phase);
        // No frame runs between SetPhase and this check, so the presenter has to react inside the
        // phase change itself.
        EXPECT_EQ(Visible(), c.visible);
    }
    EXPECT_FALSE(rt.GetLog().Contains("not injected"));
}

TEST_F(CoinCounterTest, FirstShowIsTheBalanceThenChangesRollInSteps) {
    wallet->AddCoin(40);
    Create();
    EXPECT_EQ(text->GetText(), "40");
    // 15 in ones; 95 in eight tens then fifteen ones; 250 in two hundreds, three tens and twenty ones;
    // 1000 in nine hundreds, eight tens and twenty ones, up or down.
    const int changes[][2] = {{15, 15}, {95, 23}, {250, 25}, {1000, 37}, {-1000, 37}};
    // The balance carries over between cases: 40, 55, 150, 400, 1400, then 400 again. The step
    // depends on the distance left: with 100 left it is already ten, and with 20 left already one,
    // so 1000 takes 9 + 8 + 20 = 37 frames.
    for (const auto& [change, frames] : changes) {
        SCOPED_TRACE(change);
        if (change >= 0) wallet->AddCoin(change);
        else ASSERT_TRUE(wallet->ConsumeCoin(-change));
        EXPECT_EQ(FramesToReach(wallet->Coin()), frames);
    }
}

TEST_F(CoinCounterTest, HiddenFromTheStartShowsTheBalanceAtOnceWhenFirstShown) {
    phase.SetPhase(Phase::Playing);
    Create();
    EXPECT_FALSE(Visible());
    // The counter has not been shown yet, so there is no old number to roll from. One frame after
    // ShowResult the text must be the full 10, where a roll in ones from 0 would only have reached
    // 1.
    wallet->AddCoin(10);  // the clear reward, paid while hidden
    phase.SetPhase(Phase::GameClear);
    rt.RunFrames(5);
    phase.SetPhase(Phase::ShowResult);
    rt.Step();
    EXPECT_EQ(text->GetText(), "10");
}

TEST_F(CoinCounterTest, PaidWhileHiddenRollsUpWhenShownAgain) {
    Create();
    EXPECT_EQ(text->GetText(), "0");
    phase.SetPhase(Phase::Playing);
    wallet->AddCoin(10);
    // Unlike the test above, this counter has already shown 0. It must hold that number while
    // hidden, and the roll starts only once it is visible, taking ten frames of one coin.
    rt.RunFrames(5);
    EXPECT_EQ(text->GetText(), "0");
    phase.SetPhase(Phase::ShowResult);
    EXPECT_EQ(FramesToReach(10), 10);
}

}  // namespace
