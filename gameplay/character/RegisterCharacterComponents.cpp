/*
 * Adds the character model and effect presenters to the registry the caller passes in, so that
 * templates can create them by type.
 */
#include "gameplay/character/RegisterCharacterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/character/CharacterAnimationPresenter.h"
#include "gameplay/character/CharacterBloodEffectPresenter.h"
#include "gameplay/character/CharacterCharredPresenter.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/CharacterLineCollisionEffectPresenter.h"
#include "gameplay/character/CharacterPresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"
#include "gameplay/character/CharacterWaterdropsEffectPresenter.h"
#include "gameplay/character/CharacterWetMaterialPresenter.h"

namespace Gameplay {

// Keeps no state of its own: everything goes into `registry`, which therefore has to be filled
// before a template that uses one of these components is loaded. A further character component
// needs its own line here, since the list is written out by hand and nothing else in this function
// finds types.
void RegisterCharacterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::CharacterPresenter>();
    registry.Register<Service::Presenter::CharacterAnimationPresenter>();
    registry.Register<VCT::Presenter::CharacterFacePresenter>();
    registry.Register<VCT::Presenter::CharacterRagdollPresenter>();
    registry.Register<VCT::Presenter::CharacterBloodEffectPresenter>();
    registry.Register<VCT::Presenter::CharacterLineCollisionEffectPresenter>();
    registry.Register<VCT::Presenter::CharacterCharredPresenter>();
    registry.Register<VCT::Presenter::CharacterWaterdropsEffectPresenter>();
    registry.Register<VCT::Presenter::CharacterWetMaterialPresenter>();
}

}  // namespace Gameplay
