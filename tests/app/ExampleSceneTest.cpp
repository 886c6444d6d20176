#include <gtest/gtest.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/support/TempDir.h"

namespace {

// The documented example scene: loaded from its file, simulated, drawn offscreen and tapped.
TEST(ExampleScene, LoadsFallsRendersAndItsButtonAnswersATap) {
    TestSupport::TempDir data("vc-example");
    App::CommandLine cl;
    cl.headless = true;
    cl.dataDir = data.Path().string();
    cl.screenshot = (data / "example.png").string();
    App::Game game(cl);
    Engine::Runtime& rt = game.Runtime();
    rt.GetLog().SetCapture(true);
    ASSERT_NE(rt.Scenes().LoadScene("Example"), nullptr);

    Engine::GameObject* crate = rt.Find("Crate");
    ASSERT_NE(crate, nullptr);
    const float startY = crate->GetTransform().Position().y;
    rt.RunFrames(120);
    EXPECT_LT(crate->GetTransform().Position().y, startY - 2.0f);
    EXPECT_GT(crate->GetTransform().Position().y, -3.5f);  // resting on the ground, not through it

    Engine::Renderer& renderer = game.Presentation().GetRenderer();
    const Engine::Color sky = renderer.ReadPixel(20, 900);
    EXPECT_NEAR(sky.r, 0xcf / 255.0f, 0.02f);
    EXPECT_NEAR(sky.b, 0xf7 / 255.0f, 0.02f);
    const Engine::Color ground = renderer.ReadPixel(270, 960 - 780);  // world y -3.5 is 780 px from the top
    EXPECT_NEAR(ground.r, 0x8a / 255.0f, 0.02f);

    auto* button = rt.Find("Button")->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    auto sub = button->OnClickAsObservable().Subscribe([&] { ++clicks; });
    auto script = std::make_unique<Engine::ScriptedPointer>();
    // The button sits 160 reference pixels above the bottom; the reference is twice the screen.
    script->Tap({270, 80});
    rt.GetSystem<Engine::Input>()->UseScript(std::move(script));
    rt.RunFrames(5);
    EXPECT_EQ(clicks, 1);
    for (const auto& line : rt.GetLog().Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    for (const auto& line : rt.GetLog().Lines()) EXPECT_NE(line.level, Engine::LogLevel::Warning) << line.text;
}

}  // namespace
