/*
 * Free functions that hold no state: each works only on the objects passed in. A death runs
 * through RagdollDeath, which leaves the choice of effect to BleedOrChar. A blow runs through
 * PlaceAttack, which takes its direction from ModelForward. Projectiles use Release, and thrown
 * ones DirectionTo as well.
 */
#include "gameplay/enemy/kinds/EnemyKindSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/enemy/EnemyTags.h"

namespace VCT::Presenter::EnemyKindSupport {

void BleedOrChar(std::string_view tag, Engine::Vector3 point, CharacterBloodEffectPresenter* blood,
                 CharacterCharredPresenter* charred) {
    // A tag that matches neither branch shows no effect, yet RagdollDeath still lets the model go
    // limp.
    if (tag == EnemyTags::Spike || tag == EnemyTags::Rigid) {
        if (blood) blood->PlayEffect(point);
    } else if (tag == EnemyTags::Bomb) {
        if (charred) charred->ApplyCharredEffect(false);
    }
}

void RagdollDeath(std::string_view tag, Engine::Vector3 point, CharacterBloodEffectPresenter* blood,
                  CharacterCharredPresenter* charred, CharacterRagdollPresenter* ragdoll) {
    BleedOrChar(tag, point, blood, charred);
    if (ragdoll) ragdoll->ApplyRagdoll();
}

Engine::Vector3 ModelForward(const Engine::Transform& enemy) {
    return enemy.ChildCount() > 0 ? enemy.GetChild(0)->Forward() : enemy.Forward();
}

void PlaceAttack(Engine::GameObject& attack, const Engine::Transform& enemy, float reach) {
    // Moved before it is switched on, so it does not become active at its old place. A reach of 0
    // puts it exactly on the enemy.
    attack.GetTransform().SetPosition(enemy.Position() + ModelForward(enemy) * reach);
    attack.SetActive(true);
}

Engine::Rigidbody2D* Release(Engine::Transform& projectile) {
    projectile.SetParent(nullptr, true);
    auto* body = projectile.GetGameObject().GetComponent<Engine::Rigidbody2D>();
    if (body) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    return body;
}

Engine::Vector3 DirectionTo(Engine::Vector3 from, Engine::Vector3 to) {
    const Engine::Vector3 offset = to - from;
    // The guard avoids dividing by zero: an offset of (3, 4, 0) has length 5 and gives (0.6, 0.8,
    // 0).
    return offset.Magnitude() <= 0.00001f ? Engine::Vector3{} : offset / offset.Magnitude();
}

}  // namespace VCT::Presenter::EnemyKindSupport
