/*
 * Queues the stroke's object for destruction once it sinks below the limit, and asks only once.
 */
#include "gameplay/drawline/LinePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace VCT::Presenter {

void LinePresenter::Update() {
    if (GetTransform().Position().y < DestroyBelowY && !GetGameObject().IsDestroyQueued())
        GetRuntime().Destroy(GetGameObject());
}

}  // namespace VCT::Presenter
