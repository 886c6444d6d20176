/*
 * Waits for a press off the widgets and answers it by setting the phase to Playing. Create gathers
 * the phase controller, the input system and the hit test from the container; Update polls them
 * each time it is called.
 */
#include "gameplay/input/WaitStartInputBehaviour.h"

#include "contracts/frame/VellumcrestGamePhase.h"
#include "engine/core/Runtime.h"
#include "gameplay/input/InputUtil.h"

namespace VCT::Domain {

WaitStartInputBehaviour::WaitStartInputBehaviour(std::shared_ptr<GPM::IGamePhaseController> gamePhaseController,
                                                 const Engine::Input* input,
                                                 std::shared_ptr<const Common::IUiHitTest> ui)
    : _gamePhaseController(std::move(gamePhaseController)), _input(input), _ui(std::move(ui)) {}

std::shared_ptr<WaitStartInputBehaviour> WaitStartInputBehaviour::Create(Engine::DI::Container& container) {
    auto runtime = container.Resolve<Engine::Runtime>();
    return std::make_shared<WaitStartInputBehaviour>(container.Resolve<GPM::IGamePhaseController>(),
                                                     runtime->GetSystem<Engine::Input>(),
                                                     Common::InputUtil::UiHitTestFrom(container));
}

void WaitStartInputBehaviour::Update() {
    // The null check has to come first, because the input pointer is dereferenced for the press
    // test right after it.
    if (!_input || !Common::InputUtil::HasUserInputWithoutTouchingUI(*_input, *_ui)) return;
    // A phase change can replace this behaviour while it runs, so no member is used after this
    // call.
    _gamePhaseController->SetPhase(Definition::VellumcrestGamePhase::Playing);
}

}  // namespace VCT::Domain
