#pragma once
// The automatic retry: every time the phase becomes GameOver, the scene is retried 1.5 s of scaled
// game time later. A retry the player asked for meanwhile is not undone: the screen flow ignores a
// second Retry. The wait ends with the scene, so it never reaches into a scene that is gone.
#include <memory>

#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace Engine {
class Runtime;
}

namespace VCT::Domain {

class SceneAutoLoadDomain {
public:
    static constexpr int RetryDelayMilliseconds = 1500;

    using Deps = Engine::DI::Deps<GPM::IGamePhasePresenter, Engine::Rx::CompositeDisposable, IVellumcrestScreen,
                                  Engine::Runtime>;
    SceneAutoLoadDomain(std::shared_ptr<GPM::IGamePhasePresenter> gamePhasePresenter,
                        std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                        std::shared_ptr<IVellumcrestScreen> screen, std::shared_ptr<Engine::Runtime> runtime);
    SceneAutoLoadDomain(const SceneAutoLoadDomain&) = delete;
    SceneAutoLoadDomain& operator=(const SceneAutoLoadDomain&) = delete;

private:
    std::shared_ptr<IVellumcrestScreen> _screen;
};

}  // namespace VCT::Domain
