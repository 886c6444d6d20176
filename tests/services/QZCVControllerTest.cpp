// The conversion value: the table of counts to the value 0-63, the counts kept in the store, and a
// value passed to the attribution SDK only when it changes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "services/conversion/QZCVCalculator.h"
#include "services/conversion/QZCVController.h"
#include "services/conversion/QZCVCounter.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using QZ::Core::ConversionValue::kMediationType;
using QZ::Core::ConversionValue::kValueType;
using QZ::Core::ConversionValue::QZCVCalculator;
using QZ::Core::ConversionValue::QZCVController;
using QZ::Core::ConversionValue::QZCVCountData;
using QZ::Core::ConversionValue::QZCVCounter;
using ServicesTesting::Borrow;
using ServicesTesting::ReadLines;

// The cases fit weights of 0.03 for a banner, 0.3 for a rectangle, 2 for an interstitial, 4 for a
// rewarded ad and 100 for a purchase. The sum is rounded to the nearest whole number, halves going
// to the even one, and limited to 63. Ten banners and one of each other ad give 0.3 + 0.3 + 2 + 4
// = 6.6, so 7. The 4.5 case is the one that tells this rounding from rounding halves up, which
// would give 5; 1.5 becomes 2 under both.
TEST(QZCVCalculatorTest, CountsGiveTheValueOfTheTable) {
    const struct {
        // Filled by position, so the order of the numbers must follow the order of the fields in
        // QZCVCountData.
        QZCVCountData counts;  // banner, rectangle, interstitial, reward, purchase
        int value;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 0},
        {{16, 0, 0, 0, 0}, 0},   // 0.48
        {{17, 0, 0, 0, 0}, 1},   // 0.51
        {{50, 0, 0, 0, 0}, 2},   // just above 1.5 in single precision
        {{0, 5, 0, 0, 0}, 2},    // exactly 1.5: to the even neighbour
        {{0, 15, 0, 0, 0}, 4},   // exactly 4.5: to the even neighbour
        {{0, 0, 1, 0, 0}, 2},
        {{0, 0, 0, 1, 0}, 4},
        {{0, 0, 0, 15, 0}, 60},
        {{0, 0, 0, 16, 0}, 63},  // 64, limited
        {{10, 1, 1, 1, 0}, 7},   // 6.6
        {{0, 0, 0, 0, 1}, 63},   // one purchase is 100
        {{0, 0, 3, 0, 0}, 6},
    };
    // The cases have no names, so the counts are printed to show which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(QZCVCalculator::Calc(c.counts), c.value)
            << c.counts.DispayBanner << " banners, " << c.counts.DispayRectangle << " rectangles, " << c.counts.DispayInterstitial
            << " interstitials, " << c.counts.DispayReward << " rewarded, " << c.counts.Purchase << " purchases";
}

// The keys are spelled out because stored counts are found by them: a changed spelling would make
// an existing player's counts start again from zero.
TEST(QZCVCounterTest, EachKindHasItsOwnStoredKey) {
    EXPECT_EQ(QZCVCounter::GetValueCountPrefsKey(kValueType::DispayBanner), "qzcoreqzcvcalculatordispaybannercount");
    EXPECT_EQ(QZCVCounter::GetValueCountPrefsKey(kValueType::DispayRectangle), "qzcoreqzcvcalculatordispayrectanglecount");
    EXPECT_EQ(QZCVCounter::GetValueCountPrefsKey(kValueType::DispayInterstitial), "qzcoreqzcvcalculatordispayinterstitialcount");
    EXPECT_EQ(QZCVCounter::GetValueCountPrefsKey(kValueType::DispayReward), "qzcoreqzcvcalculatordispayrewardcount");
    EXPECT_EQ(QZCVCounter::GetValueCountPrefsKey(kValueType::Purchase), "qzcoreqzcvcalculatorpurchasecount");
}

struct QZCVControllerTest : ::testing::Test, ServicesTesting::AnalyticsRig {
    // The options are built by a lambda called on the spot, because a member initialiser needs a
    // finished value. The runtime has to be declared before the network, whose own initialiser
    // uses it.
    Engine::Runtime rt{[] {
        Engine::RuntimeOptions o;
        o.echoLog = false;
        return o;
    }()};
    // The runtime owns the network; this is a reference to it. The last argument makes it
    // non-interactive.
    Engine::AdNetwork& network = rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, ServicesTesting::FastAdNetwork(), false));

    // Controllers made in one test share the preferences, so counts put there beforehand act as
    // those of an earlier run.
    std::unique_ptr<QZCVController> Make() {
        return std::make_unique<QZCVController>(Borrow<Engine::PlayerPrefs>(prefs), Borrow(attribution), Borrow(settings),
                                                Borrow(network));
    }
    // Reads what reached the attribution file, in order. A missing file means that nothing has
    // been sent and gives an empty list. The check inside also fails the test if another kind of
    // event turns up in the file.
    std::vector<int> SentValues() const {
        std::vector<int> out;
        if (!std::filesystem::exists(AttributionFile())) return out;
        for (const auto& line : ReadLines(AttributionFile())) {
            EXPECT_EQ(line["name"], "conversion_value");
            out.push_back(line["parameters"]["value"].get<int>());
        }
        return out;
    }
};

TEST_F(QZCVControllerTest, AValueIsSentOnlyWhenItChanges) {
    auto controller = Make();
    std::vector<int> delegated;
    controller->DelegateOnUpdateValue = [&](int v) { delegated.push_back(v); };
    // Sixteen banners add up to 0.48, which still rounds to the initial 0, so nothing is sent
    // although the count is stored.
    for (int i = 0; i < 16; ++i) controller->IncrementValueCount(kValueType::DispayBanner);
    EXPECT_TRUE(SentValues().empty());
    EXPECT_EQ(prefs.GetInt("qzcoreqzcvcalculatordispaybannercount", 0), 16);
    // Every counted event is saved at once.
    EXPECT_EQ(prefs.SaveCount(), 16);

    // The seventeenth banner makes 0.51 and the value 1; the interstitial raises the sum to 2.51
    // and the value to 3. The delegate is told the same values as the SDK.
    controller->IncrementValueCount(kValueType::DispayBanner);
    controller->IncrementValueCount(kValueType::DispayInterstitial);
    EXPECT_EQ(SentValues(), (std::vector<int>{1, 3}));
    EXPECT_EQ(delegated, (std::vector<int>{1, 3}));
    EXPECT_EQ(controller->GetValue(), 3);
}

TEST_F(QZCVControllerTest, AtTheTopTheValueIsNeverSentAgain) {
    auto controller = Make();
    // Fifteen rewarded ads reach 60 and the sixteenth would make 64, limited to 63. The last four
    // leave the value at 63 and send nothing, but the stored count still goes on to 20: the limit
    // applies to the value, not to the counts.
    for (int i = 0; i < 20; ++i) controller->IncrementValueCount(kValueType::DispayReward);
    EXPECT_EQ(SentValues(), (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 63}));
    EXPECT_EQ(prefs.GetInt("qzcoreqzcvcalculatordispayrewardcount", 0), 20);
}

TEST_F(QZCVControllerTest, AnEarlierRunsCountsAreTheStartingPoint) {
    // Stored before Make, so that the controller finds them when it is created.
    prefs.SetInt("qzcoreqzcvcalculatordispaybannercount", 16);
    prefs.SetInt("qzcoreqzcvcalculatorpurchasecount", 0);
    auto controller = Make();
    EXPECT_EQ(controller->GetValue(), 0);  // 0.48
    EXPECT_TRUE(SentValues().empty());     // nothing at start-up
    // The stored 16 and this one make 17, or 0.51. Without the stored count a single banner would
    // be 0.03 and send nothing, so the 1 proves that the old count was used.
    controller->IncrementValueCount(kValueType::DispayBanner);
    EXPECT_EQ(SentValues(), (std::vector<int>{1}));
}

TEST_F(QZCVControllerTest, TheAdNetworksOwnEventsAreCounted) {
    auto controller = Make();
    // Listening starts before the network is initialised and before an ad exists, so no display
    // event is missed.
    controller->SetupMediation(kMediationType::MediationB);
    network.Initialize("key");
    rt.RunFrames(2);
    network.CreateBanner("b", Engine::AdViewPosition::BottomCenter);
    network.CreateMRec("r", Engine::AdViewPosition::BottomCenter);
    network.LoadInterstitial("i");
    network.LoadRewardedAd("w");
    // Gives the loads time to finish, so the shows below have an ad to display.
    rt.RunFrames(12);
    // Loading a full-screen ad does not count; displaying it does.
    EXPECT_EQ(controller->Counts().DispayInterstitial, 0);
    network.ShowInterstitial("i");
    // Leaves time for the interstitial to run its course before the rewarded ad is shown.
    rt.RunFrames(60);
    network.ShowRewardedAd("w");
    rt.RunFrames(60);
    const auto& c = controller->Counts();
    EXPECT_EQ(c.DispayBanner, 1);
    EXPECT_EQ(c.DispayRectangle, 1);
    EXPECT_EQ(c.DispayInterstitial, 1);
    EXPECT_EQ(c.DispayReward, 1);
    EXPECT_EQ(prefs.GetInt("qzcoreqzcvcalculatordispayrewardcount", 0), 1);
    // In tenths: 0.3, 3.3, 23.3, 63.3; the values went 0, 0, 2, 6.
    EXPECT_EQ(SentValues(), (std::vector<int>{2, 6}));
}

TEST_F(QZCVControllerTest, OnlyMediationBListens) {
    auto controller = Make();
    controller->SetupMediation(kMediationType::None);
    controller->SetupMediation(kMediationType::MediationA);
    // The first two types are accepted without listening to this network, while this one is
    // refused with an exception.
    EXPECT_THROW(controller->SetupMediation(kMediationType::MediationC), std::logic_error);
    network.Initialize("key");
    // The same kind of banner is counted once in the test above, so a zero below means that nobody
    // was listening, not that no banner was displayed.
    network.CreateBanner("b", Engine::AdViewPosition::BottomCenter);
    rt.RunFrames(5);
    EXPECT_EQ(controller->Counts().DispayBanner, 0);
}

}  // namespace
