#pragma once
// What the wing flaps share: two wing transforms, an angle from the real-time clock applied to them.
// Real time, so the wings keep beating while the game's time scale is 0.
#include "engine/core/Named.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace VCT::Presenter {

template <class Derived>
class WingPair : public Engine::Named<Derived> {
public:
    template <class F>
    void Fields(F& f) {
        f("_leftWing", _leftWing);
        f("_rightWing", _rightWing);
    }

protected:
    void SetWings(Engine::Quaternion left, Engine::Quaternion right) {
        if (auto* l = _leftWing.Get()) l->SetLocalRotation(left);
        if (auto* r = _rightWing.Get()) r->SetLocalRotation(right);
    }
    // Seconds since the application started.
    double RealSeconds() const { return this->GetRuntime().GetTime().UnscaledTimeSeconds(); }

    Engine::Ref<Engine::Transform> _leftWing;
    Engine::Ref<Engine::Transform> _rightWing;
};

}  // namespace VCT::Presenter
