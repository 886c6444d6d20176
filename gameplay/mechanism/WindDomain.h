#pragma once
// The stage's wind: every frame after the first finished stroke, each area pushes the stage's bodies
// that stand in it. The push is per frame, not per physics step: stages are tuned to the frame rate.
#include <memory>
#include <vector>

#include "contracts/gameplay/IRigidbodyHolder.h"
#include "contracts/gameplay/IStage.h"
#include "contracts/gameplay/IWind.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"

namespace Engine {
class Runtime;
}

namespace VCT::Presenter {

class WindDomain final : public Domain::IWind {
public:
    static constexpr float ImpulseScale = 0.2f;

    using Deps = Engine::DI::Deps<Domain::IRigidbodyHolder, Domain::IStage, Engine::Rx::CompositeDisposable, Engine::Runtime>;
    WindDomain(std::shared_ptr<Domain::IRigidbodyHolder> rigidbodyHolder, std::shared_ptr<Domain::IStage> stage,
               std::shared_ptr<Engine::Rx::CompositeDisposable> disposable, std::shared_ptr<Engine::Runtime> runtime);
    WindDomain(const WindDomain&) = delete;
    WindDomain& operator=(const WindDomain&) = delete;

    void RegisterWind(const Payload::WindPayload& payload) override { _winds.push_back(payload); }
    const std::vector<Payload::WindPayload>& Winds() const { return _winds; }

    // One frame's push (the frame stream calls it; tests may too).
    void Push();

private:
    std::vector<Payload::WindPayload> _winds;
    std::shared_ptr<Domain::IRigidbodyHolder> _rigidbodyHolder;
    std::shared_ptr<Domain::IStage> _stage;
    Engine::Lifetime _lifetime;  // the frame subscription sits in the scene's bag, which may outlive this
};

}  // namespace VCT::Presenter
