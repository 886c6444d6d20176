#pragma once
// One wind area of a stage: where it blows and which way.
#include "engine/core/Math.h"

namespace VCT::Payload {

class WindPayload {
public:
    constexpr WindPayload(Engine::Bounds bounds, Engine::Vector2 direction) : _bounds(bounds), _direction(direction) {}

    // The area in world space.
    constexpr Engine::Bounds Bounds() const { return _bounds; }
    // The push direction, unit length as the wind component registers it.
    constexpr Engine::Vector2 Direction() const { return _direction; }

private:
    Engine::Bounds _bounds;
    Engine::Vector2 _direction;
};

}  // namespace VCT::Payload
