// The shared contracts: every header compiles on its own terms, the enumerations carry the values
// and names that stored data and analytics depend on, and the generic phase operations convert.
#include "contracts/Contracts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using Core::Domain::SkinKind;
using VCT::Definition::BackgroundKind;
using VCT::Definition::VellumcrestGamePhase;

// Folds both checks over the whole pack with &&, so one failing type makes the result false
// without saying which one it was. Being abstract means at least one pure virtual method is left
// to implement; the virtual destructor makes deleting an implementation through the interface
// pointer well defined.
template <class... I>
constexpr bool AllAreInterfaces = ((std::is_abstract_v<I> && std::has_virtual_destructor_v<I>) && ...);

// Evaluated while compiling, so an interface that loses its last pure virtual method or its
// virtual destructor stops the build instead of failing a test run. The list is kept by hand: a
// new interface is checked once it is added here.
static_assert(AllAreInterfaces<
    SDM::IPlayerPrefs,
    SDM::IObservableStageProgress,
    SDM::IStageProgressController,
    GPM::IGamePhaseController,
    GPM::IGamePhasePresenter,
    GPM::IGamePhaseTrigger,
    GSM::IGameScenario,
    GSM::ISceneController,
    Core::Domain::IRetryCounter,
    Core::Domain::ILaunchCounter,
    Core::Domain::IRemoteConfig,
    UniAudioPlayer::IAudioPlayer,
    Core::Service::ISound,
    Service::IHaptic,
    Core::Domain::ILocalization,
    Core::Domain::ISceneFade,
    Core::Domain::INetworkConnectionChecker,
    QZ::PTT::IPrivacyTrackingTool,
    QZ::QZL::IPrivacyTrackingConsent,
    QZ::QZL::IDialog,
    QZ::ATT::IAtt,
    DLMG::IDrawnLineModelGenerator,
    VCT::Domain::IInputBehaviour,
    VCT::Domain::IDrawLine,
    VCT::Domain::IStage,
    VCT::Domain::IRigidbodyHolder,
    VCT::Presenter::IEnemy,
    VCT::Domain::IClearJudge,
    VCT::Domain::IPlayer,
    VCT::Domain::IVellumcrestScreen,
    VCT::Domain::ILoadStageIndexProvider,
    VCT::Domain::IStageSkip,
    VCT::Domain::IWind,
    VCT::Domain::IBackground,
    VCT::Domain::IStageMaterialProvider,
    Core::Domain::IWallet,
    Core::Domain::IBanker,
    Core::Domain::IWardrobe,
    Core::Domain::IBuyCharacter,
    VCT::Domain::IBonusGift,
    VCT::Presenter::IRewardAdsSkin,
    VCT::Domain::IChallengeStage,
    VCT::Domain::IChallengeStageMenuItem,
    VCT::Domain::IChallengeStageMenu,
    Vip::Repository::IVipStageClearedRepository,
    Vip::Domain::IVipStageScreen,
    Core::Service::IAdsController,
    Core::Service::IBannerAds,
    Core::Service::IInterstitialAds,
    Core::Service::IRectangleAds,
    Core::Service::IRewardedAds,
    Core::Domain::ISendAnalyticsEvent,
    Core::Domain::IQZCVTargetChecker,
    Core::Domain::INotification,
    MobileLocalNotificationWrapper::ILocalNotification,
    Service::IRequestReview,
    Service::IHouseAdsState>);

// One expected enumerator with its number and its spelling. Both are written out as literals
// instead of being taken from the enumeration, so renumbering or renaming on the other side shows
// up as a mismatch.
template <class E>
struct NameRow {
    E kind;
    std::int32_t value;
    std::string_view name;
};

// Rows must stay in ascending order without gaps, because CheckNameTable compares each value with
// the row's index. The last one is 61, so 62 is the first number that must have no name.
const NameRow<SkinKind> SkinRows[] = {
    {SkinKind::MorvikChan_Default, 0, "MorvikChan_Default"},
    {SkinKind::MorvikChan_Apron, 1, "MorvikChan_Apron"},
    {SkinKind::MorvikChan_Cook, 2, "MorvikChan_Cook"},
    {SkinKind::MorvikChan_Santa, 3, "MorvikChan_Santa"},
    {SkinKind::MorvikChan_Hood, 4, "MorvikChan_Hood"},
    {SkinKind::MorvikChan_Shopping, 5, "MorvikChan_Shopping"},
    {SkinKind::MorvikChan_Winter, 6, "MorvikChan_Winter"},
    {SkinKind::MorvikChan_Pochette, 7, "MorvikChan_Pochette"},
    {SkinKind::MorvikChan_Mantle, 8, "MorvikChan_Mantle"},
    {SkinKind::MorvikChan_Swim, 9, "MorvikChan_Swim"},
    {SkinKind::MorvikChan_Training, 10, "MorvikChan_Training"},
    {SkinKind::MorvikChan_Gold, 11, "MorvikChan_Gold"},
    {SkinKind::MorvikChan_Dolphin, 12, "MorvikChan_Dolphin"},
    {SkinKind::MorvikChan_Justice, 13, "MorvikChan_Justice"},
    {SkinKind::StandardBoy, 14, "StandardBoy"},
    {SkinKind::StandardGirl, 15, "StandardGirl"},
    {SkinKind::BlackBoy, 16, "BlackBoy"},
    {SkinKind::BlackGirl, 17, "BlackGirl"},
    {SkinKind::AsianBoy, 18, "AsianBoy"},
    {SkinKind::AsianGirl, 19, "AsianGirl"},
    {SkinKind::MaskBoy, 20, "MaskBoy"},
    {SkinKind::ChinaGirl, 21, "ChinaGirl"},
    {SkinKind::FashionBoy, 22, "FashionBoy"},
    {SkinKind::KimonoGirl, 23, "KimonoGirl"},
    {SkinKind::SwimSuitBoy, 24, "SwimSuitBoy"},
    {SkinKind::SwimSuitGirl, 25, "SwimSuitGirl"},
    {SkinKind::Clown, 26, "Clown"},
    {SkinKind::Hero, 27, "Hero"},
    {SkinKind::Pirate, 28, "Pirate"},
    {SkinKind::Wrapper, 29, "Wrapper"},
    {SkinKind::Detective, 30, "Detective"},
    {SkinKind::Jiangshi, 31, "Jiangshi"},
    {SkinKind::Princess, 32, "Princess"},
    {SkinKind::Mermaid, 33, "Mermaid"},
    {SkinKind::Star, 34, "Star"},
    {SkinKind::Bear, 35, "Bear"},
    {SkinKind::Angel, 36, "Angel"},
    {SkinKind::Witch, 37, "Witch"},
    {SkinKind::AsianBoy2, 38, "AsianBoy2"},
    {SkinKind::AsianGirl2, 39, "AsianGirl2"},
    {SkinKind::StandardBoy2, 40, "StandardBoy2"},
    {SkinKind::StandardGirl2, 41, "StandardGirl2"},
    {SkinKind::SleepBoy, 42, "SleepBoy"},
    {SkinKind::SleepGirl, 43, "SleepGirl"},
    {SkinKind::MaskGirl, 44, "MaskGirl"},
    {SkinKind::MaskBoy2, 45, "MaskBoy2"},
    {SkinKind::BlackBoy2, 46, "BlackBoy2"},
    {SkinKind::BlackGirl2, 47, "BlackGirl2"},
    {SkinKind::BabyBoy, 48, "BabyBoy"},
    {SkinKind::BabyGirl, 49, "BabyGirl"},
    {SkinKind::Devil, 50, "Devil"},
    {SkinKind::SnowWhite, 51, "SnowWhite"},
    {SkinKind::Zombie, 52, "Zombie"},
    {SkinKind::Spy, 53, "Spy"},
    {SkinKind::Hulk, 54, "Hulk"},
    {SkinKind::IronMan, 55, "IronMan"},
    {SkinKind::SpiderMan, 56, "SpiderMan"},
    {SkinKind::Navy, 57, "Navy"},
    {SkinKind::BaseBallPlayer, 58, "BaseBallPlayer"},
    {SkinKind::Racer, 59, "Racer"},
    {SkinKind::PhantomThief, 60, "PhantomThief"},
    {SkinKind::Rabbit, 61, "Rabbit"},
};

// Same ordering rule as SkinRows. Names need to be unique within one table only: SnowWhite is 51
// as a skin and 42 as a background, and each table is checked with its own parser and its own set
// of seen names.
const NameRow<BackgroundKind> BackgroundRows[] = {
    {BackgroundKind::Meadow, 0, "Meadow"},
    {BackgroundKind::Buildings, 1, "Buildings"},
    {BackgroundKind::Forest1, 2, "Forest1"},
    {BackgroundKind::Ice, 3, "Ice"},
    {BackgroundKind::Wilderness1, 4, "Wilderness1"},
    {BackgroundKind::BlueBrick, 5, "BlueBrick"},
    {BackgroundKind::CandleBrick, 6, "CandleBrick"},
    {BackgroundKind::BoneBrick, 7, "BoneBrick"},
    {BackgroundKind::Forest2, 8, "Forest2"},
    {BackgroundKind::Cave, 9, "Cave"},
    {BackgroundKind::Wilderness2, 10, "Wilderness2"},
    {BackgroundKind::Desert, 11, "Desert"},
    {BackgroundKind::Volcano, 12, "Volcano"},
    {BackgroundKind::Beach, 13, "Beach"},
    {BackgroundKind::Universe, 14, "Universe"},
    {BackgroundKind::Japan, 15, "Japan"},
    {BackgroundKind::China, 16, "China"},
    {BackgroundKind::WestAmerica, 17, "WestAmerica"},
    {BackgroundKind::Australia, 18, "Australia"},
    {BackgroundKind::Chitei, 19, "Chitei"},
    {BackgroundKind::Casino, 20, "Casino"},
    {BackgroundKind::Sasuke, 21, "Sasuke"},
    {BackgroundKind::Sea, 22, "Sea"},
    {BackgroundKind::Slum, 23, "Slum"},
    {BackgroundKind::Space, 24, "Space"},
    {BackgroundKind::Sweet, 25, "Sweet"},
    {BackgroundKind::Ship, 26, "Ship"},
    {BackgroundKind::School, 27, "School"},
    {BackgroundKind::Magic, 28, "Magic"},
    {BackgroundKind::Factory, 29, "Factory"},
    {BackgroundKind::Cyber, 30, "Cyber"},
    {BackgroundKind::Horror, 31, "Horror"},
    {BackgroundKind::Dot, 32, "Dot"},
    {BackgroundKind::Micro, 33, "Micro"},
    {BackgroundKind::Prison, 34, "Prison"},
    {BackgroundKind::Amusement, 35, "Amusement"},
    {BackgroundKind::Bar, 36, "Bar"},
    {BackgroundKind::Inside, 37, "Inside"},
    {BackgroundKind::RedHood, 38, "RedHood"},
    {BackgroundKind::Restaurant, 39, "Restaurant"},
    {BackgroundKind::Pool, 40, "Pool"},
    {BackgroundKind::Cinderella, 41, "Cinderella"},
    {BackgroundKind::SnowWhite, 42, "SnowWhite"},
    {BackgroundKind::Alice1, 43, "Alice1"},
    {BackgroundKind::Alice2, 44, "Alice2"},
    {BackgroundKind::Composition, 45, "Composition"},
    {BackgroundKind::Museum, 46, "Museum"},
    {BackgroundKind::Heaven, 47, "Heaven"},
    {BackgroundKind::Hell, 48, "Hell"},
    {BackgroundKind::ArabianNights, 49, "ArabianNights"},
    {BackgroundKind::Circus, 50, "Circus"},
    {BackgroundKind::Labo, 51, "Labo"},
    {BackgroundKind::Medieval, 52, "Medieval"},
    {BackgroundKind::Moon, 53, "Moon"},
    {BackgroundKind::Suspicious, 54, "Suspicious"},
    {BackgroundKind::Stadium, 55, "Stadium"},
    {BackgroundKind::Ring, 56, "Ring"},
    {BackgroundKind::Chess, 57, "Chess"},
    {BackgroundKind::Lego, 58, "Lego"},
    {BackgroundKind::Office, 59, "Office"},
    {BackgroundKind::Morvik_A, 60, "Morvik_A"},
    {BackgroundKind::Tavela_A, 61, "Tavela_A"},
};

// Eleven phases, 0 to 10, so 11 must convert to an empty name. A new phase goes at the end:
// inserting one in the middle would shift the numbers of those behind it.
const NameRow<VellumcrestGamePhase> PhaseRows[] = {
    {VellumcrestGamePhase::WaitStart, 0, "WaitStart"},
    {VellumcrestGamePhase::Playing, 1, "Playing"},
    {VellumcrestGamePhase::GameClear, 2, "GameClear"},
    {VellumcrestGamePhase::GameOver, 3, "GameOver"},
    {VellumcrestGamePhase::Settings, 4, "Settings"},
    {VellumcrestGamePhase::Retry, 5, "Retry"},
    {VellumcrestGamePhase::SkinList, 6, "SkinList"},
    {VellumcrestGamePhase::ConfirmBuyCharacter, 7, "ConfirmBuyCharacter"},
    {VellumcrestGamePhase::RewardAdsCharacter, 8, "RewardAdsCharacter"},
    {VellumcrestGamePhase::ShowResult, 9, "ShowResult"},
    {VellumcrestGamePhase::BonusGift, 10, "BonusGift"},
};

// Every row's enumerator has its value and name, names go back to the same value, and the rows
// cover the whole consecutive range with nothing past its end.
template <class E, class ToName, class Parse>
void CheckNameTable(std::span<const NameRow<E>> rows, ToName toName, Parse parse) {
    // Names met so far in this table. The views point at the rows' string literals, which live as
    // long as the program, so nothing has to be copied.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Adds the row's name to failures reported inside this pass. The checks are shared by
        // three tables and up to 62 rows, and a bare failure would not say which row it came from.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::int32_t>(row.kind), row.value);
        // Tying the value to the index rules out gaps, swaps and repeated values in one
        // comparison. If the row for 5 were missing, the row for 6 would sit at index 5 and fail
        // here.
        EXPECT_EQ(row.value, static_cast<std::int32_t>(i));
        EXPECT_EQ(toName(row.kind), row.name);
        // Comparing whole optionals lets a name that does not parse fail as an ordinary mismatch,
        // with no need to dereference an empty result.
        EXPECT_EQ(parse(row.name), std::optional<E>(row.kind));
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(seen.insert(row.name).second) << "duplicate name";
    }
    // The row count is also the first value past the end, 62 for the skins. An enumerator that was
    // added with a name but without a row here would give a non-empty string for that value and
    // fail.
    const auto count = static_cast<std::int32_t>(rows.size());
    EXPECT_EQ(toName(static_cast<E>(count)), "");
    // The other side of the range: a lookup that tests a signed value against the upper bound
    // alone would let -1 through.
    EXPECT_EQ(toName(static_cast<E>(-1)), "");
}

// Names are stored data: only the exact spelling parses.
template <class Parse>
void CheckRejectedNames(Parse parse, std::string_view known) {
    std::string lower(known);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string k(known);
    // For "Rabbit" this tries the empty string, "rabbit", a leading and a trailing blank, "Rabbi",
    // a path prefix, and the name followed by a zero character. That last one has length 7 and
    // catches a comparison that stops at the terminator as C strings do. The known name must
    // contain a capital letter, or its lower-case form would be the valid spelling itself.
    for (const std::string& bad : {std::string{}, lower, " " + k, k + " ", k.substr(0, k.size() - 1),
                                   "CharacterSkins/" + k, k + std::string(1, '\0')}) {
        EXPECT_EQ(parse(bad), std::nullopt) << "'" << bad << "'";
    }
}

TEST(SharedEnumerations, SkinKindHasEveryValueAndName) {
    // Pins the size as well as the contents. If the last enumerator and its row were removed
    // together, CheckNameTable alone would still pass. The assertion also ends the test before a
    // table of the wrong size is walked.
    ASSERT_EQ(std::size(SkinRows), 62u);
    // The enumeration is named explicitly because a plain array does not deduce to a std::span
    // parameter. The lambda picks the right ToString overload, which is found through the
    // argument's namespace; an overloaded name could not be handed over as a template argument by
    // itself.
    CheckNameTable<SkinKind>(SkinRows, [](SkinKind k) { return ToString(k); },
                             [](std::string_view n) { return Core::Domain::ParseSkinKind(n); });
}

TEST(SharedEnumerations, BackgroundKindHasEveryValueAndName) {
    ASSERT_EQ(std::size(BackgroundRows), 62u);
    CheckNameTable<BackgroundKind>(BackgroundRows, [](BackgroundKind k) { return ToString(k); },
                                   [](std::string_view n) { return VCT::Definition::ParseBackgroundKind(n); });
}

TEST(SharedEnumerations, VellumcrestGamePhaseHasEveryValueAndName) {
    ASSERT_EQ(std::size(PhaseRows), 11u);
    CheckNameTable<VellumcrestGamePhase>(PhaseRows, [](VellumcrestGamePhase p) { return ToString(p); },
                                         [](std::string_view n) { return VCT::Definition::ParseVellumcrestGamePhase(n); });
}

TEST(SharedEnumerations, ParsingIsExact) {
    // Each call uses a name from its own table that really parses, so a rejection comes from the
    // altered spelling and not from an unknown word.
    CheckRejectedNames([](std::string_view n) { return Core::Domain::ParseSkinKind(n); }, "Rabbit");
    CheckRejectedNames([](std::string_view n) { return VCT::Definition::ParseBackgroundKind(n); },
                                       "Tavela_A");
    CheckRejectedNames([](std::string_view n) { return VCT::Definition::ParseVellumcrestGamePhase(n); }, "BonusGift");
}

// Skin ownership and the offer log are bit masks over the skin values.
TEST(SharedEnumerations, EverySkinHasItsOwnBitOfA64BitMask) {
    std::uint64_t mask = 0;
    for (const auto& row : SkinRows) {
        // These two stop the test at a bad value instead of carrying on, since the shift below is
        // undefined for a negative count or one of 64 and more.
        ASSERT_GE(row.value, 0);
        ASSERT_LT(row.value, 64);
        // The one is widened before shifting: a plain int would overflow for the later skins, for
        // example Rabbit at bit 61.
        const std::uint64_t bit = std::uint64_t{1} << row.value;
        // Non-zero here means that an earlier row already claimed the same bit.
        EXPECT_EQ(mask & bit, 0u) << row.name;
        mask |= bit;
    }
    // Skins 0 to 61 fill the low 62 bits without a hole, leaving bits 62 and 63 free. On a smaller
    // scale, values 0, 1 and 2 give binary 111, which is (1 << 3) - 1. More than two further skins
    // would no longer fit the mask.
    EXPECT_EQ(mask, (std::uint64_t{1} << 62) - 1);
}

// The enumerators carry the amount itself, so casting a result gives 100, 200 or 300 directly.
// Renumbering them as 0, 1, 2 would break code that relies on that cast.
TEST(SharedEnumerations, BonusResultValuesAreTheCoinAmounts) {
    EXPECT_EQ(static_cast<int>(VCT::Domain::BonusResult::Small), 100);
    EXPECT_EQ(static_cast<int>(VCT::Domain::BonusResult::Middle), 200);
    EXPECT_EQ(static_cast<int>(VCT::Domain::BonusResult::Big), 300);
}

// Keeps the raw numbers in the order they arrive, so a test can see what the typed SetPhase passes
// on. Overriding SetPhaseValue is enough to make the class concrete.
class RecordingPhaseController final : public GPM::IGamePhaseController {
public:
    void SetPhaseValue(int phase) override { values.push_back(phase); }
    std::vector<int> values;
};

TEST(GamePhaseContracts, SetPhaseSendsTheEnumerationsValue) {
    RecordingPhaseController controller;
    // Calls go through the interface, where SetPhase turns the typed phase into the integer that
    // reaches SetPhaseValue.
    GPM::IGamePhaseController& phases = controller;
    phases.SetPhase(VellumcrestGamePhase::ShowResult);
    phases.SetPhase(VellumcrestGamePhase::WaitStart);
    phases.SetPhase(VellumcrestGamePhase::BonusGift);
    // ShowResult is 9, WaitStart 0 and BonusGift 10, in the order of the calls. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(controller.values, (std::vector<int>{9, 0, 10}));
}

// A hazard is registered by a weak handle made from its concrete component type.
class FakeHazard final : public Engine::Object, public VCT::Presenter::IEnemy {
public:
    bool FinishAction() const override { return true; }
};

TEST(ClearJudgeContract, AHazardHandleGoesNullWithTheHazard) {
    // Declared outside the inner block so that it outlives the hazard it points to.
    Engine::Ref<VCT::Presenter::IEnemy> handle;
    {
        FakeHazard hazard;
        // The handle is first made for FakeHazard, which is both an Engine::Object and an IEnemy,
        // and the assignment then converts it to a handle for the interface.
        handle = Engine::Ref<FakeHazard>(&hazard);
        // Asserted, not just expected, because the next line calls through the handle.
        ASSERT_TRUE(handle);
        EXPECT_TRUE(handle->FinishAction());
    }
    // The hazard was destroyed at the closing brace and the handle now tests false instead of
    // keeping a dangling pointer. Holding a handle does not keep a hazard alive, so its holder has
    // to test it before each use.
    EXPECT_FALSE(handle);
}

TEST(SharedRecords, KeepWhatTheyWereBuiltWith) {
    // The centre and extents differ in every component, so swapping the two or mixing up axes
    // would show in the comparisons below.
    const Engine::Bounds area{{1, 2, 0}, {3, 4, 5}};
    const VCT::Payload::WindPayload wind(area, {0, 1});
    EXPECT_EQ(wind.Bounds().center, area.center);
    EXPECT_EQ(wind.Bounds().extents, area.extents);
    EXPECT_EQ(wind.Direction(), Engine::Vector2(0, 1));

    const Service::HouseAdsPayload ad("Puzzle", "https://example.com/app", "HouseAds/puzzle");
    EXPECT_EQ(ad.AppName(), "Puzzle");
    EXPECT_EQ(ad.StoreUrl(), "https://example.com/app");
    EXPECT_EQ(ad.VideoClip(), "HouseAds/puzzle");

    const Vip::ValueObject::VipStagePayload stage{12, true};
    // Compares against a second record built from the same values, which exercises the record's
    // own equality. The parentheses are needed again for the comma inside the braces.
    EXPECT_EQ(stage, (Vip::ValueObject::VipStagePayload{12, true}));
}

}  // namespace
