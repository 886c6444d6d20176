#pragma once
// A headless runtime with the animation system, and a way to build a model's hierarchy before its
// creation hooks run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"

namespace AnimationTests {

inline Engine::RuntimeOptions QuietRuntime() {
    Engine::RuntimeOptions o;
    o.echoLog = false;
    return o;
}

struct AnimationRig : ::testing::Test {
    Engine::Runtime rt{QuietRuntime()};
    Engine::AnimationSystem& system = rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));

    AnimationRig() { rt.GetLog().SetCapture(true); }
    Engine::GameObject& Child(Engine::GameObject& parent, std::string name) {
        Engine::GameObject& g = rt.CreateGameObjectDeferred(std::move(name));
        g.GetTransform().SetParent(&parent.GetTransform(), false);
        return g;
    }
};

}  // namespace AnimationTests
