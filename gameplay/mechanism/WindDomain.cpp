/*
 * Collects wind areas and applies them to the stage's bodies from a frame subscription made in the
 * constructor. Areas may be registered at any time, since each frame goes through the current
 * list.
 */
#include "gameplay/mechanism/WindDomain.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

WindDomain::WindDomain(std::shared_ptr<Domain::IRigidbodyHolder> rigidbodyHolder, std::shared_ptr<Domain::IStage> stage,
                       std::shared_ptr<Engine::Rx::CompositeDisposable> disposable,
                       std::shared_ptr<Engine::Runtime> runtime)
    : _rigidbodyHolder(std::move(rigidbodyHolder)), _stage(std::move(stage)) {
    runtime->FrameStreams()
        .EveryUpdate()
        .Subscribe([this, alive = _lifetime.Token()] {
            // The token must be checked before any member is touched, because the callback holds a
            // plain `this`.
            if (!alive.IsAlive()) return;
            if (_stage->SimulationStarted() && !_winds.empty()) Push();
        })
        .AddTo(*disposable);
}

void WindDomain::Push() {
    const auto bodies = _rigidbodyHolder->Rigidbodies();
    for (const Payload::WindPayload& wind : _winds) {
        const Engine::Vector2 impulse = wind.Direction() * ImpulseScale;
        for (const auto& body : bodies) {
            if (!body) continue;
            // A body counts by its position, not its outline. Where areas overlap, each one
            // pushes: two winds blowing along (1, 0) add (0.4, 0) in a frame.
            if (!wind.Bounds().Contains(body->GetTransform().Position())) continue;
            body->AddForce(impulse, Engine::ForceMode2D::Impulse);
        }
    }
}

}  // namespace VCT::Presenter
