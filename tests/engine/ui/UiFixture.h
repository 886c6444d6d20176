#pragma once
// A headless runtime with a pointer and the UI's event system on a 540 x 960 screen, and helpers
// that build canvases and widgets by their rectangle in canvas units (lower-left corner and size).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        input = &rt.AddSystem(std::make_unique<Input>(rt.GetTime()));
        events = &rt.AddSystem(std::make_unique<EventSystem>(rt));
        events->SetScreenSize({540, 960});
    }

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0, Scene* scene = nullptr) {
        GameObject& g = rt.CreateGameObject(name, scene);
        g.AddComponent<RectTransform>();
        g.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return g;
    }

    // A child laid out from the parent's lower-left corner.
    GameObject& MakeWidget(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& g = rt.CreateGameObject(name, &parent.GetScene());
        g.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& r = g.AddComponent<RectTransform>();
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition({rect.x, rect.y});
        r.SetSizeDelta({rect.width, rect.height});
        return g;
    }

    Button& MakeButton(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& g = MakeWidget(parent, name, rect);
        g.AddComponent<Image>();
        return g.AddComponent<Button>();
    }

    ScriptedPointer& Script() { return input->UseScript(std::make_unique<ScriptedPointer>()); }

    Runtime rt;
    Input* input = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace Engine::Testing
