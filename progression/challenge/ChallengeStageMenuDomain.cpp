#include "progression/challenge/ChallengeStageMenuDomain.h"

#include "engine/core/Scene.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/rx/FrameStreams.h"
#include "frame/state/GameSettings.h"

namespace VCT::Domain {

ChallengeStageMenuDomain::ChallengeStageMenuDomain(std::shared_ptr<ChallengeStageDataDomain> challengeStageData,
                                                   std::shared_ptr<GSM::ISceneController> sceneController,
                                                   std::shared_ptr<Core::Service::IAdsController> adsController,
                                                   std::shared_ptr<Core::Domain::GlobalValueDomain> globalValueDomain,
                                                   std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                                                   std::shared_ptr<Core::Domain::ISendAnalyticsEvent> sendAnalyticsEvent,
                                                   std::shared_ptr<Engine::Runtime> runtime)
    : _observablePlayable(adsController->IsRewardedAdsReady()), _challengeStageData(std::move(challengeStageData)),
      _sceneController(std::move(sceneController)), _adsController(std::move(adsController)),
      _globalValueDomain(std::move(globalValueDomain)), _disposable(std::move(disposable)),
      _sendAnalyticsEvent(std::move(sendAnalyticsEvent)) {
    const Engine::Rx::Observable<bool> playable = _observablePlayable.AsObservable();
    for (int i = 0; i < ChallengeStageDataDomain::MaxStageCount; ++i) {
        const int stage = i + 1;
        const bool cleared = _challengeStageData->IsCleared(stage);
        std::function<void(int)> play;
        if (cleared)
            play = [this](int s) { PlayStage(s); };
        else
            play = [this](int s) { PlayStageWithAds(s); };
        _items[static_cast<std::size_t>(i)] = std::make_shared<ChallengeStageMenuItemDomain>(
            stage, cleared, _challengeStageData->IsPlayed(stage), playable, std::move(play));
    }
    if (!_observablePlayable.Value() && runtime) {
        _disposable->Add(runtime->FrameStreams().EveryUpdate().Subscribe([this](Engine::Rx::Unit) {
            if (!_observablePlayable.Value() && _adsController->IsRewardedAdsReady()) _observablePlayable.SetValue(true);
        }));
    }
}

std::vector<std::shared_ptr<IChallengeStageMenuItem>> ChallengeStageMenuDomain::Items() const {
    return {_items.begin(), _items.end()};
}

bool ChallengeStageMenuDomain::Leave() {
    if (_left) return false;
    _left = true;
    _disposable->Dispose();
    return true;
}

void ChallengeStageMenuDomain::BackToTitle() {
    if (_left) return;
    _globalValueDomain->AutoLoad = false;
    Core::GameSettings::LoadChallengeStage = false;
    Core::GameSettings::StageIndex = 0;
    Leave();
    _sceneController->NextScene();
}

void ChallengeStageMenuDomain::PlayStage(int stageIndex) {
    if (_left) return;
    _sendAnalyticsEvent->SendGameStartChallenge(stageIndex, _challengeStageData->IsCleared(stageIndex));
    Core::GameSettings::LoadChallengeStage = true;
    Core::GameSettings::StageIndex = stageIndex;
    _challengeStageData->MarkPlayed(stageIndex);
    _globalValueDomain->AutoLoad = true;
    Leave();
    _sceneController->NextScene();
}

void ChallengeStageMenuDomain::PlayStageWithAds(int stageIndex) {
    if (_left || !_adsController->IsRewardedAdsReady()) return;
    _adsController->ShowRewardedAds(
        [this, alive = _alive, stageIndex] {
            if (!*alive || _left) return;
            _sendAnalyticsEvent->SendWatchRewardForChallengeStage(stageIndex);
            PlayStage(stageIndex);
        },
        [] {});
}

void BindChallengeStageMenu(Engine::DI::Container& container) {
    container.Bind<Engine::Rx::CompositeDisposable>().AsCached();
    container.Bind<IChallengeStageMenu, ChallengeStageMenuDomain>().To<ChallengeStageMenuDomain>().AsCached();
}

void RegisterInstallers(Engine::InstallerRegistry& installers) {
    installers.Register("ChallengeStageMenuInstaller",
                        [](Engine::DI::Container& container, Engine::Scene&) { BindChallengeStageMenu(container); });
}

}  // namespace VCT::Domain
