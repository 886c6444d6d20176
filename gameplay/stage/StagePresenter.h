#pragma once
// Sets up the scene's stage when it is created: loads the template the stage order chose,
// instantiates it through the scene's container as a child of this object, freezes every body it
// holds and registers them with the body holder; the first finished stroke releases them.
//
// A stage number without a template is logged and reported to the stage domain, which then never
// starts the clear judge.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "engine/animation/NamedComponent.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"

namespace VCT::Domain {
class StageDomain;
}

namespace VCT::Presenter {

class StagePresenter final : public Engine::NamedComponent<StagePresenter> {
public:
    static constexpr std::string_view TypeName = "StagePresenter";
    // Areas in which strokes may not be drawn (removed by a developer switch).
    static constexpr int UndrawableAreaLayer = 8;

    template <class F>
    void Fields(F&) {}
    void Inject(Engine::DI::Container& container) override;
    void Awake() override;

    // The resource path the run-time switches choose for a stage number.
    static std::string StagePathFor(int stageIndex);

    // The instantiated stage; null before set-up or when its template is missing.
    Engine::GameObject* StageRoot() const { return _stageRoot.Get(); }
    const std::vector<Engine::Ref<Engine::Rigidbody2D>>& RigidBodies() const { return _rigidBodies; }

private:
    void StartSimulation();

    std::shared_ptr<Domain::IRigidbodyHolder> _rigidbodyHolder;
    std::shared_ptr<Domain::IStage> _stage;
    std::shared_ptr<Domain::StageDomain> _stageDomain;
    Engine::DI::Container* _diContainer = nullptr;
    std::vector<Engine::Ref<Engine::Rigidbody2D>> _rigidBodies;
    Engine::Ref<Engine::GameObject> _stageRoot;
};

}  // namespace VCT::Presenter
