#pragma once
// An open chain of line segments, solid from both sides (ground lines, walls). Edges have no area
// and do not report points as inside.
#include <span>

#include "engine/physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D final : public NamedCollider2D<EdgeCollider2D> {
public:
    static constexpr std::string_view TypeName = "EdgeCollider2D";

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::span<const Vector2> points);

    template <class F>
    void Fields(F& f) {
        ColliderFields(f);
        f("points", _points);
    }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
