#pragma once
// Gives a surface drawn as a mesh its collider: a child "Collision" with a 3D mesh collider of the
// mesh and, where the surface has no 2D collider of its own, a 2D outline of the mesh (the 2D bodies
// are what collide in this game).
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Named.h"

namespace Engine {
class Mesh;
}

namespace VCT::Presenter {

class Auto3dMeshGenerator final : public Engine::Named<Auto3dMeshGenerator> {
public:
    static constexpr std::string_view TypeName = "Auto3dMeshGenerator";

    template <class F>
    void Fields(F&) {}

    // The closed outlines of the mesh seen along z (every sub-mesh, shared corners welded), each in order.
    static std::vector<std::vector<Engine::Vector2>> Outlines(const Engine::Mesh& mesh);

private:
    void Awake() override;
};

}  // namespace VCT::Presenter
