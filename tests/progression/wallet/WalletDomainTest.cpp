// The wallet and the banker: balance rules, what reaches the store and when, and the rewards.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Observable.h"
#include "progression/wallet/BankerDomain.h"
#include "progression/wallet/WalletDomain.h"
#include "tests/progression/ProgressionTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Core::Domain::BankerDomain;
using Core::Domain::WalletDomain;
using ProgressionTesting::Borrow;
// Checks the coin balance of WalletDomain against what the store holds under "playerCoin", then
// the rewards and the price that BankerDomain builds on that balance. Most cases put a starting
// balance in an in-memory store, open a wallet over it, change it, and compare the balance, the
// stored number, the number of saves and the log. One case uses a file store to show that coins
// outlive the objects that wrote them. The banker cases share the same fixture and add recorded
// analytics and a fixed stage.
constexpr int Max = std::numeric_limits<int>::max();

struct WalletTest : ::testing::Test {
    WalletTest() {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    // Opens a wallet over the fixture's store, so a test that wants a starting balance writes it
    // to prefs first.
    WalletDomain Make() { return WalletDomain(Borrow(prefs), Borrow(log)); }
    std::vector<int> Heard(WalletDomain& wallet) {
        std::vector<int> heard;
        wallet.ObservableCoin().Subscribe([&heard](int c) { heard.push_back(c); }).AddTo(bag);
        return heard;
    }

    Engine::Log log;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Rx::CompositeDisposable bag;
};

TEST_F(WalletTest, FreshInstallHasNoCoinsAndKeyStaysAbsent) {
    WalletDomain wallet = Make();
    EXPECT_EQ(wallet.Coin(), 0);
    // Opening a wallet only reads: a missing key counts as 0 and is not written back.
    EXPECT_FALSE(prefs.HasKey("playerCoin"));
}

TEST_F(WalletTest, ChangesAreStoredUnprefixedAndSavedBeforeSubscribersHear) {
    WalletDomain wallet = Make();
    std::vector<int> heard;
    std::vector<int> storedWhenHeard;
    std::vector<bool> savedWhenHeard;
    // Subscribing delivers the current balance at once. That first call hears 0 while the key is
    // still absent, hence the -1 from GetInt, and nothing is unsaved because nothing has changed.
    wallet.ObservableCoin()
        .Subscribe([&](int c) {
            heard.push_back(c);
            storedWhenHeard.push_back(prefs.GetInt("playerCoin", -1));
            savedWhenHeard.push_back(!prefs.HasUnsavedChanges());
        })
        .AddTo(bag);
    wallet.AddCoin(10);
    EXPECT_TRUE(wallet.ConsumeCoin(4));
    EXPECT_EQ(heard, (std::vector<int>{0, 10, 6}));
    EXPECT_EQ(storedWhenHeard, (std::vector<int>{-1, 10, 6}));
    EXPECT_EQ(savedWhenHeard, (std::vector<bool>{true, true, true}));
    // One save for each change: 0 + 10 = 10, then 10 - 4 = 6.
    EXPECT_EQ(prefs.SaveCount(), 2);
}

TEST_F(WalletTest, AddingZeroPublishesNothingButStillSaves) {
    prefs.SetInt("playerCoin", 7);
    WalletDomain wallet = Make();
    std::vector<int> heard;
    wallet.ObservableCoin().Subscribe([&heard](int c) { heard.push_back(c); }).AddTo(bag);
    wallet.AddCoin(0);
    // The single 7 is the value delivered on subscribing; adding zero does not repeat it.
    EXPECT_EQ(heard, std::vector<int>{7});
    EXPECT_EQ(prefs.SaveCount(), 1);
}

TEST_F(WalletTest, AmountsAndBalancesAtTheEdges) {
    struct Case {
        const char* name;
        int start;
        bool add;  // else consume
        int amount;
        // For a consume this is also the return value. For both directions it decides whether one
        // save or none is expected.
        bool accepted;
        int after;
        // Only a negative amount is logged; being short of coins is an ordinary refusal and stays
        // silent.
        bool logs;
    };
    // An add that would pass the int maximum is cut to it and still counts as accepted: Max - 10
    // plus 11 ends at Max, with no overflow and no log line.
    const Case cases[] = {
        {"exactly enough", 1000, false, 1000, true, 0, false},
        {"one short", 999, false, 1000, false, 999, false},
        {"negative consume", 50, false, -5, false, 50, true},
        {"negative add", 50, true, -5, false, 50, true},
        {"add up to the top", Max - 10, true, 10, true, Max, false},
        {"add past the top", Max - 10, true, 11, true, Max, false},
        {"add to a full wallet", Max, true, Max, true, Max, false},
        {"consume from a full wallet", Max, false, Max, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        log.ClearLines();
        prefs.SetInt("playerCoin", c.start);
        WalletDomain wallet = Make();
        // Taken after the setup, so only saves made by the operation under test are counted.
        const int saves = prefs.SaveCount();
        if (c.add) {
            wallet.AddCoin(c.amount);
        } else {
            EXPECT_EQ(wallet.ConsumeCoin(c.amount), c.accepted);
        }
        EXPECT_EQ(wallet.Coin(), c.after);
        // A refused amount must leave the stored number as it was, not just the balance in memory.
        EXPECT_EQ(prefs.GetInt("playerCoin", -1), c.after);
        EXPECT_EQ(prefs.SaveCount() - saves, c.accepted ? 1 : 0);
        EXPECT_EQ(log.Count("refused"), c.logs ? 1 : 0);
    }
}

TEST_F(WalletTest, NegativeStoredCountLoadsAsZeroWithOneLine) {
    prefs.SetInt("playerCoin", -300);
    WalletDomain wallet = Make();
    EXPECT_EQ(wallet.Coin(), 0);
    EXPECT_EQ(log.Count("negative"), 1);
    // The negative count is dropped rather than carried on: 0 + 5 stores 5, not -295.
    wallet.AddCoin(5);
    EXPECT_EQ(prefs.GetInt("playerCoin", -1), 5);
}

TEST(WalletFileTest, CoinsSurviveAReopenedStore) {
    TestSupport::TempDir dir("vc-wallet");
    Engine::Log log;
    log.SetEcho(false);
    {
        auto prefs = std::make_shared<Engine::FilePlayerPrefs>(dir / "prefs.json", log);
        WalletDomain wallet(prefs, Borrow(log));
        wallet.AddCoin(120);
        EXPECT_TRUE(wallet.ConsumeCoin(20));
    }
    auto reopened = std::make_shared<Engine::FilePlayerPrefs>(dir / "prefs.json", log);
    EXPECT_EQ(WalletDomain(reopened, Borrow(log)).Coin(), 100);
}

struct BankerTest : WalletTest {
    ProgressionTesting::RecordingAnalytics analytics;
    // With 8 here the analytics calls carry 7: the banker reports the stage before the one
    // progress gives.
    ProgressionTesting::FixedStageProgress progress{8};
};

TEST_F(BankerTest, RewardsReportTheStageJustClearedThenPay) {
    auto wallet = std::make_shared<WalletDomain>(Borrow(prefs), Borrow(log));
    BankerDomain banker(wallet, Borrow(progress), Borrow(analytics));
    EXPECT_EQ(banker.ClearRewardCoinAmount(), 10);
    banker.AddClearReward();
    EXPECT_EQ(wallet->Coin(), 10);
    // The plain clear reward pays 10 and sends no analytics; only the two watched rewards do.
    EXPECT_TRUE(analytics.calls.empty());
    banker.AddRewardedCoin();
    EXPECT_EQ(wallet->Coin(), 30);
    banker.AddSpecialRewardedCoin();
    EXPECT_EQ(wallet->Coin(), 120);
    // The second number is the payment divided by the clear reward: 30 - 10 = 20 gives 2, and 120
    // - 30 = 90 gives 9.
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"SendWatchRewardForGetCoin(7,2)", "SendWatchRewardForGetCoin(7,9)"}));
}

TEST_F(BankerTest, SpecialSkinCostsExactlyAThousand) {
    prefs.SetInt("playerCoin", 999);
    auto wallet = std::make_shared<WalletDomain>(Borrow(prefs), Borrow(log));
    BankerDomain banker(wallet, Borrow(progress), Borrow(analytics));
    EXPECT_FALSE(banker.CanPurchaseSpecialSkin());
    EXPECT_FALSE(banker.ConsumeCoinForBuySpecialSkin());
    // The failed purchase takes nothing, so one more coin brings the balance to exactly 1000 and
    // the next purchase leaves 0.
    EXPECT_EQ(prefs.GetInt("playerCoin", -1), 999);
    wallet->AddCoin(1);
    EXPECT_TRUE(banker.CanPurchaseSpecialSkin());
    EXPECT_TRUE(banker.ConsumeCoinForBuySpecialSkin());
    EXPECT_EQ(wallet->Coin(), 0);
    EXPECT_FALSE(banker.CanPurchaseSpecialSkin());
}

}  // namespace
