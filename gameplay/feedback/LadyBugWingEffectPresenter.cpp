/*
 * Flaps two wings together by mapping a sine of the real-time clock onto one shared angle.
 */
#include "gameplay/feedback/LadyBugWingEffectPresenter.h"

#include <cmath>
namespace VCT::Presenter {

float LadyBugWingEffectPresenter::Angle(double seconds) {
    // The sine becomes 0 to 1 first: sine 0 gives 95 degrees.
    return 70.0f + 50.0f * Engine::Clamp01(0.5f * static_cast<float>(std::sin(100.0 * seconds)) + 0.5f);
}

void LadyBugWingEffectPresenter::Update() {
    const Engine::Quaternion rotation = Engine::Quaternion::AngleAxis(Angle(RealSeconds()), {-1, 0, 0});
    SetWings(rotation, rotation);
}

}  // namespace VCT::Presenter
