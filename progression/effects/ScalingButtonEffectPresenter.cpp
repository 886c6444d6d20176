/*
 * Drives two looping scale effects as coroutines on the runtime's scheduler. The button pulse
 * writes its scale by hand once a frame and is steered from outside through Play and Stop, with
 * the cancellation source as both the stop signal and the mark of a running pulse. The badge
 * bounce starts by itself and hands each movement to a tween, so its coroutine only times when the
 * next tween begins. Both are tied to the object's lifetime.
 */
#include "progression/effects/ScalingButtonEffectPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace VCT::Presenter {

void ScalingButtonEffectPresenter::Play(float delay) {
    // Ends a running pulse first; otherwise two loops would write the same scale in turn.
    Stop();
    _cancellationTokenSource = std::make_unique<Engine::Tasks::CancellationTokenSource>();
    Pulse(delay, _cancellationTokenSource->Token()).Forget(GetRuntime().Scheduler(), Lifetime(), _cancellationTokenSource->Token());
}

void ScalingButtonEffectPresenter::Stop() {
    GetTransform().SetLocalScale({1, 1, 1});
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // Playing() tests this pointer, so dropping it is what makes the effect read as stopped.
    _cancellationTokenSource.reset();
}

// Cancels as Stop does, but leaves the transform alone while the object is being torn down.
void ScalingButtonEffectPresenter::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

Engine::Tasks::Task<> ScalingButtonEffectPresenter::Pulse(float delay, Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(delay, Engine::TimeKind::Scaled, token);
    bool scalingUp = true;
    float size = 1.0f;
    int pulses = 0;
    for (;;) {
        if (token.IsCancellationRequested()) co_return;
        if (scalingUp) {
            size += 0.01f;
            GetTransform().SetLocalScale({size, size, size});
            // The target is read every frame, so a new size takes effect in mid-pulse. The test
            // comes after the step, so the peak can pass the target by up to 0.01: with 1.1 the
            // growth takes about ten frames.
            if (size > _targetScaleSize) scalingUp = false;
        } else {
            size -= 0.01f;
            GetTransform().SetLocalScale({size, size, size});
            if (size <= 1.0f) {
                scalingUp = true;
                ++pulses;
            }
        }
        // A pulse counts when the scale is back at about 1, so the rest falls at normal size.
        if (pulses == 2) {
            pulses = 0;
            co_await Engine::Tasks::DelayMs(500, Engine::TimeKind::Scaled, token);
        }
        co_await Engine::Tasks::NextFrame(token);
    }
}

// --- badge ---------------------------------------------------------------------------------------------

void AnnotationUiPresenter::Start() { Bounce().Forget(GetRuntime().Scheduler(), Lifetime()); }

void AnnotationUiPresenter::OnDisable() {
    if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
}

// Tweens height alone; x and z are read afresh at each step, so other changes to them survive.
void AnnotationUiPresenter::ScaleY(float to, float duration) {
    Engine::Transform* t = &GetTransform();
    _tween = GetRuntime()
                 .Tweens()
                 .To<float>([t] { return t->LocalScale().y; },
                            [t](float y) {
                                Engine::Vector3 s = t->LocalScale();
                                s.y = y;
                                t->SetLocalScale(s);
                            },
                            to, duration)
                 .SetLink(Lifetime());
}

// Without a RectTransform the badge only squashes and stretches. OutSine slows the rise towards
// its top, InSine speeds up the fall.
void AnnotationUiPresenter::MoveY(float to, float duration, bool outSine) {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    _tween = GetRuntime()
                 .Tweens()
                 .To<float>([rect] { return rect->AnchoredPosition().y; },
                            [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, to, duration)
                 .SetEase(outSine ? Engine::Tween::Ease::OutSine : Engine::Tween::Ease::InSine)
                 .SetLink(Lifetime());
}

Engine::Tasks::Task<> AnnotationUiPresenter::Bounce() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    // Taken once before the loop, so every landing returns to the same height and cycles don't
    // drift.
    const float base = rect ? rect->AnchoredPosition().y : 0;
    // The waits are shorter than some tweens, so moves overlap: the rise runs from 0.1 to 0.3 s
    // while the stretch starts at 0.2 s. The fall starts at 0.4 s, the landing squash at 0.55 s,
    // and a cycle lasts 1.75 s.
    do {
        ScaleY(0.8f, 0.1f);
        co_await Engine::Tasks::Delay(0.1);
        MoveY(base + _jumpHeight, 0.2f, true);
        co_await Engine::Tasks::Delay(0.1);
        ScaleY(1.3f, 0.2f);
        co_await Engine::Tasks::Delay(0.2);
        MoveY(base, 0.25f, false);
        co_await Engine::Tasks::Delay(0.15);
        ScaleY(0.9f, 0.1f);
        co_await Engine::Tasks::Delay(0.1);
        ScaleY(1.1f, 0.1f);
        co_await Engine::Tasks::Delay(0.1);
        ScaleY(1.0f, 0.1f);
        co_await Engine::Tasks::Delay(1.0);
    } while (!_playOnce);
}

}  // namespace VCT::Presenter
