/*
 * Update applies StepDegrees without delta time, so speed follows the frame rate.
 */
#include "gameplay/feedback/VirusRotationPresenter.h"

#include "engine/core/Transform.h"

namespace VCT::Presenter {

void VirusRotationPresenter::Update() { GetTransform().Rotate(StepDegrees); }

}  // namespace VCT::Presenter
