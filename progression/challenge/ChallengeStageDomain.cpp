#include "progression/challenge/ChallengeStageDomain.h"

#include <utility>

#include "frame/state/GameSettings.h"

namespace VCT::Domain {

ChallengeStageDomain::ChallengeStageDomain(std::shared_ptr<Core::Domain::IRetryCounter> retryCounter,
                                           std::shared_ptr<GSM::ISceneController> sceneController,
                                           std::shared_ptr<Core::Service::IAdsController> adsController,
                                           std::shared_ptr<Core::Domain::GlobalValueDomain> globalValueDomain,
                                           std::shared_ptr<ChallengeStageDataDomain> challengeStageData,
                                           std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent)
    : _retryCounter(std::move(retryCounter)), _sceneController(std::move(sceneController)),
      _adsController(std::move(adsController)), _globalValueDomain(std::move(globalValueDomain)),
      _challengeStageData(std::move(challengeStageData)), _analyticsEvent(std::move(analyticsEvent)) {
    // The menu does not reset the count when it starts a stage: the fails of the stage played
    // before would otherwise use up this one's tries.
    if (IsChallengeStage() && _challengeStageData->TakeFreshStart(Core::GameSettings::StageIndex))
        _retryCounter->ResetCount();
}

bool ChallengeStageDomain::IsChallengeStage() const { return Core::GameSettings::LoadChallengeStage; }

bool ChallengeStageDomain::Playable() const {
    if (_retryCounter->RetryCount() < ChallengeStageTryCount) return true;
    return _challengeStageData->IsCleared(Core::GameSettings::StageIndex);
}

void ChallengeStageDomain::Retry() {
    if (!_adsController->IsRewardedAdsReady()) return;
    _adsController->ShowRewardedAds(
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired()) return;
            const int stageIndex = Core::GameSettings::StageIndex;
            _analyticsEvent->SendGameStartChallenge(stageIndex, false);
            _analyticsEvent->SendWatchRewardForChallengeStage(stageIndex);
            _adsController->ShowBanner();
            _globalValueDomain->AutoLoad = true;
            _retryCounter->ResetCount();
            _sceneController->NextScene();
        },
        [] {});
}

void ChallengeStageDomain::GiveUp() {
    _adsController->ShowBanner();
    _retryCounter->ResetCount();
    _sceneController->ChallengeStageMenu();
}

}  // namespace VCT::Domain
