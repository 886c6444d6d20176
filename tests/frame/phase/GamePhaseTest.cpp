/*
 * Steps a runtime frame by frame and checks which enter and exit signals the phase triggers send,
 * and when. Tests set the phase on one shared domain; a trigger compares it with its target and
 * signals its subscribers after the matching delay. Most callbacks append to one list, so the
 * order of signals can be compared too. A new subscription also reacts to the current phase, so
 * tests about later changes first run the frames that let this replay through and then clear the
 * list. Delays are in seconds, and 60 frames make one second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "frame/RegisterComponents.h"
#include "frame/phase/GamePhaseDomain.h"
#include "frame/phase/VellumcrestGamePhaseTrigger.h"

using VCT::Definition::VellumcrestGamePhase;
using Phase = VellumcrestGamePhase;

namespace {

struct PhaseTest : ::testing::Test {
    Engine::Runtime rt{[] { Engine::RuntimeOptions o; o.echoLog = false; return o; }()};
    std::shared_ptr<GPM::GamePhaseDomain> phase = std::make_shared<GPM::GamePhaseDomain>();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the list the callbacks write to, the domain and
    // the runtime still exist.
    Engine::Rx::CompositeDisposable bag;

    VCT::Presenter::VellumcrestGamePhaseTrigger& MakeTrigger(Phase target, float enter, float exit) {
        auto& t = rt.CreateGameObject("trigger").AddComponent<VCT::Presenter::VellumcrestGamePhaseTrigger>();
        t.SetPresenter(phase);
        t.SetTargetPhase(target);
        t.SetDelays(enter, exit);
        return t;
    }
    void Listen(const GPM::IGamePhaseTrigger& t, const std::string& name) {
        // The name is captured by copy because the callback runs frames later, when the caller's
        // temporary string is gone.
        t.ObservableEnter().Subscribe([this, name] { heard.push_back(name + ".enter"); }).AddTo(bag);
        t.ObservableExit().Subscribe([this, name] { heard.push_back(name + ".exit"); }).AddTo(bag);
    }
};

TEST_F(PhaseTest, StartsAtWaitStartAndPublishesOnlyChanges) {
    std::vector<int> values;
    auto sub = phase->ObservablePhase().Subscribe([&](int p) { values.push_back(p); });
    phase->SetPhase(Phase::Playing);
    phase->SetPhase(Phase::Playing);
    phase->SetPhase(Phase::GameOver);
    // The leading 0 is WaitStart, delivered on subscribing; the repeated Playing adds nothing
    // between 1 and 3.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(phase->Phase<Phase>(), Phase::GameOver);
    std::vector<Phase> typed;
    auto sub2 = phase->ObservablePhase<Phase>().Subscribe([&](Phase p) { typed.push_back(p); });
    // A late subscriber gets the current phase and none of the earlier ones.
    EXPECT_EQ(typed, (std::vector<Phase>{Phase::GameOver}));
}

TEST_F(PhaseTest, ExitFiresOnceAfterItsDelayWhenSubscribedAwayFromTheTarget) {
    Listen(MakeTrigger(Phase::Playing, 0, 0.5f), "playing");
    rt.RunFrames(29);  // 0.483 s
    EXPECT_TRUE(heard.empty());
    // 31 frames in all, 0.517 s, which is past the 0.5 s delay.
    rt.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"playing.exit"}));
    rt.RunFrames(60);
    // One more second brings no second exit: the replay on subscribing is a single signal.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PhaseTest, SettingTheSamePhaseAgainSignalsNothing) {
    Listen(MakeTrigger(Phase::WaitStart, 0, 0), "title");
    rt.RunFrames(2);
    // Drops the enter that subscribing at WaitStart produced, so whatever is heard below could
    // come only from the repeated SetPhase.
    heard.clear();
    phase->SetPhase(Phase::WaitStart);
    rt.RunFrames(3);
    EXPECT_TRUE(heard.empty());
}

// An exit means that the new phase is not the target, not that the target was just left. One enter
// comes from the replay, then Playing, GameOver and Retry give an exit apiece, although the last
// two changes never touch WaitStart. All three are set within one frame and none is merged away.
TEST_F(PhaseTest, ExitFiresForEveryChangeBetweenOtherPhases) {
    Listen(MakeTrigger(Phase::WaitStart, 0, 0), "title");
    rt.RunFrames(2);
    for (Phase p : {Phase::Playing, Phase::GameOver, Phase::Retry}) phase->SetPhase(p);
    rt.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"title.enter", "title.exit", "title.exit", "title.exit"}));
}

TEST_F(PhaseTest, AZeroDelayStillWaitsForALaterFrame) {
    Listen(MakeTrigger(Phase::Playing, 0, 0), "playing");
    // Lets the exit replay of the subscription out before the change that is measured.
    rt.Step();
    heard.clear();
    phase->SetPhase(Phase::Playing);
    // SetPhase returns before the callback has run, so callers may finish their own work first;
    // the signal comes with the next step.
    EXPECT_TRUE(heard.empty());
    rt.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"playing.enter"}));
}

TEST_F(PhaseTest, EnterAndLeaveWithinTheDelayYieldBothInOrder) {
    Listen(MakeTrigger(Phase::GameClear, 1.0f, 1.0f), "clear");
    // 70 frames are 1.17 s, enough for the 1 s exit replay to pass before the list is cleared.
    rt.RunFrames(70);
    heard.clear();
    phase->SetPhase(Phase::GameClear);
    rt.RunFrames(10);
    // Leaves after 0.17 s, with the enter still pending. The change does not cancel it: the enter
    // is due 60 frames after GameClear was set and the exit 60 frames after this line, both inside
    // the 80 frames run next.
    phase->SetPhase(Phase::ShowResult);
    rt.RunFrames(80);
    EXPECT_EQ(heard, (std::vector<std::string>{"clear.enter", "clear.exit"}));
}

TEST_F(PhaseTest, MovingFromClearToResultSignalsEachTriggerOnce) {
    auto& clear = MakeTrigger(Phase::GameClear, 0, 0);
    auto& result = MakeTrigger(Phase::ShowResult, 0, 0);
    // Set before anyone listens, so the replays are an enter for the first trigger and an exit for
    // the second; both are cleared before the move.
    phase->SetPhase(Phase::GameClear);
    Listen(clear, "clear");
    Listen(result, "result");
    rt.RunFrames(2);
    heard.clear();
    phase->SetPhase(Phase::ShowResult);
    rt.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"clear.exit", "result.enter"}));
}

TEST_F(PhaseTest, EachSubscriberGetsItsOwnReplay) {
    auto& t = MakeTrigger(Phase::WaitStart, 0, 0);
    int a = 0, b = 0;
    t.ObservableEnter().Subscribe([&] { ++a; }).AddTo(bag);
    rt.RunFrames(5);
    t.ObservableEnter().Subscribe([&] { ++b; }).AddTo(bag);
    rt.RunFrames(2);
    // Still 1 after the second subscription: the replay goes to the newcomer and does not repeat
    // for those already listening.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(PhaseTest, DisposingDropsPendingSignalsAndATriggerWithoutTargetWatchesWaitStart) {
    // No target is set here, so the enter counted at the end shows that the default is WaitStart.
    auto& t = rt.CreateGameObject("plain").AddComponent<VCT::Presenter::VellumcrestGamePhaseTrigger>();
    t.SetPresenter(phase);
    t.SetDelays(0.5f, 0.5f);
    int enters = 0;
    {
        // The subscription ends with this block after 10 frames, 0.17 s into the 0.5 s delay.
        auto sub = t.ObservableEnter().Subscribe([&] { ++enters; });
        rt.RunFrames(10);
    }
    rt.RunFrames(60);
    EXPECT_EQ(enters, 0);
    t.ObservableEnter().Subscribe([&] { ++enters; }).AddTo(bag);
    // 40 frames are 0.67 s: the new subscription waits out a full delay of its own.
    rt.RunFrames(40);
    EXPECT_EQ(enters, 1);
}

TEST_F(PhaseTest, AListenerThatOutlivesItsTriggerHearsNothingMore) {
    auto& doomed = MakeTrigger(Phase::Playing, 0, 0);
    Listen(doomed, "doomed");
    // The second trigger proves that the domain still publishes after the first one is gone;
    // without it an empty list could mean that nothing was sent at all.
    Listen(MakeTrigger(Phase::Playing, 0, 0), "kept");
    rt.RunFrames(2);
    heard.clear();
    rt.Destroy(doomed.GetGameObject());
    rt.RunFrames(1);
    phase->SetPhase(Phase::Playing);  // read through the destroyed trigger before the fix
    phase->SetPhase(Phase::GameOver);
    rt.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept.enter", "kept.exit"}));
}

TEST_F(PhaseTest, TriggerLoadsFromATemplateAndIsInjected) {
    auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
    Frame::RegisterComponents(registry);
    auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(std::filesystem::temp_directory_path(), rt.GetLog()));
    (void)resources;
    auto tpl = Engine::Template::Parse(R"({"name": "Window", "components": [
        {"type": "VellumcrestGamePhaseTrigger", "_targetPhase": "ShowResult", "_enterDelay": 0.5, "_exitDelay": 0}]})",
                                       "Test/Window", rt.GetLog());
    ASSERT_TRUE(tpl);
    Engine::DI::Container container;
    // The domain is bound under both interfaces, and the trigger gets it by injection:
    // SetPresenter is not called in this test.
    container.Bind<GPM::IGamePhasePresenter, GPM::IGamePhaseController>().FromInstance(phase);
    Engine::InstantiateOptions options;
    options.container = &container;
    Engine::GameObject* go = Engine::Instantiate(rt, *tpl, options);
    ASSERT_NE(go, nullptr);
    auto* t = go->GetComponent<VCT::Presenter::VellumcrestGamePhaseTrigger>();
    ASSERT_NE(t, nullptr);
    Listen(*t, "result");
    // Subscribing at WaitStart has already queued an exit with zero delay. The change queues an
    // enter 0.5 s away and leaves that exit standing, so the exit is heard first.
    phase->SetPhase(Phase::ShowResult);
    rt.RunFrames(28);
    EXPECT_EQ(heard, (std::vector<std::string>{"result.exit"}));
    // 28 frames were 0.467 s; four more make 0.533 s and pass the 0.5 s enter delay.
    rt.RunFrames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"result.exit", "result.enter"}));
}

}  // namespace
