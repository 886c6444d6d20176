/*
 * Looks up the animation, ragdoll and face presenters on its own object in Awake and forwards
 * requests to those that exist. Each call tests its reference again, so a missing part only drops
 * its own share of the effect.
 */
#include "gameplay/character/CharacterPresenter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace VCT::Presenter {

void CharacterPresenter::Awake() {
    Engine::GameObject& self = GetGameObject();
    _animationPresenter = self.GetComponent<Service::Presenter::CharacterAnimationPresenter>();
    _ragdollPresenter = self.GetComponent<CharacterRagdollPresenter>();
    _facePresenter = self.GetComponent<CharacterFacePresenter>();
    // Names are added with a leading space, so a model without ragdoll and face logs "the model
    // lacks CharacterRagdollPresenter CharacterFacePresenter".
    std::string missing;
    if (!_animationPresenter) missing += " CharacterAnimationPresenter";
    if (!_ragdollPresenter) missing += " CharacterRagdollPresenter";
    if (!_facePresenter) missing += " CharacterFacePresenter";
    if (!missing.empty())
        GetRuntime().GetLog().Warning("CharacterPresenter on '" + self.Name() + "': the model lacks" + missing +
                                      "; those effects are skipped");
}

void CharacterPresenter::PlayFailAnimation() {
    if (auto* animation = _animationPresenter.Get()) animation->PlayFailAnimation();
    // Done even without an animation presenter; it replaces the whole rotation with a half turn
    // about the y axis.
    GetTransform().SetEulerAngles(FacingEuler);
}

void CharacterPresenter::ApplyRagdoll() {
    if (auto* ragdoll = _ragdollPresenter.Get()) ragdoll->ApplyRagdoll();
}

void CharacterPresenter::ClearEffect() {
    if (auto* animation = _animationPresenter.Get()) animation->PlayClearAnimation();
    GetTransform().SetEulerAngles(FacingEuler);
    if (auto* face = _facePresenter.Get()) face->ClearFace();
}

}  // namespace VCT::Presenter
