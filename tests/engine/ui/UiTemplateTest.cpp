/*
 * Loads a settings window from JSON and checks that the result works as a live UI. The path runs
 * from registering component types, through parsing and instantiating the template, to scaled
 * rectangles, a scripted tap and a ray cast. The fixture supplies the screen, pointer and event
 * system; the components under test come from the template alone. Objects are looked up by their
 * path below the root, so renaming one in the JSON breaks the lookups.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRegistration.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

// The scaler matches width only, so 1080 reference units on 540 pixels give a scale of 0.5. The
// $ref path also starts below the root, and it names a child declared after the Toggle that points
// to it.
constexpr std::string_view Window = R"({ "name": "SettingWindow",
  "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  { "type": "Canvas", "sortingOrder": 10 },
                  { "type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0 },
                  { "type": "CanvasGroup", "alpha": 1 } ],
  "children": [
    { "name": "Panel",
      "components": [ { "type": "RectTransform", "sizeDelta": [800, 600] },
                      { "type": "Image", "color": "#ffffffee" } ],
      "children": [
        { "name": "Sound",
          "components": [ { "type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 80] },
                          { "type": "Image", "color": "#cccccc" },
                          { "type": "Toggle", "isOn": false, "graphic": { "$ref": "Panel/Sound/Check" } } ],
          "children": [ { "name": "Check", "components": [ { "type": "RectTransform", "sizeDelta": [60, 60] },
                                                           { "type": "Image", "color": "#33aa33" } ] } ] },
        { "name": "Close",
          "components": [ { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                            "anchoredPosition": [-20, -20], "sizeDelta": [96, 96] },
                          { "type": "Image" },
                          { "type": "Button", "transition": "None" } ] },
        { "name": "Title",
          "components": [ { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                            "sizeDelta": [0, 120] },
                          { "type": "Text", "text": "<b>Settings</b>", "fontSize": 64, "alignment": "MiddleCenter",
                            "color": "#333333", "raycastTarget": false } ] } ] } ] })";

using UiTemplateTest = UiFixture;

TEST_F(UiTemplateTest, TheDocumentedExampleLoadsAndWorks) {
    auto& registry = rt.AddSystem(std::make_unique<ComponentRegistry>());
    // The registry must know the type names before the template is instantiated, since the JSON
    // refers to components only by name.
    RegisterUiComponents(registry);
    auto tpl = Template::Parse(Window, "UI/SettingWindow", rt.GetLog());
    ASSERT_NE(tpl, nullptr);
    GameObject* root = Instantiate(rt, *tpl);
    ASSERT_NE(root, nullptr);
    // A line at any level but Info fails the test and prints its text, which points to the part of
    // the template that was not accepted.
    for (const auto& line : rt.GetLog().Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;

    Transform* sound = root->GetTransform().Find("Panel/Sound");
    ASSERT_NE(sound, nullptr);
    auto* toggle = sound->GetGameObject().GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->CheckGraphic(), nullptr) << "the $ref reached the check mark";
    // The template sets isOn to false, so the mark must start hidden without any click.
    EXPECT_FALSE(toggle->CheckGraphic()->Enabled());

    // 1080 x 1920 units on 540 x 960 pixels: the close button sits 10 pixels in from the panel's corner.
    Rect close = RectTransform::Of(root->GetTransform().Find("Panel/Close")->GetGameObject())->WorldRect();
    // At half scale the 800 x 600 panel is 400 x 300 pixels around the screen's centre (270, 480),
    // so its upper-right corner is (470, 630). The button's offset of 20 units becomes 10 pixels
    // and its 96 units become 48.
    EXPECT_NEAR(close.XMax(), 270 + 200 - 10, 1e-3);
    EXPECT_NEAR(close.YMax(), 480 + 150 - 10, 1e-3);
    EXPECT_NEAR(close.width, 48, 1e-3);

    // The tap goes through the event system, so it also proves that the loaded widget can be hit.
    // The value and its mark must change together.
    Script().Tap(RectTransform::Of(sound->GetGameObject())->WorldRect().Center());
    rt.RunFrames(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->CheckGraphic()->Enabled());
    auto* title = root->GetTransform().Find("Panel/Title")->GetGameObject().GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    // The title's centre lies over the panel's image and clear of the close button, so with the
    // text skipped the panel is the first hit.
    auto hits = events->RaycastAll(RectTransform::Of(title->GetGameObject())->WorldRect().Center());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "Panel") << "a text that is no ray-cast target is never hit";
}

}  // namespace
}  // namespace Engine::Testing
