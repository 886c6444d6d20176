#pragma once
// Vector art: a filled shape with an optional outline, in the object's local units. Most stage and
// character art is made of these in the templates.
//   Box, RoundedBox (cornerRadius), Capsule: size, centred on the object.
//   Circle: radius.  Polygon: points (either winding, concave allowed).
//   Line: the open polyline through points, drawn with the outline's colour and width only.
// The outline is centred on the shape's edge. A material tints the fill with its colour and lays its
// main texture over the shape's bounds.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Geometry2D.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

enum class ShapeKind { Box, Circle, RoundedBox, Polygon, Capsule, Line };
constexpr auto EnumNames(ShapeKind) {
    return std::array{std::pair{std::string_view("Box"), ShapeKind::Box},
                      std::pair{std::string_view("Circle"), ShapeKind::Circle},
                      std::pair{std::string_view("RoundedBox"), ShapeKind::RoundedBox},
                      std::pair{std::string_view("Polygon"), ShapeKind::Polygon},
                      std::pair{std::string_view("Capsule"), ShapeKind::Capsule},
                      std::pair{std::string_view("Line"), ShapeKind::Line}};
}

class ShapeRenderer final : public NamedRenderer<ShapeRenderer> {
public:
    static constexpr std::string_view TypeName = "ShapeRenderer";
    template <class F>
    void Fields(F& f) {
        f("shape", _shape);
        f("size", _size);
        f("radius", _radius);
        f("cornerRadius", _cornerRadius);
        f("points", _points);
        f("fillColor", _fillColor);
        f("outlineColor", _outlineColor);
        f("outlineWidth", _outlineWidth);
        f("sortingOrder", _sortingOrder);
        f("material", _material);
    }

    ShapeKind Shape() const { return _shape; }
    void SetShape(ShapeKind shape) { _shape = shape; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) { _cornerRadius = r; }
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
    Color FillColor() const { return _fillColor; }
    void SetFillColor(Color c) { _fillColor = c; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color c) { _outlineColor = c; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float w) { _outlineWidth = w; }

    // The shape's outline in local units (segments for a circle of radius 1 unit at 100 px/unit).
    std::vector<Vector2> LocalOutline(int circleSegments = 0) const;
    void Draw(WorldPainter& painter) override;

private:
    struct Key {
        ShapeKind shape;
        Vector2 size;
        float radius, cornerRadius;
        std::vector<Vector2> points;
        Color fill, outline, materialColor;
        float outlineWidth;
        int segments;
        bool textured;
    };
    void Build(const Key& key);

    ShapeKind _shape = ShapeKind::Box;
    Vector2 _size{1, 1};
    float _radius = 0.5f;
    float _cornerRadius = 0.1f;
    std::vector<Vector2> _points;
    Color _fillColor = Color::White();
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;
    // Tessellation is kept until a field or the on-screen size changes.
    std::optional<Key> _built;
    Geometry2D _fill, _outline;
};

}  // namespace Engine
