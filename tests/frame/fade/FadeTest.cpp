// The scene fade and the canvas fade on the manual clock: every frame is exactly 1/60 s, so a
// 0.25 s fade ends on the 15th frame and a 0.5 s one on the 30th.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/fade/CanvasFadePresenter.h"
#include "frame/fade/SceneFadeDomain.h"
#include "frame/fade/SceneFadePresenter.h"

namespace {

using Core::Domain::ISceneFade;
using Core::Domain::SceneFadeDomain;
using Core::Presenter::SceneFadePresenter;
using Engine::GameObject;

// Requests go in through fade, the container's single domain object, and come out as changes to
// the image, made by the presenter that BuildOverlay injects from the same container. Tests
// therefore never call the presenter to start a fade.
class SceneFadeTest : public ::testing::Test {
protected:
    SceneFadeTest() {
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));
        container = std::make_shared<Engine::DI::Container>();
        // Both types lead to one instance, so the object the test resolves is also the one handed
        // out for ISceneFade.
        container->Bind<ISceneFade, SceneFadeDomain>().To<SceneFadeDomain>().AsSingle();
        fade = container->Resolve<SceneFadeDomain>();
        // Comes last because the overlay is injected from the container, which needs its binding
        // by then.
        BuildOverlay(0);
    }

    // The overlay of "Root": a full-screen image on the topmost canvas, built as the scene loader
    // builds it (objects first, then injection, then the creation hooks).
    void BuildOverlay(float alpha) {
        GameObject& canvas = rt.CreateGameObjectDeferred("FadeCanvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().SetSortingOrder(100);
        GameObject& overlay = rt.CreateGameObjectDeferred("Overlay");
        overlay.GetTransform().SetParent(&canvas.GetTransform(), false);
        auto& r = overlay.AddComponent<Engine::RectTransform>();
        // Anchors from 0 to 1 with no size delta stretch the overlay over its whole parent, so the
        // point tested in CatchesTaps lies on it.
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetSizeDelta({0, 0});
        image = &overlay.AddComponent<Engine::Image>();
        image->SetColor({0, 0, 0, alpha});
        // Keeps the flag in step with the starting alpha: an overlay built clear does not catch
        // taps.
        image->SetRaycastTarget(alpha > 0);
        presenter = &overlay.AddComponent<SceneFadePresenter>();
        presenter->SetImage(image);
        // Injecting from the canvas down reaches the presenter on its child, and has to happen
        // before Activate.
        rt.InjectHierarchy(canvas, *container);
        rt.Activate(canvas);
        overlayRoot = &canvas;
    }

    float Alpha() const { return image->GetColor().a; }
    // Asks for a real hit instead of reading the image's flag. The overlay is the only UI in this
    // runtime, so true means that the overlay was hit.
    bool CatchesTaps() { return Engine::IsPointerOverUi(rt, {270, 480}); }

    Engine::Runtime rt;
    std::shared_ptr<Engine::DI::Container> container;
    std::shared_ptr<SceneFadeDomain> fade;
    // These three point at objects owned by the runtime. They are invalid once the overlay is
    // destroyed, until BuildOverlay sets them again.
    Engine::Image* image = nullptr;
    SceneFadePresenter* presenter = nullptr;
    GameObject* overlayRoot = nullptr;
};

TEST_F(SceneFadeTest, FadeInCatchesInputAtOnceAndCoversTheScreenIn025Seconds) {
    EXPECT_FALSE(CatchesTaps()) << "a clear overlay that was never asked to cover stays out of the way";
    fade->FadeIn();
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_TRUE(CatchesTaps()) << "taps land on the overlay from the request on";
    // 14 frames are 0.233 s of the 0.25 s, so the overlay is nearly opaque but not yet finished;
    // the next frame completes it.
    rt.RunFrames(14);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1.0f);
    rt.Step();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    rt.RunFrames(60);
    EXPECT_TRUE(CatchesTaps()) << "still covering: still catching";
}

TEST_F(SceneFadeTest, FadeOutLetsInputThroughAtOnceAndClearsIn05Seconds) {
    fade->FadeIn();
    // More than the 15 frames a fade-in takes, so the fade-out below starts from full alpha.
    rt.RunFrames(20);
    fade->FadeOut();
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(CatchesTaps()) << "input passes for the whole fade-out";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 29 frames are 0.483 s, just short of the end; the 30th reaches 0.5 s.
    rt.RunFrames(29);
    EXPECT_GT(Alpha(), 0.0f);
    rt.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(SceneFadeTest, AReversedFadeStartsFromWhereTheLastOneStoppedAndKeepsItsDuration) {
    fade->FadeIn();
    rt.RunFrames(30);
    fade->FadeOut();
    // 6 frames are 0.1 s of the 0.5 s fade-out, which leaves the alpha strictly between 0 and 1.
    // The asserts make sure of that, since the reversal is pointless to test from either end.
    rt.RunFrames(6);
    float stoppedAt = Alpha();
    ASSERT_GT(stoppedAt, 0.0f);
    ASSERT_LT(stoppedAt, 1.0f);
    fade->FadeIn();
    EXPECT_FLOAT_EQ(Alpha(), stoppedAt) << "stopped where it was, not completed";
    rt.RunFrames(14);
    EXPECT_LT(Alpha(), 1.0f) << "the full 0.25 s although the way is shorter";
    rt.Step();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    fade->FadeOut();
    // After 0.05 s of fading out, two opposite requests follow with no frame between them. Only
    // the second may run, for its full 30 frames from the present alpha: still visible after 29,
    // clear after one more.
    rt.RunFrames(3);
    fade->FadeIn();
    fade->FadeOut();
    rt.RunFrames(29);
    EXPECT_GT(Alpha(), 0.0f);
    rt.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the last request wins, with its own 0.5 s";
    EXPECT_FALSE(CatchesTaps());
}

TEST_F(SceneFadeTest, FadeOutOnAClearOverlayStillLetsInputThrough) {
    image->SetRaycastTarget(true);  // as a scene may leave it
    ASSERT_TRUE(CatchesTaps());
    // The alpha is already 0, so nothing is left to animate, but the raycast flag must still be
    // switched off.
    fade->FadeOut();
    EXPECT_FALSE(CatchesTaps());
    rt.RunFrames(40);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(SceneFadeTest, RequestsReachOnlyOverlaysThatExistAndEndWithThem) {
    rt.DestroyImmediate(*overlayRoot);
    fade->FadeIn();  // nobody listens: lost, harmlessly
    BuildOverlay(0);
    // A replayed fade-in would be complete after 15 frames, so an alpha of 0 after 20 shows that
    // none ran.
    rt.RunFrames(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "an earlier request is not replayed to a new overlay";
    fade->FadeIn();
    // Only 5 of the 15 frames, so the overlay is destroyed in the middle of a running fade.
    rt.RunFrames(5);
    rt.Destroy(*overlayRoot);
    rt.Step();
    fade->FadeOut();
    rt.RunFrames(40);  // the overlay's fade stopped with it; nothing writes to it afterwards
    // The image is gone and leaves no value to compare; the test passes by getting here without a
    // crash.
    SUCCEED();
}

TEST_F(SceneFadeTest, DisablingTheOverlayStopsItsFade) {
    fade->FadeIn();
    rt.RunFrames(5);
    float at = Alpha();
    presenter->SetEnabled(false);
    // Twice the length of the whole fade, so one that went on running would have reached alpha 1.
    rt.RunFrames(30);
    EXPECT_FLOAT_EQ(Alpha(), at);
}

// The fader is never given the group: it finds the one on its own game object. Unlike the scene
// fade, it needs neither a container nor an overlay.
class CanvasFadeTest : public ::testing::Test {
protected:
    CanvasFadeTest() {
        rt.GetLog().SetCapture(true);
        rt.GetLog().SetEcho(false);
        GameObject& window = rt.CreateGameObject("Window");
        group = &window.AddComponent<Engine::CanvasGroup>();
        fader = &window.AddComponent<Util::CanvasFadePresenter>();
    }
    // Sets the starting state directly on the group, past the fader, so that a test can also begin
    // with alpha and input flags that do not match.
    void SetGroup(float alpha, bool takesInput) {
        group->SetAlpha(alpha);
        group->SetInteractable(takesInput);
        group->SetBlocksRaycasts(takesInput);
    }
    bool TakesInput() const { return group->Interactable() && group->BlocksRaycasts(); }
    // Not the negation of TakesInput: a group with just one of the two flags set fails both
    // checks, so a half-done switch is noticed.
    bool TakesNoInput() const { return !group->Interactable() && !group->BlocksRaycasts(); }

    Engine::Runtime rt;
    Engine::CanvasGroup* group = nullptr;
    Util::CanvasFadePresenter* fader = nullptr;
};

struct NoOpCase {
    const char* name;
    float alpha;
    bool takesInput;
    bool fadeIn;
};

TEST_F(CanvasFadeTest, AFadeTowardsTheAlphaAlreadyHeldChangesNothing) {
    const NoOpCase cases[] = {
        {"fade-in at alpha 1, not taking input: stays without input", 1, false, true},
        {"fade-in at alpha 1, taking input", 1, true, true},
        {"fade-out at alpha 0, taking input: keeps taking it", 0, true, false},
        {"fade-out at alpha 0, not taking input", 0, false, false},
    };
    for (const NoOpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetGroup(c.alpha, c.takesInput);
        if (c.fadeIn)
            fader->FadeIn(0.5f);
        else
            fader->FadeOut(0.5f);
        // No fade may even begin. The 40 frames below outlast the 0.5 s, so a late change to the
        // alpha or the flags would show as well.
        EXPECT_FALSE(fader->IsFading());
        rt.RunFrames(40);
        EXPECT_FLOAT_EQ(group->Alpha(), c.alpha);
        EXPECT_EQ(group->Interactable(), c.takesInput);
        EXPECT_EQ(group->BlocksRaycasts(), c.takesInput);
    }
}

TEST_F(CanvasFadeTest, FadeInShowsAtOnceInPartButTakesInputOnlyWhenComplete) {
    SetGroup(0, false);
    fader->FadeIn(0.5f, 0);
    rt.Step();
    EXPECT_GT(group->Alpha(), 0.0f) << "visible in part from the first frame";
    EXPECT_TRUE(TakesNoInput());
    rt.RunFrames(28);
    EXPECT_TRUE(TakesNoInput()) << "29 frames: not yet 0.5 s";
    // The 30th frame reaches 0.5 s, and the flags switch on in the same frame as the alpha arrives
    // at 1.
    rt.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(TakesInput());
}

TEST_F(CanvasFadeTest, FadeOutStopsInputInTheSameCall) {
    SetGroup(1, true);
    fader->FadeOut(0.5f, 0);
    // No frame has run yet: the flags are off while the window is still fully visible.
    EXPECT_TRUE(TakesNoInput());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    rt.RunFrames(29);
    EXPECT_GT(group->Alpha(), 0.0f);
    rt.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(TakesNoInput());
}

TEST_F(CanvasFadeTest, DurationZeroShowsOrHidesAtTheNextFrame) {
    SetGroup(0.4f, true);
    fader->FadeOut(0);
    // Even a zero duration waits for a frame, so the alpha still has its old value right after the
    // call.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    rt.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    fader->FadeIn(0);
    rt.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(TakesInput());
}

TEST_F(CanvasFadeTest, DelayHoldsTheFadeBack) {
    SetGroup(0, false);
    fader->FadeIn(0.5f, 0.25f);
    // 14 frames are 0.233 s, still inside the 0.25 s delay, so the alpha has not moved.
    rt.RunFrames(14);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // Makes 44 frames or 0.733 s in all, one short of the 0.75 s needed.
    rt.RunFrames(30);
    EXPECT_FALSE(TakesInput());
    rt.Step();
    EXPECT_TRUE(TakesInput()) << "0.25 s of delay and 0.5 s of fade: the 45th frame";
}

TEST_F(CanvasFadeTest, FadeInAgainRestartsFromTheCurrentAlphaWithTheNewDuration) {
    SetGroup(0, false);
    fader->FadeIn(0.5f);
    rt.RunFrames(10);
    float at = group->Alpha();
    fader->FadeIn(1.0f);
    // 30 frames are half of the new 1 s but 40 since the first request, well past the old end at
    // frame 30. The 30 after the checks complete the new fade.
    rt.RunFrames(30);
    EXPECT_LT(group->Alpha(), 1.0f) << "the old 0.5 s would have ended by now";
    EXPECT_GT(group->Alpha(), at);
    EXPECT_TRUE(TakesNoInput());
    rt.RunFrames(30);
    EXPECT_TRUE(TakesInput());
}

TEST_F(CanvasFadeTest, ShowRequestedRightAfterAHideInTheSameFrameWins) {
    // A phase trigger's exit and enter can fall in one frame: the window must end shown and usable,
    // although the group still reads alpha 1 when the fade-in is asked.
    SetGroup(1, true);
    fader->FadeOut(0.5f);
    // With no fade under way, a fade-in at alpha 1 does nothing. Here that would let the fade-out
    // finish and hide the window, so the fade-out already asked for has to count.
    fader->FadeIn(0.5f);
    rt.RunFrames(40);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(TakesInput());

    SetGroup(0, false);
    // Left alone, this would complete after 0.7 s, at frame 42. The 60 frames below go past that,
    // so a fade-in that survived the hide would be seen.
    fader->FadeIn(0.5f, 0.2f);
    fader->FadeOut(0.5f);
    rt.RunFrames(60);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(TakesNoInput()) << "the delayed fade-in must not complete and switch input back on";
}

TEST_F(CanvasFadeTest, WithoutACanvasGroupTheFadesDoNothingAndALaterGroupIsFound) {
    GameObject& bare = rt.CreateGameObject("Bare");
    auto& f = bare.AddComponent<Util::CanvasFadePresenter>();
    f.FadeIn(0.5f);
    f.FadeOut(0.5f);
    EXPECT_EQ(f.CanvasGroup(), nullptr);
    auto& g = bare.AddComponent<Engine::CanvasGroup>();
    EXPECT_EQ(f.CanvasGroup(), &g);
    // Destroys just the component; the object and its fader live on, and the fader has already
    // returned this group once.
    rt.Destroy(g);
    rt.Step();
    auto& replacement = bare.AddComponent<Engine::CanvasGroup>();
    EXPECT_EQ(f.CanvasGroup(), &replacement) << "a destroyed group is looked up again";
}

TEST_F(CanvasFadeTest, DisablingStopsTheFadeWhereItIs) {
    SetGroup(0, false);
    fader->FadeIn(0.5f);
    // 5 of 30 frames: the fade is under way when the fader is disabled, and the 40 frames after
    // that would be enough to finish it.
    rt.RunFrames(5);
    float at = group->Alpha();
    fader->SetEnabled(false);
    rt.RunFrames(40);
    EXPECT_FLOAT_EQ(group->Alpha(), at);
    EXPECT_TRUE(TakesNoInput()) << "an interrupted fade-in never completes";
}

}  // namespace
