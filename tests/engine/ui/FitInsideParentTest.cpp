// A panel that shrinks around its pivot to stay inside its parent less the margins, never growing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/FitInsideParent.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

TEST(FitInsideParent, ScalesAroundThePivotToTheRoomLeft) {
    const Rect room{0, 100, 500, 400};  // from y 100 to 500
    struct Case {
        const char* what;
        Rect rect;
        Vector2 pivot;
        float scale;
    };
    // The side of the rectangle with the least room sets the scale, measured from the pivot. With
    // the pivot in the middle of y 200 to 600, it stands at y 400. It has 200 above it but only
    // 100 of room there, so the scale is 0.5, even though the 200 below fits in 300.
    const Case cases[] = {
        {"fits", {10, 150, 100, 200}, {0.5f, 0.5f}, 1},
        {"too tall, pivot at the bottom: the top comes down", {10, 100, 100, 800}, {1, 0}, 0.5f},
        {"too tall, pivot in the middle: the nearer edge decides", {10, 200, 100, 400}, {0, 0.5f}, 0.5f},
        {"pivot outside the room: left as laid out", {10, 0, 100, 50}, {0, 0}, 1},
        {"too wide", {-100, 150, 400, 100}, {1, 0}, 0.75f},
        {"pivot on the room's corner", {300, -100, 200, 600}, {1, 1}, 2.0f / 3.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(FitInsideParent::FitScale(c.rect, c.pivot, room), c.scale, 1e-5f) << c.what;
}

using FitInsideParentInCanvas = UiFixture;

TEST_F(FitInsideParentInCanvas, FollowsTheScreenEveryFrame) {
    GameObject& canvas = MakeCanvas("Ui");
    // MakeWidget puts the pivot at the lower-left corner, so y 200 stays fixed and only the top
    // can overflow. On a screen 700 high the room is 700 - 200 = 500.
    GameObject& panel = MakeWidget(canvas, "Panel", {100, 200, 200, 600});  // y 200 .. 800 of 960
    panel.AddComponent<FitInsideParent>();
    rt.Step();
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
    events->SetScreenSize({540, 700});  // room up to 700: 500 of 600
    rt.Step();
    EXPECT_NEAR(panel.GetTransform().LocalScale().y, 500.0f / 600.0f, 1e-4f);
    // Going back to 1 needs the scale worked out from the laid-out size, not from the already
    // shrunken one.
    events->SetScreenSize({540, 960});
    rt.Step();
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().y, 1) << "grows back, never beyond its size";
}

}  // namespace
}  // namespace Engine::Testing
