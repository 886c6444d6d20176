// The bonus gift: what the first and later gifts pay, and when the coins and the skin list come.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Observable.h"
#include "progression/bonus/BonusGiftDomain.h"
#include "progression/wallet/WalletDomain.h"
#include "tests/progression/ProgressionTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace {

using ProgressionTesting::Borrow;
using VCT::Domain::BonusGiftDomain;
using VCT::Domain::BonusResult;
using Phase = VCT::Definition::VellumcrestGamePhase;

// Keeps every value passed to it in call order, so a test can check both which phase was asked for
// and that it was asked for once.
class Phases final : public GPM::IGamePhaseController {
public:
    void SetPhaseValue(int phase) override { set.push_back(phase); }
    std::vector<int> set;
};

// The prefs, random numbers and frames are declared before the wallet and gift built over them, so
// they are destroyed after the fixture has let go of both.
struct BonusGiftTest : ::testing::Test {
    BonusGiftTest() {
        wallet = std::make_shared<Core::Domain::WalletDomain>(Borrow(prefs), Borrow(frames.log));
        gift = std::make_shared<BonusGiftDomain>(wallet, phases, Borrow(prefs), Borrow(random),
                                                 Borrow(frames.scheduler));
        gift->ObservableGetCoin().Subscribe([this](BonusResult r) { drawn.push_back(r); }).AddTo(bag);
    }
    // Counts 60 frames to a second. The added 0.5 rounds to the nearest frame, because the cast
    // alone would cut a product such as 116.999 down to 116.
    void RunSeconds(double seconds) { frames.Steps(static_cast<int>(seconds * 60 + 0.5)); }

    Engine::Testing::FrameDriver frames;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Random random{11};
    std::shared_ptr<Phases> phases = std::make_shared<Phases>();
    std::shared_ptr<Core::Domain::WalletDomain> wallet;
    std::shared_ptr<BonusGiftDomain> gift;
    std::vector<BonusResult> drawn;
    Engine::Rx::CompositeDisposable bag;
};

TEST(BonusGiftDraw, FiveTensPayThreeHundredThreeTwoHundredAndTwoOneHundred) {
    const BonusResult expected[] = {BonusResult::Big,    BonusResult::Big,    BonusResult::Big,   BonusResult::Big,
                                    BonusResult::Big,    BonusResult::Middle, BonusResult::Middle, BonusResult::Middle,
                                    BonusResult::Small,  BonusResult::Small};
    // Draws count from 1 and the table from 0: draw 6 reads expected[5], the first Middle.
    for (int draw = 1; draw <= 10; ++draw)
        EXPECT_EQ(BonusGiftDomain::ResultOfDraw(draw), expected[draw - 1]) << "draw " << draw;
    EXPECT_EQ(static_cast<int>(BonusResult::Big), 300);
    EXPECT_EQ(static_cast<int>(BonusResult::Middle), 200);
    EXPECT_EQ(static_cast<int>(BonusResult::Small), 100);
}

TEST_F(BonusGiftTest, TheFirstGiftPaysThreeHundredAndLaterOnesAreDrawnFromOneToTen) {
    // The first gift must not take a random number. The replay starts from the same seed and is
    // compared from the second gift on, so one extra draw would shift every later pair.
    EXPECT_EQ(gift->Lottery(), BonusResult::Big);
    EXPECT_EQ(prefs.GetInt(BonusGiftDomain::GotFirstGiftFlagPrefsKey, 0), 1);
    // Later gifts follow the draw table over the same random numbers.
    Engine::Random replay{11};
    bool sawEach[3] = {false, false, false};
    for (int i = 0; i < 200; ++i) {
        const BonusResult got = gift->Lottery();
        EXPECT_EQ(got, BonusGiftDomain::ResultOfDraw(replay.Range(1, 11))) << "gift " << i;
        // The results are worth 100, 200 and 300, so Big gives 300 / 100 - 1 = 2, the last slot.
        sawEach[static_cast<int>(got) / 100 - 1] = true;
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1] && sawEach[2]);
    // A new scene's gift reads the flag again: no second free 300.
    BonusGiftDomain nextScene(wallet, phases, Borrow(prefs), Borrow(replay), Borrow(frames.scheduler));
    // Copied before the gift draws, because nextScene takes its number from replay itself and
    // moves it on.
    Engine::Random check = replay;
    EXPECT_EQ(nextScene.Lottery(), BonusGiftDomain::ResultOfDraw(check.Range(1, 11)));
}

TEST_F(BonusGiftTest, CoinsComeTwoSecondsAfterOpeningAndTheSkinListTwoSecondsLater) {
    wallet->AddCoin(5);
    gift->OpenBonusGift();
    ASSERT_EQ(drawn, std::vector<BonusResult>{BonusResult::Big});  // told at once, paid later
    // 117 frames, three short of two seconds; the next 0.1 s brings the total to 123.
    RunSeconds(1.95);
    EXPECT_EQ(wallet->Coin(), 5);
    RunSeconds(0.1);
    EXPECT_EQ(wallet->Coin(), 305);
    // The first-gift flag goes to disk with the coins.
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(phases->set.empty());
    // The total is now 237 frames, still short of the 240 that make four seconds; six more cross
    // it.
    RunSeconds(1.9);
    EXPECT_TRUE(phases->set.empty());
    RunSeconds(0.1);
    EXPECT_EQ(phases->set, std::vector<int>{static_cast<int>(Phase::SkinList)});
    RunSeconds(5);
    EXPECT_EQ(wallet->Coin(), 305);
    EXPECT_EQ(phases->set.size(), 1u);
}

TEST_F(BonusGiftTest, CoinsArePaidEvenWhenTheSceneWentDuringTheWait) {
    // The fixture drops its gift and phase controller right after opening, so the payment may not
    // depend on the fixture keeping them. The 246 frames also run past the moment when the phase
    // would be set.
    gift->OpenBonusGift();
    gift.reset();
    phases.reset();
    RunSeconds(4.1);
    EXPECT_EQ(wallet->Coin(), 300);
}

}  // namespace
