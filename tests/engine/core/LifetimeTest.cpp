#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"

using namespace Engine;

namespace {

struct Recorder : LifetimeHook {
    Recorder(std::vector<std::string>& told, std::string name) : told(told), name(std::move(name)) {}
    void OnLifetimeEnded() override {
        told.push_back(name);
        if (onEnd) onEnd();
    }
    std::vector<std::string>& told;
    std::string name;
    std::function<void()> onEnd;
};

TEST(LifetimeHooks, ToldOnceInTheOrderHookedUnlessUnhookedOrGone) {
    std::vector<std::string> told;
    auto lifetime = std::make_unique<Lifetime>();
    LifetimeToken token = lifetime->Token();
    Recorder a(told, "a"), b(told, "b"), c(told, "c"), late(told, "late");
    auto d = std::make_unique<Recorder>(told, "d");
    auto e = std::make_unique<Recorder>(told, "e");
    for (Recorder* r : {&a, &b, &c, d.get(), e.get()}) ASSERT_TRUE(token.Hook(*r));
    b.Unhook();
    d.reset();
    // The first told destroys a hook still waiting, and the object holding the lifetime.
    a.onEnd = [&] {
        e.reset();
        lifetime.reset();
    };
    // Inside the end the owner already reads as gone, and nothing more can hook to it.
    c.onEnd = [&] {
        EXPECT_FALSE(token.IsAlive());
        EXPECT_FALSE(token.Hook(late));
    };
    lifetime->End();
    EXPECT_EQ(told, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(a.Hooked());
    EXPECT_FALSE(late.Hooked());
}

TEST(LifetimeHooks, AHookFollowsTheLastLifetimeItWasHookedTo) {
    std::vector<std::string> told;
    Lifetime first, second;
    Recorder r(told, "r");
    ASSERT_TRUE(first.Token().Hook(r));
    ASSERT_TRUE(second.Token().Hook(r));
    first.End();
    EXPECT_TRUE(told.empty());
    second.End();
    EXPECT_EQ(told, std::vector<std::string>{"r"});

    // An unbound token belongs to nothing: it never ends, so it holds nothing.
    Recorder free(told, "free");
    EXPECT_TRUE(LifetimeToken{}.Hook(free));
    EXPECT_FALSE(free.Hooked());
}

}  // namespace
