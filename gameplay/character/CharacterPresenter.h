#pragma once
// The root of a character model: what the player object asks of its model (fail pose, ragdoll,
// clear pose). Every part is optional, so a half-finished skin still plays.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "gameplay/character/CharacterAnimationPresenter.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "gameplay/character/CharacterRagdollPresenter.h"

namespace VCT::Presenter {

class CharacterPresenter final : public Engine::Named<CharacterPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterPresenter";
    template <class F>
    void Fields(F&) {}

    // The model faces the camera in its fail and clear poses.
    static constexpr Engine::Vector3 FacingEuler{0, 180, 0};

    void Awake() override;

    void PlayFailAnimation();
    void ApplyRagdoll();
    void ClearEffect();

    Service::Presenter::CharacterAnimationPresenter* AnimationPresenter() const { return _animationPresenter.Get(); }
    CharacterRagdollPresenter* RagdollPresenter() const { return _ragdollPresenter.Get(); }
    CharacterFacePresenter* FacePresenter() const { return _facePresenter.Get(); }

private:
    Engine::Ref<Service::Presenter::CharacterAnimationPresenter> _animationPresenter;
    Engine::Ref<CharacterRagdollPresenter> _ragdollPresenter;
    Engine::Ref<CharacterFacePresenter> _facePresenter;
};

}  // namespace VCT::Presenter
