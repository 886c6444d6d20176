#pragma once
// Drives the character model's animator into its "fail" and "clear" states. Also used by the skin
// preview, which shows a model outside of any stage.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"

namespace Engine {
class Animator;
}

namespace Service::Presenter {

class CharacterAnimationPresenter final : public Engine::Named<CharacterAnimationPresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterAnimationPresenter";
    template <class F>
    void Fields(F&) {}

    // Animator parameter ids of the two triggers.
    static const int FailTrigger;
    static const int ClearTrigger;

    void Awake() override;

    // Root motion goes off first so that the slump cannot walk the model away from its body.
    void PlayFailAnimation();
    void PlayClearAnimation();

private:
    Engine::Animator* FindAnimator();

    Engine::Ref<Engine::Animator> _animator;
    bool _reported = false;
};

}  // namespace Service::Presenter
