#pragma once
// The character reports a hit or a fall here; the stage is lost. The caller holds the guard (only
// while playing), so this sets GameOver unconditionally.
#include <memory>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/gameplay/IPlayer.h"
#include "engine/di/Container.h"

namespace VCT::Domain {

class PlayerDomain final : public IPlayer {
public:
    using Deps = Engine::DI::Deps<GPM::IGamePhaseController>;
    explicit PlayerDomain(std::shared_ptr<GPM::IGamePhaseController> gamePhaseController)
        : _gamePhaseController(std::move(gamePhaseController)) {}

    void Collision() override;

private:
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
};

}  // namespace VCT::Domain
