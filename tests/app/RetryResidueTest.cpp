// Retrying a stage leaves nothing behind: after a few warm-up retries (caches filled, the first
// scene's one-off work done), more retries of the same stage keep the live objects, the frame-loop
// work, the bodies, the subscriptions on the game-wide streams and the heap where they were. Anything
// kept per retry grows the game without bound over a long session.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics2D.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HeapGauge.h"

namespace {

using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;

struct Gauge {
    const char* name;
    std::size_t value;
};

std::vector<Gauge> Read(GameHarness& game) {
    Engine::Runtime& rt = game.Runtime();
    auto* localization = rt.GetSystem<Engine::Localization>();
    auto* physics = rt.GetSystem<Engine::Physics2D>();
    return {
        {"objects", rt.AllObjects().size()},
        {"components taking Update", rt.UpdateListSize()},
        {"running tasks", rt.Scheduler().RunningTasks()},
        {"pending waits", rt.Scheduler().PendingWaits()},
        {"active tweens", rt.Tweens().ActiveCount()},
        {"physics bodies", physics ? static_cast<std::size_t>(physics->BodyCount()) : 0},
        {"localization subscribers", localization ? localization->SubscriberCount() : 0},
    };
}

// One retry from the HUD's button, through the fade, into play again.
void Retry(GameHarness& game, int n) {
    Engine::Scene* before = game.TopScene();
    ASSERT_TRUE(game.TapWidget("RetryButton")) << "retry " << n;
    ASSERT_TRUE(game.RunUntilNewScene(before, 4)) << "retry " << n;
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::Playing) << "retry " << n;
    game.RunSeconds(0.6);  // the button fades in again
}

TEST(RetryResidue, MoreRetriesOfAStageKeepTheGameTheSameSize) {
    GameHarness game;
    // What the harness keeps for other tests (captured log lines, ad records) is not the game's.
    game.Runtime().GetLog().SetCapture(false);
    game.Runtime().GetLog().ClearLines();
    if (auto* ads = game.Runtime().GetSystem<Engine::AdNetwork>()) ads->SetRecording(false);

    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld({0.0f, 1.0f});
    ASSERT_EQ(game.Phase(), VellumcrestGamePhase::Playing);
    game.RunSeconds(0.6);

    constexpr int WarmUp = 3, More = 8;
    for (int n = 1; n <= WarmUp; ++n) ASSERT_NO_FATAL_FAILURE(Retry(game, n));
    const std::vector<Gauge> warm = Read(game);
    const std::size_t heapWarm = Testing::LiveHeapBytes();
    for (int n = WarmUp + 1; n <= WarmUp + More; ++n) ASSERT_NO_FATAL_FAILURE(Retry(game, n));
    const std::vector<Gauge> after = Read(game);
    const std::size_t heapAfter = Testing::LiveHeapBytes();

    ASSERT_GT(warm[0].value, 0u);
    // Fewer is fine (a one-off task of the game's start may end meanwhile); more is what piles up.
    for (std::size_t i = 0; i < warm.size(); ++i)
        EXPECT_LE(after[i].value, warm[i].value) << warm[i].name << " after " << More << " more retries";
    // Whatever no gauge above names: a retry that keeps a scene's subscriptions keeps about 40 KB.
    // Not byte-exact: containers whose capacity settles late may still move a little.
    if (heapWarm > 0) {
        const long long grown = static_cast<long long>(heapAfter) - static_cast<long long>(heapWarm);
        EXPECT_LT(grown / More, 4096) << "the heap grew " << grown << " bytes over " << More << " retries";
    }
}

}  // namespace
