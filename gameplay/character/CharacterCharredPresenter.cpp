/*
 * Swaps the charred material onto the renderers below a chosen root, then switches the face to its
 * charred look. The two halves are independent: without a material the face still changes, and
 * without a face presenter the model is still blackened.
 */
#include "gameplay/character/CharacterCharredPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/RendererMaterials.h"

namespace VCT::Presenter {

void CharacterCharredPresenter::ApplyCharredEffect(bool containParent) {
    Engine::Transform* parent = GetTransform().Parent();
    // An object without a parent is its own root, whatever containParent says.
    Engine::GameObject& root = containParent && parent ? parent->GetGameObject() : GetGameObject();
    if (_charredMaterial) {
        // The name test is exact, so "eye" keeps its materials while "eye_sad" is not exempt.
        for (Engine::RendererComponent* renderer : root.GetComponentsInChildren<Engine::RendererComponent>())
            if (renderer->GetGameObject().Name() != "eye") ReplaceAllMaterials(*renderer, _charredMaterial);
    } else if (!_reported) {
        _reported = true;
        GetRuntime().GetLog().Warning("CharacterCharredPresenter on '" + GetGameObject().Name() +
                                      "': no charred material; only the face changes");
    }
    // The face is looked up from the parent whatever containParent says (an enemy's face sits beside it).
    Engine::GameObject& faceRoot = parent ? parent->GetGameObject() : GetGameObject();
    if (auto* face = faceRoot.GetComponentInChildren<CharacterFacePresenter>()) face->CharredFace();
}

}  // namespace VCT::Presenter
