#pragma once
// Names the 2D body a collider part belongs to (a box frame bar), for parts that must act on the whole.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/physics/Rigidbody2D.h"

namespace InGame::Presenter {

class PartOfRigidBodyPresenter final : public Engine::Named<PartOfRigidBodyPresenter> {
public:
    static constexpr std::string_view TypeName = "PartOfRigidBodyPresenter";

    template <class F>
    void Fields(F&) {}

    Engine::Rigidbody2D* Rigidbody() const { return _rigidbody.Get(); }
    void SetRigidBody(Engine::Rigidbody2D* rigidbody) { _rigidbody = Engine::Ref<Engine::Rigidbody2D>(rigidbody); }

private:
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace InGame::Presenter
