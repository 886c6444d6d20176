/*
 * Checks template values, words the warnings and places spawned objects for the hazards. The two
 * Require functions report through Report and return the verdict; the caller decides whether to go
 * on.
 */
#include "gameplay/emitter/HazardSupport.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace VCT::Presenter::HazardSupport {

void Report(const Engine::Component& component, std::string_view field, std::string_view problem) {
    std::string line(component.TypeName());
    line += " on '";
    line += component.GetGameObject().Name();
    line += "': ";
    line += field;
    line += ' ';
    line += problem;
    // The object's path from its root names the stage it came from ("Stage/stage9/Cloud").
    std::string path;
    // Walks up to the root, putting each name in front: "Cloud", "stage9/Cloud",
    // "Stage/stage9/Cloud". The path is empty only on the first step, so no slash trails.
    for (const Engine::Transform* t = &component.GetTransform(); t; t = t->Parent())
        path = t->GetGameObject().Name() + (path.empty() ? "" : "/") + path;
    line += " (at " + path + ")";
    component.GetRuntime().GetLog().Warning(line);
}

bool RequirePositive(const Engine::Component& component, std::string_view field, float value) {
    // NaN already fails the comparison; isfinite is needed to turn away infinity.
    if (std::isfinite(value) && value > 0) return true;
    Report(component, field, "must be above 0 (got " + std::to_string(value) + "); it does not act");
    return false;
}

bool RequireSet(const Engine::Component& component, std::string_view field, bool isSet) {
    if (!isSet) Report(component, field, "is not set");
    return isSet;
}

Engine::GameObject* Spawn(Engine::Component& spawner, const Engine::TemplateRef& source, Engine::Vector3 position,
                          Engine::Transform* parent) {
    // Silent, so an emitter with an empty template does not log a warning for every drop.
    if (!source) return nullptr;
    Engine::InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    if (!parent) options.scene = &spawner.GetGameObject().GetScene();
    return Engine::Instantiate(spawner.GetRuntime(), source, options);
}

}  // namespace VCT::Presenter::HazardSupport
