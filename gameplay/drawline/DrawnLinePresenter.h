#pragma once
// Shows the stroke being drawn and, when it ends, turns it into a dynamic body: a polygon collider
// on its outline and a rigid body of 0.5 mass per stroke point.
//
// The stroke's vertices are world coordinates used as the stroke object's local ones, so this
// component's object and the stroke template are expected at the origin, unrotated and unscaled.
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/gameplay/IDrawLine.h"
#include "engine/animation/NamedComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/data/TemplateRef.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsTypes.h"

namespace VCT::Presenter {

class DrawnLinePresenter final : public Engine::NamedComponent<DrawnLinePresenter> {
public:
    static constexpr std::string_view TypeName = "DrawnLinePresenter";
    // Mass per outline point (two outline points per stroke point).
    static constexpr float MassPerOutlinePoint = 0.25f;
    // A one-point stroke has no outline, hence no mass by the rule above; the physics world wants a
    // positive one. The classic engine's floor, well clear of denormal inverse masses.
    static constexpr float MinimumMass = 1e-4f;

    // Friction and bounciness of every stroke's collider, as a template object.
    struct LineMaterial {
        Engine::PhysicsMaterial2D value{0.6f, 0.0f};
        template <class F>
        void Fields(F& f) {
            f("friction", value.friction);
            f("bounciness", value.bounciness);
        }
    };

    template <class F>
    void Fields(F& f) {
        f("_drawnLineBase", _drawnLineBase);
        f("_lineMaterial", _lineMaterial);
    }
    void Inject(Engine::DI::Container& container) override;

    // For scenes built in code.
    void SetDrawLine(std::shared_ptr<Domain::IDrawLine> drawLine) { _drawLine = std::move(drawLine); }
    void SetDrawnLineBase(Engine::TemplateRef drawnLineBase) { _drawnLineBase = std::move(drawnLineBase); }
    void SetLineMaterial(Engine::PhysicsMaterial2D material) { _lineMaterial.value = material; }
    const Engine::PhysicsMaterial2D& LineMaterialValue() const { return _lineMaterial.value; }

    // The object of the current or last stroke.
    Engine::GameObject* DrawingLine() const { return _drawingLine.Get(); }

    static float MassFor(std::size_t outlinePointCount);

    void Awake() override;

private:
    void OnStartDrawing(const std::shared_ptr<Engine::Mesh>& mesh);
    void OnFinishDrawing(const std::vector<Engine::Vector2>& path);

    std::shared_ptr<Domain::IDrawLine> _drawLine;
    Engine::TemplateRef _drawnLineBase;
    LineMaterial _lineMaterial;
    Engine::Ref<Engine::GameObject> _drawingLine;
};

}  // namespace VCT::Presenter
