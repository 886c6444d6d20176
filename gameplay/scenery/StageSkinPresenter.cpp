/*
 * Keeps the renderer of one surface in step with the stage's material: Inject looks up the
 * provider, Awake subscribes to it, and ApplyMaterial passes each non-null material on. Inject has
 * to run before Awake, because Awake without a provider subscribes to nothing.
 */
#include "gameplay/scenery/StageSkinPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/RendererComponent.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

void StageSkinPresenter::Inject(Engine::DI::Container& container) {
    _materialProvide = container.TryResolve<Domain::IStageMaterialProvider>();
}

void StageSkinPresenter::Awake() {
    if (!_materialProvide) return;  // outside a game scene the surface keeps its own look
    // The handler holds a raw this, so the subscription is tied to the component's Lifetime.
    _materialProvide->ObservableStageMaterial()
        .Where([](const std::shared_ptr<Engine::Material>& material) { return material != nullptr; })
        .Subscribe([this](const std::shared_ptr<Engine::Material>& material) { ApplyMaterial(material); })
        .AddTo(Lifetime());
}

void StageSkinPresenter::ApplyMaterial(std::shared_ptr<Engine::Material> material) {
    if (auto* renderer = GetGameObject().GetComponent<Engine::RendererComponent>())
        renderer->SetSharedMaterial(std::move(material));
}

}  // namespace VCT::Presenter
