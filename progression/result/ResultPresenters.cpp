/*
 * Wires the result and in-play controls of a stage to the game phase. Where a presenter has
 * Inject, it must run before Awake, which already uses the resolved services. Awake sets the
 * starting look and subscribes to phases and clicks, with each subscription tied to the
 * component's lifetime; the handlers then fade canvases, run tweens or call the screen service.
 * The small helpers at the top skip empty references, so a control that is not assigned does not
 * stop the rest.
 */
#include "progression/result/ResultPresenters.h"

#include "contracts/PhaseConversions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "frame/state/GameSettings.h"

namespace VCT::Presenter {

using Definition::VellumcrestGamePhase;

namespace {

void FadeIn(const Engine::Ref<Util::CanvasFadePresenter>& fade, float seconds) {
    if (auto* f = fade.Get()) f->FadeIn(seconds, 0);
}
void FadeOut(const Engine::Ref<Util::CanvasFadePresenter>& fade, float seconds) {
    if (auto* f = fade.Get()) f->FadeOut(seconds, 0);
}
void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (auto* b = button.Get()) b->GetGameObject().SetActive(active);
}

// Scales a transform from its current scale to `to` (all axes) over `seconds`, out-bounce.
Engine::Tween::TweenHandle ScaleTo(Engine::Runtime& rt, Engine::Transform& target, float to, float seconds) {
    // The tween callbacks hold this reference instead of a raw pointer, so a target that has gone
    // away is not written to; the getter then falls back to a scale of one.
    Engine::Ref<Engine::Transform> t(&target);
    return rt.Tweens()
        .To<Engine::Vector3>([t] { return t ? t->LocalScale() : Engine::Vector3{1, 1, 1}; },
                             [t](Engine::Vector3 s) {
                                 if (t) t->SetLocalScale(s);
                             },
                             Engine::Vector3{to, to, to}, seconds)
        .SetEase(Engine::Tween::Ease::OutBounce)
        .SetLink(target.Lifetime());
}

}  // namespace

// --- coin result ---------------------------------------------------------------------------------------

void GetCoinResultPresenter::Inject(Engine::DI::Container& c) {
    _banker = c.Resolve<Core::Domain::IBanker>();
    _stageProgress = c.Resolve<SDM::IObservableStageProgress>();
    _adsController = c.Resolve<Core::Service::IAdsController>();
    _screen = c.Resolve<VCT::Domain::IVellumcrestScreen>();
    _challenge = c.Resolve<VCT::Domain::IChallengeStage>();
}

void GetCoinResultPresenter::Awake() {
    FadeOut(_fadePresenter, 0);
    if (auto* text = _text.Get()) text->SetText("+" + std::to_string(_banker->ClearRewardCoinAmount()));
    // Both ad buttons start hidden. ShowCoinRewardButtonCheck reveals at most one of them, and
    // only when a rewarded ad is ready.
    SetActive(_coinRewardButton, false);
    SetActive(_specialCoinRewardButton, false);
    if (auto* trigger = _gameClearTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    }
    if (auto* button = _coinRewardButton.Get())
        button->OnClickAsObservable()
            .Subscribe([this, button] {
                _screen->ShowCoinRewardAds();
                // One press uses the button up: nothing in this class makes it interactable again.
                button->SetInteractable(false);
                StopEffects();
            })
            .AddTo(Lifetime());
    if (auto* button = _specialCoinRewardButton.Get())
        button->OnClickAsObservable()
            .Subscribe([this, button] {
                _screen->ShowSpecialCoinRewardAds();
                button->SetInteractable(false);
                StopEffects();
            })
            .AddTo(Lifetime());
}

void GetCoinResultPresenter::OnDisable() {
    // The tween manager is checked first because this can also run while the runtime is shutting
    // down, when there may be no manager left to kill through.
    if (GetRuntime().Tweens().IsAlive()) _specialCoinButtonTween.Kill(false);
}

void GetCoinResultPresenter::Show() {
    FadeIn(_fadePresenter, 0.5f);
    ShowCoinRewardButtonCheck();
}

void GetCoinResultPresenter::Hide() {
    StopEffects();
    FadeOut(_fadePresenter, 0.5f);
}

void GetCoinResultPresenter::ShowCoinRewardButtonCheck() {
    // With no ad ready both buttons stay hidden; the check is made on entry to the phase and is
    // not repeated while the result is open.
    if (!_adsController->IsRewardedAdsReady()) return;
    // Outside challenge stages, every tenth step of progress earns the special button: progress 11
    // gives (11 - 1) % 10 = 0 and so special, while 12 gives 1 and so ordinary. Progress 1 also
    // gives 0. A challenge stage gets the ordinary button whatever the progress.
    if (_challenge->IsChallengeStage() || (_stageProgress->GetProgress() - 1) % 10 != 0)
        ShowCoinRewardButton();
    else
        ShowSpecialCoinRewardButton();
}

void GetCoinResultPresenter::ShowCoinRewardButton() {
    PlayEffects(0);
    SetActive(_coinRewardButton, true);
}

void GetCoinResultPresenter::ShowSpecialCoinRewardButton() {
    auto* button = _specialCoinRewardButton.Get();
    if (!button) return;
    button->GetGameObject().SetActive(true);
    PlayEffects(1.0f);
    Engine::Transform& t = button->GetTransform();
    // Scaled to nothing before the tween is made, because ScaleTo grows from the current scale.
    // The growth takes 0.5 after a 0.2 delay, 0.7 in all, which is shorter than the 1.0 delay
    // given to the effects above.
    t.SetLocalScale({0, 0, 0});
    _specialCoinButtonTween = ScaleTo(GetRuntime(), t, 1, 0.5f).SetDelay(0.2f);
}

void GetCoinResultPresenter::PlayEffects(float delay) {
    for (auto& effect : _buttonEffects)
        if (auto* e = effect.Get()) e->Play(delay);
}

void GetCoinResultPresenter::StopEffects() {
    // Goes through the whole list whichever button was shown, so callers need not know which one
    // is active.
    for (auto& effect : _buttonEffects)
        if (auto* e = effect.Get()) e->Stop();
}

// --- clear text ----------------------------------------------------------------------------------------

void ClearTextEffectPresenter::Awake() {
    // Hidden by scale rather than by deactivation; the first entry into the clear phase then grows
    // it from zero.
    if (auto* image = _image.Get()) image->SetLocalScale({0, 0, 0});
    if (auto* trigger = _gameClearTrigger.Get())
        trigger->ObservableEnter()
            .Subscribe([this] {
                auto* image = _image.Get();
                if (!image) return;
                // A tween left from an earlier entry is ended first, otherwise two would write the
                // same scale.
                if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
                _tween = ScaleTo(GetRuntime(), *image, 1, 0.5f);
            })
            .AddTo(Lifetime());
}

void ClearTextEffectPresenter::OnDisable() {
    if (GetRuntime().Tweens().IsAlive()) _tween.Kill(false);
}

// --- home button ---------------------------------------------------------------------------------------

void HomeButtonPresenter::Inject(Engine::DI::Container& c) {
    _screen = c.Resolve<VCT::Domain::IVellumcrestScreen>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
    _buyCharacter = c.Resolve<Core::Domain::IBuyCharacter>();
    _challengeStage = c.Resolve<VCT::Domain::IChallengeStage>();
}

void HomeButtonPresenter::Awake() {
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([this] { _screen->GoToTitle(); }).AddTo(Lifetime());
    if (auto* image = _homeButtonImage.Get()) {
        // The challenge sprite takes precedence over the VIP one. If it is not assigned, the VIP
        // check still gets its turn, and if neither applies the image keeps the sprite it already
        // has.
        if (_challengeStage->IsChallengeStage() && _challengeModeHomeButtomSprite)
            image->SetSprite(_challengeModeHomeButtomSprite);
        else if (Core::GameSettings::LoadVipStage && _vipStageHomuButtonSprite)
            image->SetSprite(_vipStageHomuButtonSprite);
        // Sizing follows the sprite chosen above, so it has to come after the choice, and it is
        // skipped when the image has none.
        if (image->GetSprite()) image->SetNativeSize();
    }
    _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Subscribe([this](VellumcrestGamePhase phase) {
            // HidePlayingUI affects the Playing phase alone: with it set, the button is hidden
            // during play but still appears at GameClear and ShowResult. Any other phase hides it.
            const bool show = (phase == VellumcrestGamePhase::Playing && !Core::GameSettings::HidePlayingUI) ||
                              phase == VellumcrestGamePhase::GameClear || phase == VellumcrestGamePhase::ShowResult;
            if (show)
                Show();
            else
                Hide();
        })
        .AddTo(Lifetime());
}

void HomeButtonPresenter::Show() {
    FadeIn(_fadePresenter, 0.5f);
    // Worked out again at each Show. At GameClear the icon is off even with enough coins; at
    // ShowResult it turns on if a special skin is affordable.
    if (auto* icon = _noticeIcon.Get())
        icon->SetActive(_buyCharacter->CanPurchaseSpecialSkin() &&
                        _gamePhasePresenter->Phase<VellumcrestGamePhase>() == VellumcrestGamePhase::ShowResult);
}

void HomeButtonPresenter::Hide() { FadeOut(_fadePresenter, 0.5f); }

// --- next stage ----------------------------------------------------------------------------------------

void NextStageButtonPresenter::Inject(Engine::DI::Container& c) {
    _screen = c.Resolve<VCT::Domain::IVellumcrestScreen>();
    _challenge = c.Resolve<VCT::Domain::IChallengeStage>();
}

void NextStageButtonPresenter::Awake() {
    FadeOut(_fadePresenter, 0);
    // Only the entry is watched, so this class does not fade the button out once it has appeared.
    if (auto* trigger = _clearTrigger.Get())
        trigger->ObservableEnter().Subscribe([this] { FadeIn(_fadePresenter, 0.5f); }).AddTo(Lifetime());
    const bool challenge = _challenge->IsChallengeStage();
    // Taken by reference, so the choice names the member itself. In a challenge stage the menu
    // button is wired and the next-stage button hidden, otherwise the reverse; both lead to the
    // same NextStage call.
    auto& used = challenge ? _challengeStageMenuButton : _nextStageButton;
    SetActive(challenge ? _nextStageButton : _challengeStageMenuButton, false);
    if (auto* button = used.Get())
        button->OnClickAsObservable().Subscribe([this] { _screen->NextStage(); }).AddTo(Lifetime());
}

// --- game over -----------------------------------------------------------------------------------------

void ResultWindowPresenter::Awake() {
    FadeOut(_fadePresenter, 0);
    if (auto* trigger = _gameOverTrigger.Get())
        trigger->ObservableEnter().Subscribe([this] { FadeIn(_fadePresenter, 0.5f); }).AddTo(Lifetime());
}

// --- retry ---------------------------------------------------------------------------------------------

void RetryButtonPresenter::Inject(Engine::DI::Container& c) {
    _screen = c.Resolve<VCT::Domain::IVellumcrestScreen>();
    _challenge = c.Resolve<VCT::Domain::IChallengeStage>();
}

void RetryButtonPresenter::Awake() {
    // A challenge stage with no play left offers no retry. Returning before the subscriptions also
    // means that no later phase can fade the button in.
    if (_challenge->IsChallengeStage() && !_challenge->Playable()) {
        GetGameObject().SetActive(false);
        return;
    }
    FadeOut(_fadePresenter, 0);
    if (auto* trigger = _playingTrigger.Get()) {
        trigger->ObservableEnter()
            .Where([](Engine::Rx::Unit) { return !Core::GameSettings::HidePlayingUI; })
            .Subscribe([this] { FadeIn(_fadePresenter, 0.5f); })
            .AddTo(Lifetime());
        // Not filtered like the entry: the fade-out is requested even when the fade-in was
        // skipped.
        trigger->ObservableExit().Subscribe([this] { FadeOut(_fadePresenter, 0.5f); }).AddTo(Lifetime());
    }
    if (auto* button = _button.Get())
        button->OnClickAsObservable().Subscribe([this] { _screen->Retry(); }).AddTo(Lifetime());
}

}  // namespace VCT::Presenter
