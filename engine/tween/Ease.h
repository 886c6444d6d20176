#pragma once
// Easing curves: progress in [0, 1] to eased progress (0 at 0 and 1 at 1; OutBack overshoots between).
namespace Engine::Tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutBack, OutBounce };

float Evaluate(Ease ease, float t);

}  // namespace Engine::Tween
