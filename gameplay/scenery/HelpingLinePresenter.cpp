/*
 * Draws a dotted guide along the route when the object wakes: the route points become corners,
 * InterpolatePoints spaces the dots along them, and each dot is turned to follow the line.
 */
#include "gameplay/scenery/HelpingLinePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"

namespace VCT::Presenter {

std::vector<Engine::Vector3> HelpingLinePresenter::InterpolatePoints(std::span<const Engine::Vector3> points,
                                                                     float divisionDelta) {
    std::vector<Engine::Vector3> result;
    if (points.empty()) return result;
    result.push_back(points.front());
    // A spacing that never advances would never end.
    if (!(divisionDelta > 0) || !std::isfinite(divisionDelta)) return result;
    Engine::Vector3 cursor = points.front();
    // What is left to walk before the next dot; it carries over corners so the spacing runs along
    // the whole path. For x = 0, 3, 5 and a spacing of 2, one unit is left at 3, and the dots fall
    // at 0, 2 and 4.
    float step = divisionDelta;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Engine::Vector3 corner = points[i];
        float distance = Engine::Vector3::Distance(cursor, corner);
        while (distance > step) {
            const Engine::Vector3 direction = (corner - cursor).Normalized();
            // Without a direction the cursor would stand still and the loop would add dots
            // forever.
            if (direction.SqrMagnitude() == 0) break;
            cursor += direction * step;
            result.push_back(cursor);
            step = divisionDelta;
            distance = Engine::Vector3::Distance(cursor, corner);
        }
        step -= distance;
        cursor = corner;
    }
    return result;
}

void HelpingLinePresenter::Awake() {
    std::vector<Engine::Vector3> corners;
    corners.reserve(_routePoints.size());
    // An unset route point is skipped and the line joins its neighbours.
    for (const auto& point : _routePoints)
        if (point) corners.push_back(point->Position());
    if (!_helpingLineDot || corners.empty()) return;
    const std::vector<Engine::Vector3> dots = InterpolatePoints(corners, DotSpacing);
    const std::size_t n = dots.size();
    for (std::size_t j = 0; j < n; ++j) {
        Engine::InstantiateOptions options;
        options.parent = &GetTransform();
        options.position = dots[j];
        Engine::GameObject* dot = Engine::Instantiate(GetRuntime(), _helpingLineDot, options);
        if (!dot) continue;
        // A lone dot has no neighbour to point to: it stays upright.
        Engine::Vector3 along;
        if (n > 1) {
            // End dots follow their single neighbour, inner dots the line between both. For (0,0),
            // (2,0), (2,2) the middle dot points along (2,2), halfway through the turn.
            if (j == 0) along = dots[1] - dots[0];
            else if (j == n - 1) along = dots[j] - dots[j - 1];
            else along = dots[j + 1] - dots[j - 1];
        }
        dot->GetTransform().SetUp(along);
    }
}

}  // namespace VCT::Presenter
