/*
 * Hands the caller's registry to the feature folders' registration functions one after another,
 * then registers two component types directly; nothing is kept here between calls.
 */
#include "gameplay/RegisterComponents.h"

#include "engine/data/ComponentRegistry.h"

#include "gameplay/character/RegisterCharacterComponents.h"
#include "gameplay/drawline/RegisterDrawLineComponents.h"
#include "gameplay/emitter/RegisterEmitterComponents.h"
#include "gameplay/emitter/RegisterHazardEmitters.h"
#include "gameplay/enemy/RegisterEnemyComponents.h"
#include "gameplay/enemy/kinds/RegisterEnemyKinds.h"
#include "gameplay/feedback/RegisterFeedbackComponents.h"
#include "gameplay/installer/VellumcrestInstaller.h"
#include "gameplay/mechanism/RegisterMechanismComponents.h"
#include "gameplay/player/RegisterPlayerComponents.h"
#include "gameplay/scenery/RegisterSceneryComponents.h"
#include "gameplay/skip/StageSkipButtonPresenter.h"
#include "gameplay/stage/RegisterStageComponents.h"

namespace Gameplay {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    RegisterPlayerComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterEmitterComponents(registry);
    // The emitter folder has two entry points, this one and the call above, and the enemy folder
    // likewise splits off its kinds; dropping either half leaves its types unregistered.
    RegisterHazardEmitters(registry);
    RegisterEnemyComponents(registry);
    RegisterEnemyKinds(registry);
    RegisterFeedbackComponents(registry);
    RegisterDrawLineComponents(registry);
    RegisterStageComponents(registry);
    RegisterMechanismComponents(registry);
    RegisterSceneryComponents(registry);
    // This type and the next are named as template arguments, so their own class headers are
    // included above instead of a folder's Register header.
    registry.Register<VCT::Installer::VellumcrestInstaller>();
    registry.Register<VCT::Presenter::StageSkipButtonPresenter>();
}

}  // namespace Gameplay
