/*
 * Looks up the model's Animator in Awake and fires hashed triggers on it. Both play methods go
 * through FindAnimator, which turns a missing Animator into a skipped pose and a single warning,
 * so Awake has to run before a pose can show.
 */
#include "gameplay/character/CharacterAnimationPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Service::Presenter {

const int CharacterAnimationPresenter::FailTrigger = Engine::Animator::StringToHash("fail");
const int CharacterAnimationPresenter::ClearTrigger = Engine::Animator::StringToHash("clear");

void CharacterAnimationPresenter::Awake() { _animator = GetGameObject().GetComponent<Engine::Animator>(); }

// Makes no new lookup: an Animator that was missing in Awake stays missing here.
Engine::Animator* CharacterAnimationPresenter::FindAnimator() {
    if (auto* animator = _animator.Get()) return animator;
    if (!_reported) {
        _reported = true;
        GetRuntime().GetLog().Warning("CharacterAnimationPresenter on '" + GetGameObject().Name() +
                                      "': no Animator on the model; its poses are skipped");
    }
    return nullptr;
}

void CharacterAnimationPresenter::PlayFailAnimation() {
    if (auto* animator = FindAnimator()) {
        animator->SetApplyRootMotion(false);
        animator->SetTrigger(FailTrigger);
    }
}

void CharacterAnimationPresenter::PlayClearAnimation() {
    // Root motion is not touched, so this class leaves it off after an earlier fail pose.
    if (auto* animator = FindAnimator()) animator->SetTrigger(ClearTrigger);
}

}  // namespace Service::Presenter
