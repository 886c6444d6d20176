#pragma once
// The dotted guide path that shows where to draw: a dot every 0.1 along the route's corners, each
// turned along the path.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class HelpingLinePresenter final : public Engine::Named<HelpingLinePresenter> {
public:
    static constexpr std::string_view TypeName = "HelpingLinePresenter";
    static constexpr float DotSpacing = 0.1f;

    template <class F>
    void Fields(F& f) {
        f("_routePoints", _routePoints);
        f("_helpingLineDot", _helpingLineDot);
    }

    // Points at arc lengths 0, d, 2d, ... along the polyline, each strictly before its end.
    static std::vector<Engine::Vector3> InterpolatePoints(std::span<const Engine::Vector3> points, float divisionDelta);

private:
    void Awake() override;

    std::vector<Engine::Ref<Engine::Transform>> _routePoints;
    Engine::TemplateRef _helpingLineDot;
};

}  // namespace VCT::Presenter
