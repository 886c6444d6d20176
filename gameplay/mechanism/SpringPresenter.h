#pragma once
// A spring that throws whatever body enters it toward the target point on the far side, so that it
// lands there one second later.
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"

namespace Engine {
class Rigidbody2D;
}

namespace VCT::Presenter {

class SpringPresenter final : public Engine::Named<SpringPresenter> {
public:
    static constexpr std::string_view TypeName = "SpringPresenter";
    // Half the gravity the throw is worked out for: it reaches the target after one second.
    static constexpr float HalfGravity = 4.9f;

    template <class F>
    void Fields(F& f) {
        f("_animation", _animation);
        f("_targetPointLeft", _targetPointLeft);
        f("_targetPointRight", _targetPointRight);
    }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // The velocity that takes a body at `from` to `target` in one second.
    static Engine::Vector2 ThrowVelocity(Engine::Vector2 from, Engine::Vector2 target);

private:
    void Awake() override;

    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::Transform> _targetPointLeft;
    Engine::Ref<Engine::Transform> _targetPointRight;
};

}  // namespace VCT::Presenter
