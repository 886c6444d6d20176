#pragma once
// Turns a stroke's points into a band mesh and, at the end, the band's outline.
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Math.h"

namespace DLMG {

class IDrawnLineModelGenerator {
public:
    virtual ~IDrawnLineModelGenerator() = default;

    virtual int PointCount() const = 0;
    // The same mesh for the generator's whole life, updated in place.
    virtual std::shared_ptr<Engine::Mesh> Mesh() const = 0;
    virtual void AppendPoint(Engine::Vector3 point) = 0;
    // A new closed outline of the band in the drawing plane.
    virtual std::vector<Engine::Vector2> GetPolygonColliderPath() const = 0;
};

}  // namespace DLMG
