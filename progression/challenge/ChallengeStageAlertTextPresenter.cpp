/*
 * Decides once, in Start, whether the challenge notice stays, by switching off its own object
 * unless the current stage is an uncleared challenge stage.
 */
#include "progression/challenge/ChallengeStageAlertTextPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "frame/state/GameSettings.h"

namespace VCT::Presenter {

void ChallengeStageAlertTextPresenter::Inject(Engine::DI::Container& container) {
    _challenge = container.Resolve<Domain::IChallengeStage>();
    _challengeStageData = container.Resolve<Domain::ChallengeStageDataDomain>();
}

void ChallengeStageAlertTextPresenter::Start() {
    // The null tests come first, so a missing service hides the notice instead of being
    // dereferenced.
    const bool show = _challenge && _challengeStageData && _challenge->IsChallengeStage() &&
                      !_challengeStageData->IsCleared(Core::GameSettings::StageIndex);
    if (!show) GetGameObject().SetActive(false);
}

}  // namespace VCT::Presenter
