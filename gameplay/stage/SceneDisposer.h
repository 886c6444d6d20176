#pragma once
// Ends every subscription the scene's domains tied to the scene's disposable when the scene unloads.
#include <memory>
#include <string_view>

#include "engine/animation/NamedComponent.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace VCT::Presenter {

class SceneDisposer final : public Engine::NamedComponent<SceneDisposer> {
public:
    static constexpr std::string_view TypeName = "SceneDisposer";

    template <class F>
    void Fields(F&) {}
    void Inject(Engine::DI::Container& container) override {
        _disposable = container.Resolve<Engine::Rx::CompositeDisposable>();
    }
    void OnDestroy() override {
        if (_disposable) _disposable->Dispose();
    }

private:
    std::shared_ptr<Engine::Rx::CompositeDisposable> _disposable;
};

}  // namespace VCT::Presenter
