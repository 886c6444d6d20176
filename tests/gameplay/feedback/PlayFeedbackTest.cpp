// Sound and vibration answers to the phase machine and the drawing, and the clear particles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "frame/phase/VellumcrestGamePhaseTrigger.h"
#include "gameplay/feedback/ClearParticleEffectPresenter.h"
#include "gameplay/feedback/GameSoundPresenter.h"
#include "gameplay/feedback/HapTicPresenter.h"
#include "tests/gameplay/player/CharacterWorld.h"

using namespace GameplayTesting;

namespace {

// The game scene's two feedback components, injected from the scene container.
struct FeedbackScene : ::testing::Test {
    CharacterWorld world{""};
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakeDrawLine> line = std::make_shared<FakeDrawLine>();

    // The fakes have to be bound before Build, which hands the container to the new components.
    // The fixture keeps pointers to the same objects and reads its counts from them.
    FeedbackScene() {
        world.container->Bind<Core::Service::ISound>().FromInstance(sound);
        world.container->Bind<VCT::Domain::IDrawLine>().FromInstance(line);
    }
    // Separate from the constructor so that a test can choose the phase in force when the scene is
    // created. A failed ASSERT_TRUE leaves only this function, so the test would go on with a null
    // object.
    void Build() {
        Engine::GameObject* scene = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "GameScene",
          "components": [ { "type": "GameSoundPresenter" }, { "type": "HapTicPresenter" } ] })"),
                                                        {.container = world.container.get()});
        ASSERT_TRUE(scene);
        object = scene;
    }
    Engine::GameObject* object = nullptr;
};

// A path through the phases and the counts it must leave behind. It needs at least one phase,
// since the first is read without a check.
struct Road {
    const char* name;
    std::vector<VellumcrestGamePhase> phases;
    int clearSounds, missSounds, heavy;
};

class PhaseFeedback : public FeedbackScene, public ::testing::WithParamInterface<Road> {};

TEST_P(PhaseFeedback, OnlyEnteringClearOrFailIsAnswered) {
    const Road& road = GetParam();
    world.SetPhase(road.phases.front());  // the phase the scene starts in
    Build();
    // Starts at 1 because phase 0 was set before Build. A road with a single phase never enters
    // the loop, so its counts show what merely starting in that phase does.
    for (std::size_t i = 1; i < road.phases.size(); ++i) {
        world.SetPhase(road.phases[i]);
        world.rt.Step();
    }
    EXPECT_EQ(sound->clearSounds, road.clearSounds);
    EXPECT_EQ(sound->missSounds, road.missSounds);
    EXPECT_EQ(world.haptic->impactHeavy, road.heavy);
    // The total must equal the heavy impacts, so a vibration of any other kind fails the test too.
    EXPECT_EQ(world.haptic->Total(), road.heavy);
}

using P = VellumcrestGamePhase;
// A fail gives a sound but no vibration, while a clear gives both. Setting GameClear twice in a
// row must still count once.
INSTANTIATE_TEST_SUITE_P(
    Roads, PhaseFeedback,
    ::testing::Values(Road{"Cleared", {P::WaitStart, P::Playing, P::GameClear, P::ShowResult, P::Retry}, 1, 0, 1},
                      Road{"Failed", {P::WaitStart, P::Playing, P::GameOver, P::Retry}, 0, 1, 0},
                      Road{"AutomaticStart", {P::Playing}, 0, 0, 0},
                      Road{"TitleAndSettings", {P::WaitStart, P::Settings, P::WaitStart, P::SkinList}, 0, 0, 0},
                      Road{"ClearRepeatedIsOneChange", {P::Playing, P::GameClear, P::GameClear}, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackScene, NothingIsAnsweredOnceTheSceneObjectIsGone) {
    world.SetPhase(VellumcrestGamePhase::Playing);
    Build();
    // The sound, the line and the world outlive the object and can still raise events. The frame
    // after the destroy lets it finish before a stroke point and a clear are raised, and a
    // subscription left behind would show up in the counts.
    world.rt.Destroy(*object);
    world.rt.Step();
    line->AcceptPoint();
    world.SetPhase(VellumcrestGamePhase::GameClear);
    EXPECT_EQ(world.haptic->Total(), 0);
    EXPECT_EQ(sound->clearSounds, 0);
}

// The phase change reaches the trigger, which waits out its delay before the presenter starts both
// particle systems. They neither play on awake nor loop, so a playing one must have been started
// by the presenter.
TEST(ClearParticleEffect, PlaysEveryEffectWhenItsTriggerIsEnteredAfterTheTriggersDelay) {
    CharacterWorld world("");
    Engine::GameObject* scene = Engine::Instantiate(world.rt, *world.Parse(R"({ "name": "Clear",
      "components": [ { "type": "VellumcrestGamePhaseTrigger", "_targetPhase": "GameClear", "_enterDelay": 0.5 },
                      { "type": "ClearParticleEffectPresenter", "_clearTrigger": { "$ref": "" },
                        "_clearEffects": [ { "$ref": "Left" }, { "$ref": "Right" } ] } ],
      "children": [ { "name": "Left", "components": [ { "type": "ParticleSystem", "playOnAwake": false, "looping": false } ] },
                    { "name": "Right", "components": [ { "type": "ParticleSystem", "playOnAwake": false, "looping": false } ] } ] })"),
                                                    {.container = world.container.get()});
    ASSERT_TRUE(scene);
    auto effects = scene->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(effects.size(), 2u);
    // Adds two bools, so the result is the number of effects playing, from 0 to 2.
    auto playing = [&] { return effects[0]->IsPlaying() + effects[1]->IsPlaying(); };

    world.SetPhase(VellumcrestGamePhase::Playing);
    // A full second, twice the delay, shows that entering Playing does not set the trigger off
    // late.
    world.RunSeconds(1);
    EXPECT_EQ(playing(), 0);
    world.SetPhase(VellumcrestGamePhase::GameClear);
    // 0.45 s falls short of the 0.5 s delay and the next 0.1 s brings it to 0.55 s, so both
    // effects must start within that short window.
    world.RunSeconds(0.45);
    EXPECT_EQ(playing(), 0) << "the trigger's enter delay holds them back";
    world.RunSeconds(0.1);
    EXPECT_EQ(playing(), 2);
    EXPECT_EQ(world.Problems(), "");
}

}  // namespace
