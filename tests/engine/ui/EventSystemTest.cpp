/*
 * Checks which widget a screen point hits and what a press and release do to it. The tests build
 * canvases and widgets with the fixture, then either ask for hits directly or queue pointer
 * actions in a script that plays while the runtime runs frames. Direct queries see the object tree
 * as it is at that moment; clicks need enough frames for the script to finish. Canvas order,
 * sibling order, canvas groups and masks all feed into the same hit test, so most tests compare a
 * list of hits or a click count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using EventSystemTest = UiFixture;

// One press and release on a single button. The two flags switch off the button itself or the
// canvas group above it, and either one is enough to stop the click.
struct ClickCase {
    const char* name;
    Vector2 press;
    Vector2 release;
    bool interactable;
    bool groupInteractable;
    int expectedClicks;
};

// The button covers 100..300 x 100..200 on a canvas of one pixel per unit.
TEST_F(EventSystemTest, ButtonClicksOnlyForAPressAndReleaseOnAnInteractableButton) {
    const ClickCase cases[] = {
        {"tap inside", {150, 150}, {150, 150}, true, true, 1},
        {"released a little off the press, still inside", {150, 150}, {158, 152}, true, true, 1},
        {"pressed inside, released outside", {150, 150}, {400, 150}, true, true, 0},
        {"pressed outside, released inside", {50, 50}, {150, 150}, true, true, 0},
        {"button not interactable", {150, 150}, {150, 150}, false, true, 0},
        {"canvas group above not interactable", {150, 150}, {150, 150}, true, false, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = MakeCanvas("Canvas");
        auto& group = canvas.AddComponent<CanvasGroup>();
        group.SetInteractable(c.groupInteractable);
        Button& button = MakeButton(canvas, "Button", {100, 100, 200, 100});
        button.SetInteractable(c.interactable);
        int clicks = 0;
        // The subscription is declared after the counter it writes to, so it is released first. It
        // also outlives the button, which is destroyed along with the canvas at the end of the
        // loop body.
        auto sub = button.OnClickAsObservable().Subscribe([&] { ++clicks; });
        // The waits put the move, press, second move and release on separate frames, so the
        // pointer is seen on its way. Three waits fit well within the 8 frames run below; a longer
        // script needs a larger count there.
        Script().MoveTo(c.press).WaitFrames(1).Press(c.press).WaitFrames(1).MoveTo(c.release).WaitFrames(1).Release();
        rt.RunFrames(8);
        EXPECT_EQ(clicks, c.expectedClicks);
        // Without this the next case would add a second button at the same place, and the old one
        // could take part in its hit tests.
        rt.DestroyImmediate(canvas);
    }
}

TEST_F(EventSystemTest, ScriptedTapFiresOneClickAndNoMoreLater) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {100, 100, 200, 100});
    int clicks = 0;
    auto sub = button.OnClickAsObservable().Subscribe([&] { ++clicks; });
    Script().Tap({120, 120});
    // A tap needs its press and its release to be processed, and both fit into these two frames.
    rt.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    rt.RunFrames(30);
    EXPECT_EQ(clicks, 1) << "a held state or a stale press must not click again";
}

TEST_F(EventSystemTest, WidgetOfOneScenesCanvasCountsAsUiForAnotherScene) {
    // The two canvases belong to different scenes but share one screen. The banner covers the
    // strip 0..540 x 0..80 and the button 400..500 x 800..900, so each point queried below lies in
    // one of them or in neither.
    Scene& root = rt.Scenes().CreateScene("Root");
    Scene& game = rt.Scenes().CreateScene("Game");
    GameObject& overlay = MakeCanvas("Overlay", 10, &root);
    MakeWidget(overlay, "Banner", {0, 0, 540, 80}).AddComponent<Image>();
    GameObject& hud = MakeCanvas("Hud", 0, &game);
    MakeButton(hud, "Retry", {400, 800, 100, 100});

    // The stage code of the game scene asks the engine, not a canvas of its own.
    EXPECT_TRUE(IsPointerOverUi(rt, {270, 40})) << "the root scene's banner";
    EXPECT_TRUE(IsPointerOverUi(rt, {450, 850})) << "the game scene's button";
    EXPECT_FALSE(IsPointerOverUi(rt, {270, 480})) << "empty screen";

    // And through the pointer: a tap on the banner is "on a widget".
    Script().Press({270, 40});
    rt.Step();
    EXPECT_TRUE(events->IsPointerOverWidget());

    overlay.SetActive(false);
    EXPECT_FALSE(IsPointerOverUi(rt, {270, 40})) << "an inactive canvas holds no widget";
}

// All four expected widgets contain the point (60, 60). The higher canvas comes first whatever was
// created before it. Within the low canvas the later sibling LowB beats LowA, and a child lies
// above its parent, so LowBChild precedes LowB.
TEST_F(EventSystemTest, RaycastAllListsTopmostFirstBySortingOrderThenSiblingOrder) {
    GameObject& low = MakeCanvas("Low", -5);
    GameObject& high = MakeCanvas("High", 5);
    MakeWidget(low, "LowA", {0, 0, 200, 200}).AddComponent<Image>();
    GameObject& lowB = MakeWidget(low, "LowB", {0, 0, 200, 200});
    lowB.AddComponent<Image>();
    MakeWidget(lowB, "LowBChild", {0, 0, 100, 100}).AddComponent<Image>();
    MakeWidget(high, "High", {50, 50, 200, 200}).AddComponent<Image>();
    // Covers the whole screen on the top canvas, so it would be in the list if the raycast flag
    // were ignored.
    GameObject& noTarget = MakeWidget(high, "NoTarget", {0, 0, 540, 960});
    noTarget.AddComponent<Image>().SetRaycastTarget(false);

    std::vector<std::string> names;
    for (const RaycastResult& r : events->RaycastAll({60, 60})) names.push_back(r.gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"High", "LowBChild", "LowB", "LowA"}));
}

TEST_F(EventSystemTest, TopmostWidgetTakesTheClickAndHidesWhatIsBehind) {
    GameObject& back = MakeCanvas("Back", 0);
    GameObject& front = MakeCanvas("Front", 1);
    Button& behind = MakeButton(back, "Behind", {0, 0, 300, 300});
    Button& over = MakeButton(front, "Over", {100, 100, 100, 100});
    int behindClicks = 0, overClicks = 0;
    auto a = behind.OnClickAsObservable().Subscribe([&] { ++behindClicks; });
    auto b = over.OnClickAsObservable().Subscribe([&] { ++overClicks; });
    // (150, 150) lies inside both buttons and (50, 50) only inside the back one. One click each
    // therefore proves that the front button took the first tap without passing it on.
    Script().Tap({150, 150}).WaitFrames(2).Tap({50, 50});
    rt.RunFrames(8);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(behindClicks, 1) << "only the tap beside the front button reaches the back one";
}

// One setting of the front canvas's group. Alpha varies separately from the raycast flag to show
// that transparency has no say in what catches a tap.
struct GroupCase {
    const char* name;
    float alpha;
    bool blocksRaycasts;
    bool ignoreParentGroups;  // on an inner group that blocks
    bool frontBlocks;         // does the front panel still catch the tap
};

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherATapGoesThrough) {
    const GroupCase cases[] = {
        {"alpha 0, raycasts off: lets taps through", 0, false, false, false},
        {"alpha 1, raycasts off: lets taps through", 1, false, false, false},
        {"alpha 0, raycasts on: still blocks", 0, true, false, true},
        {"raycasts off above a group that ignores its parents: blocks", 0, false, true, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& back = MakeCanvas("Back", 0);
        Button& underneath = MakeButton(back, "Underneath", {0, 0, 540, 960});
        GameObject& front = MakeCanvas("Front", 1);
        auto& group = front.AddComponent<CanvasGroup>();
        group.SetAlpha(c.alpha);
        group.SetBlocksRaycasts(c.blocksRaycasts);
        GameObject& panel = MakeWidget(front, "Window", {100, 100, 300, 300});
        panel.AddComponent<Image>();
        // The inner group keeps its default settings apart from ignoring its parents. The window
        // under it then blocks although the group on the canvas has raycasts switched off.
        if (c.ignoreParentGroups) {
            auto& inner = panel.AddComponent<CanvasGroup>();
            inner.SetIgnoreParentGroups(true);
        }
        int clicks = 0;
        auto sub = underneath.OnClickAsObservable().Subscribe([&] { ++clicks; });
        EXPECT_EQ(IsPointerOverUi(rt, {200, 200}), true) << "the full-screen button is a widget either way";
        auto hits = events->RaycastAll({200, 200});
        // Stops the test here if nothing was hit, since front() on an empty vector is undefined.
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject->Name(), c.frontBlocks ? "Window" : "Underneath");
        Script().Tap({200, 200});
        rt.RunFrames(3);
        EXPECT_EQ(clicks, c.frontBlocks ? 0 : 1);
        // Both canvases must go before the next case, or a leftover window would cover the new
        // button.
        rt.DestroyImmediate(back);
        rt.DestroyImmediate(front);
    }
}

TEST_F(EventSystemTest, MaskClipsHitsOutsideItsRectangle) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& view = MakeWidget(canvas, "View", {100, 100, 100, 100});
    view.AddComponent<RectMask2D>();
    // Placed relative to the view, the item spans 50..250 x 100..150 on screen, while the view
    // shows 100..200 in both directions. The view has no image of its own, so a hit can only come
    // from the item.
    MakeWidget(view, "Item", {-50, 0, 200, 50}).AddComponent<Image>();
    EXPECT_TRUE(IsPointerOverUi(rt, {120, 120}));
    EXPECT_FALSE(IsPointerOverUi(rt, {60, 120})) << "the item reaches out of the view there, but is clipped";
}

// No frame is run in this whole test. A hit test that relied on a tree or layout cached per frame
// would fail at the first change.
TEST_F(EventSystemTest, ChangesToTheTreeShowInTheNextHitTestOfTheSameFrame) {
    GameObject& left = MakeCanvas("Left");
    GameObject& box = MakeWidget(left, "Box", {0, 0, 100, 100});
    Image& image = box.AddComponent<Image>();
    ASSERT_TRUE(IsPointerOverUi(rt, {50, 50}));

    GameObject& holder = MakeWidget(left, "Holder", {300, 300, 100, 100});
    // With false the box keeps its local placement instead of its place on screen, so it moves
    // along with the holder to 300..400. The holder has no image and never counts as a hit itself.
    box.GetTransform().SetParent(&holder.GetTransform(), false);
    EXPECT_FALSE(IsPointerOverUi(rt, {50, 50})) << "moved under another parent";
    EXPECT_TRUE(IsPointerOverUi(rt, {350, 350}));

    box.SetActive(false);
    EXPECT_FALSE(IsPointerOverUi(rt, {350, 350}));
    box.SetActive(true);
    // Disabling the image alone has the same effect as deactivating the object: the object stays
    // active but has nothing left to hit.
    image.SetEnabled(false);
    EXPECT_FALSE(IsPointerOverUi(rt, {350, 350}));
    image.SetEnabled(true);
    // Moves only the parent. The box sits at the holder's corner and so returns to 0..100.
    RectTransform::Of(holder)->SetAnchoredPosition({0, 0});
    EXPECT_TRUE(IsPointerOverUi(rt, {50, 50})) << "layout is read afresh on every test";
    rt.DestroyImmediate(box);
    EXPECT_FALSE(IsPointerOverUi(rt, {50, 50}));
    MakeWidget(holder, "New", {0, 0, 10, 10}).AddComponent<Image>();
    EXPECT_TRUE(IsPointerOverUi(rt, {5, 5}));

    // Taken out and put back, an object goes last among its siblings: on top.
    GameObject& a = MakeWidget(left, "A", {200, 0, 50, 50});
    a.AddComponent<Image>();
    MakeWidget(left, "B", {200, 0, 50, 50}).AddComponent<Image>();
    EXPECT_EQ(events->RaycastAll({210, 10}).front().gameObject->Name(), "B");
    // A and B cover the same square, so sibling order alone decides which is on top.
    a.GetTransform().SetParent(nullptr, false);
    a.GetTransform().SetParent(&left.GetTransform(), false);
    EXPECT_EQ(events->RaycastAll({210, 10}).front().gameObject->Name(), "A");
}

TEST_F(EventSystemTest, DestroyingTheButtonDuringThePressIsHarmless) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {100, 100, 200, 100});
    Script().Press({150, 150}).WaitFrames(2).Release();
    // One step plays the press and leaves the release waiting in the script, so the button goes
    // away while the pointer is down. The release then arrives with no button to receive it and
    // must still clear the pressed state.
    rt.Step();
    rt.Destroy(button.GetGameObject());
    rt.RunFrames(4);
    EXPECT_FALSE(events->CurrentPointer().pressed);
}

}  // namespace
}  // namespace Engine::Testing
