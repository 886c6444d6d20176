#pragma once
// The challenge rules of one game scene: three tries (retry counts 0, 1 and 2 play), then only a
// cleared challenge stage plays on; three more tries for a rewarded ad, or give up to the menu.
//
// The tries are the root retry count. A challenge stage the menu has just started begins its tries
// at 0, whatever fails of another stage the count still held.
#include <memory>

#include "contracts/frame/IRetryCounter.h"
#include "contracts/frame/ISceneController.h"
#include "contracts/progression/IChallengeStage.h"
#include "contracts/services/IAdsController.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/di/Container.h"
#include "frame/state/GlobalValueDomain.h"
#include "progression/challenge/ChallengeStageDataDomain.h"

namespace VCT::Domain {

class ChallengeStageDomain final : public IChallengeStage {
public:
    static constexpr int ChallengeStageTryCount = 3;

    using Deps = Engine::DI::Deps<Core::Domain::IRetryCounter, GSM::ISceneController, Core::Service::IAdsController,
                                  Core::Domain::GlobalValueDomain, ChallengeStageDataDomain,
                                  Core::Domain::ISendAnalyticsEvent>;
    ChallengeStageDomain(std::shared_ptr<Core::Domain::IRetryCounter> retryCounter,
                         std::shared_ptr<GSM::ISceneController> sceneController,
                         std::shared_ptr<Core::Service::IAdsController> adsController,
                         std::shared_ptr<Core::Domain::GlobalValueDomain> globalValueDomain,
                         std::shared_ptr<ChallengeStageDataDomain> challengeStageData,
                         std::shared_ptr<Core::Domain::ISendAnalyticsEvent> analyticsEvent);

    bool IsChallengeStage() const override;
    bool Playable() const override;
    // Nothing without a rewarded ad ready, or when the ad does not pay out.
    void Retry() override;
    void GiveUp() override;

private:
    std::shared_ptr<Core::Domain::IRetryCounter> _retryCounter;
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<Core::Service::IAdsController> _adsController;
    std::shared_ptr<Core::Domain::GlobalValueDomain> _globalValueDomain;
    std::shared_ptr<ChallengeStageDataDomain> _challengeStageData;
    std::shared_ptr<Core::Domain::ISendAnalyticsEvent> _analyticsEvent;
    // The ad's callback comes on a later frame; a scene gone by then has nothing left to retry.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace VCT::Domain
