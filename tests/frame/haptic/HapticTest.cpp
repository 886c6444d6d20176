// Vibration services: the lengths and feedback kinds they ask for, and the on/off setting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/haptic/HapticFeedbackPlugin.h"
#include "engine/haptic/VibrationPlugin.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/haptic/HapticAndroid.h"
#include "frame/haptic/HapticIos.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using Engine::HapticFeedback;
using FrameTesting::Borrow;

// One key for both platforms: the Android and the iOS service each follow the value stored here.
constexpr const char* SettingKey = "HapticActive";

// The member pointer is taken on the interface, so one table can drive both services.
struct Operation {
    const char* name;
    void (Service::IHaptic::*call)();
};

// The order matters: the expected lists in the tests below give one result per entry in this
// sequence, and the setting test expects 7 requests. A new entry means changing all of them.
const Operation Operations[] = {
    {"Selection", &Service::IHaptic::Selection},     {"Error", &Service::IHaptic::Error},
    {"Success", &Service::IHaptic::Success},         {"Warning", &Service::IHaptic::Warning},
    {"ImpactLight", &Service::IHaptic::ImpactLight}, {"ImpactMedium", &Service::IHaptic::ImpactMedium},
    {"ImpactHeavy", &Service::IHaptic::ImpactHeavy},
};

// The log stands before the two plugins because they are built with it, and members are
// initialised in order of declaration. The true makes the plugins keep a list of their requests.
struct HapticTest : ::testing::Test {
    Engine::Log log;
    Engine::MemoryPlayerPrefs store;
    Engine::VibrationPlugin vibrator{log, true};
    Engine::HapticFeedbackPlugin feedback{log, true};

    HapticTest() {
        log.SetEcho(false);
        log.SetCapture(true);
    }
    Core::HapticAndroid Android() { return Core::HapticAndroid(Borrow(store), Borrow(vibrator)); }
    Service::HapticIos Ios() { return Service::HapticIos(Borrow(store), Borrow(feedback)); }
};

TEST_F(HapticTest, AndroidVibratesEachKindForItsFixedLength) {
    auto haptic = Android();
    for (const auto& op : Operations) (haptic.*op.call)();
    // In table order: 16 ms for a selection, 500 for an error, 150 each for success and warning,
    // then 50, 16 and 200 for the light, medium and heavy impact.
    EXPECT_EQ(vibrator.Requests(), (std::vector<int>{16, 500, 150, 150, 50, 16, 200}));
    EXPECT_TRUE(log.Contains("vibrate 500 ms"));
}

TEST_F(HapticTest, IosPlaysTheHapticEngineFeedbackOfTheSameName) {
    auto haptic = Ios();
    for (const auto& op : Operations) (haptic.*op.call)();
    EXPECT_EQ(feedback.Requests(),
              (std::vector<HapticFeedback>{HapticFeedback::Selection, HapticFeedback::NotificationError,
                                           HapticFeedback::NotificationSuccess, HapticFeedback::NotificationWarning,
                                           HapticFeedback::ImpactLight, HapticFeedback::ImpactMedium,
                                           HapticFeedback::ImpactHeavy}));
}

TEST_F(HapticTest, AStrokeAsksForOneShortVibrationPerPointBackToBack) {
    auto haptic = Android();
    // No time passes between the calls, and still none is merged or dropped: five calls give five
    // entries of 16.
    for (int point = 0; point < 5; ++point) haptic.ImpactMedium();
    EXPECT_EQ(vibrator.Requests(), std::vector<int>(5, 16));
}

// The name ends up in the name of the generated test, so it must be unique and made of letters,
// digits or underscores.
struct StoredSetting {
    const char* name;
    std::function<void(Engine::PlayerPrefs&)> store;
    bool active;
};

class HapticSettingTest : public HapticTest, public ::testing::WithParamInterface<StoredSetting> {};

TEST_P(HapticSettingTest, TheStoredSettingDecidesWhetherAnythingVibrates) {
    const auto& c = GetParam();
    // Has to come before the services are built, since they read the setting only at construction.
    c.store(store);
    auto android = Android();
    auto ios = Ios();
    EXPECT_EQ(android.IsActive(), c.active);
    EXPECT_EQ(ios.IsActive(), c.active);
    for (const auto& op : Operations) {
        (android.*op.call)();
        (ios.*op.call)();
    }
    // One request per table entry when active. When off, none may get through to either plugin.
    EXPECT_EQ(vibrator.Requests().size(), c.active ? 7u : 0u);
    EXPECT_EQ(feedback.Requests().size(), c.active ? 7u : 0u);
}

// A stored int counts as on only when it is exactly 1. A missing key and the string entry leave
// vibration on too.
INSTANTIATE_TEST_SUITE_P(
    Stored, HapticSettingTest,
    ::testing::Values(StoredSetting{"Absent", [](Engine::PlayerPrefs&) {}, true},
                      StoredSetting{"One", [](Engine::PlayerPrefs& p) { p.SetInt(SettingKey, 1); }, true},
                      StoredSetting{"Zero", [](Engine::PlayerPrefs& p) { p.SetInt(SettingKey, 0); }, false},
                      StoredSetting{"Two", [](Engine::PlayerPrefs& p) { p.SetInt(SettingKey, 2); }, false},
                      StoredSetting{"MinusOne", [](Engine::PlayerPrefs& p) { p.SetInt(SettingKey, -1); }, false},
                      StoredSetting{"NotAnInt", [](Engine::PlayerPrefs& p) { p.SetString(SettingKey, "1"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticTest, SwitchingTakesEffectAtTheNextRequestAndIsStoredWithoutASave) {
    auto haptic = Android();
    haptic.SetHapticActive(false);
    EXPECT_EQ(store.GetInt(SettingKey, -1), 0);
    haptic.ImpactHeavy();
    EXPECT_TRUE(vibrator.Requests().empty());

    haptic.SetHapticActive(true);
    EXPECT_EQ(store.GetInt(SettingKey, -1), 1);
    haptic.ImpactHeavy();
    EXPECT_EQ(vibrator.Requests(), std::vector<int>{200});
    // The new value is in the store at once, but the service leaves saving it to others.
    EXPECT_EQ(store.SaveCount(), 0);
}

TEST_F(HapticTest, TheSettingIsReadOnceWhenTheServiceIsBuilt) {
    auto haptic = Android();
    // Changes the store behind the service's back: the running one stays active, while the one
    // built two lines below reads the 0.
    store.SetInt(SettingKey, 0);
    EXPECT_TRUE(haptic.IsActive());
    EXPECT_FALSE(Android().IsActive());
}

TEST_F(HapticTest, ThePluginCountsRequestsMadeWhileNotRecording) {
    // Without the second argument the plugin does not record: both requests are counted and
    // logged, but the list stays empty.
    Engine::VibrationPlugin quiet(log);
    quiet.Vibrate(16);
    quiet.Vibrate(200);
    EXPECT_EQ(quiet.RequestCount(), 2);
    EXPECT_TRUE(quiet.Requests().empty());
    EXPECT_EQ(log.Count("vibrate"), 2);
}

}  // namespace
