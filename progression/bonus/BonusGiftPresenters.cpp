/*
 * Shows the bonus gift through two components that do not know each other: a window and a chest.
 * Both take the same IBonusGift, follow the enter and exit events of a phase trigger, and react to
 * ObservableGetCoin. A tap on the window's button goes to the service, whose announcement then
 * comes back to both of them. Inject must run before Awake, which logs an error and subscribes to
 * nothing if the service is missing.
 */
#include "progression/bonus/BonusGiftPresenters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"

namespace VCT::Presenter {

// --- gift window ---------------------------------------------------------------------------------------

void BonusGiftPresenter::Inject(Engine::DI::Container& container) {
    _bonusGift = container.Resolve<Domain::IBonusGift>();
}

void BonusGiftPresenter::Awake() {
    if (!_bonusGift) {
        GetRuntime().GetLog().Error("BonusGiftPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    // Trigger and button are optional references; without one, that part of the window simply
    // stays unconnected. Each subscription captures this and is therefore tied to the component's
    // lifetime.
    if (auto* trigger = _bonusGiftTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    }
    if (auto* open = _openGiftButton.Get())
        open->OnClickAsObservable().Subscribe([this] { OpenBonusGift(); }).AddTo(Lifetime());
    _bonusGift->ObservableGetCoin().Subscribe([this](Domain::BonusResult r) { OnGetCoin(r); }).AddTo(Lifetime());
}

void BonusGiftPresenter::OnDisable() {
    // The handle is used only while the tween manager is alive, because a component can be
    // disabled during shutdown as well.
    if (GetRuntime().Tweens().IsAlive()) _resultTween.Kill(false);
}

void BonusGiftPresenter::Show() {
    // Undoes what the last opening left behind: OpenBonusGift hid the button and OnGetCoin filled
    // the text.
    if (auto* open = _openGiftButton.Get()) open->GetGameObject().SetActive(true);
    if (auto* text = _bonusResultText.Get()) text->SetText("");
    if (auto* fade = _fadePresenter.Get()) fade->FadeIn(ShowSeconds, 0);
}

void BonusGiftPresenter::Hide() {
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(HideSeconds, 0);
}

// The button goes first, so a second tap cannot open the gift again.
void BonusGiftPresenter::OpenBonusGift() {
    if (auto* open = _openGiftButton.Get()) open->GetGameObject().SetActive(false);
    // The service announces the result inside this call, so OnGetCoin has already run when it
    // returns.
    _bonusGift->OpenBonusGift();
}

void BonusGiftPresenter::OnGetCoin(Domain::BonusResult result) {
    auto* text = _bonusResultText.Get();
    if (!text) return;
    Engine::Transform& t = text->GetTransform();
    // Scale zero keeps the text unseen during the start delay, so it can be given its content
    // below right away. By the constants it starts to grow after 1 second and has full size at
    // 1.5, half a second before the service adds the coins at 2.
    t.SetLocalScale({0, 0, 0});
    if (GetRuntime().Tweens().IsAlive()) _resultTween.Kill(false);
    // The tween callbacks hold a Ref and test it on every call, so they do nothing once the
    // transform is gone. The link to its lifetime covers the same case from the tween's side.
    Engine::Ref<Engine::Transform> target(&t);
    _resultTween = GetRuntime()
                       .Tweens()
                       .To<Engine::Vector3>([target] { return target ? target->LocalScale() : Engine::Vector3{}; },
                                            [target](Engine::Vector3 s) {
                                                if (target) target->SetLocalScale(s);
                                            },
                                            Engine::Vector3{1, 1, 1}, ResultPopSeconds)
                       .SetEase(Engine::Tween::Ease::OutBounce)
                       .SetDelay(ResultDelaySeconds)
                       .SetLink(t.Lifetime());
    // The enum value is the amount, so Big reads "+300".
    text->SetText("+" + std::to_string(static_cast<int>(result)));
}

// --- chest ---------------------------------------------------------------------------------------------

void TreasureBoxPreviewPresenter::Inject(Engine::DI::Container& container) {
    _bonusGift = container.Resolve<Domain::IBonusGift>();
}

void TreasureBoxPreviewPresenter::Awake() {
    // Comes before the injection check, so the chest starts hidden even when set-up fails.
    Hide();
    if (!_bonusGift) {
        GetRuntime().GetLog().Error("TreasureBoxPreviewPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    if (auto* trigger = _bonusGiftPhase.Get()) {
        trigger->ObservableEnter().Subscribe([this] { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    }
    _bonusGift->ObservableGetCoin().Subscribe([this](Domain::BonusResult) { ApplyBonusResult(); }).AddTo(Lifetime());
}

void TreasureBoxPreviewPresenter::OnDestroy() {
    // Set first, so that an exit event arriving during teardown finds Hide doing nothing instead
    // of touching the object.
    _destroyed = true;
    if (GetRuntime().Tweens().IsAlive()) {
        _shakeTween.Kill(false);
        _lidTween.Kill(false);
    }
}

void TreasureBoxPreviewPresenter::Show() {
    // The lid is closed before the object becomes active, so a chest opened earlier is not seen
    // open for a moment.
    if (auto* lid = _chestLid.Get()) lid->SetLocalRotation(Engine::Quaternion::Identity());
    GetGameObject().SetActive(true);
    // Ends any earlier shake and puts the body back at its local origin, so the new shake starts
    // from there and offsets do not add up over several visits.
    StopShake();
    auto* body = _treasureBoxBody.Get();
    if (!body) return;
    Engine::Ref<Engine::Transform> target(body);
    _shakeTween = GetRuntime()
                      .Tweens()
                      .Shake([target] { return target ? target->LocalPosition() : Engine::Vector3{}; },
                             [target](Engine::Vector3 p) {
                                 if (target) target->SetLocalPosition(p);
                             },
                             ShakeSeconds, Engine::Vector3{ShakeStrength, 0, 0}, ShakeVibrato, ShakeRandomness, true)
                      .SetLoops(-1)
                      .SetLink(body->Lifetime());
}

void TreasureBoxPreviewPresenter::ApplyBonusResult() {
    if (auto* coins = _coinEffect.Get()) coins->Play();
    if (auto* lid = _chestLid.Get()) {
        Engine::Ref<Engine::Transform> target(lid);
        // An earlier lid tween must go first, or two tweens would write the same rotation.
        if (GetRuntime().Tweens().IsAlive()) _lidTween.Kill(false);
        _lidTween = GetRuntime()
                        .Tweens()
                        .To<Engine::Quaternion>(
                            [target] { return target ? target->LocalRotation() : Engine::Quaternion::Identity(); },
                            [target](Engine::Quaternion q) {
                                if (target) target->SetLocalRotation(q);
                            },
                            Engine::Quaternion::Euler(LidOpenDegrees, 0, 0), LidOpenSeconds)
                        .SetLink(lid->Lifetime());
    }
    StopShake();
}

void TreasureBoxPreviewPresenter::StopShake() {
    if (GetRuntime().Tweens().IsAlive()) _shakeTween.Kill(false);
    // A killed shake leaves the body wherever it was, so it is moved back. The body is expected to
    // rest at local zero under its parent; another rest position in the template would be lost
    // here.
    if (auto* body = _treasureBoxBody.Get()) body->SetLocalPosition({0, 0, 0});
}

void TreasureBoxPreviewPresenter::Hide() {
    if (_destroyed) return;
    GetGameObject().SetActive(false);
    if (auto* coins = _coinEffect.Get()) coins->Stop();
}

}  // namespace VCT::Presenter
