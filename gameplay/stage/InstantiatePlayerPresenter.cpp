/*
 * Swaps a placeholder for the real character: Awake copies the placeholder's parent and position
 * into the instantiate options, then destroys it whether or not a character was made.
 */
#include "gameplay/stage/InstantiatePlayerPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"

namespace VCT::Presenter {

void InstantiatePlayerPresenter::Awake() {
    if (!_playerBase) {
        GetRuntime().GetLog().Error("InstantiatePlayerPresenter on '" + GetGameObject().Name() +
                                    "': _playerBase is not set; no character is placed");
    } else {
        Engine::InstantiateOptions options;
        // The parent is shared because a child of this object would be destroyed along with it.
        options.parent = GetTransform().Parent();
        options.position = GetTransform().Position();
        options.container = _diContainer;
        options.scene = &GetGameObject().GetScene();
        _player = Engine::Instantiate(GetRuntime(), _playerBase, options);
    }
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace VCT::Presenter
