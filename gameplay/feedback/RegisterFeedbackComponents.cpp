/*
 * Makes the feedback presenters known to the engine's component registry, one Register call per
 * class. No instance is passed, just the type, so its full definition has to be included above.
 * The presenters shown here carry a static TypeName and a Fields method.
 */
#include "gameplay/feedback/RegisterFeedbackComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/feedback/AngelWingEffectPresenter.h"
#include "gameplay/feedback/ButterflyWingEffectPresenter.h"
#include "gameplay/feedback/CharredPresenter.h"
#include "gameplay/feedback/ClearParticleEffectPresenter.h"
#include "gameplay/feedback/GameSoundPresenter.h"
#include "gameplay/feedback/HapTicPresenter.h"
#include "gameplay/feedback/LadyBugWingEffectPresenter.h"
#include "gameplay/feedback/RotatePresenter.h"
#include "gameplay/feedback/TowelPresenter.h"
#include "gameplay/feedback/VirusRotationPresenter.h"

namespace Gameplay {

void RegisterFeedbackComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VCT::Presenter::GameSoundPresenter>();
    registry.Register<VCT::Presenter::HapTicPresenter>();
    registry.Register<VCT::Presenter::ClearParticleEffectPresenter>();
    registry.Register<VCT::Presenter::CharredPresenter>();
    registry.Register<VCT::Presenter::AngelWingEffectPresenter>();
    registry.Register<VCT::Presenter::ButterflyWingEffectPresenter>();
    // This class declares no Fields of its own; it inherits the one in WingPair, which lists the
    // two wing references.
    registry.Register<VCT::Presenter::LadyBugWingEffectPresenter>();
    registry.Register<VCT::Presenter::RotatePresenter>();
    registry.Register<VCT::Presenter::TowelPresenter>();
    registry.Register<VCT::Presenter::VirusRotationPresenter>();
}

}  // namespace Gameplay
