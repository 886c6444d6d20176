#pragma once
// The model's ragdoll: 3D bodies on the limbs that stay kinematic (and their colliders off) until
// the character is knocked down. The spine keeps its place so the model stays on its 2D body.
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Named.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody3D.h"

namespace VCT::Presenter {

class CharacterRagdollPresenter final : public Engine::Named<CharacterRagdollPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterRagdollPresenter";
    template <class F>
    void Fields(F& f) {
        f("_animator", _animator);
        f("_spineRigidBody", _spineRigidBody);
    }

    void Awake() override;

    void ApplyRagdoll();
    // A set-up aid for model authors: fills the scene fields from the loaded scenes.
    void SearchComponents();

    bool Applied() const { return _applied; }
    const std::vector<Engine::Ref<Engine::Rigidbody3D>>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<Engine::Ref<Engine::MeshCollider>>& Colliders() const { return _colliders; }
    Engine::Rigidbody3D* SpineRigidBody() const { return _spineRigidBody.Get(); }

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Rigidbody3D> _spineRigidBody;
    std::vector<Engine::Ref<Engine::Rigidbody3D>> _rigidbodies;
    std::vector<Engine::Ref<Engine::MeshCollider>> _colliders;
    bool _applied = false;
};

}  // namespace VCT::Presenter
