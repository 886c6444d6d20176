#include "gameplay/feedback/AngelWingEffectPresenter.h"

#include <cmath>
namespace VCT::Presenter {

float AngelWingEffectPresenter::Angle(double seconds) {
    // Clamped rather than halved: the wings hold at both ends of the beat.
    return 78.0f * Engine::Clamp01(static_cast<float>(std::sin(20.0 * seconds)) + 0.5f);
}

void AngelWingEffectPresenter::Update() {
    const float a = Angle(RealSeconds());
    SetWings(Engine::Quaternion::AngleAxis(30.0f - a, Engine::Vector3::Forward()),
             Engine::Quaternion::AngleAxis(a - 30.0f, Engine::Vector3::Forward()));
}

}  // namespace VCT::Presenter
