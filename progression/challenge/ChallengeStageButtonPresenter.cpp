/*
 * Connects the title's challenge button: a click opens the challenge menu, a phase trigger fades
 * the button in and out, and an icon marks open challenges. Everything is set up in Awake from the
 * services Inject resolved.
 */
#include "progression/challenge/ChallengeStageButtonPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"
#include "frame/state/GameSettings.h"

namespace VCT::Presenter {

void ChallengeStageButtonPresenter::Inject(Engine::DI::Container& container) {
    _sceneController = container.Resolve<GSM::ISceneController>();
    _stageProgress = container.Resolve<SDM::IObservableStageProgress>();
    _challengeStageData = container.Resolve<Domain::ChallengeStageDataDomain>();
}

void ChallengeStageButtonPresenter::Awake() {
    // Tested before the injection check, so inside a challenge stage the button disappears without
    // an error being logged.
    if (Core::GameSettings::LoadChallengeStage) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!_sceneController || !_stageProgress || !_challengeStageData) {
        GetRuntime().GetLog().Error("ChallengeStageButtonPresenter on '" + GetGameObject().Name() + "': not injected");
        return;
    }
    if (auto* trigger = _waitStartTrigger.Get()) {
        trigger->ObservableEnter()
            .Subscribe([this] {
                if (auto* fade = _fadePresenter.Get()) fade->FadeIn(FadeSeconds);
            })
            .AddTo(Lifetime());
        trigger->ObservableExit()
            .Subscribe([this] {
                if (auto* fade = _fadePresenter.Get()) fade->FadeOut(FadeSeconds);
            })
            .AddTo(Lifetime());
    }
    if (Engine::Button* button = _button.Get())
        button->OnClickAsObservable().Subscribe([this] { _sceneController->ChallengeStageMenu(); }).AddTo(Lifetime());
    // Worked out once per Awake, so later progress does not change the icon. Progress 30 gives no
    // mark; 31 does while a challenge stage remains uncleared.
    const bool notice = _stageProgress->GetProgress() > NotificationProgress && !_challengeStageData->IsAllStageCleared();
    if (Engine::GameObject* icon = _notificationIcon.Get()) icon->SetActive(notice);
}

}  // namespace VCT::Presenter
