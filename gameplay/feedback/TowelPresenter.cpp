/*
 * Copies the pose of control points onto bones, paired by their index in two lists. Awake reports
 * a surplus of control points once, and Update then works through the pairs that exist on both
 * sides.
 */
#include "gameplay/feedback/TowelPresenter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace VCT::Presenter {

void TowelPresenter::Awake() {
    // Extra control points would index past the bones; they are left alone instead.
    if (_bonePoints.size() < _controlPoints.size())
        GetRuntime().GetLog().Warning("TowelPresenter on '" + GetGameObject().Name() + "': " +
                                      std::to_string(_controlPoints.size()) + " control points but only " +
                                      std::to_string(_bonePoints.size()) + " bones; the extra points are ignored");
}

void TowelPresenter::Update() {
    // The shorter list sets the limit: 5 points and 3 bones move 3 bones.
    const std::size_t count = std::min(_controlPoints.size(), _bonePoints.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Transform* control = _controlPoints[i].Get();
        Engine::Transform* bone = _bonePoints[i].Get();
        // An empty reference skips its own pair; later pairs keep their indices.
        if (!control || !bone) continue;
        bone->SetPosition(control->Position());
        bone->SetLocalEulerAngles({-control->EulerAngles().z, 0, 0});
    }
}

}  // namespace VCT::Presenter
