/*
 * Hands the concrete enemy classes from the four headers to the component registry, one call for
 * each, identified by type alone. No call uses the result of another. The list is written out by
 * hand, so a new kind needs its own line here, and its header included above if it is not in one
 * of these.
 */
#include "gameplay/enemy/kinds/RegisterEnemyKinds.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/enemy/kinds/ObjectEnemyPresenters.h"
#include "gameplay/enemy/kinds/RangedEnemyPresenters.h"
#include "gameplay/enemy/kinds/StrikerPresenters.h"
#include "gameplay/enemy/kinds/WalkerPresenters.h"

namespace Gameplay {

void RegisterEnemyKinds(Engine::ComponentRegistry& registry) {
    using namespace VCT::Presenter;
    registry.Register<ArcherPresenter>();
    registry.Register<GunEnemyPresenter>();
    registry.Register<BoomerangAgentPresenter>();
    registry.Register<NinjaPresenter>();
    registry.Register<SwordEnemyPresenter>();
    // From here to MurderPresenter come the five kinds built on the HumanoidStrikerPresenter
    // template. The template itself gets no entry, as only its concrete classes can be placed.
    registry.Register<BoxerPresenter>();
    registry.Register<ChunLiPresenter>();
    registry.Register<CavalryPresenter>();
    registry.Register<InfantryPresenter>();
    registry.Register<MurderPresenter>();
    registry.Register<LionPresenter>();
    registry.Register<ZombiePresenter>();
    registry.Register<SkeletonPresenter>();
    registry.Register<AttackEnemyPresenter>();
    registry.Register<ChiteijinPresenter>();
    registry.Register<WolfPresenter>();
    registry.Register<CerberusPresenter>();
    registry.Register<FossilPresenter>();
    registry.Register<HorsePresenter>();
    registry.Register<DeerPresenter>();
    registry.Register<KangarooPresenter>();
    registry.Register<KoalaPresenter>();
    registry.Register<CrabPresenter>();
    registry.Register<MolePresenter>();
    registry.Register<CrocodilePresenter>();
    registry.Register<ScorpionPresenter>();
    registry.Register<CarPresenter>();
    registry.Register<CoffinPresenter>();
    registry.Register<DevilPresenter>();
}

}  // namespace Gameplay
