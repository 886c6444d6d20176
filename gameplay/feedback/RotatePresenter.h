#pragma once
// Spins a stage object about its own axes, on game time: 300 degrees a second times the axis.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class RotatePresenter final : public Engine::Named<RotatePresenter> {
public:
    static constexpr std::string_view TypeName = "RotatePresenter";
    template <class F>
    void Fields(F& f) {
        f("_axis", _axis);
    }
    static constexpr float DegreesPerSecond = 300.0f;

    void Update() override;
    void SetAxis(Engine::Vector3 axis) { _axis = axis; }

private:
    Engine::Vector3 _axis{0, 0, 1};
};

}  // namespace VCT::Presenter
