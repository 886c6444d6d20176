#pragma once
// Steps that several enemy kinds share: the deaths, where an attack lands, releasing a projectile.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {
class Animator;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace VCT::Presenter {
class CharacterBloodEffectPresenter;
class CharacterCharredPresenter;
class CharacterRagdollPresenter;
}  // namespace VCT::Presenter

namespace VCT::Presenter::EnemyKindSupport {

// "Spike" or "Rigid": blood at the point; "Bomb": the charred look. Missing effects are skipped.
void BleedOrChar(std::string_view tag, Engine::Vector3 point, CharacterBloodEffectPresenter* blood,
                 CharacterCharredPresenter* charred);
// BleedOrChar, then the model goes limp.
void RagdollDeath(std::string_view tag, Engine::Vector3 point, CharacterBloodEffectPresenter* blood,
                  CharacterCharredPresenter* charred, CharacterRagdollPresenter* ragdoll);

// The forward axis of the enemy's model (its first child); the enemy's own without a model.
Engine::Vector3 ModelForward(const Engine::Transform& enemy);
// Moves the attack object to the enemy's position + the model's forward × reach and switches it on.
void PlaceAttack(Engine::GameObject& attack, const Engine::Transform& enemy, float reach);

// Lets the projectile go: off its parent (world pose kept), its 2D body dynamic. Null without a body.
Engine::Rigidbody2D* Release(Engine::Transform& projectile);
// The unit vector from `from` toward `to`; zero when they are at most 0.00001 apart.
Engine::Vector3 DirectionTo(Engine::Vector3 from, Engine::Vector3 to);


}  // namespace VCT::Presenter::EnemyKindSupport
