#pragma once
// A wall sliding from where it stands to `_targetPoint` at `_moveSpeed` units per second, once or
// back and forth, in the fixed step while its body is simulated. Its velocity is kept at zero, so the
// clear judge sees it at rest. The renderer gets the wall's world position as "_UvRoot", for a
// material that keeps its pattern on the wall.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RendererComponent.h"

namespace VCT::Presenter {

class MovingWallPresenter final : public Engine::Named<MovingWallPresenter> {
public:
    static constexpr std::string_view TypeName = "MovingWallPresenter";
    static const int UvRoot;

    template <class F>
    void Fields(F& f) {
        f("_targetPoint", _targetPoint);
        f("_moveSpeed", _moveSpeed);
        f("_repetitiveMovement", _repetitiveMovement);
    }

    float Progress() const { return _progress; }
    bool MoveForward() const { return _moveForward; }

private:
    void Awake() override;
    void FixedUpdate() override;

    Engine::Ref<Engine::Transform> _targetPoint;
    float _moveSpeed = 5;
    bool _repetitiveMovement = true;

    bool _moveForward = true;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    float _progress = 0;
    float _distance = 0;
    Engine::Vector3 _from, _to;
    Engine::Ref<Engine::RendererComponent> _renderer;
    Engine::MaterialPropertyBlock _block;
};

}  // namespace VCT::Presenter
