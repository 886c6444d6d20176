#pragma once
// Accepts or refuses the finger's points by spacing and line of sight, grows the current stroke's
// mesh, and tells the scene when a stroke starts (its mesh), grows (a unit per accepted point after
// the first) and ends (its outline).
//
// A blocked segment cuts the stroke off from the finger: it continues only once the finger comes
// back within ReconnectDistance of the last accepted point with a clear line. Every press starts
// clean: a stroke that ended cut off does not hold back the next one.
#include <memory>
#include <vector>

#include "contracts/gameplay/IDrawLine.h"
#include "contracts/gameplay/IRigidbodyHolder.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "gameplay/drawline/StrokeLineOfSight.h"
#include "gameplay/drawnline/DrawnLineModelGenerateDomain.h"

namespace Engine {
class Runtime;
}

namespace VCT::Domain {

class DrawLineDomain final : public IDrawLine {
public:
    static constexpr float LineHeight = 0.05f;
    static constexpr float LineDepth = 0.5f;
    // Closer points are ignored: keeps the mesh from growing while the finger rests.
    static constexpr float MinimumPointDistance = 0.01f;
    static constexpr float ReconnectDistance = 0.2f;
    // The ink of one stroke: past this many points the stroke stops growing until the finger lifts.
    // That is about a hundred screen widths of line, far more than any stage asks for, and keeps a
    // scribble's body within what one frame can build and simulate.
    static constexpr int MaximumPointCount = 5000;

    using Deps = Engine::DI::Deps<Engine::Runtime, IRigidbodyHolder>;
    // The holder's frozen bodies block strokes like the physics world's bodies do.
    DrawLineDomain(std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<IRigidbodyHolder> rigidbodyHolder);

    Engine::Rx::Observable<std::shared_ptr<Engine::Mesh>> ObservableStartDrawing() const override;
    Engine::Rx::Observable<std::vector<Engine::Vector2>> ObservableFinishDrawing() const override;
    Engine::Rx::Observable<Engine::Rx::Unit> ObservableDrawLine() const override;

    // Positions are points of the drawing plane (z = 0).
    void StartDrawing(Engine::Vector3 position);
    void Drawing(Engine::Vector3 position);
    void FinishDrawing();

    bool IsDrawing() const { return _drawnLineDomain != nullptr; }
    bool LineSeparated() const { return _lineSeparated; }
    int PointCount() const { return _pointCount; }
    Engine::Vector3 LastDrawingPoint() const { return _lastDrawingPoint; }
    const StrokeLineOfSight& LineOfSight() const { return _lineOfSight; }

private:
    Engine::Rx::Subject<std::shared_ptr<Engine::Mesh>> _startDrawingSubject;
    Engine::Rx::Subject<std::vector<Engine::Vector2>> _finishDrawingSubject;
    Engine::Rx::Subject<Engine::Rx::Unit> _drawLineSubject;
    std::unique_ptr<DLMG::DrawnLineModelGenerateDomain> _drawnLineDomain;
    Engine::Vector3 _lastDrawingPoint{};
    bool _lineSeparated = false;
    int _pointCount = 0;
    std::shared_ptr<Engine::Runtime> _runtime;
    StrokeLineOfSight _lineOfSight;
};

}  // namespace VCT::Domain
