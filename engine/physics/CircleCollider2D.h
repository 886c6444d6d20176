#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// Scaled by the larger of the object's x and y scale.
class CircleCollider2D final : public NamedCollider2D<CircleCollider2D> {
public:
    static constexpr std::string_view TypeName = "CircleCollider2D";

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class F>
    void Fields(F& f) {
        ColliderFields(f);
        f("radius", _radius);
    }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
