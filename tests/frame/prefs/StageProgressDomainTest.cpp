// The stage progress and the prefixed store it goes through.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/prefs/StageProgressDomain.h"
#include "frame/prefs/UniquePlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using FrameTesting::Borrow;
using SDM::StageProgressDomain;
using SDM::UniquePlayerPrefs;

// The prefix is followed directly by the domain's key, without a separator. It is written out in
// full so that a change to either part, which would cut players off from their saved progress,
// fails here.
constexpr const char* StoredKey = "VellumcrestVYGzKj9ra9U8QM65";

struct StageProgressTest : ::testing::Test {
    // The order of the members matters: log and store are passed to the ones below, so they must
    // be built before them and destroyed after them.
    Engine::Log log;
    Engine::MemoryPlayerPrefs store;
    std::shared_ptr<UniquePlayerPrefs> prefs = std::make_shared<UniquePlayerPrefs>(store, "Vellumcrest");
    StageProgressDomain progress{prefs, Borrow(log)};

    // Echo is off to keep the test output quiet; capture is on because the overwrite cases search
    // the logged lines.
    StageProgressTest() {
        log.SetEcho(false);
        log.SetCapture(true);
    }
};

TEST_F(StageProgressTest, AFreshInstallationIsAtStageOneWithNothingStored) {
    EXPECT_EQ(progress.GetProgress(), 1);
    EXPECT_FALSE(store.HasKey(StoredKey));
    EXPECT_FALSE(store.HasKey(StageProgressDomain::StageProgressSaveDataKey));
}

TEST_F(StageProgressTest, IncrementStoresUnderThePrefixedKeyAndSaves) {
    progress.IncrementStageProgress();
    progress.IncrementStageProgress();
    EXPECT_EQ(progress.GetProgress(), 3);
    // A missing key counts as 1, so two increments lead from 1 over 2 to 3. The fallback of -1
    // would show up if nothing had been stored under this key.
    EXPECT_EQ(store.GetInt(StoredKey, -1), 3);
    EXPECT_FALSE(store.HasKey("VYGzKj9ra9U8QM65"));
    // One save for each increment, so progress does not depend on somebody else saving later.
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(StageProgressTest, ProgressIsReadFromTheStoreOnEveryCall) {
    // Written past the domain on purpose: a number cached at construction would still give 1 here,
    // and the increment would store 2 instead of 42.
    store.SetInt(StoredKey, 41);
    EXPECT_EQ(progress.GetProgress(), 41);
    progress.IncrementStageProgress();
    EXPECT_EQ(store.GetInt(StoredKey, -1), 42);
}

TEST_F(StageProgressTest, ResetDeletesTheKeyWithoutSaving) {
    progress.IncrementStageProgress();
    const int saves = store.SaveCount();
    progress.ResetStageProgress();
    EXPECT_EQ(progress.GetProgress(), 1);
    EXPECT_FALSE(store.HasKey(StoredKey));
    // The key is gone from the store, but the removal is not saved by the reset itself; a caller
    // that needs it to last has to see to a save.
    EXPECT_EQ(store.SaveCount(), saves);
}

TEST_F(StageProgressTest, IncrementAtTheLargestNumberKeepsIt) {
    // Adding one to INT_MAX would overflow a signed int, which is undefined behaviour, so the
    // number has to stay where it is.
    store.SetInt(StoredKey, INT_MAX);
    progress.IncrementStageProgress();
    EXPECT_EQ(progress.GetProgress(), INT_MAX);
}

// One overwrite: the number passed in, the progress read back, and whether a warning containing
// "below 1" is expected.
struct OverwriteCase {
    int given;
    int stored;
    bool warned;
};

class StageProgressOverwriteTest : public StageProgressTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(StageProgressOverwriteTest, StoresTheNumberAndSavesButNeverBelowOne) {
    const auto c = GetParam();
    progress.OverwriteStageProgressForDebug(c.given);
    EXPECT_EQ(progress.GetProgress(), c.stored);
    // A number that had to be raised to 1 is saved just like one taken as given.
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(log.Contains("below 1"), c.warned);
}

// The cases sit on both sides of the limit: 1 is kept without a warning, 0 becomes 1 with one, and
// INT_MIN covers the far end.
INSTANTIATE_TEST_SUITE_P(Numbers, StageProgressOverwriteTest,
                         ::testing::Values(OverwriteCase{250, 250, false}, OverwriteCase{1, 1, false},
                                           OverwriteCase{0, 1, true}, OverwriteCase{-5, 1, true},
                                           OverwriteCase{INT_MIN, 1, true}));

TEST(UniquePlayerPrefsTest, EveryTypedOperationWorksOnThePrefixedKeyOnly) {
    Engine::MemoryPlayerPrefs store;
    UniquePlayerPrefs prefs(store, "Vellumcrest");
    prefs.SetInt("Count", 7);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("Name", "Rabbit");
    EXPECT_EQ(store.GetInt("VellumcrestCount", 0), 7);
    EXPECT_EQ(store.GetFloat("VellumcrestVolume", 0), 0.25f);
    EXPECT_EQ(store.GetString("VellumcrestName", ""), "Rabbit");
    EXPECT_EQ(prefs.GetInt("Count", 0), 7);
    EXPECT_EQ(prefs.GetFloat("Volume", 0), 0.25f);
    EXPECT_EQ(prefs.GetString("Name", ""), "Rabbit");
    EXPECT_FALSE(store.HasKey("Count"));

    // Values other owners store directly are out of its reach.
    store.SetInt("SoundActive", 0);
    // The wrapper looks for VellumcrestSoundActive, which does not exist. Hence the lookup fails,
    // the read returns its fallback of 1 although 0 is stored, and the delete leaves the plain key
    // alone.
    EXPECT_FALSE(prefs.HasKey("SoundActive"));
    EXPECT_EQ(prefs.GetInt("SoundActive", 1), 1);
    prefs.DeleteKey("SoundActive");
    EXPECT_TRUE(store.HasKey("SoundActive"));

    prefs.DeleteKey("Count");
    EXPECT_FALSE(store.HasKey("VellumcrestCount"));
    EXPECT_EQ(prefs.GetInt("Count", -3), -3);
    EXPECT_EQ(prefs.ApplyKeyPrefix("X"), "VellumcrestX");
}

// Unlike DeleteKey, DeleteAll does not stop at the prefix: it also erases Coin and SelectedSkin,
// which were written directly to the store. Calling it to clear only the prefixed keys would lose
// everything else.
TEST(UniquePlayerPrefsTest, DeleteAllErasesEveryKeyOfTheApp) {
    Engine::MemoryPlayerPrefs store;
    UniquePlayerPrefs prefs(store, "Vellumcrest");
    prefs.SetInt("VYGzKj9ra9U8QM65", 9);
    store.SetInt("Coin", 500);
    store.SetString("SelectedSkin", "Rabbit");
    prefs.DeleteAll();
    EXPECT_FALSE(store.HasKey("VellumcrestVYGzKj9ra9U8QM65"));
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_FALSE(store.HasKey("SelectedSkin"));
}

TEST(StageProgressOnDiskTest, ProgressIsOnDiskWhenIncrementReturnsAndSurvivesAReopenedStore) {
    PrefsTesting::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    Engine::Log log;
    log.SetEcho(false);
    {
        auto store = std::make_shared<Engine::FilePlayerPrefs>(file, log);
        StageProgressDomain progress(std::make_shared<UniquePlayerPrefs>(store, "Vellumcrest"), Borrow(log));
        progress.IncrementStageProgress();
        progress.IncrementStageProgress();
        // Read by a second store while the first is still open: nothing waits for a later save.
        Engine::FilePlayerPrefs reader(file, log);
        EXPECT_EQ(reader.GetInt(StoredKey, -1), 3);
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    // The first store and its domain ended with the block above, so the 3 can only come from the
    // file.
    auto reopened = std::make_shared<Engine::FilePlayerPrefs>(file, log);
    StageProgressDomain progress(std::make_shared<UniquePlayerPrefs>(reopened, "Vellumcrest"), Borrow(log));
    EXPECT_EQ(progress.GetProgress(), 3);
    progress.ResetStageProgress();
    EXPECT_EQ(progress.GetProgress(), 1);
}

}  // namespace
