#include "gameplay/drawline/DrawLineDomain.h"

#include "engine/core/Runtime.h"

namespace VCT::Domain {

// `_runtime` is declared before `_lineOfSight`, so it is already set when dereferenced here; the
// parameter has been moved from by then.
DrawLineDomain::DrawLineDomain(std::shared_ptr<Engine::Runtime> runtime,
                               std::shared_ptr<IRigidbodyHolder> rigidbodyHolder)
    : _runtime(std::move(runtime)), _lineOfSight(*_runtime, std::move(rigidbodyHolder)) {}

Engine::Rx::Observable<std::shared_ptr<Engine::Mesh>> DrawLineDomain::ObservableStartDrawing() const {
    return _startDrawingSubject.AsObservable();
}

Engine::Rx::Observable<std::vector<Engine::Vector2>> DrawLineDomain::ObservableFinishDrawing() const {
    return _finishDrawingSubject.AsObservable();
}

Engine::Rx::Observable<Engine::Rx::Unit> DrawLineDomain::ObservableDrawLine() const {
    return _drawLineSubject.AsObservable();
}

void DrawLineDomain::StartDrawing(Engine::Vector3 position) {
    // A stroke still open is abandoned: it stays on screen and never becomes a body.
    _drawnLineDomain = std::make_unique<DLMG::DrawnLineModelGenerateDomain>(LineHeight, LineDepth);
    // A long stroke then never copies its mesh as it grows; what a short one leaves unused is only
    // address space.
    _drawnLineDomain->Reserve(MaximumPointCount);
    _drawnLineDomain->AppendPoint(position);
    _lastDrawingPoint = position;
    _lineSeparated = false;
    _pointCount = 1;
    _startDrawingSubject.OnNext(_drawnLineDomain->Mesh());
}

void DrawLineDomain::Drawing(Engine::Vector3 position) {
    if (!_drawnLineDomain || _pointCount >= MaximumPointCount) return;
    const float d = Engine::Vector3::Distance(_lastDrawingPoint, position);
    if (d < MinimumPointDistance) return;
    if (_lineSeparated && d > ReconnectDistance) return;

    const Engine::Vector2 from = _lastDrawingPoint.XY();
    const Engine::Vector2 direction = (position - _lastDrawingPoint).XY().Normalized();
    if (_lineOfSight.Blocked(from, direction, d)) {
        _lineSeparated = true;
        return;
    }
    _lineSeparated = false;
    _drawnLineDomain->AppendPoint(position);
    ++_pointCount;
    _lastDrawingPoint = position;
    _drawLineSubject.OnNext(Engine::Rx::Unit{});
}

void DrawLineDomain::FinishDrawing() {
    if (!_drawnLineDomain) return;
    // Dropped before publishing, so a subscriber that starts a new stroke keeps it.
    auto finished = std::move(_drawnLineDomain);
    _finishDrawingSubject.OnNext(finished->GetPolygonColliderPath());
}

}  // namespace VCT::Domain
