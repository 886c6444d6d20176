/*
 * Steps a runtime frame by frame with one particle system in it, then checks how many particles
 * are alive, where they are and what colour they leave on screen. The systems come from Make with
 * rate and speed at zero, so a test turns on just what it is about. Expected counts follow from
 * frames of a sixtieth of a second, so frame numbers, rates and lifetimes have to be changed
 * together.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Particles : public RenderFixture {
protected:
    // The object is created deferred and activated last, so the settings, playOnAwake among them,
    // are in place when it wakes. The 0.5 s lifetime equals 30 frames; tests that count births
    // raise it.
    ParticleSystem& Make(bool playOnAwake = false) {
        GameObject& o = rt.CreateGameObjectDeferred("fx");
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.SetPlayOnAwake(playOnAwake);
        ps.SetRateOverTime(0);
        ps.SetStartLifetime(0.5f);
        ps.SetStartSpeed(0);
        rt.Activate(o);
        return ps;
    }
};

TEST_F(Particles, EmittedParticlesDieAtTheEndOfTheirLifetime) {
    auto& ps = Make();
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 5u);
    EXPECT_FALSE(ps.IsPlaying());
    // 29 frames stay short of the 0.5 s lifetime, and two more reach 0.517 s. Stepping over frame
    // 30 keeps the result independent of rounding right at the limit.
    rt.RunFrames(29);  // 0.483 s
    EXPECT_EQ(ps.ParticleCount(), 5u);
    rt.RunFrames(2);
    EXPECT_EQ(ps.ParticleCount(), 0u);
}

TEST_F(Particles, RateEmitsOverTimeAndMaxParticlesCaps) {
    auto& ps = Make();
    // Nothing dies within the test, so the count equals the births.
    ps.SetStartLifetime(100);
    ps.SetRateOverTime(30);
    ps.Play();
    rt.RunFrames(60);  // one second
    EXPECT_NEAR(static_cast<double>(ps.ParticleCount()), 30.0, 1.0);
    ps.SetMaxParticles(40);
    rt.RunFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 40u);
}

// A file asking for a billion particles a second with no cap once took seconds and gigabytes a
// frame: births stop at the per-frame ceiling and the living at the per-system one.
TEST_F(Particles, RunawayEmissionStopsAtTheCeilings) {
    auto& ps = Make();
    ps.SetStartLifetime(100);
    // At 60 frames a second this asks for about 16.7 million births a frame, on top of a burst as
    // large as an int can hold.
    ps.SetRateOverTime(1e9f);
    ps.SetMaxParticles(2147483647);
    ps.SetBursts({{0, 2147483647}});
    ps.Play();
    rt.Step();
    EXPECT_EQ(ps.ParticleCount(), static_cast<std::size_t>(ParticleSystem::MaxBornPerFrame));
    ps.Emit(2147483647);
    // Emit runs between frames, so it may add up to one more ceiling's worth to what the step
    // left.
    EXPECT_LE(ps.ParticleCount(), static_cast<std::size_t>(2 * ParticleSystem::MaxBornPerFrame));
    rt.RunFrames(10);
    EXPECT_EQ(ps.ParticleCount(), static_cast<std::size_t>(ParticleSystem::MaxAliveCeiling));

    ps.Clear();
    ps.SetDuration(1e-4f);
    // 1e6 s divided by cycles of 1e-4 s is 1e10 cycles, each with the burst still set above.
    ps.Simulate(1e6f);  // a step far longer than the cycle ends
    EXPECT_LE(ps.ParticleCount(), static_cast<std::size_t>(ParticleSystem::MaxBornPerFrame));
}

TEST_F(Particles, ANonLoopingBurstPlaysOnceThenTheSystemStops) {
    auto& ps = Make();
    ps.SetLooping(false);
    ps.SetDuration(1);
    ps.SetBursts({{0, 7}, {0.5f, 3}});
    ps.Play();
    rt.Step();
    EXPECT_EQ(ps.ParticleCount(), 7u);
    EXPECT_TRUE(ps.IsPlaying());
    rt.RunFrames(30);  // past 0.5 s: the second burst, the first one died
    EXPECT_EQ(ps.ParticleCount(), 3u);
    rt.RunFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(Particles, LoopingBurstRepeatsEachCycle) {
    auto& ps = Make();
    ps.SetDuration(0.5f);
    ps.SetStartLifetime(100);
    ps.SetBursts({{0, 4}});
    ps.Play();
    // 61 frames are 1.017 s, just past the third start: 3 bursts of 4 make 12.
    rt.RunFrames(61);  // cycles starting at 0, 0.5, 1.0
    EXPECT_EQ(ps.ParticleCount(), 12u);
}

TEST_F(Particles, StopEndsEmissionButParticlesLiveOn) {
    auto& ps = Make(true);
    ps.SetRateOverTime(60);
    ps.SetStartLifetime(1);
    EXPECT_TRUE(ps.IsPlaying()) << "playOnAwake";
    rt.RunFrames(10);
    const auto alive = ps.ParticleCount();
    ASSERT_GT(alive, 5u);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    rt.RunFrames(5);
    EXPECT_EQ(ps.ParticleCount(), alive);
    // 65 frames after Stop, even the youngest particle has outlived its 1 s.
    rt.RunFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 0u);
}

TEST_F(Particles, GravityAndSpeedMoveParticlesOnScaledTime) {
    auto& ps = Make();
    ps.SetStartLifetime(10);
    ps.SetStartSpeed(2);
    ps.SetAngle(0);
    ps.SetRadius(0);
    ps.SetGravityModifier(1);
    ps.Emit(1);
    rt.RunFrames(60);
    const auto& p = ps.Particles().at(0);
    EXPECT_NEAR(p.velocity.y, 2 - 9.81f, 0.01f);
    // The tolerance is wide because adding up 60 steps can differ from the exact half g t squared
    // by 9.81 / 120, about 0.08.
    EXPECT_NEAR(p.position.y, 2 - 9.81f * 0.5f, 0.1f);
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
    rt.GetTime().SetTimeScale(0);
    rt.RunFrames(30);
    EXPECT_NEAR(ps.Particles().at(0).age, 1.0f, 1e-3f);
}

TEST_F(Particles, ParticlesAreDrawnInTheirColourFadingOverLifetime) {
    auto& ps = Make();
    ps.SetStartSize(2);
    ps.SetStartColor(Red);
    ps.SetStartLifetime(1);
    ps.SetRadius(0);
    ps.SetColorOverLifetime(true, Color{1, 1, 1, 0});
    ps.Emit(1);
    rt.Step();
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Red, 0.05f));
    // With the first Step this makes 30 frames, or 0.5 s.
    rt.RunFrames(29);  // half its life: half transparent over the background
    EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Color::Lerp(Red, Background, 0.5f), 0.05f));
    EXPECT_TRUE(ColorNear(PixelAt({1.5f, 0}), Background));
}

}  // namespace
