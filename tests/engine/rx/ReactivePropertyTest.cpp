/*
 * Checks that an observable value replays what it holds to a new subscriber and afterwards
 * publishes changes. Subscribe delivers the current value before it returns, so the lists recorded
 * here begin with the value held at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"

using namespace Engine;
using Engine::Rx::ReactiveProperty;

namespace {

TEST(ReactiveProperty, ReplaysTheCurrentValueThenPublishesOnlyChanges) {
    ReactiveProperty<int> phase;
    std::vector<int> first, second;
    auto a = phase.Subscribe([&](int v) { first.push_back(v); });
    phase.SetValue(2);
    phase.SetValue(2);  // the value it holds: nothing
    auto b = phase.Subscribe([&](int v) { second.push_back(v); });
    phase.SetValue(3);
    EXPECT_EQ(first, (std::vector<int>{0, 2, 3}));
    // The second subscriber joined while the value was 2, so its list starts there and lacks the
    // 0.
    EXPECT_EQ(second, (std::vector<int>{2, 3}));
    EXPECT_EQ(phase.Value(), 3);
}

TEST(ReactiveProperty, ForceNotifyPublishesAnEqualValue) {
    ReactiveProperty<std::string> name{"a"};
    std::vector<std::string> heard;
    auto sub = name.Subscribe([&](const std::string& v) { heard.push_back(v); });
    // SetValue would stay silent here; the forced call adds a second "a" after the replayed one.
    name.SetValueAndForceNotify("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a"}));
}

TEST(ReactiveProperty, FirstCompletesOnTheReplayAndLeavesNoSubscriber) {
    ReactiveProperty<int> coins{5};
    std::vector<int> heard;
    int completions = 0;
    // The replayed 5 completes First while Subscribe is still running, so the later 6 finds no one
    // listening.
    auto sub = coins.AsObservable().First().Subscribe([&](int v) { heard.push_back(v); }, [&] { ++completions; });
    coins.SetValue(6);
    EXPECT_EQ(heard, std::vector<int>{5});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(coins.ObserverCount(), 0u);
}

TEST(ReactiveProperty, StreamOutlivingThePropertyIsSilent) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    auto stream = property->AsObservable();
    auto live = stream.Subscribe([](int) {});
    property.reset();
    int heard = 0;
    // The stream may be used after its property is gone: subscribing gives no replay, and the
    // older handle can still be disposed.
    auto late = stream.Subscribe([&](int) { ++heard; });
    EXPECT_EQ(heard, 0);
    live.Dispose();
}

}  // namespace
