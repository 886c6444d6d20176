/*
 * Turns an object's renderer into a world-space box in two steps: LocalCorners collects outline
 * points in the object's own space, then RendererWorldBounds carries them through the transform
 * and takes the smallest and largest x and y. The wind areas take their extent from this box.
 * OwnBody looks only at the collider's own object, so a caller that also accepts parts of a larger
 * body has to find that body itself.
 */
#include "gameplay/mechanism/MechanismSupport.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/emitter/HazardSupport.h"

namespace VCT::Presenter::MechanismSupport {

void Report(const Engine::Component& component, std::string_view field, std::string_view problem) {
    HazardSupport::Report(component, field, problem);  // one format for every stage object's complaint
}

namespace {

// The order is shape, sprite, mesh. A sprite renderer without a sprite falls through to the mesh
// check, and an empty result means there is nothing to measure.
std::vector<Engine::Vector2> LocalCorners(const Engine::GameObject& object) {
    if (auto* shape = object.GetComponent<Engine::ShapeRenderer>()) return shape->LocalOutline(16);
    if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        const Engine::Sprite& s = *sprite->GetSprite();
        const Engine::Vector2 size = s.WorldSize();
        // The pivot is a fraction of the size: a 2 by 4 sprite with pivot (0.5, 0.5) spans (-1,
        // -2) to (1, 2).
        const Engine::Vector2 lo{-s.Pivot().x * size.x, -s.Pivot().y * size.y};
        return {lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}};
    }
    if (object.GetComponent<Engine::MeshRenderer>())
        if (auto* filter = object.GetComponent<Engine::MeshFilter>(); filter && filter->GetMesh()) {
            std::vector<Engine::Vector2> out;
            for (const Engine::Vector3& v : filter->GetMesh()->Vertices()) out.push_back(v.XY());
            return out;
        }
    return {};
}

}  // namespace

std::optional<Engine::Bounds> RendererWorldBounds(const Engine::GameObject& object) {
    const std::vector<Engine::Vector2> corners = LocalCorners(object);
    // Without this return, the inverted start values below would come out as a box.
    if (corners.empty()) return std::nullopt;
    const Engine::Transform& t = object.GetTransform();
    constexpr float Big = std::numeric_limits<float>::max();
    Engine::Vector2 lo{Big, Big}, hi{-Big, -Big};
    // Each point is transformed before the minimum and maximum are taken, so the box also encloses
    // rotated art: a unit square turned by 45 degrees gets a box about 1.41 wide.
    for (Engine::Vector2 c : corners) {
        const Engine::Vector3 w = t.TransformPoint(Engine::Vector3(c, 0));
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    const float z = t.Position().z;
    // Centre and half sizes: corners (0, 0) and (4, 2) give centre (2, 1) and extents (2, 1).
    return Engine::Bounds{{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, z}, {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, 0}};
}

Engine::Rigidbody2D* OwnBody(const Engine::Collider2D& collider) {
    return collider.GetGameObject().GetComponent<Engine::Rigidbody2D>();
}

}  // namespace VCT::Presenter::MechanismSupport
