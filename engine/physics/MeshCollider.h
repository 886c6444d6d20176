#pragma once
// A 3D collider holding a mesh. Nothing in the 2D game collides in 3D; it marks what a visible mesh
// would collide with and keeps the mesh for tools and future use.
#include <memory>
#include <string_view>

#include "engine/Forward.h"
#include "engine/animation/NamedComponent.h"

namespace Engine {

class MeshCollider final : public NamedComponent<MeshCollider> {
public:
    static constexpr std::string_view TypeName = "MeshCollider";

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    bool Convex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }

    template <class F>
    void Fields(F& f) {
        f("convex", _convex);
    }

private:
    std::shared_ptr<Mesh> _sharedMesh;
    bool _convex = false;
};

}  // namespace Engine
