/*
 * Pulls the model's right hand to the stored aim position at full weight on IK callbacks, once
 * aiming is on.
 */
#include "gameplay/enemy/HumanoidEnemyAnimationPresenter.h"

namespace VCT::Presenter {

void HumanoidEnemyAnimationPresenter::OnAnimatorIK(int) {
    if (!_aimingPlayer || !_animator) return;
    _animator->SetIKPositionWeight(Engine::AvatarIKGoal::RightHand, 1.0f);
    _animator->SetIKPosition(Engine::AvatarIKGoal::RightHand, _playerPosition);
}

}  // namespace VCT::Presenter
