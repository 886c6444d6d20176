/*
 * Builds objects from JSON through the template loader and checks that the resulting Animator and
 * Animation components play as described. Each case has its own temporary folder: WriteAsset puts
 * clip and controller files there, Build turns a template into live objects that refer to those
 * files by path, and Errors gathers what was logged on the way. Frames then run at 60 a second,
 * and the transforms show which clip is playing and how far it has got.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "tests/engine/animation/AnimationRig.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The JSON shapes of docs/animation-format.md, read by the real template loader.
struct AnimationTemplateTest : ::testing::Test {
    // The test's name is part of the folder name, so cases run at the same time in separate
    // processes do not delete each other's files.
    fs::path root = fs::temp_directory_path() / ("vc-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Runtime rt{AnimationTests::QuietRuntime()};

    AnimationTemplateTest() {
        fs::create_directories(root / "Animations");
        rt.GetLog().SetCapture(true);
        rt.AddSystem(std::make_unique<AnimationSystem>(rt.GetTime()));
        // AddSystem returns the system it has just added, so the registration calls can take it
        // directly. They must run before Build, which needs the component types and the asset
        // loaders.
        RegisterAnimationComponents(rt.AddSystem(std::make_unique<ComponentRegistry>()));
        RegisterAnimationLoaders(rt.AddSystem(std::make_unique<Resources>(root, rt.GetLog())));
    }
    ~AnimationTemplateTest() override { fs::remove_all(root); }

    // The suffix is added here, so the path reads the same as in an "$asset" reference. The stream
    // is a temporary, closed at the end of the statement, so the file is complete before Build
    // reads it.
    void WriteAsset(const std::string& path, const std::string& json) const { std::ofstream(root / (path + ".json")) << json; }
    // Returns null when the template does not parse, so callers assert the result before using it.
    GameObject* Build(const std::string& json) {
        auto t = Template::Parse(json, "Tests/model", rt.GetLog());
        return t ? Instantiate(rt, *t) : nullptr;
    }
    // Takes in warnings as well as errors, one per line; an empty string means that loading logged
    // nothing but information.
    std::string Errors() {
        std::string all;
        for (const auto& l : rt.GetLog().Lines())
            if (l.level != LogLevel::Info) all += l.text + "\n";
        return all;
    }
};

// The state "clear" plays "wave", which is missing from "clips" and comes in through "clipAssets".
// Its condition leaves out the mode, and setting the trigger is still enough to meet it. The clip
// "fail" has no length and lists its keys backwards: once sorted, the key at 0.5 marks its end.
constexpr const char* CharacterController = R"({
  "parameters": [ { "name": "fail", "type": "Trigger" }, { "name": "clear", "type": "Trigger" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle", "clip": "idle" }, { "name": "fail", "clip": "fail" },
              { "name": "clear", "clip": "wave", "speed": 2 } ],
  "transitions": [
    { "from": "Any State", "to": "fail", "conditions": [ { "parameter": "fail", "mode": "If" } ] },
    { "from": "idle", "to": "clear", "conditions": [ { "parameter": "clear" } ] },
    { "from": "clear", "to": "idle", "hasExitTime": true, "exitTime": 1 }
  ],
  "clips": [
    { "name": "idle", "length": 1, "loop": true,
      "curves": [ { "path": "Body/ArmL", "property": "localPosition.x", "keys": [[0, 0], [1, 1]] } ] },
    { "name": "fail",
      "curves": [ { "path": "Body", "property": "localEulerAngles.z", "keys": [[0.5, 90], [0, 0]] } ] }
  ],
  "clipAssets": [ { "$asset": "Animations/wave" } ]
})";

// Has neither a name nor a length: the clip is known by the last part of its path, and its key at
// 1 ends it.
constexpr const char* WaveClip = R"({ "loop": false,
  "curves": [ { "path": "Body/ArmL", "property": "localScale.y", "keys": [[0, 1], [1, 3]] } ] })";

TEST_F(AnimationTemplateTest, AnAnimatorSharesAControllerResource) {
    WriteAsset("Animations/Character", CharacterController);
    WriteAsset("Animations/wave", WaveClip);
    GameObject* model = Build(R"({ "name": "Model",
      "components": [ { "type": "Animator", "controller": { "$asset": "Animations/Character" }, "applyRootMotion": true } ],
      "children": [ { "name": "Body", "children": [ { "name": "ArmL" } ] } ] })");
    ASSERT_TRUE(model);
    ASSERT_EQ(Errors(), "");
    Animator* animator = model->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->ApplyRootMotion());
    Transform& arm = *model->GetTransform().Find("Body/ArmL");
    rt.RunFrames(30);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_NEAR(arm.LocalPosition().x, 0.5f, 1e-4f);

    animator->SetTrigger("clear");
    rt.RunFrames(16);  // the clip resource, named after its path, at double speed
    EXPECT_TRUE(animator->IsInState("clear"));
    // The frame that takes the transition adds no time to the new state, so 15 of the 16 frames
    // count. That is 0.25 seconds, or 0.5 at double speed, and the scale has gone from 1 to 2.
    EXPECT_NEAR(arm.LocalScale().y, 1 + 2 * 15 / 60.0f * 2, 1e-3f);
    // At double speed the one-second clip is over after 30 counted frames. These bring the count
    // to 31, so the exit time has passed and the state returns to idle.
    rt.RunFrames(16);
    EXPECT_TRUE(animator->IsInState("idle"));

    animator->SetTrigger("fail");
    rt.RunFrames(16);
    // Again 15 counted frames, 0.25 of 0.5 seconds, which is half of the 90 degrees.
    EXPECT_NEAR(model->GetTransform().Find("Body")->LocalEulerAngles().z, 45, 1e-2f) << "keys are sorted on load";

    // Another model of the same controller, without the children its clips name.
    EXPECT_TRUE(Build(R"({ "name": "Other", "components": [ { "type": "Animator", "controller": { "$asset": "Animations/Character" } } ] })"));
    rt.RunFrames(3);
    EXPECT_EQ(rt.GetLog().Count("Animator on 'Other'"), 1) << "only its missing child is reported:\n" << Errors();
}

TEST_F(AnimationTemplateTest, AnInlineStateMachineAndLegacyClips) {
    // No default state is given, so the machine starts in "shut", the first one listed. The
    // parameter "open" defaults to 1, which meets the transition's condition on the very first
    // step.
    GameObject* spring = Build(R"({ "name": "Spring",
      "components": [
        { "type": "Animator", "ikPass": true, "speed": 0.5,
          "parameters": [ { "name": "open", "type": "Bool", "default": 1 } ],
          "states": [ { "name": "shut" }, { "name": "open" } ],
          "transitions": [ { "from": "shut", "to": "open", "conditions": [ { "parameter": "open", "mode": "If" } ] } ],
          "ikBones": [ { "goal": "RightHand", "bone": "Coil", "axis": [1, 0, 0] } ] },
        { "type": "Animation", "clip": "bounce", "playAutomatically": false,
          "clips": [ { "name": "bounce", "length": 0.5,
                       "curves": [ { "path": "Coil", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1]] } ] } ] } ],
      "children": [ { "name": "Coil" } ] })");
    ASSERT_TRUE(spring);
    ASSERT_EQ(Errors(), "");
    Animator* animator = spring->GetComponent<Animator>();
    Animation* animation = spring->GetComponent<Animation>();
    ASSERT_TRUE(animator && animation);
    EXPECT_TRUE(animator->GetBool("open")) << "the default value";
    EXPECT_TRUE(animator->IKPass());
    rt.Step();
    EXPECT_TRUE(animator->IsInState("open"));
    rt.RunFrames(9);
    // The step above entered the state at time zero, and nine frames at half speed make 0.075
    // seconds. States without a clip still keep time.
    EXPECT_NEAR(animator->GetCurrentStateTime(), 0.5f * 9 / 60.0f, 1e-4f) << "the animator's speed";

    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->DefaultClip(), "bounce");
    EXPECT_TRUE(animation->Play());
    // The Animator's speed of 0.5 does not slow the Animation beside it: 15 frames are 0.25
    // seconds, half of the clip.
    rt.RunFrames(15);
    EXPECT_NEAR(spring->GetTransform().Find("Coil")->LocalPosition().y, 0.5f, 1e-3f);
}

TEST_F(AnimationTemplateTest, BrokenAnimationDataIsReportedWithFileAndPath) {
    // The key's value is a string where a number belongs. The report must name the file and the
    // position inside it, down to the key's index.
    WriteAsset("Animations/broken", R"({ "curves": [ { "path": "A", "property": "active", "keys": [[0, "on"]] } ] })");
    WriteAsset("Animations/notjson", R"({ "curves": [ )");
    // Uses both files and adds a field name that Animator does not know. The problems are
    // reported, yet the object is still built.
    GameObject* model = Build(R"({ "name": "Model",
      "components": [ { "type": "Animation", "clipAssets": [ { "$asset": "Animations/broken" } ] },
                      { "type": "Animator", "controller": { "$asset": "Animations/notjson" }, "statse": [] } ] })");
    ASSERT_TRUE(model);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("Animations/broken: /curves/0/keys/0"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Animations/notjson: expected a JSON object"), std::string::npos) << errors;
    EXPECT_NE(errors.find("/components/1/statse: unknown field of Animator"), std::string::npos) << errors;
    rt.RunFrames(3);  // and nothing breaks
}

}  // namespace
