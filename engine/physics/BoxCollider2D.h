#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public NamedCollider2D<BoxCollider2D> {
public:
    static constexpr std::string_view TypeName = "BoxCollider2D";

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    // Rounds the corners; the box grows by this much on every side.
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    template <class F>
    void Fields(F& f) {
        ColliderFields(f);
        f("size", _size);
        f("edgeRadius", _edgeRadius);
    }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    Vector2 _size{1, 1};
    float _edgeRadius = 0;
};

}  // namespace Engine
