/*
 * Turns the requests of the injected ISceneFade into alpha tweens on the overlay image. The
 * service must be set before Awake, the one place that subscribes; each request then stops the
 * running tween and starts another from the current alpha, so the last request wins. OnDisable
 * stops only the tween, while the subscriptions last until OnDestroy.
 */
#include "frame/fade/SceneFadePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"

namespace Core::Presenter {

void SceneFadePresenter::Inject(Engine::DI::Container& container) {
    _sceneFade = container.Resolve<Domain::ISceneFade>();
}

void SceneFadePresenter::Awake() {
    // Without a service the overlay stays as the scene left it and answers no request.
    if (!_sceneFade) {
        GetRuntime().GetLog().Error("SceneFadePresenter on '" + GetGameObject().Name() + "': no ISceneFade to listen to");
        return;
    }
    _sceneFade->ObservableFadeIn().Subscribe([this] { FadeIn(); }).AddTo(_subscriptions);
    _sceneFade->ObservableFadeOut().Subscribe([this] { FadeOut(); }).AddTo(_subscriptions);
}

void SceneFadePresenter::FadeIn() {
    if (Engine::Image* image = _image.Get()) image->SetRaycastTarget(true);
    StopFade();
    TweenAlphaTo(1, FadeInSeconds);
}

void SceneFadePresenter::FadeOut() {
    StopFade();
    TweenAlphaTo(0, FadeOutSeconds);
    if (Engine::Image* image = _image.Get()) image->SetRaycastTarget(false);
}

void SceneFadePresenter::TweenAlphaTo(float alpha, float seconds) {
    // A local Ref for the closures to capture, so that they stay valid if the image is destroyed
    // during the fade.
    Engine::Ref<Engine::Image> image = _image;
    if (!image) return;
    _tween = GetRuntime()
                 .Tweens()
                 .To<float>([image] { return image ? image->GetColor().a : 0.0f; },
                            [image](float a) {
                                if (!image) return;
                                // The colour is read anew at each step, so a change of red, green
                                // or blue made during the fade is kept.
                                Engine::Color c = image->GetColor();
                                c.a = a;
                                image->SetColor(c);
                            },
                            alpha, seconds)
                 .SetLink(image->Lifetime());
}

void SceneFadePresenter::StopFade() {
    if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
}

void SceneFadePresenter::OnDisable() { StopFade(); }

// The handlers capture this, so they must be dropped before the component goes.
void SceneFadePresenter::OnDestroy() { _subscriptions.Dispose(); }

}  // namespace Core::Presenter
