/*
 * Adds a turn scaled by frame time: 0.02 s about the default axis gives 6 degrees.
 */
#include "gameplay/feedback/RotatePresenter.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace VCT::Presenter {

void RotatePresenter::Update() {
    GetTransform().Rotate(_axis * (DegreesPerSecond * GetRuntime().GetTime().DeltaTime()));
}

}  // namespace VCT::Presenter
