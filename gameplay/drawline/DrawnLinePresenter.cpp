#include "gameplay/drawline/DrawnLinePresenter.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Observable.h"

namespace VCT::Presenter {

void DrawnLinePresenter::Inject(Engine::DI::Container& container) {
    _drawLine = container.Resolve<Domain::IDrawLine>();
}

float DrawnLinePresenter::MassFor(std::size_t outlinePointCount) {
    return std::max(static_cast<float>(outlinePointCount) * MassPerOutlinePoint, MinimumMass);
}

void DrawnLinePresenter::Awake() {
    if (!_drawLine) {
        GetRuntime().GetLog().Error("DrawnLinePresenter on '" + GetGameObject().Name() +
                                    "': no IDrawLine was injected; strokes will not be shown");
        return;
    }
    _drawLine->ObservableStartDrawing()
        .Subscribe([this](const std::shared_ptr<Engine::Mesh>& mesh) { OnStartDrawing(mesh); })
        .AddTo(Lifetime());
    _drawLine->ObservableFinishDrawing()
        .Subscribe([this](const std::vector<Engine::Vector2>& path) { OnFinishDrawing(path); })
        .AddTo(Lifetime());
}

void DrawnLinePresenter::OnStartDrawing(const std::shared_ptr<Engine::Mesh>& mesh) {
    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    Engine::GameObject* line = Engine::Instantiate(GetRuntime(), _drawnLineBase, options);
    _drawingLine = line;
    if (!line) return;  // Instantiate has said why
    if (auto* filter = line->GetComponent<Engine::MeshFilter>())
        filter->SetMesh(mesh);
    else
        GetRuntime().GetLog().Warning("DrawnLinePresenter: the stroke template '" + _drawnLineBase.Path() +
                                      "' has no MeshFilter; the stroke is not shown");
}

void DrawnLinePresenter::OnFinishDrawing(const std::vector<Engine::Vector2>& path) {
    Engine::GameObject* line = _drawingLine.Get();
    if (!line) return;
    // Collider and body are set up while the object is inactive and enter the world together: an
    // active object would build the collider at once, still without its outline (and log that), as
    // a static shape that the body then has to take over.
    const bool active = line->ActiveSelf();
    line->SetActive(false);
    // A one-point stroke has no outline: its body gets no shape and touches nothing. Giving it an
    // empty collider would only log that the collider has no shape.
    if (path.size() >= 3) {
        auto& collider = line->AddComponent<Engine::PolygonCollider2D>();
        collider.SetPath(0, path);
        collider.SetSharedMaterial(_lineMaterial.value);
    }
    auto& body = line->AddComponent<Engine::Rigidbody2D>();
    body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
    body.SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
    body.SetMass(MassFor(path.size()));
    line->SetActive(active);
}

}  // namespace VCT::Presenter
