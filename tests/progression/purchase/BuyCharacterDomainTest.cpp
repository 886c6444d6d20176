// Buying a special skin: the price edge, what is refused, and that coins and skin are stored
// before anyone hears of the purchase.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Observable.h"
#include "progression/purchase/BuyCharacterDomain.h"
#include "progression/wallet/BankerDomain.h"
#include "progression/wallet/WalletDomain.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinKind;
using Phase = VCT::Definition::VellumcrestGamePhase;
using ProgressionTesting::Borrow;

class Phases final : public GPM::IGamePhaseController {
public:
    void SetPhaseValue(int phase) override { set.push_back(phase); }
    std::vector<int> set;
};

// Kept apart from the gtest fixture so that a test can also build as many independent sets as it
// needs. Members are destroyed in reverse order, so the domains go before the log, prefs, random,
// analytics and phases they were built on; keep new dependencies above the domains that use them.
struct Purchase {
    Purchase() {
        log.SetCapture(true);
        log.SetEcho(false);
        std::vector<SkinKind> normal;
        std::vector<SkinKind> special;
        // Kinds 12 to 35 go to the normal holder (24 of them) and the other 38 to the special one,
        // so Target, kind 40, is a special skin.
        for (int k = 0; k < 62; ++k) (k >= 12 && k < 36 ? normal : special).push_back(static_cast<SkinKind>(k));
        wallet = std::make_shared<Core::Domain::WalletDomain>(Borrow(prefs), Borrow(log));
        banker = std::make_shared<Core::Domain::BankerDomain>(wallet, Borrow(progress), Borrow(analytics));
        wardrobe = std::make_shared<Core::Domain::WardrobeDomain>(std::make_shared<Core::Domain::SkinHolder>(normal),
                                                                  std::make_shared<Core::Domain::SkinHolder>(special),
                                                                  Borrow(prefs), Borrow(random), Borrow(log));
        buy = std::make_unique<Core::Domain::BuyCharacterDomain>(Borrow(phases), banker, wardrobe, Borrow(analytics));
    }
    // Reaches an exact balance through the wallet's own operations, whatever it holds at the
    // start: from 3000 to 1000 it consumes 2000, from 0 to 999 it adds 999. An equal balance adds
    // 0.
    void SetCoins(int coins) {
        if (wallet->Coin() > coins) wallet->ConsumeCoin(wallet->Coin() - coins);
        else wallet->AddCoin(coins - wallet->Coin());
    }

    Engine::Log log;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Random random{3};
    ProgressionTesting::RecordingAnalytics analytics;
    ProgressionTesting::FixedStageProgress progress{4};
    Phases phases;
    std::shared_ptr<Core::Domain::WalletDomain> wallet;
    std::shared_ptr<Core::Domain::BankerDomain> banker;
    std::shared_ptr<Core::Domain::WardrobeDomain> wardrobe;
    std::unique_ptr<Core::Domain::BuyCharacterDomain> buy;
    Engine::Rx::CompositeDisposable bag;
};

struct BuyCharacterTest : ::testing::Test, Purchase {};

constexpr auto Target = static_cast<SkinKind>(40);

// Matches the spelling of the skin in the recorded analytics entry. The cast to unsigned char is
// needed because std::tolower is undefined for negative values other than EOF.
std::string LowerName(SkinKind kind) {
    std::string name(ToString(kind));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

TEST_F(BuyCharacterTest, ThousandCoinsBuyAndNineHundredNinetyNineAreRefused) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // One coin below the price is refused with the balance untouched, the exact price leaves 0,
    // and 2500 leaves 1500.
    for (const Case c : {Case{999, false, 999}, Case{1000, true, 0}, Case{2500, true, 1500}}) {
        SCOPED_TRACE(c.coins);
        // Each case needs its own wallet, wardrobe and analytics: a skin bought at 1000 would
        // already be owned at 2500, and the purchase would be refused for that reason.
        Purchase fresh;
        fresh.SetCoins(c.coins);
        // BuySkin takes no argument; the skin it buys is the one chosen here.
        fresh.buy->OpenConfirmWindow(Target);
        EXPECT_EQ(fresh.buy->TargetSkinKind(), Target);
        EXPECT_EQ(fresh.buy->CanPurchaseSpecialSkin(), c.bought);
        EXPECT_EQ(fresh.buy->BuySkin(), c.bought);
        EXPECT_EQ(fresh.wallet->Coin(), c.left);
        EXPECT_EQ(fresh.wardrobe->HasSkin(Target), c.bought);
        EXPECT_EQ(fresh.wardrobe->SelectedSkin() == Target, c.bought);
        EXPECT_EQ(fresh.analytics.Count("SendGetSpecialSkinWithCoin(" + LowerName(Target) + ")"), c.bought ? 1 : 0);
    }
}

// After the first purchase 2000 coins remain, enough for another, so the second refusal can only
// come from ownership.
TEST_F(BuyCharacterTest, AnOwnedSkinIsNeverChargedAgain) {
    SetCoins(3000);
    buy->OpenConfirmWindow(Target);
    ASSERT_TRUE(buy->BuySkin());
    EXPECT_FALSE(buy->BuySkin());
    EXPECT_EQ(wallet->Coin(), 2000);
}

TEST_F(BuyCharacterTest, CoinsAndSkinAreStoredBeforeListenersHear) {
    SetCoins(1000);
    // Flushes what the setup wrote, so that the unsaved flag read later speaks for the purchase
    // alone.
    prefs.Save();
    std::vector<bool> savedWhenHeard;
    std::vector<int> coinsStored;
    std::vector<bool> skinStored;
    // Samples the store at the very moment a listener is called. The fallbacks stand for a missing
    // entry: -1 cannot be confused with a balance of 0, and "1" counts as no skin stored.
    auto heard = [&] {
        savedWhenHeard.push_back(!prefs.HasUnsavedChanges());
        coinsStored.push_back(prefs.GetInt("playerCoin", -1));
        skinStored.push_back(prefs.GetString("Wardrobe", "1") != "1");
    };
    // The coin stream delivers the current balance on subscribing. That first value is skipped,
    // leaving one coin change and one new skin, the two entries expected below.
    bool first = true;
    wallet->ObservableCoin()
        .Subscribe([&](int) {
            if (!first) heard();
            first = false;
        })
        .AddTo(bag);
    wardrobe->ObservableGetNewSkin().Subscribe([&](SkinKind) { heard(); }).AddTo(bag);
    buy->OpenConfirmWindow(Target);
    ASSERT_TRUE(buy->BuySkin());
    ASSERT_EQ(savedWhenHeard.size(), 2u);
    EXPECT_EQ(savedWhenHeard, (std::vector<bool>{true, true}));
    EXPECT_EQ(coinsStored, (std::vector<int>{0, 0}));
    EXPECT_EQ(skinStored.back(), true);
}

// Comparing the whole vector checks the order and also catches a phase that is set twice or in
// excess.
TEST_F(BuyCharacterTest, ScreensMoveThroughTheirPhases) {
    buy->OpenConfirmWindow(Target);
    buy->GetBonusGift();
    buy->BackToSkinList();
    EXPECT_EQ(phases.set, (std::vector<int>{static_cast<int>(Phase::ConfirmBuyCharacter),
                                            static_cast<int>(Phase::BonusGift), static_cast<int>(Phase::SkinList)}));
}

}  // namespace
