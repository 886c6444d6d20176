#pragma once
// Small pieces every stage hazard (emitters and enemies) shares: how it registers with the clear
// judge, how it reports a broken template value, and where its spawned objects go.
#include <string_view>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "contracts/gameplay/IStage.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/data/Instantiate.h"

namespace VCT::Presenter::HazardSupport {

// One warning naming the component, its object and the field: "CloudPresenter on 'Cloud': _moveDuration ...".
void Report(const Engine::Component& component, std::string_view field, std::string_view problem);

// A template value that cannot be used: positive and finite, or reported.
bool RequirePositive(const Engine::Component& component, std::string_view field, float value);

// A reference the hazard needs: set, or reported (once, when the hazard is created).
bool RequireSet(const Engine::Component& component, std::string_view field, bool isSet);

// Held weakly by the judge, so a hazard destroyed before it finishes does not hold up the clear.
template <class Hazard>
void Register(Domain::IClearJudge& judge, Hazard& self) {
    judge.RegisterEnemy(Engine::Ref<IEnemy>(Engine::Ref<Hazard>(&self)));
}

// Registers the hazard; false, with a line naming the missing service, when the hazard was not
// injected (it must then not act, and should report itself finished).
template <class Hazard>
bool Enlist(Hazard& self, Domain::IClearJudge* judge, const Domain::IStage* stage) {
    if (!RequireSet(self, "_clearJudge", judge != nullptr) || !RequireSet(self, "_stage", stage != nullptr)) return false;
    Register(*judge, self);
    return true;
}

// Instantiates a spawned object (shell, drop, corn) plainly, at a world position; under `parent` when
// given, otherwise at the root of the spawner's own scene. Null for an empty template.
Engine::GameObject* Spawn(Engine::Component& spawner, const Engine::TemplateRef& source, Engine::Vector3 position,
                          Engine::Transform* parent = nullptr);

}  // namespace VCT::Presenter::HazardSupport
