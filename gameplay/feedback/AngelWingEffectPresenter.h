#pragma once
// An angel's wings beating: they rest a moment fully open and fully closed on every beat.
#include <string_view>

#include "gameplay/feedback/WingPair.h"

namespace VCT::Presenter {

class AngelWingEffectPresenter final : public WingPair<AngelWingEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "AngelWingEffectPresenter";

    // Degrees at `seconds` of real time.
    static float Angle(double seconds);

    void Update() override;
};

}  // namespace VCT::Presenter
