#pragma once
// The per-phase input switch: tap-to-start at the title, drawing while playing, nothing in any other
// phase. A new behaviour is built through the scene's container on every change into those phases.
#include <memory>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IInputBehaviour.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace Engine {
class Runtime;
}

namespace VCT::Domain {

class VellumcrestInputDomain {
public:
    // Subscribes at once; both subscriptions end with the scene's disposable. The container must
    // outlive this domain (it does when the domain is bound in it).
    VellumcrestInputDomain(Engine::DI::Container& diContainer,
                           std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                           std::shared_ptr<Engine::Rx::CompositeDisposable> disposable, Engine::Runtime& runtime);
    VellumcrestInputDomain(const VellumcrestInputDomain&) = delete;
    VellumcrestInputDomain& operator=(const VellumcrestInputDomain&) = delete;

    // For the installer: Bind<VellumcrestInputDomain>().FromMethod(&VellumcrestInputDomain::Create).NonLazy().
    static std::shared_ptr<VellumcrestInputDomain> Create(Engine::DI::Container& container);

    // The behaviour of the current phase; null in phases that read no input.
    const IInputBehaviour* CurrentBehaviour() const { return _inputBehaviour.get(); }

private:
    void UpdateInputBehaviour(Definition::VellumcrestGamePhase phase);
    void Update();

    Engine::DI::Container& _diContainer;
    std::shared_ptr<IInputBehaviour> _inputBehaviour;
    Engine::Lifetime _lifetime;  // subscriptions may outlive this object inside the scene's disposable
};

}  // namespace VCT::Domain
