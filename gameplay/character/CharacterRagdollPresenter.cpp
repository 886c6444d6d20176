/*
 * Makes the limb bodies kinematic and disables their colliders in Awake, then releases them
 * together in ApplyRagdoll. Awake fills the two lists that ApplyRagdoll walks, so it has to run
 * first; the spine body comes from the scene data or from SearchComponents.
 */
#include "gameplay/character/CharacterRagdollPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody3D.h"

namespace VCT::Presenter {

void CharacterRagdollPresenter::Awake() {
    // Clearing first keeps a repeated Awake from listing the same parts twice.
    _rigidbodies.clear();
    _colliders.clear();
    for (Engine::Rigidbody3D* body : GetGameObject().GetComponentsInChildren<Engine::Rigidbody3D>()) {
        body->SetIsKinematic(true);
        _rigidbodies.emplace_back(body);
    }
    for (Engine::MeshCollider* collider : GetGameObject().GetComponentsInChildren<Engine::MeshCollider>()) {
        collider->SetEnabled(false);
        _colliders.emplace_back(collider);
    }
}

void CharacterRagdollPresenter::ApplyRagdoll() {
    // The spine is pinned before the bodies stop being kinematic, so it is already held when
    // physics takes over.
    if (auto* spine = _spineRigidBody.Get())
        spine->SetConstraints(Engine::RigidbodyConstraints::FreezePosition);
    else if (!_applied)
        GetRuntime().GetLog().Warning("CharacterRagdollPresenter on '" + GetGameObject().Name() +
                                      "': no spine body; the ragdoll may drift off its body");
    for (const auto& body : _rigidbodies)
        if (auto* b = body.Get()) b->SetIsKinematic(false);
    for (const auto& collider : _colliders)
        if (auto* c = collider.Get()) c->SetEnabled(true);
    // Set last, so the first call can still warn about a missing spine and later calls stay quiet.
    _applied = true;
}

// Searches the whole runtime, not just this model; if several "spine" bodies exist, the last one
// visited is kept.
void CharacterRagdollPresenter::SearchComponents() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    for (Engine::GameObject* object : GetRuntime().AllObjects())
        if (object->Name() == "spine")
            for (Engine::Rigidbody3D* body : object->GetComponents<Engine::Rigidbody3D>()) _spineRigidBody = body;
}

}  // namespace VCT::Presenter
