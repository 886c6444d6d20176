/*
 * Builds the menu's entries from the repository and carries out its two exits. Each exit takes the
 * leave latch first, then writes what the next scene is to load into GameSettings and
 * GlobalValueDomain, and asks for the scene last, so the settings stand before the change starts.
 */
#include "progression/vip/VipStageScreenDomain.h"

#include "frame/state/GameSettings.h"

namespace Vip::Domain {

VipStageScreenDomain::VipStageScreenDomain(std::shared_ptr<Core::Domain::GlobalValueDomain> globalValue,
                                           std::shared_ptr<GSM::ISceneController> sceneController,
                                           std::shared_ptr<Repository::IVipStageClearedRepository> repository,
                                           std::shared_ptr<Core::Domain::SceneLeaveLatch> leaveLatch)
    : _globalValue(std::move(globalValue)), _sceneController(std::move(sceneController)),
      _repository(std::move(repository)), _leaveLatch(std::move(leaveLatch)) {
    _stages.reserve(MaxStageCount);
    // Position i holds stage i + 1, so the numbers run from 1 to 300; the cleared flag is read
    // here once and not refreshed later.
    for (int i = 0; i < MaxStageCount; ++i) _stages.push_back({i + 1, _repository->IsCleared(i + 1)});
}

void VipStageScreenDomain::PlayVipStage(int stageIndex) {
    if (!_leaveLatch->TryLeave()) return;
    _repository->MarkPlayed(stageIndex);
    Core::GameSettings::LoadVipStage = true;
    Core::GameSettings::StageIndex = stageIndex;
    _globalValue->AutoLoad = true;
    _sceneController->NextScene();
}

void VipStageScreenDomain::BackToTitle() {
    if (!_leaveLatch->TryLeave()) return;
    _globalValue->AutoLoad = false;
    Core::GameSettings::LoadVipStage = false;
    Core::GameSettings::StageIndex = 0;
    _sceneController->NextScene();
}

}  // namespace Vip::Domain
