/*
 * Swings two wings in mirror image, driven by a sine of real time.
 */
#include "gameplay/feedback/ButterflyWingEffectPresenter.h"

#include <cmath>
namespace VCT::Presenter {

float ButterflyWingEffectPresenter::Opening(double seconds) {
    // Maps the sine's -1 to 1 onto 0 to 1; at 0 seconds it gives 0.5, a 45 degree turn.
    return 0.5f * static_cast<float>(std::sin(10.0 * seconds)) + 0.5f;
}

void ButterflyWingEffectPresenter::Update() {
    const float f = Opening(RealSeconds());
    SetWings(Engine::Quaternion::Euler(-90.0f, 0.0f, -90.0f * f), Engine::Quaternion::Euler(-90.0f, 0.0f, 90.0f * f));
}

}  // namespace VCT::Presenter
