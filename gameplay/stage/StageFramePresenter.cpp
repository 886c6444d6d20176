/*
 * Destroys its own object as soon as it awakes.
 */
#include "gameplay/stage/StageFramePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace VCT::Presenter {

void StageFramePresenter::Awake() { GetRuntime().Destroy(GetGameObject()); }

}  // namespace VCT::Presenter
