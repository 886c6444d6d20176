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
    if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
    _direction = Direction::None;
}

void CanvasFadePresenter::FadeIn(float duration, float delay) {
    Engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    bool reversing = _direction == Direction::Out && _tween.IsActive();
    if (group->Alpha() == 1.0f && !reversing) return;
    StopFade();
    Engine::Ref<Engine::CanvasGroup> g(group);
    _tween = GetRuntime()
                 .Tweens()
                 .To<float>([g] { return g ? g->Alpha() : 1.0f; },
                            [g](float a) {
                                if (g) g->SetAlpha(a);
                            },
                            1.0f, duration)
                 .SetDelay(delay)
                 .OnComplete([g] {
                     if (!g) return;
                     g->SetInteractable(true);
                     g->SetBlocksRaycasts(true);
                 })
                 .SetLink(group->Lifetime());
    _direction = Direction::In;
}

void CanvasFadePresenter::FadeOut(float duration, float delay) {
    Engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    bool reversing = _direction == Direction::In && _tween.IsActive();
    if (group->Alpha() == 0.0f && !reversing) return;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    StopFade();
    Engine::Ref<Engine::CanvasGroup> g(group);
    _tween = GetRuntime()
                 .Tweens()
                 .To<float>([g] { return g ? g->Alpha() : 0.0f; },
                            [g](float a) {
                                if (g) g->SetAlpha(a);
                            },
                            0.0f, duration)
                 .SetDelay(delay)
                 .SetLink(group->Lifetime());
    _direction = Direction::Out;
}

void CanvasFadePresenter::OnDisable() { StopFade(); }

}  // namespace Util
