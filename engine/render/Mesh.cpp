#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
// A normal whose faces cancel out to less than this share of their summed sizes is treated as
// degenerate: its direction would be rounding noise.
constexpr float CancelledShare = 1e-6f;
}  // namespace

// Starts with one empty sub-mesh, so Triangles(0) works on a new mesh; Clear returns to the same
// shape.
Mesh::Mesh() : _subMeshes(1), _recalculatedIndices(1, 0) {}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // Only a shrinking vertex list can strand an index. The check runs before the first write, so
    // a throw leaves the mesh as it was.
    if (vertices.size() < _vertices.size()) {
        for (const auto& triangles : _subMeshes) {
            for (std::int32_t index : triangles) {
                if (static_cast<std::size_t>(index) >= vertices.size())
                    throw std::invalid_argument("Mesh::SetVertices: triangles refer to vertices past the new count");
            }
        }
    }
    _vertices.assign(vertices.begin(), vertices.end());
    _normals.resize(_vertices.size());
    // Moved vertices make the sums in _faceSums wrong for old triangles too, so they cannot be
    // continued.
    _needsFullRecalculation = true;
    Changed();
}

void Mesh::SetTriangles(std::span<const std::int32_t> triangles, int submesh) {
    if (submesh < 0) throw std::out_of_range("Mesh::SetTriangles: negative sub-mesh");
    CheckTriangles(triangles);
    SubMeshFor(submesh).assign(triangles.begin(), triangles.end());
    _needsFullRecalculation = true;
    Changed();
}

void Mesh::RecalculateNormals() {
    _pendingNormalsFrom = -1;
    _faceSums.assign(_vertices.size(), {});
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) AddFaces(s, 0);
    _normals.resize(_vertices.size());
    for (std::size_t v = 0; v < _vertices.size(); ++v) UpdateNormal(v);
    MarkRecalculated();
    Changed();
}

void Mesh::Reserve(int vertices, int triangleIndices, int submesh) {
    if (vertices < 0 || triangleIndices < 0 || submesh < 0) throw std::out_of_range("Mesh::Reserve: negative count");
    _vertices.reserve(static_cast<std::size_t>(vertices));
    if (static_cast<std::size_t>(submesh) < _subMeshes.size())
        _subMeshes[static_cast<std::size_t>(submesh)].reserve(static_cast<std::size_t>(triangleIndices));
}

void Mesh::AppendVertices(std::span<const Vector3> vertices) {
    // The normals catch up when they are next recalculated or read.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    Changed();
}

void Mesh::AppendTriangles(std::span<const std::int32_t> triangles, int submesh) {
    if (submesh < 0) throw std::out_of_range("Mesh::AppendTriangles: negative sub-mesh");
    CheckTriangles(triangles);
    // Landing in front of triangles of a later sub-mesh breaks the summation order.
    for (std::size_t s = static_cast<std::size_t>(submesh) + 1; s < _subMeshes.size(); ++s) {
        // With triangles in sub-meshes 0 and 1, appending to 0 sets the flag and appending to 1
        // does not. An empty append never sets it.
        if (!_subMeshes[s].empty() && !triangles.empty()) _needsFullRecalculation = true;
    }
    auto& list = SubMeshFor(submesh);
    list.insert(list.end(), triangles.begin(), triangles.end());
    Changed();
}

void Mesh::RecalculateNormalsLater(int firstVertex) {
    if (firstVertex < 0 || firstVertex > VertexCount())
        throw std::out_of_range("Mesh::RecalculateNormals: first vertex outside the vertices");
    _pendingNormalsFrom = _pendingNormalsFrom < 0 ? firstVertex : std::min(_pendingNormalsFrom, firstVertex);
}

const std::vector<Vector3>& Mesh::Normals() const {
    // Meshes are only ever made as non-const objects (make_shared<Mesh>), so finishing the deferred
    // work here is sound; the result is what the eager call would have left.
    auto& self = const_cast<Mesh&>(*this);
    if (_pendingNormalsFrom >= 0) self.RecalculateNormals(std::min(_pendingNormalsFrom, VertexCount()));
    if (_normals.size() != _vertices.size()) self._normals.resize(_vertices.size());
    return _normals;
}

void Mesh::RecalculateNormals(int firstVertex) {
    if (firstVertex < 0 || firstVertex > VertexCount())
        throw std::out_of_range("Mesh::RecalculateNormals: first vertex outside the vertices");
    if (_pendingNormalsFrom >= 0) {
        firstVertex = std::min(firstVertex, _pendingNormalsFrom);
        _pendingNormalsFrom = -1;
    }
    if (_needsFullRecalculation) {
        RecalculateNormals();
        return;
    }
    const std::size_t from = std::min(static_cast<std::size_t>(firstVertex), _recalculatedVertices);
    _faceSums.resize(_vertices.size());
    _normals.resize(_vertices.size());
    _recalculatedIndices.resize(_subMeshes.size(), 0);
    // Older vertices change only through the triangles appended since; everything from `from` on
    // is renormalised anyway.
    _touched.clear();
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        const auto& triangles = _subMeshes[s];
        for (std::size_t i = _recalculatedIndices[s]; i < triangles.size(); ++i) {
            if (static_cast<std::size_t>(triangles[i]) < from) _touched.push_back(triangles[i]);
        }
        AddFaces(s, _recalculatedIndices[s] / 3);
    }
    std::sort(_touched.begin(), _touched.end());
    _touched.erase(std::unique(_touched.begin(), _touched.end()), _touched.end());
    for (std::int32_t v : _touched) UpdateNormal(static_cast<std::size_t>(v));
    for (std::size_t v = from; v < _vertices.size(); ++v) UpdateNormal(v);
    MarkRecalculated();
    Changed();
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _subMeshes.assign(1, {});
    _faceSums.clear();
    _pendingNormalsFrom = -1;
    MarkRecalculated();
    Changed();
}

const std::vector<std::int32_t>& Mesh::Triangles(int submesh) const {
    if (submesh < 0 || submesh >= SubMeshCount()) throw std::out_of_range("Mesh::Triangles: no such sub-mesh");
    return _subMeshes[static_cast<std::size_t>(submesh)];
}

// Grows the list up to the asked sub-mesh. The callers reject negative numbers first, since the
// cast would turn one into a huge size. A later growth invalidates the returned reference.
std::vector<std::int32_t>& Mesh::SubMeshFor(int submesh) {
    if (static_cast<std::size_t>(submesh) >= _subMeshes.size()) _subMeshes.resize(static_cast<std::size_t>(submesh) + 1);
    return _subMeshes[static_cast<std::size_t>(submesh)];
}

// Called before anything is stored, so the other methods can index _vertices with stored triangles
// without checking.
void Mesh::CheckTriangles(std::span<const std::int32_t> triangles) const {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh: triangle index count is not a multiple of 3");
    for (std::int32_t index : triangles) {
        if (index < 0 || index >= VertexCount()) throw std::out_of_range("Mesh: triangle index outside the vertices");
    }
}

void Mesh::AddFaces(std::size_t submesh, std::size_t from) {
    const auto& triangles = _subMeshes[submesh];
    for (std::size_t i = 3 * from; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        // Twice the triangle's area long, which is what weights it by area.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        const float size = face.Magnitude();
        for (std::size_t corner : {a, b, c}) {
            _faceSums[corner].sum += face;
            _faceSums[corner].size += size;
        }
    }
}

void Mesh::UpdateNormal(std::size_t vertex) {
    const FaceSum& faces = _faceSums[vertex];
    const float length = faces.sum.Magnitude();
    _normals[vertex] = length > CancelledShare * faces.size ? faces.sum / length : Vector3{};
}

// Must run after the sums cover all triangles, because the next append recalculation trusts these
// counts as its starting point.
void Mesh::MarkRecalculated() {
    _recalculatedVertices = _vertices.size();
    _recalculatedIndices.resize(_subMeshes.size());
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) _recalculatedIndices[s] = _subMeshes[s].size();
    _needsFullRecalculation = false;
}

}  // namespace Engine
