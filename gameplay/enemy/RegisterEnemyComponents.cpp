/*
 * Registers the two enemy bases, the route mover and the humanoid animation component. The bases'
 * hooks have default bodies, so both can be registered without a derived kind.
 */
#include "gameplay/enemy/RegisterEnemyComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/enemy/EnemyPresenterBase.h"
#include "gameplay/enemy/FieldMoverPresenter.h"
#include "gameplay/enemy/FlyingEnemyPresenter.h"
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"

namespace Gameplay {

void RegisterEnemyComponents(Engine::ComponentRegistry& registry) {
    using namespace VCT::Presenter;
    registry.Register<EnemyPresenterBase>();
    registry.Register<FlyingEnemyPresenter>();
    registry.Register<FieldMoverPresenter>();
    registry.Register<HumanoidEnemyAnimationPresenter>();
}

}  // namespace Gameplay
