#pragma once
// A virus tumbling: a fixed turn about all three of its axes every frame, whatever the frame time.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace VCT::Presenter {

class VirusRotationPresenter final : public Engine::Named<VirusRotationPresenter> {
public:
    static constexpr std::string_view TypeName = "VirusRotationPresenter";
    template <class F>
    void Fields(F&) {}
    static constexpr Engine::Vector3 StepDegrees{10, 10, 10};

    void Update() override;
};

}  // namespace VCT::Presenter
