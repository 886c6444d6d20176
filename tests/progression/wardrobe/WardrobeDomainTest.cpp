// The wardrobe: ownership and selection, their stored forms, and stored data that cannot be right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Observable.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinHolder;
using Core::Domain::SkinKind;
using Core::Domain::WardrobeDomain;
using ProgressionTesting::Borrow;
using Kinds = std::vector<SkinKind>;

// Exercises WardrobeDomain through its two store entries: "Wardrobe", a decimal 64-bit number in
// which bit k means kind k is owned, and "SelectedSkin", the number of the worn kind. Each Open
// builds a new wardrobe over the same store, so opening again reads back what the one before
// saved. Tests follow ownership, selection, notifications and saves, and feed in malformed data
// and kinds outside 0 to 61, which K can produce because it casts without checking. The last test
// covers the skin lists themselves, as loaded from assets and as parsed from text.
SkinKind K(int value) { return static_cast<SkinKind>(value); }

struct WardrobeTest : ::testing::Test {
    WardrobeTest() {
        log.SetCapture(true);
        log.SetEcho(false);
        // Kinds 12 to 35 are the 24 normal skins; 0 to 11 and 36 to 61 are the 38 special ones.
        // Together they cover all 62 kinds once each.
        for (int k = 12; k < 36; ++k) normal->push_back(K(k));
        for (int k = 0; k < 62; ++k)
            if (k < 12 || k >= 36) special->push_back(K(k));
    }
    // Builds new holders from the fixture's lists but shares prefs, so a test can hold one
    // wardrobe and open another to see what was stored.
    std::unique_ptr<WardrobeDomain> Open() {
        return std::make_unique<WardrobeDomain>(std::make_shared<SkinHolder>(*normal),
                                                std::make_shared<SkinHolder>(*special), Borrow(prefs), Borrow(random),
                                                Borrow(log));
    }

    Engine::Log log;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Random random{7};
    std::shared_ptr<Kinds> normal = std::make_shared<Kinds>();
    std::shared_ptr<Kinds> special = std::make_shared<Kinds>();
    Engine::Rx::CompositeDisposable bag;
};

TEST_F(WardrobeTest, FreshInstallOwnsAndWearsTheDefaultOnly) {
    auto wardrobe = Open();
    EXPECT_EQ(wardrobe->Skins(), Kinds{SkinKind::MorvikChan_Default});
    EXPECT_EQ(wardrobe->SelectedSkin(), SkinKind::MorvikChan_Default);
    EXPECT_EQ(wardrobe->AllSkins().size(), 62u);
    // The default is owned without being stored; opening a wardrobe writes nothing until something
    // is gained or selected.
    EXPECT_FALSE(prefs.HasKey("Wardrobe"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WardrobeTest, StoredSetRoundTripsThroughEveryKind) {
    for (int k = 0; k < 62; ++k) {
        SCOPED_TRACE(k);
        prefs.DeleteAll();
        Open()->GetSkin(K(k));
        // The default's bit 0 stays set beside the new one, so k = 3 stores 1 + 8 = 9 and k = 0
        // stores just 1. The shifted value has to be 64 bits wide because k goes up to 61.
        const std::uint64_t expected = 1u | (std::uint64_t{1} << k);
        EXPECT_EQ(prefs.GetString("Wardrobe"), std::to_string(expected));
        // Gaining a skin also puts it on.
        EXPECT_EQ(prefs.GetInt("SelectedSkin", -1), k);
        auto reopened = Open();
        EXPECT_EQ(reopened->Skins(), k == 0 ? Kinds{K(0)} : (Kinds{K(0), K(k)}));
        EXPECT_EQ(reopened->SelectedSkin(), K(k));
    }
    // Default and Rabbit: 2^61 + 1.
    prefs.DeleteAll();
    Open()->GetSkin(SkinKind::Rabbit);
    EXPECT_EQ(prefs.GetString("Wardrobe"), "2305843009213693953");
    // Everything: the top two bits belong to no kind.
    prefs.SetString("Wardrobe", "18446744073709551615");
    auto all = Open();
    EXPECT_EQ(all->Skins(), all->AllSkins());
    // Rabbit is already owned, but gaining it again still rewrites the set. The new text is 2^62 -
    // 1, so the two unused bits were dropped on loading.
    all->GetSkin(SkinKind::Rabbit);
    EXPECT_EQ(prefs.GetString("Wardrobe"), "4611686018427387903");
    EXPECT_EQ(Open()->Skins().size(), 62u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WardrobeTest, GainedSkinsKeepTheirOrderUntilReloaded) {
    auto wardrobe = Open();
    wardrobe->GetSkin(SkinKind::Rabbit);
    wardrobe->GetSkin(SkinKind::Clown);
    EXPECT_EQ(wardrobe->Skins(), (Kinds{K(0), SkinKind::Rabbit, SkinKind::Clown}));
    // The stored bits carry no order, so a reload lists skins by kind number and Clown comes
    // before Rabbit, although Rabbit was gained first.
    EXPECT_EQ(Open()->Skins(), (Kinds{K(0), SkinKind::Clown, SkinKind::Rabbit}));
}

TEST_F(WardrobeTest, MalformedStoredDataLoadsAsTheDefaultWithOneLine) {
    // The number must be plain decimal digits from end to end: signs, spaces, fractions, hex and
    // separators all fail. 18446744073709551616 is 2^64, one more than 64 bits can hold.
    const char* badSets[] = {"", "abc", "-1", "+3", " 3", "3 ", "1.5", "0x3", "18446744073709551616", "3,5"};
    for (const char* text : badSets) {
        SCOPED_TRACE(text);
        prefs.DeleteAll();
        log.ClearLines();
        prefs.SetString("Wardrobe", text);
        auto wardrobe = Open();
        EXPECT_EQ(wardrobe->Skins(), Kinds{K(0)});
        EXPECT_EQ(log.Lines().size(), 1u);
        wardrobe->GetSkin(SkinKind::Hero);
        // The set written after the fallback is the default plus Hero, kind 27: 1 + 134217728 =
        // 134217729. Nothing of the malformed text survives.
        EXPECT_EQ(prefs.GetString("Wardrobe"), std::to_string(1u | (std::uint64_t{1} << 27)));
    }
    // -1 and 62 lie just outside the valid 0 to 61. The last value is the smallest int, written as
    // a subtraction because 2147483648 does not fit in an int literal.
    for (int selection : {-1, 62, 1000, -2147483647 - 1}) {
        SCOPED_TRACE(selection);
        prefs.DeleteAll();
        log.ClearLines();
        prefs.SetInt("SelectedSkin", selection);
        auto wardrobe = Open();
        EXPECT_EQ(wardrobe->SelectedSkin(), SkinKind::MorvikChan_Default);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // A stored "0" is a well-formed set that owns nothing.
    prefs.DeleteAll();
    log.ClearLines();
    prefs.SetString("Wardrobe", "0");
    // Here the default is not added back, unlike after malformed data.
    EXPECT_TRUE(Open()->Skins().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WardrobeTest, GainingTellsTheNewSkinBeforeTheSelectionAndNeverDuplicates) {
    auto wardrobe = Open();
    std::vector<std::string> heard;
    wardrobe->ObservableGetNewSkin()
        .Subscribe([&](SkinKind k) { heard.push_back("new " + std::string(ToString(k))); })
        .AddTo(bag);
    wardrobe->ObservableSelectSkin()
        .Subscribe([&](SkinKind k) {
            // Asking HasSkin inside the callback shows that ownership is already recorded when the
            // selection is announced.
            heard.push_back("select " + std::string(ToString(k)) + (wardrobe->HasSkin(k) ? " owned" : ""));
        })
        .AddTo(bag);
    wardrobe->GetSkin(SkinKind::Pirate);
    // Switching away first makes the next gain change the selection again; otherwise only "new
    // Pirate" would be heard.
    wardrobe->SelectSkin(SkinKind::MorvikChan_Default);
    const int saves = prefs.SaveCount();
    wardrobe->GetSkin(SkinKind::Pirate);  // already owned
    // The first entry comes from subscribing, which delivers the current selection; the new-skin
    // stream delivers nothing until a skin is gained. Gaining an owned skin announces it again.
    EXPECT_EQ(heard, (std::vector<std::string>{"select MorvikChan_Default owned", "new Pirate",
                                               "select Pirate owned", "select MorvikChan_Default owned", "new Pirate",
                                               "select Pirate owned"}));
    EXPECT_EQ(wardrobe->Skins(), (Kinds{K(0), SkinKind::Pirate}));
    // A single gain saves twice, even for a skin already owned.
    EXPECT_EQ(prefs.SaveCount() - saves, 2);
    EXPECT_EQ(prefs.GetInt("SelectedSkin", -1), static_cast<int>(SkinKind::Pirate));
}

TEST_F(WardrobeTest, SelectingTheSelectedSkinPublishesNothingButSaves) {
    auto wardrobe = Open();
    int heard = 0;
    wardrobe->ObservableSelectSkin().Subscribe([&](SkinKind) { ++heard; }).AddTo(bag);
    wardrobe->SelectSkin(SkinKind::MorvikChan_Default);
    // The one call is the delivery on subscribing, not the repeated selection.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_EQ(prefs.GetInt("SelectedSkin", -1), 0);
}

TEST_F(WardrobeTest, KindsOutsideTheTableAreRefused) {
    auto wardrobe = Open();
    wardrobe->GetSkin(K(62));
    wardrobe->SelectSkin(K(-1));
    // 64 and -3 are not valid shift counts for a 64-bit set, so they need a range check before any
    // bit is looked up. The question is answered with false and no log line.
    EXPECT_FALSE(wardrobe->HasSkin(K(64)));
    EXPECT_FALSE(wardrobe->HasSkin(K(-3)));
    EXPECT_EQ(wardrobe->Skins(), Kinds{K(0)});
    EXPECT_EQ(wardrobe->SelectedSkin(), K(0));
    // One line each for the refused gain and the refused selection.
    EXPECT_EQ(log.Count("refused"), 2);
    EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(WardrobeTest, RandomNormalSkinsGainEachMissingOneThenNothing) {
    auto wardrobe = Open();
    wardrobe->GetSkin(SkinKind::Bear);  // a normal skin already owned is never drawn
    std::vector<SkinKind> gained;
    // Subscribed after Bear was gained, so the list holds only the random gains.
    wardrobe->ObservableGetNewSkin().Subscribe([&](SkinKind k) { gained.push_back(k); }).AddTo(bag);
    // 24 normal skins less Bear leaves 23 draws, and the set is incomplete before each of them.
    for (int i = 0; i < 23; ++i) {
        EXPECT_FALSE(wardrobe->HasAllNormalSkis());
        wardrobe->GetRandomNormalSkin();
    }
    EXPECT_TRUE(wardrobe->HasAllNormalSkis());
    EXPECT_FALSE(wardrobe->HasAllSpecialSkins());
    std::set<SkinKind> distinct(gained.begin(), gained.end());
    // As many distinct kinds as draws means no draw was wasted on a skin already owned. The order
    // is left open.
    EXPECT_EQ(distinct.size(), 23u);
    for (SkinKind k : gained) EXPECT_TRUE(wardrobe->IsNormalSkin(k));
    EXPECT_EQ(distinct.count(SkinKind::Bear), 0u);

    const SkinKind selected = wardrobe->SelectedSkin();
    const int saves = prefs.SaveCount();
    // With nothing left to draw the call must do nothing at all: no announcement, no change of the
    // worn skin and no save.
    wardrobe->GetRandomNormalSkin();
    EXPECT_EQ(gained.size(), 23u);
    EXPECT_EQ(wardrobe->SelectedSkin(), selected);
    EXPECT_EQ(prefs.SaveCount(), saves);
}

TEST(SkinHolderTest, TheShippedListsSplitTheKindsAndBrokenOnesAreRefused) {
    Engine::Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    Engine::Resources resources(Engine::Resources::DefaultAssetRoot(), log);
    // The loader has to be registered before Load can turn these assets into SkinHolder objects.
    SkinHolder::RegisterLoader(resources);
    auto normal = resources.Load<SkinHolder>("SkinHolders/Normal");
    auto special = resources.Load<SkinHolder>("SkinHolders/Special");
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(normal->Skins().size(), 24u);  // four pages of six
    std::set<SkinKind> all(normal->Skins().begin(), normal->Skins().end());
    all.insert(special->Skins().begin(), special->Skins().end());
    EXPECT_EQ(all.size(), 62u);
    // The union has 62 kinds and the sizes also add up to 62, so no kind is in both lists or twice
    // in one.
    EXPECT_EQ(normal->Skins().size() + special->Skins().size(), 62u);

    // An entry may be a kind's name or its number, and the list keeps the written order.
    EXPECT_EQ(SkinHolder::Parse(R"({"Skins": ["Rabbit", 3]})", "t", log)->Skins(), (Kinds{SkinKind::Rabbit, K(3)}));
    // In turn: a misspelt name, a number just past the last kind, a wrong key, broken JSON and a
    // value that is not a list. One bad entry rejects the whole holder.
    for (const char* bad : {R"({"Skins": ["Rabit"]})", R"({"Skins": [62]})", R"({"Skin": []})", "[", R"({"Skins": 3})"}) {
        // Cleared each time so that every bad text has to produce a log line of its own.
        log.ClearLines();
        EXPECT_EQ(SkinHolder::Parse(bad, "t", log), nullptr) << bad;
        EXPECT_FALSE(log.Lines().empty()) << bad;
    }
}

}  // namespace
