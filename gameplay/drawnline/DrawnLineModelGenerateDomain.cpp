#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

#include <algorithm>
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

// The triangles that join point k's section (k >= 2) to the one before: the four long faces and the
// cap at the new end; the old cap stays.
std::array<int, 30> ExtensionTriangles(int k) {
    const int s = 4 * k;
    return {
        s - 4, s - 2, s,     s - 2, s + 2, s,      // left side
        s - 4, s,     s - 3, s - 3, s,     s + 1,  // near face
        s - 1, s - 3, s + 3, s - 3, s + 1, s + 3,  // right side
        s - 2, s - 1, s + 2, s - 1, s + 3, s + 2,  // far face
        s + 1, s,     s + 3, s + 3, s,     s + 2,  // cap at the new point
    };
}

}  // namespace

DrawnLineModelGenerateDomain::DrawnLineModelGenerateDomain(float height, float depth)
    : _halfHeight(height * 0.5f), _halfDepth(depth * 0.5f), _mesh(std::make_shared<Engine::Mesh>()),
      _meshVersion(_mesh->Version()) {}

void DrawnLineModelGenerateDomain::Reserve(int points) {
    if (points <= 0) return;
    const auto count = static_cast<std::size_t>(points);
    _points.reserve(count);
    _normals.reserve(count);
    if (points >= 2)
        _mesh->Reserve(4 * points, static_cast<int>(FirstSegmentTriangles.size() + ExtensionTriangles(0).size() * (count - 2)));
}

void DrawnLineModelGenerateDomain::AppendPoint(Engine::Vector3 point) {
    if (_points.empty()) {
        _points.push_back(point);
        return;
    }
    const Engine::Vector3 normal = SegmentNormal(_points.back(), point);
    if (_points.size() == 1) _normals.push_back(normal);
    _points.push_back(point);
    _normals.push_back(normal);
    ApplyMeshData(_points.size() == 2 ? 0 : _points.size() - 1);
}

std::vector<Engine::Vector2> DrawnLineModelGenerateDomain::GetPolygonColliderPath() const {
    std::vector<Engine::Vector2> path;
    const std::size_t n = _points.size();
    if (n < 2) return path;
    path.resize(2 * n);
    for (std::size_t k = 0; k < n; ++k) {
        const Section section = CrossSection(k);
        path[k] = section[0].XY();
        path[2 * n - 1 - k] = section[3].XY();
    }
    return path;
}

DrawnLineModelGenerateDomain::Section DrawnLineModelGenerateDomain::CrossSection(std::size_t point) const {
    const Engine::Vector3 p = _points[point], normal = _normals[point];
    return {p + normal * _halfHeight + Back * _halfDepth, p - normal * _halfHeight + Back * _halfDepth,
            p + normal * _halfHeight + Front * _halfDepth, p - normal * _halfHeight + Front * _halfDepth};
}

void DrawnLineModelGenerateDomain::ApplyMeshData(std::size_t firstPoint) {
    auto& mesh = *_mesh;
    // Someone else changed the mesh since our last update: send everything again.
    if (mesh.Version() != _meshVersion) {
        mesh.Clear();
        firstPoint = 0;
    }
    const std::size_t n = _points.size();
    if (firstPoint + 1 == n) {
        // One new section: no allocation, as it happens for every point.
        const Section section = CrossSection(firstPoint);
        mesh.AppendVertices(section);
        mesh.AppendTriangles(ExtensionTriangles(static_cast<int>(firstPoint)), 0);
    } else {
        std::vector<Engine::Vector3> vertices;
        vertices.reserve(4 * (n - firstPoint));
        for (std::size_t k = firstPoint; k < n; ++k) {
            const Section section = CrossSection(k);
            vertices.insert(vertices.end(), section.begin(), section.end());
        }
        std::vector<int> triangles;
        if (firstPoint == 0) triangles.assign(FirstSegmentTriangles.begin(), FirstSegmentTriangles.end());
        for (std::size_t k = std::max<std::size_t>(firstPoint, 2); k < n; ++k) {
            const auto extension = ExtensionTriangles(static_cast<int>(k));
            triangles.insert(triangles.end(), extension.begin(), extension.end());
        }
        mesh.AppendVertices(vertices);
        mesh.AppendTriangles(triangles, 0);
    }
    mesh.RecalculateNormalsLater(static_cast<int>(4 * firstPoint));
    _meshVersion = mesh.Version();
}

}  // namespace DLMG
