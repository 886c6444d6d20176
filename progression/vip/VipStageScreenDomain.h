#pragma once
// The VIP stage menu: its 300 entries, built once, and the two ways out of the menu scene. The first
// way out taken holds the scene's leave latch, so a double tap never starts two scene changes.
#include <memory>
#include <vector>

#include "contracts/Contracts.h"
#include "engine/di/Container.h"
#include "frame/scene/SceneLeaveLatch.h"
#include "frame/state/GlobalValueDomain.h"

namespace Vip::Domain {

class VipStageScreenDomain final : public IVipStageScreen {
public:
    static constexpr int MaxStageCount = 300;
    using Deps = Engine::DI::Deps<Core::Domain::GlobalValueDomain, GSM::ISceneController,
                                  Repository::IVipStageClearedRepository, Core::Domain::SceneLeaveLatch>;
    VipStageScreenDomain(std::shared_ptr<Core::Domain::GlobalValueDomain> globalValue,
                         std::shared_ptr<GSM::ISceneController> sceneController,
                         std::shared_ptr<Repository::IVipStageClearedRepository> repository,
                         std::shared_ptr<Core::Domain::SceneLeaveLatch> leaveLatch);

    void BackToTitle() override;
    void PlayVipStage(int stageIndex) override;
    std::vector<ValueObject::VipStagePayload> Stages() const override { return _stages; }

private:
    std::shared_ptr<Core::Domain::GlobalValueDomain> _globalValue;
    std::shared_ptr<GSM::ISceneController> _sceneController;
    std::shared_ptr<Repository::IVipStageClearedRepository> _repository;
    std::shared_ptr<Core::Domain::SceneLeaveLatch> _leaveLatch;
    std::vector<ValueObject::VipStagePayload> _stages;
};

}  // namespace Vip::Domain
