#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

#include <array>
#include <span>

#include "engine/render/Mesh.h"

namespace DLMG {

namespace {

constexpr Engine::Vector3 Back{0, 0, -1};  // towards the viewer
constexpr Engine::Vector3 Front{0, 0, 1};

// The first segment: both ends closed, and its four long faces.
constexpr std::array<int, 36> FirstSegmentTriangles = {
    0, 1, 3, 0, 3, 2,  // cap at the start
    0, 2, 4, 2, 6, 4,  // left side
    0, 4, 1, 1, 4, 5,  // near face
    3, 1, 7, 1, 5, 7,  // right side
    2, 3, 6, 3, 7, 6,  // far face
    5, 4, 7, 7, 4, 6,  // cap at the end
};

// Left side turned 90 degrees counter-clockwise from a to b; zero for a degenerate segment.
Engine::Vector3 SegmentNormal(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Cross(b - a, Back).Normalized();
}

}  // namespace

DrawnLineModelGenerateDomain::DrawnLineModelGenerateDomain(float height, float depth)
    : _halfHeight(height * 0.5f), _halfDepth(depth * 0.5f), _mesh(std::make_shared<Engine::Mesh>()),
      _meshVersion(_mesh->Version()) {}

void DrawnLineModelGenerateDomain::AppendPoint(Engine::Vector3 point) {
    if (_points.size() == 1) {
        const Engine::Vector3 first = _points.front();
        const Engine::Vector3 normal = SegmentNormal(first, point);
        AppendCrossSection(first, normal);
        AppendCrossSection(point, normal);
        _triangles.insert(_triangles.end(), FirstSegmentTriangles.begin(), FirstSegmentTriangles.end());
        ApplyMeshData(0, 0);
    } else if (_points.size() >= 2) {
        const Engine::Vector3 normal = SegmentNormal(_points.back(), point);
        const int s = 4 * PointCount();
        const std::size_t firstIndex = _triangles.size();
        AppendCrossSection(point, normal);
        const std::array<int, 30> extension = {
            s - 4, s - 2, s,     s - 2, s + 2, s,      // left side
            s - 4, s,     s - 3, s - 3, s,     s + 1,  // near face
            s - 1, s - 3, s + 3, s - 3, s + 1, s + 3,  // right side
            s - 2, s - 1, s + 2, s - 1, s + 3, s + 2,  // far face
            s + 1, s,     s + 3, s + 3, s,     s + 2,  // cap at the new point; the old cap stays
        };
        _triangles.insert(_triangles.end(), extension.begin(), extension.end());
        ApplyMeshData(static_cast<std::size_t>(s), firstIndex);
    }
    _points.push_back(point);
}

std::vector<Engine::Vector2> DrawnLineModelGenerateDomain::GetPolygonColliderPath() const {
    std::vector<Engine::Vector2> path;
    if (_vertices.size() < 8) return path;
    path.reserve(_vertices.size() / 2);
    for (std::size_t v = 0; v < _vertices.size(); v += 4) path.push_back(_vertices[v].XY());
    for (std::size_t v = _vertices.size(); v >= 4; v -= 4) path.push_back(_vertices[v - 1].XY());
    return path;
}

void DrawnLineModelGenerateDomain::AppendCrossSection(Engine::Vector3 point, Engine::Vector3 normal) {
    _vertices.push_back(point + normal * _halfHeight + Back * _halfDepth);
    _vertices.push_back(point - normal * _halfHeight + Back * _halfDepth);
    _vertices.push_back(point + normal * _halfHeight + Front * _halfDepth);
    _vertices.push_back(point - normal * _halfHeight + Front * _halfDepth);
}

void DrawnLineModelGenerateDomain::ApplyMeshData(std::size_t firstVertex, std::size_t firstIndex) {
    auto& mesh = *_mesh;
    // Someone else changed the mesh since our last update: send everything again.
    if (mesh.Version() != _meshVersion) {
        mesh.Clear();
        firstVertex = 0;
        firstIndex = 0;
    }
    mesh.AppendVertices(std::span<const Engine::Vector3>(_vertices).subspan(firstVertex));
    mesh.AppendTriangles(std::span<const int>(_triangles).subspan(firstIndex), 0);
    mesh.RecalculateNormalsLater(static_cast<int>(firstVertex));
    _meshVersion = mesh.Version();
}

}  // namespace DLMG
