#pragma once
// The title's input: a tap that does not land on a widget starts play. That press is used up: the
// first stroke needs a new one.
#include <memory>

#include "contracts/frame/IGamePhaseController.h"
#include "contracts/gameplay/IInputBehaviour.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "gameplay/input/IUiHitTest.h"

namespace VCT::Domain {

class WaitStartInputBehaviour final : public IInputBehaviour {
public:
    // `input` may be null (no pointer in this runtime): then nothing ever starts play.
    WaitStartInputBehaviour(std::shared_ptr<GPM::IGamePhaseController> gamePhaseController, const Engine::Input* input,
                            std::shared_ptr<const Common::IUiHitTest> ui);
    // Takes its collaborators from the game scene's container (which must bind Engine::Runtime).
    static std::shared_ptr<WaitStartInputBehaviour> Create(Engine::DI::Container& container);

    void Update() override;

private:
    std::shared_ptr<GPM::IGamePhaseController> _gamePhaseController;
    const Engine::Input* _input;
    std::shared_ptr<const Common::IUiHitTest> _ui;
};

}  // namespace VCT::Domain
