/*
 * Looks up the rows of the two background tables by kind, in table order; the sprite is returned
 * to the caller, the material is published to subscribers.
 */
#include "gameplay/scenery/BackgroundDomain.h"

#include <string>

namespace VCT::Domain {

std::shared_ptr<Engine::Sprite> BackgroundDomain::GetSprite(Definition::BackgroundKind kind) const {
    const auto& rows = _holder->Backgrounds;
    for (const auto& row : rows)
        if (row.Kind == kind) return row.Spirte;
    return rows.empty() ? nullptr : rows.front().Spirte;
}

void StageMaterialDomain::SetBackgroundKind(Definition::BackgroundKind kind) {
    for (const auto& row : _materialHolder->StaegMaterials)
        if (row.Kind == kind) {
            // Returning at once keeps a later row of the same kind from replacing this one.
            _material.SetValue(row.Material);
            return;
        }
    _runtime->GetLog().Warning("StageMaterialHolder has no material for the background kind " +
                               std::string(Definition::ToString(kind)) + "; the stage keeps its own colours");
}

}  // namespace VCT::Domain
