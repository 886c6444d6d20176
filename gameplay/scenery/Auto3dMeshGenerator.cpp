/*
 * Gives a drawn surface its colliders once, on waking. Awake puts them on a child object that lies
 * exactly over the surface, and asks Outlines for the 2D shape only when the surface has no 2D
 * collider of its own. Outlines works from the mesh alone: it flattens the vertices to x and y,
 * cancels the edges shared by two triangles and chains the rest into loops.
 */
#include "gameplay/scenery/Auto3dMeshGenerator.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VCT::Presenter {

namespace {

// Corners closer than this are one corner: meshes repeat a vertex per face.
constexpr float WeldCell = 1e-4f;

}  // namespace

std::vector<std::vector<Engine::Vector2>> Auto3dMeshGenerator::Outlines(const Engine::Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    // Weld by position.
    std::map<std::pair<long long, long long>, int> cells;
    std::vector<int> welded(vertices.size());
    std::vector<Engine::Vector2> corners;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Depth is left out of the key, so vertices that differ only in z become one corner. With
        // cells of 0.0001, x = 0.50001 and x = 0.50004 both round to 5000.
        const auto key = std::pair{std::llround(vertices[i].x / WeldCell), std::llround(vertices[i].y / WeldCell)};
        auto [it, added] = cells.try_emplace(key, static_cast<int>(corners.size()));
        if (added) corners.push_back(vertices[i].XY());
        welded[i] = it->second;
    }
    // An edge used by one triangle only is on the outline; one used both ways is inside.
    std::map<std::pair<int, int>, int> edges;  // directed edge -> uses
    const auto vertexCount = static_cast<std::int32_t>(vertices.size());
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& tris = mesh.Triangles(s);
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            bool valid = true;
            // Checked before the indices are used to read welded, which has one entry per vertex.
            for (int k = 0; k < 3; ++k) valid = valid && tris[t + k] >= 0 && tris[t + k] < vertexCount;
            if (!valid) continue;
            const int a = welded[tris[t]], b = welded[tris[t + 1]], c = welded[tris[t + 2]];
            // A triangle with two corners welded together covers no area seen along z and would
            // add no real edge.
            if (a == b || b == c || c == a) continue;
            // Neighbours wound the same way run their shared edge in opposite directions. For a
            // square cut into 0,1,2 and 0,2,3, the first leaves 2->0, the second's 0->2 removes
            // it, and 0->1, 1->2, 2->3, 3->0 remain.
            for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                auto reverse = edges.find({to, from});
                if (reverse != edges.end()) {
                    if (--reverse->second == 0) edges.erase(reverse);
                } else {
                    ++edges[{from, to}];
                }
            }
        }
    }
    std::unordered_map<int, int> next;
    for (const auto& [edge, uses] : edges) next.emplace(edge.first, edge.second);
    std::vector<std::vector<Engine::Vector2>> loops;
    // Each step erases the entry it follows, so the walk ends even where a chain does not come
    // back to its start.
    while (!next.empty()) {
        const int start = next.begin()->first;
        std::vector<Engine::Vector2> loop;
        int at = start;
        while (true) {
            auto it = next.find(at);
            if (it == next.end()) break;
            loop.push_back(corners[static_cast<std::size_t>(at)]);
            at = it->second;
            next.erase(it);
            if (at == start) break;
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

void Auto3dMeshGenerator::Awake() {
    auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>();
    std::shared_ptr<Engine::Mesh> mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh) {
        GetRuntime().GetLog().Warning("Auto3dMeshGenerator on '" + GetGameObject().Name() + "': no mesh to collide with");
        return;
    }
    const bool needs2d = GetGameObject().GetComponent<Engine::Collider2D>() == nullptr;
    Engine::GameObject& collision = GetRuntime().CreateGameObject("Collision", &GetGameObject().GetScene());
    // Contacts and layer masks see the child, not the surface, so it has to carry the same tag and
    // layer. The player's landing ray, for one, tests layer 0 only.
    collision.SetTag(GetGameObject().Tag());
    collision.SetLayer(GetGameObject().Layer());
    Engine::Transform& t = collision.GetTransform();
    t.SetParent(&GetTransform(), false);
    // With an identity local pose the mesh's own coordinates fall on the drawn surface, so the
    // outline needs no conversion.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(Engine::Vector3::One());
    collision.AddComponent<Engine::MeshCollider>().SetSharedMesh(mesh);
    if (!needs2d) return;
    const auto loops = Outlines(*mesh);
    if (loops.empty()) return;
    auto& outline = collision.AddComponent<Engine::PolygonCollider2D>();
    // One path per loop keeps a surface of several pieces in a single collider.
    outline.SetPathCount(static_cast<int>(loops.size()));
    for (std::size_t i = 0; i < loops.size(); ++i) outline.SetPath(static_cast<int>(i), loops[i]);
}

}  // namespace VCT::Presenter
