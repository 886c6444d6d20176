#pragma once
// A ladybug's wings buzzing, both at the same angle.
#include <string_view>

#include "gameplay/feedback/WingPair.h"

namespace VCT::Presenter {

class LadyBugWingEffectPresenter final : public WingPair<LadyBugWingEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "LadyBugWingEffectPresenter";

    // Degrees (70 to 120) at `seconds` of real time.
    static float Angle(double seconds);

    void Update() override;
};

}  // namespace VCT::Presenter
