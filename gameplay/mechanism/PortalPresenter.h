#pragma once
// A portal: a body entering it comes out at the exit, its velocity turned by the angle between the
// portal's and the exit's right axes.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateRef.h"

namespace VCT::Presenter {

class PortalPresenter final : public Engine::Named<PortalPresenter> {
public:
    static constexpr std::string_view TypeName = "PortalPresenter";

    template <class F>
    void Fields(F& f) {
        f("_exit", _exit);
        f("_skin", _skin);
    }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // Degrees from `from` to `to` in the x-y plane, counter-clockwise positive; 0 when either is zero.
    static float SignedAngle(Engine::Vector2 from, Engine::Vector2 to);
    static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);

private:
    void Awake() override;

    Engine::Ref<Engine::Transform> _exit;
    Engine::TemplateRef _skin;
};

}  // namespace VCT::Presenter
