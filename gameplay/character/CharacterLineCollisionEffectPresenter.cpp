/*
 * Instantiates the hit effect template, unrotated, at the given position and hands the new object
 * to the caller. Without a template it returns null, and `_reported` limits the warning to the
 * first such call. The presenter keeps no reference to the effect afterwards.
 */
#include "gameplay/character/CharacterLineCollisionEffectPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"

namespace VCT::Presenter {

Engine::GameObject* CharacterLineCollisionEffectPresenter::PlayCollisionEffect(Engine::Vector3 position) {
    if (!_collisionEffect) {
        if (!_reported) {
            _reported = true;
            GetRuntime().GetLog().Warning("CharacterLineCollisionEffectPresenter on '" + GetGameObject().Name() +
                                          "': no collision effect template; no hit effect is shown");
        }
        return nullptr;
    }
    // The active scene, like any object made without a parent.
    return Engine::Instantiate(GetRuntime(), _collisionEffect,
                               {.position = position, .rotation = Engine::Quaternion::Identity()});
}

}  // namespace VCT::Presenter
