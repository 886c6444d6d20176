#pragma once
// A triangle mesh: vertex positions, per-vertex normals and one or more sub-meshes of triangle
// indices. Version() changes with every change, so a renderer re-uploads only when it moved.
//
// Normals are the area-weighted average of the face normals of the triangles that use a vertex
// (face normal of (a, b, c) = cross(b - a, c - a)), normalised; a vertex with no triangle, with
// only zero-area triangles, or whose faces cancel out gets the zero vector.
//
// Growing meshes (a stroke being drawn) use the append path: AppendVertices, AppendTriangles, then
// RecalculateNormals(firstVertex). Its result is bit-identical to RecalculateNormals(): both add a
// vertex's face normals in the same order, sub-mesh by sub-mesh and triangle by triangle, and the
// append path only continues sums the previous recalculation left. That holds while triangles are
// appended behind every existing one; appending to a sub-mesh below a non-empty one, or replacing
// data, makes the next RecalculateNormals(firstVertex) a full recalculation.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Mesh {
public:
    Mesh();

    // Replaces the positions. Normals keep their values for the vertices that remain (new ones are
    // zero) until the next recalculation. Throws std::invalid_argument if a triangle would refer
    // to a vertex that no longer exists: clear or replace the triangles first.
    void SetVertices(std::span<const Vector3> vertices);
    // Replaces the triangles of one sub-mesh; a sub-mesh past the last one adds sub-meshes up to
    // it. Throws std::invalid_argument for a count that is not a multiple of 3 and
    // std::out_of_range for a negative sub-mesh or an index outside the vertices.
    void SetTriangles(std::span<const std::int32_t> triangles, int submesh = 0);
    void RecalculateNormals();

    // Room for this many vertices and triangle indices of an existing sub-mesh, so that appends up
    // to them never move what is there. Changes nothing visible (not even the version). Throws
    // std::out_of_range for a negative count.
    void Reserve(int vertices, int triangleIndices, int submesh = 0);

    // The append path. The same checks as the setters.
    void AppendVertices(std::span<const Vector3> vertices);
    void AppendTriangles(std::span<const std::int32_t> triangles, int submesh = 0);
    // Recomputes the normals that can differ from a full recalculation: those of the vertices from
    // firstVertex on, of every vertex appended since the last recalculation, and of every vertex
    // used by a triangle appended since (so every vertex sharing a new triangle with a new vertex).
    // Throws std::out_of_range unless 0 <= firstVertex <= VertexCount().
    void RecalculateNormals(int firstVertex);
    // The same, deferred until the normals are next read: a stroke that grows by many points in one
    // frame pays for its normals once, not per point, with the same result.
    void RecalculateNormalsLater(int firstVertex);

    // Back to no vertices and one empty sub-mesh.
    void Clear();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const;
    // Throws std::out_of_range for a sub-mesh that does not exist.
    const std::vector<std::int32_t>& Triangles(int submesh = 0) const;
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    std::uint64_t Version() const { return _version; }

private:
    // A vertex's face normals added up so far, and their summed lengths (to tell cancelled-out
    // sums from real directions).
    struct FaceSum {
        Vector3 sum;
        float size = 0;
    };

    std::vector<std::int32_t>& SubMeshFor(int submesh);
    void CheckTriangles(std::span<const std::int32_t> triangles) const;
    // Adds the faces of triangles [from, end) of one sub-mesh to their corners' sums.
    void AddFaces(std::size_t submesh, std::size_t from);
    void UpdateNormal(std::size_t vertex);
    void MarkRecalculated();
    void Changed() { ++_version; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    // A deferred recalculation from this vertex on (none when past the end).
    int _pendingNormalsFrom = -1;
    std::vector<std::vector<std::int32_t>> _subMeshes;
    std::vector<FaceSum> _faceSums;  // per vertex, as of the last recalculation
    // What the append path continues from: the counts at the last recalculation.
    std::size_t _recalculatedVertices = 0;
    std::vector<std::size_t> _recalculatedIndices;  // per sub-mesh
    bool _needsFullRecalculation = false;
    std::vector<std::int32_t> _touched;  // scratch of the append path
    std::uint64_t _version = 0;
};

}  // namespace Engine
