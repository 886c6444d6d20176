#pragma once
// The backdrop sprite of each background kind, and the material of the stage's surfaces for the
// kind the stage's background announces.
#include <memory>

#include "contracts/gameplay/IBackground.h"
#include "contracts/gameplay/IStageMaterialProvider.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/ReactiveProperty.h"
#include "gameplay/scenery/BackgroundTables.h"

namespace VCT::Domain {

class BackgroundDomain final : public IBackground {
public:
    using Deps = Engine::DI::Deps<Presenter::BackgroundsHolder>;
    explicit BackgroundDomain(std::shared_ptr<Presenter::BackgroundsHolder> holder) : _holder(std::move(holder)) {}

    // The first row of the kind; row 0 when there is none; null for an empty table.
    std::shared_ptr<Engine::Sprite> GetSprite(Definition::BackgroundKind kind) const override;

private:
    std::shared_ptr<Presenter::BackgroundsHolder> _holder;
};

class StageMaterialDomain final : public IStageMaterialProvider {
public:
    using Deps = Engine::DI::Deps<Presenter::StageMaterialHolder, Engine::Runtime>;
    StageMaterialDomain(std::shared_ptr<Presenter::StageMaterialHolder> materialHolder,
                        std::shared_ptr<Engine::Runtime> runtime)
        : _materialHolder(std::move(materialHolder)), _runtime(std::move(runtime)) {}

    Engine::Rx::Observable<std::shared_ptr<Engine::Material>> ObservableStageMaterial() const override {
        return _material.AsObservable();
    }
    // The first row of the kind. A kind without a row leaves the material as it was, with one log line:
    // the surfaces keep their own colours.
    void SetBackgroundKind(Definition::BackgroundKind kind) override;

private:
    Engine::Rx::ReactiveProperty<std::shared_ptr<Engine::Material>> _material;
    std::shared_ptr<Presenter::StageMaterialHolder> _materialHolder;
    std::shared_ptr<Engine::Runtime> _runtime;
};

}  // namespace VCT::Domain
