#pragma once
// Triangles for vector shapes: outlines of boxes, rounded boxes, circles and capsules, filled
// polygons (concave ones too) and strokes along polylines.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace Engine {

struct Geometry2D {
    std::vector<Vertex> vertices;
    std::vector<std::int32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

namespace Outline {
// Counter-clockwise outlines centred on the origin.
std::vector<Vector2> Box(Vector2 size);
// cornerRadius is clamped to half the shorter side.
std::vector<Vector2> RoundedBox(Vector2 size, float cornerRadius, int segmentsPerCorner);
std::vector<Vector2> Circle(float radius, int segments);
// Rounded along the longer side of size.
std::vector<Vector2> Capsule(Vector2 size, int segmentsPerEnd);
}  // namespace Outline

// Segments for a circle of that radius in pixels: smooth to the eye, cheap when small.
int CircleSegments(float radiusPixels);

// Fills a simple polygon of either winding (ear clipping). Answers false when the outline has fewer
// than three distinct points.
bool AppendFill(Geometry2D& out, std::span<const Vector2> outline, Color color);
// A band of the given width centred on the polyline, mitred at the corners.
void AppendStroke(Geometry2D& out, std::span<const Vector2> points, bool closed, float width, Color color);

float SignedArea(std::span<const Vector2> outline);

}  // namespace Engine
