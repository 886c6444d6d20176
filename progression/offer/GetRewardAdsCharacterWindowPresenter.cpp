/*
 * Runs the skin offer from the phase trigger: entering fills the window and starts the timed
 * reveal, leaving fades it out and cancels that reveal. The domain behind IRewardAdsSkin picks the
 * skin, shows the ad and changes the phase; this class holds only the display state. A press of
 * watch stops the reveal timer, and the ad's outcome either leads to the result after a pause or
 * puts the timer back. The reveal deadline and the waiting flag connect these steps, so they must
 * be set before the ad is asked for.
 */
#include "progression/offer/GetRewardAdsCharacterWindowPresenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "progression/wardrobe/LoadSkinButtonIconService.h"

namespace VCT::Presenter {

namespace {

// These helpers skip a reference that is unset or whose object is gone, so a scene may leave parts
// of the window out.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (auto* b = button.Get()) b->GetGameObject().SetActive(active);
}
void SetAlpha(Engine::Text& text, float alpha) {
    Engine::Color c = text.GetColor();
    c.a = alpha;
    text.SetColor(c);
}

}  // namespace

void GetRewardAdsCharacterWindowPresenter::Inject(Engine::DI::Container& c) {
    _rewardAdsSkin = c.Resolve<IRewardAdsSkin>();
}

void GetRewardAdsCharacterWindowPresenter::Awake() {
    if (auto* button = _goToResultButton.Get())
        _noThanksText = button->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    // A fade of zero seconds hides the window at once, before any offer is entered.
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0, 0);
    if (auto* trigger = _rewardAdsTrigger.Get()) {
        trigger->ObservableEnter().Subscribe([this] { Show(); }).AddTo(Lifetime());
        trigger->ObservableExit().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    }
    if (auto* button = _goToResultButton.Get())
        button->OnClickAsObservable().Subscribe([this] { GoToResult(); }).AddTo(Lifetime());
    if (auto* button = _watchRewardButton.Get())
        button->OnClickAsObservable().Subscribe([this] { WatchReward(); }).AddTo(Lifetime());
}

void GetRewardAdsCharacterWindowPresenter::Update() {
    if (!_displaying) return;
    // The turn is per frame, not per second: 0.5 degrees makes 30 degrees a second at 60 frames.
    if (auto* particle = _characterParticleImage.Get()) particle->Rotate({0, 0, ParticleDegreesPerFrame});
}

void GetRewardAdsCharacterWindowPresenter::OnDisable() {
    if (GetRuntime().Tweens().IsAlive()) _noThanksTextFadeTween.Kill(false);
}

// The deadline is compared on this clock, so it has to be the same scaled time that the reveal
// delay waits on.
double GetRewardAdsCharacterWindowPresenter::Now() { return GetRuntime().GetTime().TimeSeconds(); }

// Puts back everything an earlier offer may have changed, since a paid one leaves the buttons,
// words and price tag switched off. The domain must have drawn its skin before this runs, because
// the title, background and picture are all read from it.
void GetRewardAdsCharacterWindowPresenter::Show() {
    const bool special = _rewardAdsSkin->IsSpecialSkin();
    _waitingForAd = false;
    SetActive(_watchRewardButton, true);
    SetActive(_goToResultButton, true);
    SetActive(_incitingWords, true);
    HideNoThanks();
    SetActive(_priceTag, special);
    // Kept apart from the timer, so that a reveal cancelled by an ad can resume at the original
    // mark.
    _revealAt = Now() + RevealNoThanksSeconds;
    StartReveal(RevealNoThanksSeconds);
    InitBackground();
    InitTitle();
    InitSkinImage();
    if (auto* fade = _fadePresenter.Get()) fade->FadeIn(FadeSeconds, 0);
    _displaying = true;
    if (auto* pulse = _scalingButtonEffectPresenter.Get()) pulse->Play(0);
    // Logged the moment it shows: declined or not, this skin is never offered again.
    _rewardAdsSkin->SetSkinPresented(_rewardAdsSkin->RewardSkin());
}

void GetRewardAdsCharacterWindowPresenter::Hide() {
    // Without this a reveal still waiting would fire after the window has closed.
    CancelReveal();
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(FadeSeconds, 0);
    _displaying = false;
    if (auto* pulse = _scalingButtonEffectPresenter.Get()) pulse->Stop();
}

void GetRewardAdsCharacterWindowPresenter::WatchReward() {
    // One ad at a time: a second show would take the first one's reward callbacks.
    if (_waitingForAd) return;
    // The flag and the cancel must come before the request: with no ad ready the domain calls the
    // second callback inside this very call. Set afterwards, the flag would stay true and block
    // later presses, and the cancel would kill the reveal just restarted.
    _waitingForAd = true;
    CancelReveal();
    // The outcome can arrive after this window is destroyed; the reference then gives null and the
    // callback does nothing.
    Engine::Ref<GetRewardAdsCharacterWindowPresenter> self(this);
    _rewardAdsSkin->WatchRewardOrElse(
        [self] {
            if (auto* window = self.Get()) window->OnRewardPaid();
        },
        [self] {
            if (auto* window = self.Get()) window->OnRewardNotWatched();
        });
}

void GetRewardAdsCharacterWindowPresenter::GoToResult() { _rewardAdsSkin->GoToResult(); }

// Takes away the ways to press again, then leaves the skin on view for 2.5 s before the result.
void GetRewardAdsCharacterWindowPresenter::OnRewardPaid() {
    _waitingForAd = false;
    SetActive(_watchRewardButton, false);
    SetActive(_goToResultButton, false);
    SetActive(_incitingWords, false);
    SetActive(_priceTag, false);
    DelayGoToResult().Forget(GetRuntime().Scheduler(), Lifetime());
}

void GetRewardAdsCharacterWindowPresenter::OnRewardNotWatched() {
    _waitingForAd = false;
    // A closed window needs no reveal, and after a press made once the text was out there is
    // nothing to bring back.
    if (!_displaying || _noThanksRevealed) return;
    // Shown at 10 s, the mark is 13 s. An ad that fails at 12 s leaves 1 s to wait; one that fails
    // at 15 s gives -2, so the text comes at once.
    const double remaining = _revealAt - Now();
    if (remaining <= 0)
        RevealNoThanks();
    else
        StartReveal(remaining);
}

void GetRewardAdsCharacterWindowPresenter::InitBackground() {
    auto* background = _background.Get();
    if (!background) return;
    const bool special = _rewardAdsSkin->IsSpecialSkin();
    background->SetColor(special ? _specialSkinBackgroundColor : _normalSkinBackgroundColor);
    background->SetSprite(special ? _specialSkinBackgroundSprite : _normalSkinBackgroundSprite);
}

void GetRewardAdsCharacterWindowPresenter::InitTitle() {
    const bool special = _rewardAdsSkin->IsSpecialSkin();
    SetActive(_specialSkinTitle, special);
    SetActive(_normalSkinTitle, !special);
}

void GetRewardAdsCharacterWindowPresenter::InitSkinImage() {
    auto* image = _skinImage.Get();
    if (!image) return;
    auto* resources = GetRuntime().GetSystem<Engine::Resources>();
    // Without the resource system the sprite is cleared, so a former offer's picture does not
    // stay.
    image->SetSprite(resources ? Service::LoadSkinButtonIconService::Load(*resources, _rewardAdsSkin->RewardSkin())
                               : nullptr);
}

// Stops a fade still running before setting alpha to 0, as its next step would bring the text
// back. Touches go off too, so the invisible text can't be pressed.
void GetRewardAdsCharacterWindowPresenter::HideNoThanks() {
    _noThanksRevealed = false;
    if (GetRuntime().Tweens().IsAlive()) _noThanksTextFadeTween.Kill(false);
    if (auto* text = _noThanksText.Get()) {
        SetAlpha(*text, 0);
        text->SetRaycastTarget(false);
    }
}

void GetRewardAdsCharacterWindowPresenter::RevealNoThanks() {
    // Set even when there is no text to fade, so the reveal counts as done either way.
    _noThanksRevealed = true;
    auto* text = _noThanksText.Get();
    if (!text) return;
    if (GetRuntime().Tweens().IsAlive()) _noThanksTextFadeTween.Kill(false);
    Engine::Ref<Engine::Text> target(text);
    // Fades from the text's present alpha to 0.5 and ends with the text's own lifetime. Touches
    // are accepted from the start of the fade, not its end.
    _noThanksTextFadeTween = GetRuntime()
                                 .Tweens()
                                 .To<float>([target] { return target ? target->GetColor().a : 0.0f; },
                                            [target](float a) {
                                                if (auto* t = target.Get()) SetAlpha(*t, a);
                                            },
                                            NoThanksAlpha, FadeSeconds)
                                 .SetLink(text->Lifetime());
    text->SetRaycastTarget(true);
}

void GetRewardAdsCharacterWindowPresenter::StartReveal(double seconds) {
    // One reveal at a time: a timer left from before would show the text early.
    CancelReveal();
    _cancellationTokenSource = std::make_unique<Engine::Tasks::CancellationTokenSource>();
    DelayShowButton(seconds, _cancellationTokenSource->Token())
        .Forget(GetRuntime().Scheduler(), Lifetime(), _cancellationTokenSource->Token());
}

void GetRewardAdsCharacterWindowPresenter::CancelReveal() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

Engine::Tasks::Task<> GetRewardAdsCharacterWindowPresenter::DelayShowButton(double seconds,
                                                                            Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, Engine::TimeKind::Scaled, token);
    // Checked again after the wait, so a cancelled timer can't reveal the text.
    if (token.IsCancellationRequested()) co_return;
    RevealNoThanks();
}

Engine::Tasks::Task<> GetRewardAdsCharacterWindowPresenter::DelayGoToResult() {
    co_await Engine::Tasks::Delay(GoToResultSeconds, Engine::TimeKind::Scaled);
    _rewardAdsSkin->GoToResult();
}

}  // namespace VCT::Presenter
