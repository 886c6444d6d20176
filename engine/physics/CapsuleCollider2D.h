#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A box with round ends along `direction`; when the size is no longer than it is wide it is a circle.
class CapsuleCollider2D final : public NamedCollider2D<CapsuleCollider2D> {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider2D";

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    template <class F>
    void Fields(F& f) {
        ColliderFields(f);
        f("size", _size);
        f("direction", _direction);
    }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace Engine
