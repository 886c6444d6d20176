#pragma once
// A balloon holding a body of the stage up (kinematic) until a stroke, a spike, a rigid body or a
// bomb touches it: then it pops and lets the body fall.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace VCT::Presenter {

class BalloonPresenter final : public Engine::Named<BalloonPresenter> {
public:
    static constexpr std::string_view TypeName = "BalloonPresenter";

    template <class F>
    void Fields(F& f) {
        f("_skin", _skin);
        f("_breakParticle", _breakParticle);
        f("_target", _target);
    }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    bool Popped() const { return _popped; }

private:
    void Awake() override;

    Engine::Ref<Engine::GameObject> _skin;
    Engine::Ref<Engine::ParticleSystem> _breakParticle;
    Engine::Ref<Engine::Rigidbody2D> _target;
    bool _popped = false;  // for tests and tools only: a popped balloon's collider is off, so nothing comes again
};

}  // namespace VCT::Presenter
