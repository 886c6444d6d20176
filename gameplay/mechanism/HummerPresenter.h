#pragma once
// A hammer that starts swinging at the first finished stroke: angular impulses one way until it
// reaches the far band, where it almost stops and turns, for the rest of the stage. Its pivot is
// pinned where it was placed.
#include <memory>
#include <string_view>

#include "contracts/gameplay/IDrawLine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/physics/Rigidbody2D.h"

namespace VCT::Presenter {

class HummerPresenter final : public Engine::Named<HummerPresenter> {
public:
    static constexpr std::string_view TypeName = "HummerPresenter";
    static constexpr float TorquePerScale = 4.0f;
    static constexpr float BrakeFactor = 0.01f;

    template <class F>
    void Fields(F& f) {
        f("_rigidbody", _rigidbody);
    }

    void Inject(Engine::DI::Container& container) override;
    bool Moving() const { return _moving; }
    bool RotateClockwise() const { return _rotateClockwise; }

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    std::shared_ptr<Domain::IDrawLine> _drawLine;
    bool _rotateClockwise = false;
    Engine::Vector3 _cachedPosition;
    bool _moving = false;
};

}  // namespace VCT::Presenter
