/*
 * Runs alpha tweens on the canvas group, one at a time: each fade stops the running tween, then
 * stores its own in _tween and its way in _direction. A tween that completes does not reset
 * _direction, so the field means something only together with _tween.IsActive().
 */
#include "frame/fade/CanvasFadePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Util {

Engine::CanvasGroup* CanvasFadePresenter::CanvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetGameObject().GetComponent<Engine::CanvasGroup>();
    return _canvasGroup.Get();
}

void CanvasFadePresenter::StopFade() {
    // OnDisable can come while the runtime is being torn down, so the handle is used only while
    // the tween manager lives.
    if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
    _direction = Direction::None;
}

Engine::Tween::TweenHandle CanvasFadePresenter::TweenAlpha(Engine::CanvasGroup& group, float to, float duration,
                                                          float delay) {
    // The closures hold a Ref, not the raw pointer: a group destroyed during the fade reads as 0
    // and takes no writes.
    Engine::Ref<Engine::CanvasGroup> g(&group);
    return GetRuntime()
        .Tweens()
        .To<float>([g] { return g ? g->Alpha() : 0.0f; },
                   [g](float a) {
                       if (g) g->SetAlpha(a);
                   },
                   to, duration)
        .SetDelay(delay)
        .SetLink(group.Lifetime());
}

void CanvasFadePresenter::FadeIn(float duration, float delay) {
    Engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    // Alpha is still exactly 1 while a fade-out waits out its delay. Without this test a fade-in
    // asked for then would return early and the fade-out would go on to hide the group.
    bool reversing = _direction == Direction::Out && _tween.IsActive();
    if (group->Alpha() == 1.0f && !reversing) return;
    StopFade();
    Engine::Ref<Engine::CanvasGroup> g(group);
    _tween = TweenAlpha(*group, 1, duration, delay).OnComplete([g] {
        if (!g) return;
        g->SetInteractable(true);
        g->SetBlocksRaycasts(true);
    });
    _direction = Direction::In;
}

void CanvasFadePresenter::FadeOut(float duration, float delay) {
    Engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    bool reversing = _direction == Direction::In && _tween.IsActive();
    if (group->Alpha() == 0.0f && !reversing) return;
    // Set after the early return, so a fade-out that has nothing to do leaves the input flags as
    // they were.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    StopFade();
    _tween = TweenAlpha(*group, 0, duration, delay);
    _direction = Direction::Out;
}

void CanvasFadePresenter::OnDisable() { StopFade(); }

}  // namespace Util
