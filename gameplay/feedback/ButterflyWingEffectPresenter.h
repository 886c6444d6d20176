#pragma once
// A butterfly's wings swinging smoothly.
#include <string_view>

#include "gameplay/feedback/WingPair.h"

namespace VCT::Presenter {

class ButterflyWingEffectPresenter final : public WingPair<ButterflyWingEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "ButterflyWingEffectPresenter";

    // How far the wings are open, 0 to 1, at `seconds` of real time.
    static float Opening(double seconds);

    void Update() override;
};

}  // namespace VCT::Presenter
