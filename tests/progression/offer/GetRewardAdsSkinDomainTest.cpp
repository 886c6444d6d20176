// The skin offer's rules: which cleared stages offer which list, the offered-skin log and its stored
// form, the draw, and paying only for a watched ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/phase/GamePhaseDomain.h"
#include "progression/offer/GetRewardAdsSkinDomain.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinKind;
using ProgressionTesting::Borrow;
using Phase = VCT::Definition::VellumcrestGamePhase;
using Kinds = std::vector<SkinKind>;

// The cast takes any number, so a test can name a skin by its index alone; K(40) is the skin whose
// place in the offered log is bit 40.
SkinKind K(int value) { return static_cast<SkinKind>(value); }

// A rewarded ad that waits for the test to end it.
class ScriptedAds final : public Core::Service::IAdsController {
public:
    bool ready = true;
    int shows = 0;
    // Both stay empty until ShowRewardedAds runs, and a later show overwrites them, so a test ends
    // only the latest ad.
    std::function<void()> success, failure;

    // Finishes on the spot, since no test here needs to look at the state while an interstitial is
    // up.
    void ShowInterstitial(std::function<void()> onFinish) override { onFinish(); }
    // Returns without calling either callback. That leaves a gap in which a test can check that
    // nothing has been paid yet, before it calls success or failure itself.
    void ShowRewardedAds(std::function<void()> onSuccess, std::function<void()> onFailed) override {
        ++shows;
        success = std::move(onSuccess);
        failure = std::move(onFailed);
    }
    bool IsRewardedAdsReady() const override { return ready; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}
};

// The wardrobe, prefs, phase and random source live as long as the test, while each offer is built
// anew by Open. Whatever one offer passes on to the next must therefore travel through these
// shared members.
struct SkinOfferTest : ::testing::Test {
    // Normal skins 12..14, special skins 40, 41 and Rabbit (61).
    const Kinds normal{K(12), K(13), K(14)};
    // All three values are above 31, so their bits in the offered log only fit a 64-bit number.
    const Kinds special{K(40), K(41), SkinKind::Rabbit};

    // The body runs after every member below has been built, so prefs, random and log already
    // exist when the wardrobe borrows them.
    SkinOfferTest() {
        log.SetCapture(true);
        log.SetEcho(false);
        wardrobe = std::make_shared<Core::Domain::WardrobeDomain>(
            std::make_shared<Core::Domain::SkinHolder>(normal), std::make_shared<Core::Domain::SkinHolder>(special),
            Borrow(prefs), Borrow(random), Borrow(log));
    }
    // A fresh offer, as every game scene builds one, with `cleared` the stage just cleared.
    std::unique_ptr<VCT::Domain::GetRewardAdsSkinDomain> Open(int cleared) {
        // Progress holds the stage to play next, one past the cleared one. Open(5) stores 6, and
        // the offer must still judge stage 5.
        progress.progress = cleared + 1;
        return std::make_unique<VCT::Domain::GetRewardAdsSkinDomain>(wardrobe, Borrow(ads), Borrow(progress),
                                                                     Borrow(phase), Borrow(analytics), Borrow(prefs),
                                                                     Borrow(random), Borrow(log));
    }
    // Owned or offered: no longer a candidate.
    void TakeAll(const Kinds& kinds, bool own) {
        // Reads the cleared stage back so that Open stores the same number again: progress 6 gives
        // cleared 5, and Open(5) puts 6 back.
        const int cleared = progress.progress - 1;
        auto offer = Open(cleared);
        // Owning goes through the wardrobe, offering only through the log that the temporary offer
        // writes. Both must remove the skin from later offers, which is why one helper serves both
        // kinds of row.
        for (SkinKind kind : kinds) own ? wardrobe->GetSkin(kind) : offer->SetSkinPresented(kind);
    }

    // Members are destroyed in reverse order, so log, prefs and random, declared before the
    // wardrobe that borrows them, outlive it.
    Engine::Log log;
    Engine::MemoryPlayerPrefs prefs;
    // The fixed seed repeats the same draws on every run, so a test on random results passes or
    // fails the same way each time.
    Engine::Random random{11};
    std::shared_ptr<Core::Domain::WardrobeDomain> wardrobe;
    ScriptedAds ads;
    ProgressionTesting::FixedStageProgress progress;
    GPM::GamePhaseDomain phase;
    ProgressionTesting::RecordingAnalytics analytics;
};

// Stages 10 and 20 are multiples of five as well as of ten, and the table expects the special list
// to win there. The gaps, such as 6 to 9, must offer nothing.
TEST_F(SkinOfferTest, EveryFifthStageOffersANormalSkinAndEveryTenthASpecialOne) {
    struct Case {
        int first, last;
        bool offers, special;
    };
    const Case cases[] = {
        {1, 4, false, false}, {5, 5, true, false},    {6, 9, false, false},
        {10, 10, true, true}, {11, 14, false, false}, {15, 15, true, false},
        {20, 20, true, true}, {25, 25, true, false},
    };
    // Each stage gets its own offer, and none is marked as presented, so the lists stay full from
    // the first row to the last.
    for (const Case& c : cases)
        for (int stage = c.first; stage <= c.last; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            auto offer = Open(stage);
            ASSERT_EQ(offer->ShouldShowRewardAdsSkinOffer(), c.offers);
            // The draw is only tested where there is an offer, so the other stages end here.
            if (!c.offers) continue;
            offer->LotterySkin();
            EXPECT_EQ(offer->IsSpecialSkin(), c.special);
            const Kinds& list = c.special ? special : normal;
            // The skin is random, so the check is that it belongs to the expected list, not which
            // one it is.
            EXPECT_NE(std::find(list.begin(), list.end(), offer->RewardSkin()), list.end());
        }
    EXPECT_FALSE(prefs.HasKey("SkinPresentLog")) << "asking and drawing log nothing";
}

// Each stage keeps to its own list. With all special skins used up, stage 10 offers nothing
// although three normal skins are still free, and with the normal ones used up stage 5 offers
// nothing either.
TEST_F(SkinOfferTest, NoFallBackToTheOtherListWhenOneIsUsedUp) {
    struct Case {
        const char* name;
        bool own;  // owned, or already offered
        bool specialUsedUp;
    };
    const Case cases[] = {
        {"special skins owned", true, true},
        {"special skins offered", false, true},
        {"normal skins owned", true, false},
        {"normal skins offered", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the ownership and the offered log left by the row before. The wardrobe is rebuilt
        // after the wipe, not before, so that it starts from the empty prefs.
        prefs.DeleteAll();
        wardrobe = std::make_shared<Core::Domain::WardrobeDomain>(
            std::make_shared<Core::Domain::SkinHolder>(normal), std::make_shared<Core::Domain::SkinHolder>(special),
            Borrow(prefs), Borrow(random), Borrow(log));
        TakeAll(c.specialUsedUp ? special : normal, c.own);
        // For a row with the special skins used up this expects false at 10 and 20, and true at 5
        // and 15. The normal rows expect the exact reverse.
        EXPECT_EQ(Open(10)->ShouldShowRewardAdsSkinOffer(), !c.specialUsedUp);
        EXPECT_EQ(Open(20)->ShouldShowRewardAdsSkinOffer(), !c.specialUsedUp);
        EXPECT_EQ(Open(5)->ShouldShowRewardAdsSkinOffer(), c.specialUsedUp);
        EXPECT_EQ(Open(15)->ShouldShowRewardAdsSkinOffer(), c.specialUsedUp);
    }
}

// With an ad ready, stages 5, 10 and 15 would each offer a skin, so the missing ad is the only
// reason for a refusal here.
TEST_F(SkinOfferTest, NoRewardedAdReadyMeansNoOfferAndNothingLogged) {
    ads.ready = false;
    for (int stage : {5, 10, 15}) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(Open(stage)->ShouldShowRewardAdsSkinOffer());
    }
    EXPECT_FALSE(prefs.HasKey("SkinPresentLog"));
    // A save count of zero also rules out a write under another key, which the check on the log's
    // key alone would miss.
    EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(SkinOfferTest, AnOfferedSkinIsLoggedAtOnceAndNeverOfferedAgain) {
    // Rabbit alone offered: the decimal text of 2^61, saved before anyone reads it.
    Open(10)->SetSkinPresented(SkinKind::Rabbit);
    EXPECT_EQ(prefs.GetString("SkinPresentLog"), "2305843009213693952");
    // The save has to happen inside SetSkinPresented itself. If it waited for a later step, a game
    // closed while the offer is on screen would forget the skin and offer it again.
    EXPECT_FALSE(prefs.HasUnsavedChanges());

    // Every later scene reads the log: the two other special skins are drawn, then nothing is left.
    std::set<SkinKind> drawn;
    // Two rounds match the two special skins left. Each round builds a new offer, so only the
    // stored log can tell it what went before.
    for (int scene = 0; scene < 2; ++scene) {
        auto offer = Open(10);
        ASSERT_TRUE(offer->ShouldShowRewardAdsSkinOffer());
        offer->LotterySkin();
        EXPECT_NE(offer->RewardSkin(), SkinKind::Rabbit);
        drawn.insert(offer->RewardSkin());
        offer->SetSkinPresented(offer->RewardSkin());
    }
    // The draw may come in either order, so a set is compared. A skin drawn twice would leave one
    // element and fail.
    EXPECT_EQ(drawn, (std::set<SkinKind>{K(40), K(41)}));
    EXPECT_FALSE(Open(10)->ShouldShowRewardAdsSkinOffer());
    // One bit per skin, at the position of its number. Each write must keep the bits already
    // there, so the text ends as the sum of 2^61, 2^40 and 2^41.
    EXPECT_EQ(prefs.GetString("SkinPresentLog"),
              std::to_string((std::uint64_t{1} << 61) | (std::uint64_t{1} << 40) | (std::uint64_t{1} << 41)));
}

TEST_F(SkinOfferTest, AStoredLogThatIsNotANumberReadsAsNothingOffered) {
    // A lenient parser would turn some of these into real logs: "12abc" read as 12 sets bits 2 and
    // 3, and "-4" wrapped to unsigned sets nearly every bit. The row of nines is beyond the 64-bit
    // range.
    for (const char* stored : {"", "-4", "12abc", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        prefs.SetString("SkinPresentLog", stored);
        // Drops the lines of the row before, so the message found below must come from this row's
        // read.
        log.ClearLines();
        auto offer = Open(5);
        EXPECT_EQ(offer->PresentedSkins(), 0u);
        EXPECT_TRUE(offer->ShouldShowRewardAdsSkinOffer());
        EXPECT_TRUE(log.Contains("SkinPresentLog"));
    }
}

TEST_F(SkinOfferTest, TheDrawIsUniformOverTheCandidatesLeft) {
    // Owning 13 leaves 12 and 14 as the only candidates at stage 5.
    wardrobe->GetSkin(K(13));
    std::map<SkinKind, int> counts;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        // A new offer for each draw, but the random source is the fixture's and runs on, so the
        // 3000 draws form one sequence.
        auto offer = Open(5);
        offer->LotterySkin();
        ++counts[offer->RewardSkin()];
    }
    ASSERT_EQ(counts.size(), 2u) << "only the two normal skins not owned";
    for (SkinKind kind : {K(12), K(14)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each skin is expected 1500 times, give or take 150. The standard deviation for 3000 even
        // draws is about 27, so the margin is more than five times that.
        EXPECT_NEAR(counts[kind], Draws / 2, Draws / 20);
    }
}

// Pins the order after a watched ad: the skin is owned and selected, then both analytics events go
// out, then the finish callback runs. The table covers a normal offer at 5 and a special one at
// 10.
TEST_F(SkinOfferTest, AWatchedAdPaysTheSkinThenTellsAnalyticsThenFinishes) {
    struct Case {
        int stage;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {5, {"SendGetNormalSkinWithStagePlay()", "SendWatchRewardForSelectedNormalSkin(5)"}},
        {10, {"SendGetSpecialSkinWithStagePlay(rabbit)", "SendWatchRewardForSelectedSpecialSkin(10)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Rabbit as the only special candidate, so its lower-case name is known.
        if (c.stage == 10) TakeAll({K(40), K(41)}, true);
        auto offer = Open(c.stage);
        // Removes the events of the row before and of the set-up, so only those sent by this offer
        // are compared.
        analytics.calls.clear();
        ASSERT_TRUE(offer->ShouldShowRewardAdsSkinOffer());
        offer->LotterySkin();
        const SkinKind skin = offer->RewardSkin();
        std::vector<std::string> seenAtFinish;
        bool ownedAtFinish = false, notWatched = false;
        offer->WatchRewardOrElse(
            [&] {
                // The copy is taken inside the callback. Comparing the list only after the ad had
                // ended could not tell events sent before the finish from events sent after it.
                seenAtFinish = analytics.calls;
                ownedAtFinish = wardrobe->HasSkin(skin) && wardrobe->SelectedSkin() == skin;
            },
            [&] { notWatched = true; });
        EXPECT_FALSE(wardrobe->HasSkin(skin)) << "nothing before the ad ends";
        // Calling an empty std::function throws, so the test stops here if the offer never asked
        // for an ad.
        ASSERT_TRUE(ads.success);
        ads.success();
        EXPECT_EQ(seenAtFinish, c.events);
        EXPECT_TRUE(ownedAtFinish);
        EXPECT_FALSE(notWatched);
        EXPECT_EQ(phase.Phase<Phase>(), Phase::WaitStart) << "the window leads on, not the domain";
    }
}

TEST_F(SkinOfferTest, AnAdNotWatchedPaysNothingAndSaysSo) {
    struct Case {
        const char* name;
        bool ready;
    };
    // The two rows reach the same result by different ways: without a ready ad the offer reports
    // it by itself, with one the test has to fail the ad.
    for (const Case& c : {Case{"no ad ready", false}, Case{"the ad failed or closed early", true}}) {
        SCOPED_TRACE(c.name);
        auto offer = Open(5);
        offer->LotterySkin();
        analytics.calls.clear();
        // Set after the offer was opened and the skin drawn, so the ad can be gone by the time the
        // player presses watch.
        ads.ready = c.ready;
        ads.shows = 0;
        bool finished = false, notWatched = false;
        offer->WatchRewardOrElse([&] { finished = true; }, [&] { notWatched = true; });
        // Without a ready ad no show may be asked for, and notWatched must then be true without
        // any call to failure.
        EXPECT_EQ(ads.shows, c.ready ? 1 : 0);
        if (c.ready) ads.failure();
        EXPECT_TRUE(notWatched);
        EXPECT_FALSE(finished);
        EXPECT_FALSE(wardrobe->HasSkin(offer->RewardSkin()));
        EXPECT_TRUE(analytics.calls.empty());
        // The plain form does nothing at all without an ad.
        bool plainFinished = false;
        // WatchReward takes no callback for a missed ad, so its caller hears nothing in this case
        // and must not wait for an answer.
        ads.ready = false;
        offer->WatchReward([&] { plainFinished = true; });
        EXPECT_FALSE(plainFinished);
    }
}

TEST_F(SkinOfferTest, GoToResultShowsTheResult) {
    Open(5)->GoToResult();
    EXPECT_EQ(phase.Phase<Phase>(), Phase::ShowResult);
}

}  // namespace
