#include "progression/challenge/ChallengeStageRetryButtonPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Observable.h"

namespace InGame::Presenter {

void ChallengeStageRetryButtonPresenter::Inject(Engine::DI::Container& container) {
    _challenge = container.Resolve<VCT::Domain::IChallengeStage>();
    _adsController = container.Resolve<Core::Service::IAdsController>();
}

void ChallengeStageRetryButtonPresenter::Awake() {
    if (!_challenge || !_adsController) {
        GetRuntime().GetLog().Error("ChallengeStageRetryButtonPresenter on '" + GetGameObject().Name() +
                                    "': not injected; the panel stays hidden");
        return;
    }
    if (!_challenge->IsChallengeStage() || _challenge->Playable()) return;
    _adsController->HideBanner();
    if (Engine::Button* retry = _retryButton.Get())
        retry->OnClickAsObservable().Subscribe([this] { _challenge->Retry(); }).AddTo(Lifetime());
    if (Engine::Button* giveUp = _giveUpButton.Get())
        giveUp->OnClickAsObservable().Subscribe([this] { _challenge->GiveUp(); }).AddTo(Lifetime());
    if (Util::CanvasFadePresenter* fade = _fadePresenter.Get()) fade->FadeIn(0.5f, 0);
}

}  // namespace InGame::Presenter
