#pragma once
// A floor that shakes after its first touch and drops away `_delay` seconds later. Destroyed while it
// shakes, it never falls.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"

namespace VCT::Presenter {

class FallingFloorPresenter final : public Engine::Named<FallingFloorPresenter> {
public:
    static constexpr std::string_view TypeName = "FallingFloorPresenter";
    static constexpr float ShakeStrength = 0.2f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.0f;

    template <class F>
    void Fields(F& f) {
        f("_delay", _delay);
        f("_skin", _skin);
    }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    bool FallDown() const { return _fallDown; }

private:
    Engine::Tasks::Task<> Fall();

    float _delay = 0.5f;
    Engine::Ref<Engine::Transform> _skin;
    bool _fallDown = false;
};

}  // namespace VCT::Presenter
