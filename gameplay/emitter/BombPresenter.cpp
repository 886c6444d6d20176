/*
 * Sets off a bomb once, putting the effect at its position without the bomb's rotation.
 */
#include "gameplay/emitter/BombPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"

namespace VCT::Presenter {

void BombPresenter::Explode() {
    if (_exploded) return;
    // Set before the effect is created, so a call arriving meanwhile returns at once. A missing
    // effect still removes the bomb.
    _exploded = true;
    Engine::Runtime& runtime = GetRuntime();
    if (_exprosionEffect)
        Engine::Instantiate(runtime, _exprosionEffect,
                            {.position = GetTransform().Position(), .rotation = Engine::Quaternion::Identity()});
    else
        runtime.GetLog().Warning("BombPresenter on '" + GetGameObject().Name() + "': no explosion effect template");
    runtime.Destroy(GetGameObject());
}

}  // namespace VCT::Presenter
